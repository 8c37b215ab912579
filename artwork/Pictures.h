#pragma once

// What a picture shows, measured against the two tables transcribed from the
// image descriptions: the colours and opacities of RowColours.tsv and the
// places, sizes, symmetries and state relations of RowShapes.tsv.
//
// Tolerances, by kind (the one place they are stated):
//   flat fill, opaque       0 per channel
//   flat fill, translucent  alpha within 1; colour within 1 + 128 / alpha
//                           per channel: Qt keeps rendered pixels
//                           premultiplied, so a colour under alpha below 255
//                           comes back rounded (1 at alpha 128 and above)
//   anti-aliased or blended 3 per channel in a PNG, 6 in an SVG (edges,
//                           gradients' ends, layered colours)
//   SVG colours and the opacities of thin glyphs are measured on a 4x
//   render, where a 1-unit stroke covers whole pixels; SVG places are
//   measured at 1x and at 4x, within the line's tolerance plus one pixel
//   of that render (1/scale units)
//   PNG places are exact pixels at 1x
//   shapes of two states of one drawing: equal alpha (0 in a PNG, 1 in an
//   SVG); at two opacities, alpha within the blend tolerance
//   mirrors and turns: a PNG's pixel art exactly, its anti-aliased edges
//   within 2 (a line gives it); an SVG's at 4x only, alpha within 8

#include "Inventory.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Artwork {

namespace Tolerance {
constexpr int flatOpaque = 0;
constexpr int flatTranslucentAlpha = 1;
// Premultiplied storage keeps colour * alpha / 255 to the nearest step, so a
// colour comes back within half a step divided by the alpha.
constexpr int flatTranslucent(int alpha) { return 1 + 128 / (alpha > 0 ? alpha : 1); }
constexpr int blendPng = 3;
constexpr int blendSvg = 6;
constexpr int sameShapePng = 0;
constexpr int sameShapeSvg = 1;
constexpr int mirroredDrawing = 8;
constexpr int mirroredPixelArt = 0;
constexpr int mirroredAntialiasedPng = 2;
} // namespace Tolerance

// The whole of a file; false when it cannot be read.
bool readFile(const QString &path, QByteArray *data);

// The scale at which a vector picture's colours and thin glyphs are measured.
constexpr int svgMeasureScale = 4;

// A listed image rendered at `scale` as non-premultiplied ARGB32 (a PNG or
// GIF decoded at its own size, `scale` telling the units it is drawn in: a
// 2x picture has scale 2); a null image when it cannot be read.
QImage renderPicture(const Inventory::Entry &entry, const QString &file, int scale);

// One line of the shape table, as read.
struct RowShape
{
    int line = 0;
    QString image;      // below Images/
    QString check;      // box, rows, centre, size, mirror, mirror-of, transpose-of, turn-of, same-shape, darker, lighter
    QString feature;    // the row's word for what is measured
    QString selection;  // which pixels make the feature
    QStringList args;
    QString text;       // the line as written, for messages
    QString where() const;  // "inventory/RowShapes.tsv:LINE", for messages
};

QString rowShapesFile();
bool readRowShapes(const QString &file, QVector<RowShape> *shapes, QString *error);
const QVector<RowShape> &rowShapes();

// The problems of one picture against its colour-table lines; `file` is the
// picture, rendered as each line's kind needs.
QStringList checkRowColours(const Inventory::Entry &entry, const QString &file,
                            const QVector<Inventory::RowColour> &lines);

// The problems of one shape line. `imagesDir` holds the picture and any
// other picture the line compares it with; `scale` is the scale of the PNG
// files there (1 for the skin's own pictures).
QStringList checkRowShape(const RowShape &shape, const QString &imagesDir, int pngScale = 1);

} // namespace Artwork
