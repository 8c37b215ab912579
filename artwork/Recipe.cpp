/*
 * Recipes collect in one shared list during static initialisation, and binding then matches each
 * by relative path to a drawn inventory entry and copies in its size and PNG format. Binding must
 * therefore follow registration and precede any use of those two fields. Mismatches in either
 * direction are gathered, not stopped at the first.
 */
#include "Recipe.h"

#include "Inventory.h"
#include "Paint.h"

#include <QHash>

namespace Artwork {

QVector<Recipe> &recipes()
{
    // Built on first call, so registrations from other source files work whatever their
    // initialisation order.
    static QVector<Recipe> all;
    return all;
}

QImage Recipe::render(int scale) const
{
    // Must stay alive until draw() returns; a GIF recipe has no draw, and calling it throws
    // std::bad_function_call.
    const DrawingScale drawingAt(scale);
    return draw();
}

FamilyRegistration::FamilyRegistration(QVector<Recipe> familyRecipes)
{
    recipes() += familyRecipes;
}

namespace {

// On false, *format is left untouched.
bool pngFormatOf(const Inventory::Entry &entry, PngFormat *format)
{
    Inventory::PngFormatName name;
    if (!Inventory::parsePngFormat(entry.format, &name))
        return false;
    if (name.colourType == QLatin1String("rgba"))
        format->colourType = PngColourType::Rgba;
    else if (name.colourType == QLatin1String("rgb"))
        format->colourType = PngColourType::Rgb;
    else if (name.colourType == QLatin1String("indexed"))
        format->colourType = PngColourType::Indexed;
    else
        return false;  // grey files are not drawn here
    format->bitDepth = name.bitDepth;
    format->interlaced = name.interlaced;
    return true;
}

} // namespace

bool bindRecipesToInventory(QStringList *problems)
{
    // Holds pointers into the inventory's list, which must stay put until the last loop ends.
    QHash<QString, const Inventory::Entry *> drawn;
    for (const Inventory::Entry &entry : Inventory::resources())
        if (entry.isDrawn())
            drawn.insert(entry.imagePath(), &entry);
    QSet<QString> bound;
    for (Recipe &recipe : recipes()) {
        const Inventory::Entry *entry = drawn.value(recipe.relativePath());
        if (!entry) {
            *problems << QStringLiteral("%1: a recipe without a 'recipe' line in the inventory").arg(recipe.relativePath());
            continue;
        }
        if (bound.contains(recipe.relativePath()))
            *problems << QStringLiteral("%1: two recipes").arg(recipe.relativePath());
        bound.insert(recipe.relativePath());
        recipe.size = entry->size;
        // For a GIF entry the format is never parsed, so png keeps its defaults.
        if (recipe.isGif() != entry->isGif() || (!entry->isGif() && !pngFormatOf(*entry, &recipe.png)))
            *problems << QStringLiteral("%1: the recipe cannot make format %2").arg(recipe.relativePath(), entry->format);
    }
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        if (!bound.contains(it.key()))
            *problems << QStringLiteral("%1: listed as drawn, but no recipe draws it").arg(it.key());
    // QHash order is unspecified; sorting keeps the report stable between runs.
    problems->sort();
    return problems->isEmpty();
}

} // namespace Artwork
