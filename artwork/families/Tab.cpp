// Tab family: the tab view's pictures (hatched strip tile, red-brown selected
// tab, close glyphs, the more button in three states, the separator line) and
// the light-theme tabs and side tabs the host loads by path.

#include "../Paint.h"
#include "../Recipe.h"

#include <QPainterPath>

namespace Artwork {
namespace {

const QSize sideTabSize(27, 104);
const QSize lightTabSize(108, 29);
const QSize closeGlyphSize(12, 12);
const QSize moreButtonSize(16, 40);

// The red-brown of the selected tab, shared by the more button's selected form.
const QColor selectedTop = colour("#8F3939");
const QColor selectedBottom = colour("#7C2525");

// Frame of the light-theme tabs and the radius of their rounded corners.
const QColor lightTabFrame = colour("#BCBABA");
const double cornerRadius = 3.0;

// A 1-px line for outlines on the half-pixel grid; mitred, so that square
// corners stay whole pixels.
QPen outlinePen(const QColor &c)
{
    QPen pen(c, 1.0);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// ---- Side tabs --------------------------------------------------------------

// Flat face, a grey line down the right edge, and a short engraved separator
// (a light line over a grey one) just above the bottom row.
QImage sideTab()
{
    Canvas image = transparentCanvas(sideTabSize);
    fillBox(image, image.rect(), colour("#CFCFCF"));
    verticalLine(image, 26, 0, 103, colour("#7F7F7F"));
    horizontalLine(image, 4, 22, 101, colour("#F5F5F5"));
    horizontalLine(image, 4, 22, 102, colour("#838383"));
    return finished(image);
}

// Near-white face shaded from left to right inside a grey frame on the top,
// left and bottom; the left corners are rounded and the right side is open,
// so the tab joins the page beside it.
QImage sideTabSelected()
{
    Canvas image = transparentCanvas(sideTabSize);
    SmoothPainter painter(&image);
    // The outline runs on the half-pixel grid and past the right edge.
    const double left = 0.5, top = 0.5, bottom = 103.5, right = 27.0 + cornerRadius;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), cornerRadius, cornerRadius);
    // From the first face column's centre to the last's.
    QLinearGradient face(1.5, 0, 26.5, 0);
    face.setColorAt(0, colour("#F9F9F9"));
    face.setColorAt(1, colour("#F0EFEF"));
    painter.fillPath(outline, face);
    painter.strokePath(outline, outlinePen(colour("#7A7A7A")));
    painter.end();
    return finished(image);
}

// ---- Light-theme tabs ---------------------------------------------------------

// The outline of a tab with rounded top corners between `left` and `right`
// (pixel-centre coordinates) from `top` down to `bottom`; open at the bottom
// unless `closed`.
QPainterPath tabOutline(double left, double top, double right, double bottom, double radius, bool closed)
{
    QPainterPath path(QPointF(left, bottom));
    path.lineTo(left, top + radius);
    path.arcTo(QRectF(left, top, 2 * radius, 2 * radius), 180, -90);
    path.lineTo(right - radius, top);
    path.arcTo(QRectF(right - 2 * radius, top, 2 * radius, 2 * radius), 90, -90);
    path.lineTo(right, bottom);
    if (closed)
        path.closeSubpath();
    return path;
}

// Flat face with a grey bottom line.
QImage lightTab()
{
    Canvas image = transparentCanvas(lightTabSize);
    fillBox(image, image.rect(), colour("#D8D8D8"));
    horizontalLine(image, 0, 107, 28, colour("#BBBBBB"));
    return finished(image);
}

// Two clear rows on top, then a closed 27 px tab: frame, a lighter inner edge
// along its top and sides, and the face.
QImage lightTabHover()
{
    Canvas image = transparentCanvas(lightTabSize);
    SmoothPainter painter(&image);
    painter.fillPath(tabOutline(0.5, 2.5, 107.5, 29.0, cornerRadius, true), colour("#E7E7E7"));
    painter.strokePath(tabOutline(1.5, 3.5, 106.5, 28.0, cornerRadius - 1, false), outlinePen(colour("#EDEDED")));
    painter.strokePath(tabOutline(0.5, 2.5, 107.5, 29.0, cornerRadius, false), outlinePen(lightTabFrame));
    painter.end();
    // The bottom line closes the frame with square corners.
    horizontalLine(image, 0, 107, 28, lightTabFrame);
    return finished(image);
}

// Full height, framed on the top and sides, open at the bottom.
QImage lightTabSelected()
{
    Canvas image = transparentCanvas(lightTabSize);
    SmoothPainter painter(&image);
    painter.fillPath(tabOutline(0.5, 0.5, 107.5, 29.0, cornerRadius, true), colour("#F0EFEF"));
    painter.strokePath(tabOutline(0.5, 0.5, 107.5, 29.0, cornerRadius, false), outlinePen(lightTabFrame));
    painter.end();
    return finished(image);
}

// ---- The tab view's pictures --------------------------------------------------

// Opaque tile: a ground darkening downwards under 1-px diagonal lines that
// rise to the right, every third pixel. Width and height are multiples of
// three, so the hatching runs on across tiles.
QImage stripBackground()
{
    Canvas image = transparentCanvas(QSize(6, 45));
    verticalGradient(image, image.rect(), colour("#4B4B4B"), colour("#2E2E2E"));
    const QColor hatching = colour("#202020");
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x + y) % 3 == 0)
                setPixel(image, x, y, hatching);
    return finished(image);
}

