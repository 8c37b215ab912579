#pragma once

#include <QString>

namespace Artwork {

// Renders every image of one family (PNG, SVG and each GIF frame), enlarged on
// a checkerboard with its name, size and encoding, into one PNG for review.
bool renderContactSheet(const QString &imagesDir, const QString &family, const QString &outFile, QString *error);

} // namespace Artwork
