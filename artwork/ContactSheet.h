#pragma once

#include <QString>

namespace Artwork {

// Whether `family` names a folder directly in the image tree (not a path, not
// a link), with the reason when it does not.
bool isFamilyFolder(const QString &imagesDir, const QString &family, QString *error);

// Renders every image of one family (PNG, SVG and each GIF frame), enlarged on
// a checkerboard with its name, size and encoding, into one PNG for review.
// A picture whose header claims more than 4096 pixels on a side is named,
// not decoded; the sheet is never written through a symbolic link.
// At `scale` 2 each PNG's @2x twin stands beside it at the same logical size,
// each device pixel of the twin half as large; at 1 the twins are left out.
bool renderContactSheet(const QString &imagesDir, const QString &family, const QString &outFile, QString *error,
                        int scale = 1);

} // namespace Artwork