QImage selectedTab()
{
    Canvas image = transparentCanvas(QSize(9, 40));
    verticalGradient(image, image.rect(), selectedTop, selectedBottom);
    return finished(image);
}

// Dark column beside a lighter one, opaque.
QImage tabLine()
{
    Canvas image = transparentCanvas(QSize(2, 23));
    verticalLine(image, 0, 0, 22, colour("#131313"));
    verticalLine(image, 1, 0, 22, colour("#4C4C4C"));
    return finished(image);
}

// The cross at scale 2: each diagonal a band one and a half logical pixels
// wide at full strength, with a faint device pixel either side, so that each
// 2 x 2 block averages to its 1x pixel (the shoulders' 77: (255 + 2 x 26 +
// 0) / 4). Shoulders first, then the bands, painted over what is there.
void paintFineCross(Canvas &image, const QColor &c, int first, int last)
{
    CanvasPainter painter(&image);
    const QRect pixels = image.devicePixels(box(first, first, last, last));
    const QColor shoulder = withAlpha(c, 26);
    for (const bool bands : {false, true})
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const double u = (x + 0.5) / 2, v = (y + 0.5) / 2;
                for (const double across : {std::abs(u - v), std::abs(u + v - (first + last + 1))}) {
                    const bool inBand = across <= 0.5;
                    const bool inShoulder = across > 0.5 && across <= 1.0;
                    if (bands ? inBand : inShoulder)
                        painter.fillRect(QRectF(x / 2.0, y / 2.0, 0.5, 0.5), bands ? c : shoulder);
                }
            }
}

// A 6 x 6 px cross in the box (3, 3)-(8, 8): both diagonals in the cross's
// own colour, softened by the pixels beside them at partial strength.
// Painted over what is there, so it serves on transparent and on the hover
// disc.
void paintCross(Canvas &image, const QColor &c)
{
    const int first = 3, last = 8;
    if (image.scale() == 2) {
        paintFineCross(image, c, first, last);
        return;
    }
    CanvasPainter painter(&image);
    auto dot = [&painter](int x, int y, const QColor &dotColour) { painter.fillRect(QRect(x, y, 1, 1), dotColour); };
    // The soft shoulders first, on either side of each diagonal; the
    // diagonals then cover the crossing.
    const QColor shoulder = withAlpha(c, 77);
    for (int i = first; i < last; ++i) {
        dot(i + 1, i, shoulder);
        dot(i, i + 1, shoulder);
        dot(first + last - i - 1, i, shoulder);
        dot(first + last - i, i + 1, shoulder);
    }
    for (int i = first; i <= last; ++i) {
        dot(i, i, c);
        dot(first + last - i, i, c);
    }
}

QImage closeGlyph()
{
    Canvas image = transparentCanvas(closeGlyphSize);
    paintCross(image, colour("#484848"));
    return finished(image);
}

// A dark red disc filling the picture, the white cross in its middle.
QImage closeGlyphHover()
{
    Canvas image = transparentCanvas(closeGlyphSize);
    {
        SmoothPainter painter(&image);
        painter.setBrush(colour("#650000"));
        painter.drawEllipse(QRectF(0, 0, 12, 12));
    }
    paintCross(image, colour("#FFFFFF"));
    return finished(image);
}

// The more button: a vertical gradient and a triangle pointing down, rows of
// 7, 5, 3 and 1 px from y 17 to 20, centred on x 8.
QImage moreButton(const QColor &top, const QColor &bottom, const QColor &triangle)
{
    Canvas image = transparentCanvas(moreButtonSize);
    verticalGradient(image, image.rect(), top, bottom);
    steppedTriangle(image, 17, 8 - 3, 8 + 3, 1, triangle);
    return finished(image);
}

QImage moreButtonNormal()
{
    return moreButton(colour("#343333"), colour("#0B0B0B"), colour("#969696"));
}

QImage moreButtonHover()
{
    return moreButton(colour("#3B3A3A"), colour("#171717"), colour("#F2F2F2"));
}

QImage moreButtonSelected()
{
    return moreButton(selectedTop, selectedBottom, colour("#FFFFFF"));
}

const FamilyRegistration registration({
    {"Tab", "SideTab.png", sideTab},
    {"Tab", "SideTabSel.png", sideTabSelected},
    {"Tab", "Tab.png", lightTab},
    {"Tab", "TabBg.png", stripBackground},
    {"Tab", "TabClose.png", closeGlyph},
    {"Tab", "TabCloseHover.png", closeGlyphHover},
    {"Tab", "TabHover.png", lightTabHover},
    {"Tab", "TabLine.png", tabLine},
    {"Tab", "TabMoreButton.png", moreButtonNormal},
    {"Tab", "TabMoreButtonHover.png", moreButtonHover},
    {"Tab", "TabMoreButtonSelected.png", moreButtonSelected},
    {"Tab", "TabSel.png", lightTabSelected},
    {"Tab", "TabSelected.png", selectedTab},
});

} // namespace
} // namespace Artwork
