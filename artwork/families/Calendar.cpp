// Calendar pictures: the day cells, the small month and year triangles, the
// header arrows, the title and week tiles and the time-picker panel and cell.

#include "../Paint.h"
#include "../Recipe.h"

namespace Artwork {
namespace {

const QSize cellSize(27, 28);
const QSize arrowSize(8, 8);
const QSize headerArrowSize(9, 8);

// One flat colour over the whole picture.
QImage flatTile(QSize size, const char *hex)
{
    Canvas image = transparentCanvas(size);
    fillBox(image, image.rect(), colour(hex));
    return finished(image);
}

// Opaque day cell: a 1 px frame around a face shaded from top to bottom.
QImage plainCell(const QColor &frame, const QColor &top, const QColor &bottom)
{
    Canvas image = transparentCanvas(cellSize);
    fillBox(image, image.rect(), frame);
    verticalGradient(image, box(1, 1, 25, 26), top, bottom);
    return finished(image);
}

QImage normalCell()
{
    return plainCell(colour("#8B8A8A"), colour("#D2CFCF"), colour("#B5B2B2"));
}

QImage focusCell()
{
    return plainCell(colour("#908F8F"), colour("#505050"), colour("#717171"));
}

// Hovered day cell: a red frame, lighter at the top and darker at the bottom,
// a pale pink face shaded downwards and a lighter rim just inside the frame.
QImage hoverCell()
{
    Canvas image = transparentCanvas(cellSize);
    horizontalLine(image, 0, 26, 0, colour("#DC7373"));
    horizontalLine(image, 0, 26, 27, colour("#C35454"));
    verticalLine(image, 0, 1, 26, colour("#CF6363"));
    verticalLine(image, 26, 1, 26, colour("#CF6363"));

    const QColor faceTop = colour("#FBF7F7");
    const QColor faceBottom = colour("#EDDCDC");
    verticalGradient(image, box(2, 2, 24, 25), faceTop, faceBottom);

    // The rim takes the face colour of its row, halfway to white.
    const QColor white = colour("#FFFFFF");
    for (int y = 1; y <= 26; ++y) {
        const double t = (qBound(2, y, 25) - 2) / 23.0;
        const QColor rim = mix(mix(faceTop, faceBottom, t), white, 0.5);
        if (y == 1 || y == 26)
            horizontalLine(image, 1, 25, y, rim);
        else {
            setPixel(image, 1, y, rim);
            setPixel(image, 25, y, rim);
        }
    }
    return finished(image);
}

// White triangle pointing right, 3 x 5 px in columns 3-5 and rows 2-6,
// anti-aliased on transparent.
QImage nextArrow()
{
    Canvas image = transparentCanvas(arrowSize);
    {
        SmoothPainter painter(&image);
        painter.setBrush(colour("#FFFFFF"));
        painter.drawPolygon(QPolygonF({QPointF(3, 2), QPointF(6, 4.5), QPointF(3, 7)}));
    }
    return finished(image);
}

// The same triangle mirrored to point left: columns 2-4, rows 2-6.
QImage previousArrow()
{
    return finished(nextArrow().mirrored(true, false));
}

// Solid header triangle in rows 2-6, without anti-aliasing at 1x (smooth on
// the finer grid). Pointing down, row 2 is 9 px wide and every row below is
// 2 px narrower, to 1 px at row 6.
QImage headerArrow(bool down)
{
    Canvas image = transparentCanvas(headerArrowSize);
    const QColor fill = colour("#807F83");
    steppedTriangle(image, down ? 2 : 6, 0, 8, down ? 1 : -1, fill);
    return finished(image);
}

// Time-picker panel: a light face (2, 2)-(158, 75) with rounded corners,
// a grey frame with a darker bottom edge, and a faint shadow in the last
// column and the last two rows.
QImage timeSelectPanel()
{
    Canvas image = transparentCanvas(QSize(160, 78));
    const int left = 2, top = 2, right = 158, bottom = 75;

    // Shadow: the last column beside the face, the two rows under it.
    verticalLine(image, 159, top + 2, bottom, colour("#000000", 24));
    setPixel(image, 159, top + 1, colour("#000000", 10));
    horizontalLine(image, left + 2, right, 76, colour("#000000", 28));
    setPixel(image, 159, 76, colour("#000000", 16));
    horizontalLine(image, left + 3, right - 1, 77, colour("#000000", 12));

    const QColor topEdge = colour("#D0D0D0");
    const QColor sideEdge = colour("#B9B8B8");
    const QColor bottomEdge = colour("#B3B1B1");
    verticalGradient(image, box(left + 1, top + 1, right - 1, bottom - 1), colour("#F9F6F6"),
                     colour("#C8C7C7"));
    horizontalLine(image, left + 1, right - 1, top, topEdge);
    horizontalLine(image, left + 1, right - 1, bottom, bottomEdge);
    verticalLine(image, left, top + 1, bottom - 1, sideEdge);
    verticalLine(image, right, top + 1, bottom - 1, sideEdge);

    // Rounded corners: the corner pixels carry a faint share of the frame,
    // and the face pixel diagonally inside each takes the frame colour.
    const auto faint = [](QColor c) { c.setAlpha(90); return c; };
    setPixel(image, left, top, faint(topEdge));
    setPixel(image, right, top, faint(topEdge));
    setPixel(image, left, bottom, faint(bottomEdge));
    setPixel(image, right, bottom, faint(bottomEdge));
    setPixel(image, left + 1, top + 1, mix(topEdge, sideEdge, 0.5));
    setPixel(image, right - 1, top + 1, mix(topEdge, sideEdge, 0.5));
    setPixel(image, left + 1, bottom - 1, mix(bottomEdge, sideEdge, 0.5));
    setPixel(image, right - 1, bottom - 1, mix(bottomEdge, sideEdge, 0.5));
    roundCorners(image, box(left, top, right, bottom));
    roundTurns(image);
    return finished(image);
}

// Hovered time cell: a flat 23 x 23 px square inside a 1 px transparent margin.
QImage timeSelectHover()
{
    Canvas image = transparentCanvas(QSize(25, 25));
    fillBox(image, box(1, 1, 23, 23), colour("#D35F5F"));
    return finished(image);
}

const FamilyRegistration registration({
    {"Calendar", "CalendarFocus.png", focusCell},
    {"Calendar", "CalendarHover.png", hoverCell},
    {"Calendar", "CalendarNextMonth.png", nextArrow},
    {"Calendar", "CalendarNormal.png", normalCell},
    {"Calendar", "CalendarPreMonth.png", previousArrow},
    {"Calendar", "CalendarTitle.png", [] { return flatTile(QSize(7, 26), "#292929"); }},
    {"Calendar", "HeaderArrowDown.png", [] { return headerArrow(true); }},
    {"Calendar", "HeaderArrowUp.png", [] { return headerArrow(false); }},
    {"Calendar", "TimeSelectBg.png", timeSelectPanel},
    {"Calendar", "TimeSelectHover.png", timeSelectHover},
    {"Calendar", "WeekLeft.png", [] { return flatTile(QSize(14, 23), "#7C7C7C"); }},
});

} // namespace
} // namespace Artwork
