// Play-window tool-bar artwork: the hover tile of its tool buttons, and the
// arrows, drop-down triangle and background tile that the host draws itself.

#include "../Paint.h"
#include "../Recipe.h"

namespace Artwork {
namespace {

const QSize arrowPicture(12, 9);

// An arrow pointing left: the head's tip at (1, 4) widens by a pixel above
// and below per column to 7 px at x 4; the 3-px shaft (rows 3 to 5) runs on
// to x 10. A half-white line under the lower edges engraves it.
QImage backwardArrow()
{
    Canvas image = transparentCanvas(arrowPicture);
    const QColor arrow = colour("#797979");
    const QColor engraving = colour("#FFFFFF", 128);
    if (image.scale() > 1) {
        // On the finer grid the head is the triangle its columns step along,
        // drawn smooth, over the engraving's band under its lower edge.
        SmoothPainter painter(&image);
        painter.setBrush(engraving);
        painter.drawPolygon(QPolygonF({QPointF(1, 4.5), QPointF(5, 8.5), QPointF(5, 9.5), QPointF(1, 5.5)}));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setBrush(arrow);
        painter.drawPolygon(QPolygonF({QPointF(5, 0.5), QPointF(5, 8.5), QPointF(1, 4.5)}));
    } else {
        for (int x = 1; x <= 4; ++x) {
            const int reach = x - 1;
            verticalLine(image, x, 4 - reach, 4 + reach, arrow);
            setPixel(image, x, 4 + reach + 1, engraving);
        }
    }
    fillBox(image, box(5, 3, 10, 5), arrow);
    horizontalLine(image, 5, 10, 6, engraving);
    roundTurns(image);
    return finished(image);
}

QImage forwardArrow()
{
    return backwardArrow().mirrored(true, false);
}

// A drop-down triangle 6 px wide and 4 px deep at (5, 5)-(10, 8): a darker
// top row over the body, and a faint white glow along its lower right edge.
QImage moreToolsTriangle()
{
    Canvas image = transparentCanvas(QSize(16, 16));
    const QPolygonF triangle({QPointF(5, 5), QPointF(11, 5), QPointF(8, 9)});
    {
        SmoothPainter painter(&image);
        painter.setBrush(colour("#FFFFFF", 128));
        painter.drawPolygon(triangle.translated(1, 1));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setBrush(colour("#5B5E62"));
        painter.drawPolygon(triangle);
    }
    horizontalLine(image, 5, 10, 5, colour("#36373A"));
    return finished(image);
}

// An opaque vertical gradient: #444444 on top, three quick steps down to
// #262626, then slowly to #0F0F0F on the bottom row.
QImage toolBarBackground()
{
    Canvas image = transparentCanvas(QSize(3, 26));
    const int right = image.width() - 1;
    const char *const topRows[] = {"#444444", "#3A3A3A", "#2F2F2F", "#262626"};
    for (int y = 0; y < 4; ++y)
        horizontalLine(image, 0, right, y, colour(topRows[y]));
    verticalGradient(image, box(0, 3, right, 25), colour("#262626"), colour("#0F0F0F"));
    return finished(image);
}

// The hover tile, 28 x 26 px: inside a 1-px transparent margin, a lighter
// top line over a face shading from #4D4C4C to #312F2F over a lighter bottom
// line; the side columns a shade lighter than the face, and corners
// softened over 2 px.
QImage toolButtonHover()
{
    const QSize size(28, 26);
    Canvas image = transparentCanvas(size);
    const int left = 1, top = 1, right = size.width() - 2, bottom = size.height() - 2;
    verticalGradient(image, box(left, top + 1, right, bottom - 1), colour("#4D4C4C"), colour("#312F2F"));
    for (int y = top + 1; y < bottom; ++y)
        for (const int x : {left, right})
            recolour(image, QRect(x, y, 1, 1), [&](const QColor &below) { return below.lighter(112); });
    horizontalLine(image, left, right, top, colour("#535252"));
    horizontalLine(image, left, right, bottom, colour("#363434"));
    const QPoint corners[] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    for (const QPoint corner : corners) {
        const int inwardX = corner.x() == left ? 1 : -1;
        const int inwardY = corner.y() == top ? 1 : -1;
        auto soften = [&image](int x, int y, double factor) { scaleAlpha(image, box(x, y, x, y), factor); };
        soften(corner.x(), corner.y(), 0.25);
        soften(corner.x() + inwardX, corner.y(), 0.7);
        soften(corner.x(), corner.y() + inwardY, 0.7);
    }
    roundCorners(image, box(left, top, right, bottom));
    roundTurns(image);
    return finished(image);
}

const FamilyRegistration registration({
    {"Toolbar", "Backward.png", backwardArrow},
    {"Toolbar", "Forward.png", forwardArrow},
    {"Toolbar", "MoreTool.png", moreToolsTriangle},
    {"Toolbar", "PlayerToolbarBg.png", toolBarBackground},
    {"Toolbar", "ToolBtnHover.png", toolButtonHover},
});

} // namespace
} // namespace Artwork
