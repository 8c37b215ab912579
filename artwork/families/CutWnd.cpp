// Window-division icons: one dark tile per layout of the video area, its
// windows as panes between transparent slits (or its window count as two
// digits for the finer layouts), the user-defined layout icons and the light
// merge and separate pictures.

#include "../Paint.h"
#include "../Recipe.h"

#include <QPainterPath>

#include <cmath>

namespace Artwork {
namespace {

const QSize squareTile(21, 19);
const QSize wideTile(25, 20);

// ---------------------------------------------------------------------------
// The dark tile under every division icon

const QColor outerTopLine = colour("#414141");
const QColor lightTopEdge = colour("#5B5B5B");
const QColor faceTop = colour("#666666");
const QColor faceBottom = colour("#464646");
const QColor leftEdgeTop = colour("#363636");
const QColor leftEdgeBottom = colour("#2B2B2B");
const QColor bottomLine = colour("#FFFFFF", 128);

// The face's last row: the row above the white bottom line, or the canvas's
// last row on a tile that ends without it.
int lastFaceRow(const QSize &size, bool withBottomLine)
{
    return size.height() - (withBottomLine ? 2 : 1);
}

QColor faceAt(const QSize &size, bool withBottomLine, int y)
{
    const int last = lastFaceRow(size, withBottomLine);
    return mix(faceTop, faceBottom, double(y - 2) / (last - 2));
}

Canvas tile(const QSize &size, bool withBottomLine = true)
{
    Canvas image = transparentCanvas(size);
    const int right = size.width() - 1;
    const int last = lastFaceRow(size, withBottomLine);
    horizontalLine(image, 0, right, 0, outerTopLine);
    horizontalLine(image, 0, right, 1, lightTopEdge);
    verticalGradient(image, box(0, 2, right, last), faceTop, faceBottom);
    verticalGradient(image, box(0, 1, 0, last), leftEdgeTop, leftEdgeBottom);
    if (withBottomLine)
        horizontalLine(image, 0, right, size.height() - 1, bottomLine);
    // Softened corners: half the strength of the edge they end.
    const int bottom = size.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
        recolour(image, QRect(corner, QSize(1, 1)), [](const QColor &c) { return withAlpha(c, c.alpha() / 2); });
    }
    roundCorners(image, box(0, 0, right, bottom));
    return image;
}

// ---------------------------------------------------------------------------
// Grid icons: windows as slightly sunken panes between 1-px transparent slits

// A window of a layout, in cells of the base grid.
struct Window
{
    int column;
    int row;
    int columns = 1;
    int rows = 1;
};

struct Layout
{
    int rows;
    int columns;
    QVector<Window> windows;  // cells no window lists are windows of their own
};

// The slit frame: the outer slits run 2 px in from the left, right and top
// edges, and above two rows of tile and the bottom line.
QRect slitFrame(const QSize &size)
{
    return box(2, 2, size.width() - 3, size.height() - 4);
}

// The slit that bounds cell `k` of `cells` from before, for k = 0..cells,
// spreading the frame's pixels as evenly as they go.
int slitBefore(int k, int cells, int first, int last)
{
    return first + int(std::lround(double(k) * (last - first) / cells));
}

// Every window of the layout as a pixel box between its slits.
QVector<QRect> windowBoxes(const Layout &layout, const QRect &frame)
{
    QVector<Window> windows = layout.windows;
    QVector<bool> taken(layout.rows * layout.columns, false);
    for (const Window &w : windows)
        for (int r = w.row; r < w.row + w.rows; ++r)
            for (int c = w.column; c < w.column + w.columns; ++c)
                taken[r * layout.columns + c] = true;
    for (int r = 0; r < layout.rows; ++r)
        for (int c = 0; c < layout.columns; ++c)
            if (!taken[r * layout.columns + c])
                windows.append({c, r});

    QVector<QRect> boxes;
    for (const Window &w : windows) {
        const int left = slitBefore(w.column, layout.columns, frame.left(), frame.right()) + 1;
        const int right = slitBefore(w.column + w.columns, layout.columns, frame.left(), frame.right()) - 1;
        const int top = slitBefore(w.row, layout.rows, frame.top(), frame.bottom()) + 1;
        const int bottom = slitBefore(w.row + w.rows, layout.rows, frame.top(), frame.bottom()) - 1;
        boxes.append(box(left, top, right, bottom));
    }
    return boxes;
}

// A pane of the face, darker along its top row and left column.
void sinkPane(Canvas &image, const QRect &pane)
{
    const QColor shade = colour("#000000");
    recolourAt(image, pane, [&](const QColor &face, const QPointF &at) {
        double darken = 0.0;
        if (int(at.y()) == pane.top())
            darken += 0.20;
        if (int(at.x()) == pane.left())
            darken += 0.12;
        return darken > 0.0 ? over(withAlpha(shade, int(std::lround(255 * darken))), face) : face;
    });
}

// Faint white dots where slits end on or cross each other: strongest at
// crossings, weakest at the frame's corners.
void markSlitJunctions(Canvas &image, const QRect &frame, const QVector<bool> &slit)
{
    auto isSlit = [&](int x, int y) {
        return frame.contains(x, y) && slit[(y - frame.top()) * frame.width() + (x - frame.left())];
    };
    QVector<QPair<QPoint, int>> dots;
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x) {
            if (!isSlit(x, y))
                continue;
            const int across = int(isSlit(x - 1, y)) + int(isSlit(x + 1, y));
            const int down = int(isSlit(x, y - 1)) + int(isSlit(x, y + 1));
            if (across == 0 || down == 0)
                continue;  // along a slit, not at a junction
            const int arms = across + down;
            dots.append({QPoint(x, y), arms == 2 ? 40 : arms == 3 ? 64 : 95});
        }
    for (const auto &dot : dots)
        setPixel(image, dot.first.x(), dot.first.y(), colour("#FFFFFF", dot.second));
}

