#pragma once

// What `corveth-artwork check` verifies of an image tree against the
// inventory: every listed file present in its format and size, drawn files
// equal to their recipes, copies equal to their twins, the colours and
// opacities the colour table lists present in the pixels, the places, sizes
// and state relations of the shape table, the collection
// descriptions equal to what the inventory generates, and no unlisted file.

#include <QImage>
#include <QString>
#include <QStringList>

#include "Inventory.h"

namespace Artwork {

struct CheckOptions
{
    QString imagesDir;   // the tree below which Images/ paths lie
    QString sourceDir;   // where the sheets and their description lie
    int tolerance = 0;   // largest per-channel difference from a recipe: none
};

// Where a collection description the inventory places lies: the image
// collection's below `imagesDir`, the sheets' below `sourceDir`.
QString collectionDescriptionFile(const QString &description, const QString &imagesDir, const QString &sourceDir);

// Every problem found, one line each, "Family/file: what is wrong".
QStringList checkTree(const CheckOptions &options);

} // namespace Artwork
