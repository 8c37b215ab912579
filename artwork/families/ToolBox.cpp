// Tool-box family: the light-theme tab bars the host loads by path, plain,
// with a chevron for collapsing or expanding, and the flat bar of a sub-item.

#include "../Paint.h"
#include "../Recipe.h"

#include <QVector>

#include <cmath>

namespace Artwork {
namespace {

const QSize barSize(222, 27);
const QColor chevronColour = colour("#575757");

// Shaded from light at the top to mid grey at the bottom between a grey top
// line and a darker bottom line; the end columns are a shade darker.
QImage plainBar()
{
    Canvas image = transparentCanvas(barSize);
    const int last = barSize.width() - 1;
    verticalGradient(image, box(0, 1, last, 25), colour("#DFDFDF"), colour("#AAAAAA"));
    for (int y = 1; y <= 25; ++y)
        for (const int x : {0, last})
            recolour(image, QRect(x, y, 1, 1), [&](const QColor &below) { return below.darker(108); });
    horizontalLine(image, 0, last, 0, colour("#B3B3B3"));
    horizontalLine(image, 0, last, 26, colour("#9A9A9A"));
    return finished(image);
}

// One row of a chevron: its pixels at full strength and its soft ends, which
// take half the chevron's colour over the bar.
struct ChevronRow
{
    int y;
    QVector<int> solid;
    QVector<int> soft;
};

void paintChevron(Canvas &image, const QVector<ChevronRow> &rows)
{
    for (const ChevronRow &row : rows) {
        for (const int x : row.solid)
            setPixel(image, x, row.y, chevronColour);
        for (const int x : row.soft)
            recolour(image, QRect(x, row.y, 1, 1), [&](const QColor &below) { return mix(chevronColour, below, 0.5); });
    }
}

// On the finer grid a chevron is the stroke its rows step along: arms 2 px
// across (1.41 px thick at 45 degrees) through the middles of the rows'
// pixels, meeting at `apex`, their ends at `ends` below or above it. A
// pointed apex (a down chevron, whose tip row is soft) or a flat one.
void smoothChevron(Canvas &image, const QPointF &apex, double endY, bool pointed, const QColor &c, double dy = 0)
{
    SmoothPainter painter(&image);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(c, std::sqrt(2.0), Qt::SolidLine, Qt::FlatCap, pointed ? Qt::MiterJoin : Qt::BevelJoin));
    const double reach = std::abs(endY - apex.y());
    painter.drawPolyline(QPolygonF({QPointF(apex.x() - reach, endY + dy), QPointF(apex.x(), apex.y() + dy),
                                    QPointF(apex.x() + reach, endY + dy)}));
}

// Pointing up, 8 x 5 px in (202, 11)-(209, 15), with a light bevel one row
// below each of its pixels.
QImage collapseBar()
{
    Canvas image = plainBar();
    if (image.scale() > 1) {
        smoothChevron(image, QPointF(206, 11.5), 15.5, false, colour("#FFFFFF", 153), 1);
        smoothChevron(image, QPointF(206, 11.5), 15.5, false, chevronColour);
        return finished(image);
    }
    const QVector<ChevronRow> rows = {
        {11, {205, 206}, {}},
        {12, {204, 205, 206, 207}, {}},
        {13, {203, 204, 207, 208}, {}},
        {14, {202, 203, 208, 209}, {}},
        {15, {}, {202, 209}},
    };
    for (const ChevronRow &row : rows)
        for (const QVector<int> *xs : {&row.solid, &row.soft})
            for (const int x : *xs)
                recolour(image, QRect(x, row.y + 1, 1, 1), [&](const QColor &below) { return mix(below, colour("#FFFFFF"), 0.6); });
    paintChevron(image, rows);
    return finished(image);
}

// Pointing down, 8 x 6 px in (202, 11)-(209, 16).
QImage expandBar()
{
    Canvas image = plainBar();
    if (image.scale() > 1) {
        smoothChevron(image, QPointF(206, 15.5), 11.5, true, chevronColour);
        return finished(image);
    }
    paintChevron(image, {
        {11, {}, {202, 209}},
        {12, {202, 203, 208, 209}, {}},
        {13, {203, 204, 207, 208}, {}},
        {14, {204, 205, 206, 207}, {}},
        {15, {205, 206}, {}},
        {16, {}, {205, 206}},
    });
    return finished(image);
}

// Flat and very light: a grey top line, and along the bottom a white line
// over a blue-grey one.
QImage subBar()
{
    Canvas image = transparentCanvas(QSize(230, 27));
    fillBox(image, image.rect(), colour("#F2F2F2"));
    horizontalLine(image, 0, 229, 0, colour("#D6D6D6"));
    horizontalLine(image, 0, 229, 25, colour("#FFFFFF"));
    horizontalLine(image, 0, 229, 26, colour("#C7C8CC"));
    return finished(image);
}

const FamilyRegistration registration({
    {"ToolBox", "ToolBox.png", plainBar},
    {"ToolBox", "ToolBoxCollapse.png", collapseBar},
    {"ToolBox", "ToolBoxExpand.png", expandBar},
    {"ToolBox", "ToolBoxSub.png", subBar},
});

} // namespace
} // namespace Artwork
