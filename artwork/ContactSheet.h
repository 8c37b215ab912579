#pragma once

#include <QString>

namespace Artwork {

// Renders every image of one family (PNG, SVG and each GIF frame), enlarged on
// a checkerboard with its name, size and encoding, into one PNG for review.
// At `scale` 2 each PNG's @2x twin stands beside it at the same logical size,
// each device pixel of the twin half as large; at 1 the twins are left out.
bool renderContactSheet(const QString &imagesDir, const QString &family, const QString &outFile, QString *error,
                        int scale = 1);

} // namespace Artwork