QImage gridIcon(const QSize &size, const Layout &layout)
{
    Canvas image = tile(size);
    const QRect frame = slitFrame(size);
    const QVector<QRect> panes = windowBoxes(layout, frame);
    QVector<bool> slit(frame.width() * frame.height(), true);
    for (const QRect &pane : panes)
        for (int y = pane.top(); y <= pane.bottom(); ++y)
            for (int x = pane.left(); x <= pane.right(); ++x)
                slit[(y - frame.top()) * frame.width() + (x - frame.left())] = false;
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x)
            if (slit[(y - frame.top()) * frame.width() + (x - frame.left())])
                setPixel(image, x, y, Qt::transparent);
    for (const QRect &pane : panes)
        sinkPane(image, pane);
    markSlitJunctions(image, frame, slit);
    roundTurns(image);
    return finished(image);
}

// ---------------------------------------------------------------------------
// Count icons: the window count in two light-grey digits on the plain tile

const QColor digitGrey = colour("#D0D0D0");

// A digit as a 1-px line in a 5 x 9 px box, coordinates in pixels from the
// box's top left (pixel centres at .5, so straight strokes stay crisp).
QPainterPath digitPath(int digit)
{
    QPainterPath p;
    switch (digit) {
    case 2:
        p.moveTo(0.5, 2.4);
        p.cubicTo(0.5, 1.2, 1.4, 0.5, 2.5, 0.5);
        p.cubicTo(3.7, 0.5, 4.5, 1.3, 4.5, 2.5);
        p.cubicTo(4.5, 4.1, 2.6, 5.6, 0.5, 8.5);
        p.lineTo(4.8, 8.5);
        break;
    case 3:
        p.moveTo(0.6, 1.6);
        p.cubicTo(1.0, 0.9, 1.7, 0.5, 2.5, 0.5);
        p.cubicTo(3.6, 0.5, 4.3, 1.2, 4.3, 2.3);
        p.cubicTo(4.3, 3.6, 3.4, 4.5, 2.0, 4.5);
        p.moveTo(2.0, 4.5);
        p.cubicTo(3.7, 4.5, 4.5, 5.4, 4.5, 6.5);
        p.cubicTo(4.5, 7.7, 3.6, 8.5, 2.5, 8.5);
        p.cubicTo(1.6, 8.5, 0.9, 8.1, 0.4, 7.4);
        break;
    case 4:
        p.moveTo(3.5, 8.8);
        p.lineTo(3.5, 0.5);
        p.lineTo(0.5, 6.5);
        p.lineTo(4.8, 6.5);
        break;
    case 6:
        p.moveTo(4.2, 1.1);
        p.cubicTo(3.8, 0.7, 3.2, 0.5, 2.6, 0.5);
        p.cubicTo(1.2, 0.5, 0.5, 1.9, 0.5, 4.0);
        p.lineTo(0.5, 6.5);
        p.cubicTo(0.5, 7.7, 1.4, 8.5, 2.5, 8.5);
        p.cubicTo(3.6, 8.5, 4.5, 7.7, 4.5, 6.5);
        p.cubicTo(4.5, 5.3, 3.6, 4.5, 2.5, 4.5);
        p.cubicTo(1.4, 4.5, 0.5, 5.3, 0.5, 6.5);
        break;
    case 8:
        p.addEllipse(QPointF(2.5, 2.5), 1.8, 2.0);
        p.addEllipse(QPointF(2.5, 6.5), 2.0, 2.0);
        break;
    default:
        break;
    }
    return p;
}

