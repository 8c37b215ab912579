// Time-slider family: the zoom, move, filter and calendar keys of the time
// bars, the single chart view's groove tile and tag marker, the light
// background strip, and the nine recording-type swatches, one flat colour per
// recording type. The two side-tab pictures of the Tab family are copied in.

#include "../Paint.h"
#include "../Recipe.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>

namespace Artwork {
namespace {

// ---- Zoom keys of the two multi chart views (17 x 16) ------------------------
// A 1-px square outline round the whole picture with a plus or minus sign in
// it; hover and pressed fill the square and draw the sign white. The four
// corner pixels stand at alpha 150.

const QSize zoomKeySize(17, 16);
const int zoomKeyCornerAlpha = 150;

enum class Sign { Plus, Minus };

void drawSign(Canvas &image, Sign sign, const QColor &c)
{
    // Horizontal bar, 2 px thick across rows 7 and 8: 8 px long in the plus,
    // 7 px in the minus, which centres on column 8.
    if (sign == Sign::Plus) {
        fillBox(image, box(4, 7, 11, 8), c);
        fillBox(image, box(7, 4, 8, 11), c);
    } else {
        fillBox(image, box(5, 7, 11, 8), c);
    }
}

void softenCorners(Canvas &image, int alpha)
{
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
        recolour(image, QRect(corner, QSize(1, 1)), [alpha](const QColor &c) { return c.alpha() > 0 ? withAlpha(c, alpha) : c; });
    }
    roundCorners(image, box(0, 0, right, bottom));
}

QImage zoomKey(Sign sign, const QColor &colour)
{
    Canvas image = transparentCanvas(zoomKeySize);
    const int right = zoomKeySize.width() - 1, bottom = zoomKeySize.height() - 1;
    horizontalLine(image, 0, right, 0, colour);
    horizontalLine(image, 0, right, bottom, colour);
    verticalLine(image, 0, 0, bottom, colour);
    verticalLine(image, right, 0, bottom, colour);
    drawSign(image, sign, colour);
    softenCorners(image, zoomKeyCornerAlpha);
    return finished(image);
}

QImage zoomKeySelected(Sign sign, const QColor &fill)
{
    Canvas image = transparentCanvas(zoomKeySize);
    fillBox(image, image.rect(), fill);
    drawSign(image, sign, colour("#FFFFFF"));
    softenCorners(image, zoomKeyCornerAlpha);
    return finished(image);
}

const QColor singleWindowGrey = colour("#7A7A7A");
const QColor multiWindowDark = colour("#353434");
const QColor multiWindowFill = colour("#313337");

QImage addKey() { return zoomKey(Sign::Plus, singleWindowGrey); }
QImage addKeySelected() { return zoomKeySelected(Sign::Plus, singleWindowGrey); }
QImage minKey() { return zoomKey(Sign::Minus, singleWindowGrey); }
QImage minKeySelected() { return zoomKeySelected(Sign::Minus, singleWindowGrey); }
QImage increaseKey() { return zoomKey(Sign::Plus, multiWindowDark); }
QImage increaseKeySelected() { return zoomKeySelected(Sign::Plus, multiWindowFill); }
QImage reduceKey() { return zoomKey(Sign::Minus, multiWindowDark); }
QImage reduceKeySelected() { return zoomKeySelected(Sign::Minus, multiWindowFill); }

// ---- Calendar glyph (14 x 14) -------------------------------------------------

QImage calendarGlyph()
{
    Canvas image = transparentCanvas(QSize(14, 14));
    const QColor white = colour("#FFFFFF");
    // Two binding tabs rise above the header band.
    fillBox(image, box(3, 0, 4, 1), white);
    fillBox(image, box(9, 0, 10, 1), white);
    fillBox(image, box(0, 2, 13, 4), white);
    // The body's frame.
    verticalLine(image, 0, 5, 13, white);
    verticalLine(image, 13, 5, 13, white);
    horizontalLine(image, 0, 13, 13, white);
    // Two rows of four day marks, 1 x 2 px, spaced evenly inside the frame.
    for (const int top : {6, 10})
        for (const int x : {2, 5, 8, 11})
            verticalLine(image, x, top, top + 1, white);
    return finished(image);
}

// ---- Filter key (13 x 12) ------------------------------------------------------
// A light grey key with its shading, a darker rim whose corners are
// half-transparent, and a small dark triangle pointing down.

struct FilterLook
{
    QColor faceTop;
    QColor faceBottom;
    QColor edge;        // the bottom row, or the top row when pressed
    bool pressed;
};

void drawFilterTriangle(Canvas &image, int top)
{
    // Rows of 5, 3 and 1 px centred on column 6, shaded downwards.
    const QColor first = colour("#363636"), last = colour("#474747");
    if (image.scale() > 1) {
        // On the finer grid: the triangle the rows step along, shaded from
        // the first row's middle to the last's.
        SmoothPainter painter(&image);
        QLinearGradient shade(0, top + 0.5, 0, top + 2.5);
        shade.setColorAt(0, first);
        shade.setColorAt(1, last);
        painter.setBrush(shade);
        painter.drawPolygon(QPolygonF({QPointF(3.5, top), QPointF(9.5, top), QPointF(6.5, top + 3)}));
        return;
    }
    horizontalLine(image, 4, 8, top, first);
    horizontalLine(image, 5, 7, top + 1, mix(first, last, 0.5));
    setPixel(image, 6, top + 2, last);
}

QImage filterKey(const FilterLook &look)
{
    Canvas image = transparentCanvas(QSize(13, 12));
    const int right = 12, bottom = 11;
    // The face takes every row but the edge row.
    const QRect face = look.pressed ? box(0, 1, right, bottom) : box(0, 0, right, bottom - 1);
    verticalGradient(image, face, look.faceTop, look.faceBottom);
    horizontalLine(image, 0, right, look.pressed ? 0 : bottom, look.edge);
    // The side columns are shaded half-way towards the edge colour.
    for (const int x : {0, right})
        recolour(image, box(x, face.top(), x, face.bottom()), [&](const QColor &c) { return mix(c, look.edge, 0.5); });
    softenCorners(image, 128);
    // Held down, the triangle sinks by one row.
    drawFilterTriangle(image, look.pressed ? 5 : 4);
    return finished(image);
}

QImage filterNormal()
{
    return filterKey({colour("#E5E5E5"), colour("#A6A6A6"), colour("#706F6F"), false});
}

QImage filterHover()
{
    return filterKey({colour("#EAEAEA"), colour("#B8B8B8"), colour("#706F6F"), false});
}

QImage filterSelected()
{
    return filterKey({colour("#9E9E9E"), colour("#DDDDDD"), colour("#6C6C6C"), true});
}

// ---- Recording-type swatches (12 x 3, one opaque colour) -----------------------

std::function<QImage()> swatch(const char *hex)
{
    return [hex] {
        Canvas image(QSize(12, 3));
        image.fill(colour(hex));
        return finished(image);
    };
}

// ---- Move keys of the single chart view (24 x 23, opaque) ----------------------
// A glossy dark square: near-black frame, a mid grey upper half over a dark
// lower half, and a white chevron 7 px wide and 11 px high whose 2-px strokes
// step one pixel per row.

enum class Pointing { Left, Right };

QImage moveKey(Pointing pointing)
{
    Canvas image(QSize(24, 23));
    image.fill(colour("#151515"));
    verticalGradient(image, box(1, 1, 22, 10), colour("#717171"), colour("#615F60"));
    verticalGradient(image, box(1, 11, 22, 21), colour("#363636"), colour("#232323"));
    const QColor white = colour("#FFFFFF");
    const int tipRow = 11;
    if (image.scale() > 1) {
        // On the finer grid: the stroke the rows step along, 2 px across
        // (1.41 px thick), through the middles of the rows' pixels.
        SmoothPainter painter(&image);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(white, std::sqrt(2.0), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        const double tipX = pointing == Pointing::Left ? 10 : 14, endX = pointing == Pointing::Left ? 15.5 : 8.5;
        painter.drawPolyline(QPolygonF({QPointF(endX, tipRow - 5), QPointF(tipX, tipRow + 0.5), QPointF(endX, tipRow + 6)}));
        painter.end();
        return finished(image);
    }
    for (int y = tipRow - 5; y <= tipRow + 5; ++y) {
        const int d = qAbs(y - tipRow);
        // Left: the tip at column 9, the arms reaching back to column 15;
        // right: the mirror image.
        const int x = pointing == Pointing::Left ? 9 + d : 14 - d - 1;
        horizontalLine(image, x, x + 1, y, white);
    }
    return finished(image);
}

QImage moveLeft() { return moveKey(Pointing::Left); }
QImage moveRight() { return moveKey(Pointing::Right); }

// ---- Small chevrons of the multi chart view (16 x 16) --------------------------

QImage multiMove(Pointing pointing)
{
    Canvas image = transparentCanvas(QSize(16, 16));
    SmoothPainter painter(&image);
    painter.setBrush(colour("#656363"));
    // A chevron 6 px wide and 8 px high, its tip at the left, centred.
    QPolygonF chevron({{9.5, 4.0}, {11.0, 5.5}, {8.5, 8.0}, {11.0, 10.5}, {9.5, 12.0}, {5.0, 8.0}});
    if (pointing == Pointing::Right)
        for (QPointF &p : chevron)
            p.setX(16.0 - p.x());
    painter.drawPolygon(chevron);
    painter.end();
    return finished(image);
}

QImage multiMoveLeft() { return multiMove(Pointing::Left); }
QImage multiMoveRight() { return multiMove(Pointing::Right); }

// ---- Zoom keys of the host's multi chart views (40 x 12) -----------------------
// A dark bar shaded from top to bottom, corner pixels at alpha 189, with a
// grey glyph across its middle: a 1-px line between two 5-px stops.

struct BarShade
{
    QColor top;
    QColor bottom;
};

const BarShade barNormal{colour("#373737"), colour("#282828")};
const BarShade barHover{colour("#484848"), colour("#3A3A3A")};
const BarShade barPressed{colour("#282828"), colour("#363636")};

enum class Tips { Inwards, Outwards };

QImage multiZoomKey(const BarShade &shade, Tips tips)
{
    Canvas image = transparentCanvas(QSize(40, 12));
    verticalGradient(image, image.rect(), shade.top, shade.bottom);
    softenCorners(image, 189);
    const QColor glyph = colour("#6F6F6F");
    const int middle = 5, left = 10, right = 29;
    horizontalLine(image, left + 3, right - 3, middle, glyph);
    // Each stop is a triangle of columns 5, 3 and 1 px high; inwards, its
    // 5-px base stands at the end of the glyph, outwards its tip does.
    if (image.scale() > 1) {
        // On the finer grid: the triangles the columns step along.
        SmoothPainter painter(&image);
        painter.setBrush(glyph);
        const double base = tips == Tips::Inwards ? left : left + 3, tip = tips == Tips::Inwards ? left + 3 : left;
        const QPolygonF stop({QPointF(base, middle - 2.5), QPointF(base, middle + 3.5), QPointF(tip, middle + 0.5)});
        painter.drawPolygon(stop);
        QPolygonF mirrored = stop;
        for (QPointF &p : mirrored)
            p.setX(image.width() - p.x());
        painter.drawPolygon(mirrored);
        return finished(image);
    }
    for (int i = 0; i < 3; ++i) {
        const int half = tips == Tips::Inwards ? 2 - i : i;
        verticalLine(image, left + i, middle - half, middle + half, glyph);
        verticalLine(image, right - i, middle - half, middle + half, glyph);
    }
    return finished(image);
}

QImage multiZoomin() { return multiZoomKey(barNormal, Tips::Inwards); }
QImage multiZoominHover() { return multiZoomKey(barHover, Tips::Inwards); }
QImage multiZoominSelected() { return multiZoomKey(barPressed, Tips::Inwards); }
QImage multiZoomout() { return multiZoomKey(barNormal, Tips::Outwards); }
QImage multiZoomoutHover() { return multiZoomKey(barHover, Tips::Outwards); }
QImage multiZoomoutSelected() { return multiZoomKey(barPressed, Tips::Outwards); }

// ---- Groove tile and tag marker of the single chart view -----------------------

QImage grooveTile()
{
    Canvas image(QSize(2, 11));
    horizontalLine(image, 0, 1, 0, colour("#090909"));
    horizontalLine(image, 0, 1, 1, colour("#030303"));
    verticalGradient(image, box(0, 2, 1, 10), colour("#111111"), colour("#1E1E1E"));
    return finished(image);
}

QImage tagMarker()
{
    Canvas image = transparentCanvas(QSize(18, 18));
    SmoothPainter painter(&image);
    const QColor outline = colour("#080808");
    // The pennant flies from the top of the staff towards the right.
    painter.setPen(QPen(outline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBrush(colour("#FF0000"));
    painter.drawPolygon(QPolygonF({{7.6, 1.5}, {16.5, 4.8}, {6.0, 9.5}}));
    // The staff leans to the right, its foot at (4, 17).
    painter.setPen(QPen(outline, 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4.0, 16.8), QPointF(8.0, 1.2));
    painter.end();
    return finished(image);
}

// ---- Calendar button faces (165 x 20) -------------------------------------------
// A capsule with radius 10 px, half its height, shaded from top to bottom;
// its rounded ends fade towards transparent.

void clipToCapsule(Canvas &image)
{
    Canvas coverage = transparentCanvas(image.size());
    SmoothPainter painter(&coverage);
    painter.setBrush(Qt::white);
    const double radius = image.height() / 2.0;
    painter.drawRoundedRect(QRectF(image.rect()), radius, radius);
    painter.end();
    QImage &pixels = image.device();
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor c = QColor::fromRgba(pixels.pixel(x, y));
            pixels.setPixel(x, y, withAlpha(c, c.alpha() * qAlpha(coverage.device().pixel(x, y)) / 255).rgba());
        }
}

QImage capsule(const QColor &top, const QColor &bottom)
{
    Canvas image = transparentCanvas(QSize(165, 20));
    verticalGradient(image, image.rect(), top, bottom);
    clipToCapsule(image);
    return finished(image);
}

QImage timeBg() { return capsule(colour("#761B1B"), colour("#611616")); }
QImage timeBgHover() { return capsule(colour("#972D2D"), colour("#802525")); }

// Pressed: the shading inverted, and a faint shade along the left edge.
QImage timeBgSelected()
{
    Canvas image = transparentCanvas(QSize(165, 20));
    verticalGradient(image, image.rect(), colour("#5A1515"), colour("#761B1B"));
    const int shadeWidth = 8;
    recolourAt(image, box(0, 0, shadeWidth - 1, image.height() - 1), [&](const QColor &c, const QPointF &at) {
        const double x = spanPosition(image, at.x(), 0, shadeWidth - 1);
        const QColor shade = colour("#000000", int(40 * (shadeWidth - x) / shadeWidth));
        return over(shade, c);
    });
    clipToCapsule(image);
    return finished(image);
}

// ---- Light background strip (5 x 124, opaque) ----------------------------------

QImage timeSliderBackground()
{
    Canvas image(QSize(5, 124));
    const QColor body = colour("#E5E5E5");
    verticalGradient(image, box(0, 0, 4, 29), colour("#908F8F"), body);
    fillBox(image, box(0, 30, 4, 113), body);
    verticalGradient(image, box(0, 114, 4, 123), body, colour("#C8C8C8"));
    return finished(image);
}

// ---- Zoom icons of the single chart view (32 x 26) -----------------------------
// Green arrows outlined in dark green; 1-px outlines on the half-pixel grid
// keep their straight edges sharp.

const QColor arrowFill = colour("#85B743");
const QColor arrowOutline = colour("#1C2F02");

QImage arrowIcon(const QVector<QPolygonF> &arrows)
{
    Canvas image = transparentCanvas(QSize(32, 26));
    SmoothPainter painter(&image);
    painter.setPen(QPen(arrowOutline, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(arrowFill);
    for (const QPolygonF &arrow : arrows)
        painter.drawPolygon(arrow);
    painter.end();
    return finished(image);
}

QPolygonF mirrored(QPolygonF polygon, double width)
{
    for (QPointF &p : polygon)
        p.setX(width - p.x());
    return polygon;
}

// Two arrows pointing at each other, their tips meeting in the centre; drawn
// part 26 x 10 px.
QImage zoomInIcon()
{
    const QPolygonF left({{3.5, 11.5}, {11.5, 11.5}, {11.5, 8.5}, {15.5, 13.0}, {11.5, 17.5}, {11.5, 14.5}, {3.5, 14.5}});
    return arrowIcon({left, mirrored(left, 32.0)});
}

// One double-headed arrow; drawn part 27 x 10 px.
QImage zoomOutIcon()
{
    return arrowIcon({QPolygonF({{2.5, 13.0}, {8.5, 8.5}, {8.5, 11.5}, {23.5, 11.5}, {23.5, 8.5}, {29.0, 13.0},
                                 {23.5, 17.5}, {23.5, 14.5}, {8.5, 14.5}, {8.5, 17.5}})});
}

const FamilyRegistration registration({
    {"Timeslider", "Add.png", addKey},
    {"Timeslider", "AddSel.png", addKeySelected},
    {"Timeslider", "Calendar.png", calendarGlyph},
    {"Timeslider", "Filter.png", filterNormal},
    {"Timeslider", "FilterHover.png", filterHover},
    {"Timeslider", "FilterSelected.png", filterSelected},
    {"Timeslider", "IconAlarm.png", swatch("#F8477E")},
    {"Timeslider", "IconAlarmAndMotion.png", swatch("#E5A397")},
    {"Timeslider", "IconAlarmOrMotion.png", swatch("#C9A9C3")},
    {"Timeslider", "IconCommand.png", swatch("#15B89B")},
    {"Timeslider", "IconContinuous.png", swatch("#637DEC")},
    {"Timeslider", "IconEvent.png", swatch("#C5712D")},
    {"Timeslider", "IconManual.png", swatch("#F7C705")},
    {"Timeslider", "IconMind.png", swatch("#A0AADE")},
    {"Timeslider", "IconMotion.png", swatch("#F3BA70")},
    {"Timeslider", "Increase.png", increaseKey},
    {"Timeslider", "IncreaseSel.png", increaseKeySelected},
    {"Timeslider", "Min.png", minKey},
    {"Timeslider", "MinSel.png", minKeySelected},
    {"Timeslider", "MoveLeft.png", moveLeft},
    {"Timeslider", "MoveRight.png", moveRight},
    {"Timeslider", "MultiMoveLeft.png", multiMoveLeft},
    {"Timeslider", "MultiMoveRight.png", multiMoveRight},
    {"Timeslider", "MultiZoomin.png", multiZoomin},
    {"Timeslider", "MultiZoominHover.png", multiZoominHover},
    {"Timeslider", "MultiZoominSelected.png", multiZoominSelected},
    {"Timeslider", "MultiZoomout.png", multiZoomout},
    {"Timeslider", "MultiZoomoutHover.png", multiZoomoutHover},
    {"Timeslider", "MultiZoomoutSelected.png", multiZoomoutSelected},
    {"Timeslider", "Reduce.png", reduceKey},
    {"Timeslider", "ReduceSel.png", reduceKeySelected},
    {"Timeslider", "SliderBar.png", grooveTile},
    {"Timeslider", "Tag.png", tagMarker},
    {"Timeslider", "TimeBg.png", timeBg},
    {"Timeslider", "TimeBgHover.png", timeBgHover},
    {"Timeslider", "TimeBgSel.png", timeBgSelected},
    {"Timeslider", "TimeSliderBg.png", timeSliderBackground},
    {"Timeslider", "Zoomin.png", zoomInIcon},
    {"Timeslider", "Zoomout.png", zoomOutIcon},
});

} // namespace
} // namespace Artwork
