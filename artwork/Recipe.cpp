#include "Recipe.h"

namespace Artwork {

QVector<Recipe> &recipes()
{
    static QVector<Recipe> all;
    return all;
}

FamilyRegistration::FamilyRegistration(QVector<Recipe> familyRecipes)
{
    recipes() += familyRecipes;
}

} // namespace Artwork