// Two 5 x 9 px digits with a 1-px gap, centred on the canvas.
QImage countIcon(const QSize &size, int count)
{
    Canvas image = tile(size);
    const QPoint topLeft((size.width() - 11) / 2, 5);
    SmoothPainter painter(&image);
    painter.setPen(QPen(digitGrey, 1.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const int digits[2] = {count / 10, count % 10};
    for (int i = 0; i < 2; ++i)
        painter.drawPath(digitPath(digits[i]).translated(topLeft.x() + 6 * i, topLeft.y()));
    painter.end();
    roundTurns(image);
    return finished(image);
}

// ---------------------------------------------------------------------------
// User-defined layouts

// Inside the slit frame, windows cut out of the face as holes: a large one at
// the left, a narrower one beside it and three small ones in a row below.
QImage userDefined()
{
    Canvas image = tile(squareTile);
    const QRect frame = slitFrame(squareTile);
    QVector<bool> slit(frame.width() * frame.height(), false);
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x)
            if (x == frame.left() || x == frame.right() || y == frame.top() || y == frame.bottom()) {
                slit[(y - frame.top()) * frame.width() + (x - frame.left())] = true;
                setPixel(image, x, y, Qt::transparent);
            }
    sinkPane(image, frame.adjusted(1, 1, -1, -1));
    markSlitJunctions(image, frame, slit);
    for (const QRect &hole : {box(4, 4, 10, 9), box(12, 4, 16, 9), box(4, 11, 6, 13), box(9, 11, 11, 13), box(14, 11, 16, 13)})
        fillBox(image, hole, Qt::transparent);
    roundTurns(image);
    return finished(image);
}

// Head and shoulders in light grey on the tile, which ends without its
// white bottom line.
QImage userEdit()
{
    Canvas image = tile(squareTile, false);
    SmoothPainter painter(&image);
    painter.setBrush(digitGrey);
    painter.drawEllipse(QPointF(10.5, 6.6), 3.1, 3.1);
    QPainterPath shoulders;
    shoulders.moveTo(4.5, 16.0);
    shoulders.cubicTo(4.5, 12.2, 7.0, 10.6, 10.5, 10.6);
    shoulders.cubicTo(14.0, 10.6, 16.5, 12.2, 16.5, 16.0);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
    painter.end();
    return finished(image);
}

// A light thumbnail of a user-defined layout for the layout list: a 3 x 3
// grid whose top-left 2 x 2 cells are one window, framed and filled in blue.
QImage userDefinedList()
{
    Canvas image = transparentCanvas(QSize(55, 45));
    fillBox(image, box(0, 0, 54, 44), colour("#8E9DB4"));
    verticalGradient(image, box(2, 2, 52, 42), colour("#DFDFDF"), colour("#FEFEFE"));
    // Grid lines between the cells: 17, 16 and 16 px columns, 13 px rows.
    for (const int x : {19, 36})
        verticalLine(image, x, 2, 42, colour("#B3B2B2"));
    for (const int y : {15, 29})
        horizontalLine(image, 2, 52, y, colour("#BCBBBB"));
    // The window over the top-left 2 x 2 cells.
    const QRect window = box(2, 2, 35, 28);
    const QRect inside = window.adjusted(1, 1, -1, -1);
    const int middle = (inside.top() + inside.bottom()) / 2;
    verticalGradient(image, box(inside.left(), inside.top(), inside.right(), middle), colour("#9CC9EF"), colour("#70B1E8"));
    verticalGradient(image, box(inside.left(), middle, inside.right(), inside.bottom()), colour("#70B1E8"), colour("#A0CBEE"));
    const QColor blue = colour("#3078B0");
    horizontalLine(image, window.left(), window.right(), window.top(), blue);
    horizontalLine(image, window.left(), window.right(), window.bottom(), blue);
    verticalLine(image, window.left(), window.top(), window.bottom(), blue);
    verticalLine(image, window.right(), window.top(), window.bottom(), blue);
    return finished(image);
}

// ---------------------------------------------------------------------------
// Merge and separate: a light-grey 15 x 14 px window with yellow squares

const QColor windowGrey = colour("#C0C1C1");
const QColor windowFrame = colour("#8C8B8B");
const QColor squareYellow = colour("#EACD73");
const QColor squareEdge = colour("#C0A44D");

// The window at (0, 1)-(14, 14); its 2 x 2 cells meet at column 7, row 7.
const QRect lightWindow = box(0, 1, 14, 14);
const int cellsMeetX = 7;
const int cellsMeetY = 7;

void drawLightWindow(Canvas &image, const QColor &divisions)
{
    fillBox(image, lightWindow, windowFrame);
    fillBox(image, lightWindow.adjusted(1, 1, -1, -1), windowGrey);
    verticalLine(image, cellsMeetX, lightWindow.top() + 1, lightWindow.bottom() - 1, divisions);
    horizontalLine(image, lightWindow.left() + 1, lightWindow.right() - 1, cellsMeetY, divisions);
}

void drawYellowSquare(Canvas &image, const QRect &square)
{
    fillBox(image, square, squareEdge);
    fillBox(image, square.adjusted(1, 1, -1, -1), squareYellow);
}

QImage merge()
{
    Canvas image = transparentCanvas(QSize(16, 16));
    drawLightWindow(image, colour("#929191"));
    drawYellowSquare(image, box(cellsMeetX - 3, cellsMeetY - 3, cellsMeetX + 3, cellsMeetY + 3));
    return finished(image);
}

QImage separate()
{
    Canvas image = transparentCanvas(QSize(16, 16));
    drawLightWindow(image, colour("#6E6E6E"));
    // A 4 x 4 square in each cell, one pixel clear of the dividing lines.
    for (const int left : {cellsMeetX - 5, cellsMeetX + 2})
        for (const int top : {cellsMeetY - 5, cellsMeetY + 2})
            drawYellowSquare(image, QRect(left, top, 4, 4));
    return finished(image);
}

// ---------------------------------------------------------------------------

Layout singles(int rows, int columns)
{
    return {rows, columns, {}};
}

// Four windows of 3 x 3 cells as a 2 x 2 block over the left six columns of
// the 6 x 8 grid.
QVector<Window> wideBlock()
{
    return {{0, 0, 3, 3}, {3, 0, 3, 3}, {0, 3, 3, 3}, {3, 3, 3, 3}};
}

const FamilyRegistration registration({
    {"CutWnd", "Cut_1_1.png", [] { return gridIcon(squareTile, singles(1, 1)); }},
    {"CutWnd", "Cut_2_4.png", [] { return gridIcon(squareTile, singles(2, 2)); }},
    {"CutWnd", "Cut_3_4_12.png", [] { return gridIcon(wideTile, singles(3, 4)); }},
    {"CutWnd", "Cut_3_4_4.png", [] { return gridIcon(wideTile, {3, 4, {{0, 0, 3, 3}}}); }},
    {"CutWnd", "Cut_3_4_6.png", [] { return gridIcon(wideTile, {3, 4, {{0, 0, 2, 2}, {2, 0, 2, 2}}}); }},
    {"CutWnd", "Cut_3_4_9.png", [] { return gridIcon(wideTile, {3, 4, {{0, 0, 2, 2}}}); }},
    {"CutWnd", "Cut_3_6.png", [] { return gridIcon(squareTile, {3, 3, {{0, 0, 2, 2}}}); }},
    {"CutWnd", "Cut_3_9.png", [] { return gridIcon(squareTile, singles(3, 3)); }},
    {"CutWnd", "Cut_4_13.png", [] { return gridIcon(squareTile, {4, 4, {{1, 1, 2, 2}}}); }},
    {"CutWnd", "Cut_4_16.png", [] { return gridIcon(squareTile, singles(4, 4)); }},
    {"CutWnd", "Cut_4_8.png", [] { return gridIcon(squareTile, {4, 4, {{0, 0, 3, 3}}}); }},
    {"CutWnd", "Cut_5_25.png", [] { return gridIcon(squareTile, singles(5, 5)); }},
    {"CutWnd", "Cut_6_36.png", [] { return countIcon(squareTile, 36); }},
    {"CutWnd", "Cut_6_8_16.png", [] { return gridIcon(wideTile, {6, 8, wideBlock()}); }},
    {"CutWnd", "Cut_6_8_24.png", [] { return countIcon(wideTile, 24); }},
    {"CutWnd", "Cut_6_8_36.png", [] { return countIcon(wideTile, 36); }},
    {"CutWnd", "Cut_6_8_48.png", [] { return countIcon(wideTile, 48); }},
    {"CutWnd", "Cut_6_8_7.png", [] {
         return gridIcon(wideTile, {6, 8, wideBlock() + QVector<Window>{{6, 0, 2, 2}, {6, 2, 2, 2}, {6, 4, 2, 2}}});
     }},
    {"CutWnd", "Cut_7_32.png", [] { return countIcon(squareTile, 32); }},
    {"CutWnd", "Cut_8_64.png", [] { return countIcon(squareTile, 64); }},
    {"CutWnd", "Merge.png", merge},
    {"CutWnd", "Separate.png", separate},
    {"CutWnd", "UserDefined.png", userDefined},
    {"CutWnd", "UserDefinedList.png", userDefinedList},
    {"CutWnd", "UserEdit.png", userEdit},
});

} // namespace
} // namespace Artwork
