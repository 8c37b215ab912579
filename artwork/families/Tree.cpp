// Tree family PNGs: the light-theme view artwork the host loads by path (the
// header band and section tiles, row tiles, panels, hover and selection bars,
// the plus and minus expander boxes). The two header arrows are copies of the
// calendar's, listed as such in the inventory; the dark-theme triangles,
// arrows, funnels and pictograms are SVGs.

#include "../Paint.h"
#include "../Recipe.h"

namespace Artwork {
namespace {

const QColor lightFace = colour("#F6F6F6");
const QColor lightLine = colour("#B6B6B6");

const QSize rowTileSize(2, 31);
const QSize expanderSize(16, 16);

// The header band: flat, with its bottom line.
QImage headerBand()
{
    Canvas image = transparentCanvas(rowTileSize);
    fillBox(image, image.rect(), lightFace);
    horizontalLine(image, 0, image.width() - 1, image.height() - 1, lightLine);
    return finished(image);
}

// One header section: flat, with a short separator in the middle of its
// right-most column.
QImage headerSection()
{
    Canvas image = transparentCanvas(QSize(6, 30));
    fillBox(image, image.rect(), lightFace);
    verticalLine(image, image.width() - 1, 11, 22, lightLine);
    return finished(image);
}

QImage flatRowTile(const QColor &face, const QColor &topRow)
{
    Canvas image = transparentCanvas(rowTileSize);
    fillBox(image, image.rect(), face);
    horizontalLine(image, 0, image.width() - 1, 0, topRow);
    return finished(image);
}

// A flat light panel inside a 1-px border.
QImage borderedPanel(QSize size, const QColor &face, const QColor &border)
{
    Canvas image = transparentCanvas(size);
    fillBox(image, image.rect(), border);
    fillBox(image, image.rect().adjusted(1, 1, -1, -1), face);
    return finished(image);
}

// The hover bar: a dark top line over a light gradient, a pale line above the
// bottom row and a translucent white bottom row.
QImage hoverBar()
{
    Canvas image = transparentCanvas(QSize(131, 30));
    const int right = image.width() - 1;
    horizontalLine(image, 0, right, 0, colour("#A9AAAB"));
    verticalGradient(image, box(0, 1, right, 27), colour("#B9B9BB"), colour("#ECECED"));
    horizontalLine(image, 0, right, 28, colour("#DCDDDD"));
    horizontalLine(image, 0, right, 29, colour("#FFFFFF", 191));
    return finished(image);
}

QImage selectionBar()
{
    Canvas image = transparentCanvas(QSize(204, 31));
    verticalGradient(image, image.rect(), colour("#8F3939"), colour("#7C2525"));
    return finished(image);
}

// The expander box: a 14 x 14 px square at (1, 1)-(14, 14), its 1-px border
// shaded from top to bottom and its corners softened, a white-to-grey face,
// and a faint shadow in the column and row beyond it.
const int expanderLeft = 1;
const int expanderTop = 1;
const int expanderRight = 14;
const int expanderBottom = 14;

void drawExpanderBox(Canvas &image)
{
    const QColor borderTop = colour("#BCBCBC");
    const QColor borderBottom = colour("#8D8D8D");
    const auto borderAt = [&](int y) {
        return mix(borderTop, borderBottom, double(y - expanderTop) / (expanderBottom - expanderTop));
    };

    // Shadow: one pixel right of and below the box, fading at its ends.
    const QColor shadow = colour("#000000", 40);
    const QColor shadowEnd = colour("#000000", 20);
    verticalLine(image, expanderRight + 1, expanderTop + 2, expanderBottom, shadow);
    horizontalLine(image, expanderLeft + 2, expanderRight, expanderBottom + 1, shadow);
    setPixel(image, expanderRight + 1, expanderTop + 1, shadowEnd);
    setPixel(image, expanderLeft + 1, expanderBottom + 1, shadowEnd);
    setPixel(image, expanderRight + 1, expanderBottom + 1, shadowEnd);

    verticalGradient(image, box(expanderLeft + 1, expanderTop + 1, expanderRight - 1, expanderBottom - 1),
                     colour("#FFFFFF"), colour("#DFDFDF"));
    horizontalLine(image, expanderLeft + 1, expanderRight - 1, expanderTop, borderTop);
    horizontalLine(image, expanderLeft + 1, expanderRight - 1, expanderBottom, borderBottom);
    for (int y = expanderTop + 1; y < expanderBottom; ++y) {
        setPixel(image, expanderLeft, y, borderAt(y));
        setPixel(image, expanderRight, y, borderAt(y));
    }
    // Softened corners: the border's colour at half strength.
    for (const int x : {expanderLeft, expanderRight}) {
        setPixel(image, x, expanderTop, withAlpha(borderTop, 128));
        setPixel(image, x, expanderBottom, withAlpha(borderBottom, 128));
    }
    roundCorners(image, box(expanderLeft, expanderTop, expanderRight, expanderBottom));
    // On the finer grid the rounded bottom-right corner leaves its outer
    // device pixels nearly clear: the shadow shows through them, as beside it.
    if (image.scale() > 1) {
        CanvasPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.fillRect(QRect(expanderRight, expanderBottom, 1, 1), shadow);
    }
    roundTurns(image);
}

// The sign's strokes span columns or rows 5 to 10. They are darkest in the
// centre pair (7 and 8) and lighten towards their ends (5 and 10), shaded on
// the device grid: at 2x the shading steps over twelve device pixels.
QColor signShade(double position, const QColor &centre, const QColor &end)
{
    const double offsetFromCentre = position <= 7.5 ? qMax(0.0, 7 - position) : qMax(0.0, position - 8);
    return mix(centre, end, offsetFromCentre / 2.0);
}

void drawShadedStroke(Canvas &image, const QRect &rect, bool alongX, const QColor &centre, const QColor &end)
{
    recolourAt(image, rect, [&](const QColor &, const QPointF &at) {
        return signShade(spanPosition(image, alongX ? at.x() : at.y(), 5, 10), centre, end);
    });
}

// A 6 x 2 px bar on rows 7 and 8: the minus sign, and the plus sign's
// horizontal stroke.
void drawHorizontalStroke(Canvas &image, const QColor &centre, const QColor &end)
{
    drawShadedStroke(image, box(5, 7, 10, 8), true, centre, end);
}

void drawVerticalStroke(Canvas &image, const QColor &centre, const QColor &end)
{
    drawShadedStroke(image, box(7, 5, 8, 6), false, centre, end);
    drawShadedStroke(image, box(7, 9, 8, 10), false, centre, end);
}

QImage foldExpander()
{
    Canvas image = transparentCanvas(expanderSize);
    drawExpanderBox(image);
    const QColor centre = colour("#6C6C6C");
    const QColor end = colour("#AEAEAE");
    drawHorizontalStroke(image, centre, end);
    drawVerticalStroke(image, centre, end);
    return finished(image);
}

QImage unfoldExpander()
{
    Canvas image = transparentCanvas(expanderSize);
    drawExpanderBox(image);
    drawHorizontalStroke(image, colour("#626262"), colour("#B0B0B0"));
    return finished(image);
}

const FamilyRegistration registration({
    {"Tree", "HeaderViewBg.png", headerBand},
    {"Tree", "HeaderViewLine.png", headerSection},
    {"Tree", "TabViewItemHover.png", [] { return flatRowTile(colour("#D8D8D8"), colour("#D8D8D8")); }},
    {"Tree", "TabViewItemSelected.png", [] { return flatRowTile(colour("#DAD6CF"), colour("#DBD7D0")); }},
    {"Tree", "TableBg.png", [] { return borderedPanel(QSize(446, 332), lightFace, colour("#C4C4C4")); }},
    {"Tree", "TreeBg.png", [] { return borderedPanel(QSize(277, 348), colour("#F0EFEF"), colour("#BABABA")); }},
    {"Tree", "TreeFold.png", foldExpander},
    {"Tree", "TreeHover.png", hoverBar},
    {"Tree", "TreeSelected.png", selectionBar},
    {"Tree", "TreeUnfold.png", unfoldExpander},
});

} // namespace
} // namespace Artwork
