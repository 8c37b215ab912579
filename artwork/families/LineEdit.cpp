// LineEdit pictures: the grey password eye (open and struck through), the
// small clear cross, and the light-theme search button and search field in
// their normal, disabled, hover and selected looks.

#include "../Paint.h"
#include "../Recipe.h"

#include <QPainterPath>

#include <cmath>

namespace Artwork {
namespace {

// ---------------------------------------------------------------- glyph tools

// Gives every visible pixel of a single-colour glyph exactly `ink` (painting
// through a premultiplied painter can shift faint edge pixels by a step or
// two) and firms up its coverage a little, so a one-pixel outline keeps its
// weight at 16 px: alpha a becomes 255 * (a / 255)^0.7.
void recolour(Canvas &canvas, const QColor &ink)
{
    QImage &image = canvas.device();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            if (alpha) {
                const int firm = int(std::lround(255.0 * std::pow(alpha / 255.0, 0.7)));
                image.setPixel(x, y, qRgba(ink.red(), ink.green(), ink.blue(), firm));
            }
        }
}

// Keeps an anti-aliased glyph inside its opaque box: everything outside
// `area` is cleared, and on each of the box's four edges (one device pixel
// deep) the strongest pixels are made fully opaque, so the glyph reaches
// exactly that box.
void settleInBox(Canvas &canvas, const QRect &logicalArea)
{
    QImage &image = canvas.device();
    const QRect area = canvas.devicePixels(logicalArea);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!area.contains(x, y))
                image.setPixel(x, y, qRgba(0, 0, 0, 0));

    auto firmLine = [&image](const QPoint &from, const QPoint &step, int count) {
        int strongest = 0;
        for (int i = 0; i < count; ++i) {
            const QPoint p = from + step * i;
            strongest = qMax(strongest, qAlpha(image.pixel(p)));
        }
        if (!strongest)
            return;
        for (int i = 0; i < count; ++i) {
            const QPoint p = from + step * i;
            const QRgb c = image.pixel(p);
            if (qAlpha(c) == strongest)
                image.setPixel(p, qRgba(qRed(c), qGreen(c), qBlue(c), 255));
        }
    };
    firmLine(area.topLeft(), QPoint(1, 0), area.width());
    firmLine(area.bottomLeft(), QPoint(1, 0), area.width());
    firmLine(area.topLeft(), QPoint(0, 1), area.height());
    firmLine(area.topRight(), QPoint(0, 1), area.height());
}

// ------------------------------------------------------------ password eye

const QSize eyeSize(16, 16);
const QColor eyeInk = colour("#999999");

// Almond outline with a ring-shaped pupil, centred at (8, 8): the lids meet
// at x 1.5 and 14.5 and their centre lines pass through the middle of rows 3
// and 12, so the 1 px stroke stays crisp at the top and bottom; the pupil's
// ring runs through the middle of columns and rows 5 and 10.
void paintEye(QPainter &painter)
{
    QPainterPath lids;
    lids.moveTo(1.5, 8.0);
    lids.quadTo(8.0, -1.0, 14.5, 8.0);
    lids.quadTo(8.0, 17.0, 1.5, 8.0);
    lids.closeSubpath();

    QPen pen(eyeInk, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lids);
    painter.drawEllipse(QPointF(8.0, 8.0), 2.5, 2.5);
}

QImage displayEye()
{
    Canvas image(eyeSize, QImage::Format_ARGB32_Premultiplied);
    {
        SmoothPainter painter(&image);
        paintEye(painter);
    }
    image.convertTo(QImage::Format_ARGB32);
    recolour(image, eyeInk);
    settleInBox(image, box(1, 3, 14, 12));
    return finished(image);
}

// The same eye struck through from top left to bottom right: a one-pixel
// diagonal from (2, 2) to (13, 13), with the eye cleared beside it so the
// stroke reads as a line across the eye.
QImage displayEyeStruck()
{
    Canvas image(eyeSize, QImage::Format_ARGB32_Premultiplied);
    {
        SmoothPainter painter(&image);
        paintEye(painter);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setPen(QPen(Qt::black, 2.6, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(2.0, 2.0), QPointF(14.0, 14.0));
    }
    image.convertTo(QImage::Format_ARGB32);
    recolour(image, eyeInk);
    // One logical pixel wide: the device pixels on the diagonal through
    // (2, 2)-(13, 13) in ink, those half a logical pixel beside it (at finer
    // scales) half covered.
    recolourAt(image, box(2, 2, 13, 13), [](const QColor &c, const QPointF &at) {
        const double across = std::abs(at.x() - at.y());
        return across < 0.25 ? eyeInk : across <= 0.5 ? mix(c, eyeInk, 0.5) : c;
    });
    settleInBox(image, box(1, 2, 14, 13));
    return finished(image);
}

// -------------------------------------------------------------- clear cross

// A 7 x 7 px cross of two one-pixel diagonals in (8, 7)-(14, 13).
QImage editClear()
{
    Canvas image = transparentCanvas(QSize(22, 21));
    const QColor ink = colour("#8F8F8F");
    for (int i = 0; i < 7; ++i) {
        setPixel(image, 8 + i, 7 + i, ink);
        setPixel(image, 14 - i, 7 + i, ink);
    }
    return finished(image);
}

// ----------------------------------------------------- light search button

const QSize searchButtonSize(25, 23);

struct SearchButtonLook
{
    QColor fillTop, fillBottom;  // face gradient, rows 1 to 21
    QColor frame;                // left, right and bottom edge
    QColor topEdge;              // row 0
    QColor glyph;
};

// Magnifier of the search button: a ring centred at (14, 10) with its
// handle running down to the lower left, to about (8, 16).
void paintMagnifier(Canvas &image, const QColor &ink)
{
    SmoothPainter painter(&image);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1.5));
    painter.drawEllipse(QPointF(14.0, 10.0), 3.5, 3.5);
    const double reach = 4.0 / std::sqrt(2.0);
    painter.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14.0 - reach, 10.0 + reach), QPointF(8.6, 15.4));
}

QImage searchButton(const SearchButtonLook &look)
{
    Canvas image = transparentCanvas(searchButtonSize);
    verticalGradient(image, box(1, 1, 23, 21), look.fillTop, look.fillBottom);
    horizontalLine(image, 0, 24, 0, look.topEdge);
    verticalLine(image, 0, 1, 22, look.frame);
    verticalLine(image, 24, 1, 22, look.frame);
    horizontalLine(image, 1, 23, 22, look.frame);
    paintMagnifier(image, look.glyph);
    return finished(image);
}

SearchButtonLook searchButtonNormal()
{
    return {colour("#EFEFEF"), colour("#D5D5D5"), colour("#C2C2C2"), colour("#838383", 120),
            colour("#727171")};
}

QImage searchButtonDisabled()
{
    SearchButtonLook look = searchButtonNormal();
    look.glyph = colour("#AFAFAF");
    return searchButton(look);
}

// -------------------------------------------------------- light search field

const QSize searchFieldSize(160, 25);

// One one-pixel ring of the field, `inset` pixels in from the canvas edge:
// top row, side columns and bottom row each in their colour. The ring's four
// corner pixels take `corner` instead, which rounds the box off.
void ring(Canvas &image, int inset, const QColor &top, const QColor &sides, const QColor &bottom,
          const QColor &corner)
{
    const int left = inset, right = image.width() - 1 - inset;
    const int upper = inset, lower = image.height() - 1 - inset;
    horizontalLine(image, left + 1, right - 1, upper, top);
    horizontalLine(image, left + 1, right - 1, lower, bottom);
    verticalLine(image, left, upper + 1, lower - 1, sides);
    verticalLine(image, right, upper + 1, lower - 1, sides);
    for (const QPoint p : {QPoint(left, upper), QPoint(right, upper), QPoint(left, lower), QPoint(right, lower)})
        setPixel(image, p.x(), p.y(), corner);
    roundCorners(image, box(left, upper, right, lower));
}

// Side columns of a ring whose colour runs from `top` to `bottom` row by row.
void shadedSides(Canvas &image, int inset, const QColor &top, const QColor &bottom)
{
    const int left = inset, right = image.width() - 1 - inset;
    const int upper = inset + 1, lower = image.height() - 2 - inset;
    for (int y = upper; y <= lower; ++y) {
        const QColor c = mix(top, bottom, double(y - upper) / (lower - upper));
        setPixel(image, left, y, c);
        setPixel(image, right, y, c);
    }
}



// Normal: a translucent grey outline (alpha 158) in the outermost ring, its
// corner pixels faint; inside it the opaque near-white fill (1, 1)-(158, 23),
// a #FAFAFA rim round a #FBFBFB centre.
QImage searchField()
{
    Canvas image = transparentCanvas(searchFieldSize);
    const QColor top = colour("#A3A3A3", 158), sides = colour("#B5B5B5", 158), bottom = colour("#BCBCBC", 158);
    const QColor rim = colour("#FAFAFA"), fill = colour("#FBFBFB");
    fillBox(image, box(2, 2, 157, 22), fill);
    ring(image, 1, rim, rim, rim, over(withAlpha(sides, 80), rim));
    ring(image, 0, top, sides, bottom, withAlpha(sides, 52));
    return finished(image);
}

// Disabled: the whole field half transparent, fill (alpha 143) and outline
// (alpha 122) shading from top to bottom.
QImage searchFieldDisabled()
{
    Canvas image = transparentCanvas(searchFieldSize);
    const QColor outlineTop = colour("#B4B4B4", 122), outlineBottom = colour("#C8C8C8", 122);
    verticalGradient(image, box(1, 1, 158, 23), colour("#EFEFEF", 143), colour("#ECECEC", 143));
    ring(image, 0, outlineTop, outlineTop, outlineBottom, withAlpha(outlineTop, 45));
    shadedSides(image, 0, outlineTop, outlineBottom);
    // Round the inner corners a little: the outline shows through there.
    for (const QPoint p : {QPoint(1, 1), QPoint(158, 1)})
        setPixel(image, p.x(), p.y(), colour("#D6D6D6", 136));
    for (const QPoint p : {QPoint(1, 23), QPoint(158, 23)})
        setPixel(image, p.x(), p.y(), colour("#DCDCDC", 136));
    return finished(image);
}

// Hover: a faint reddish glow in the outermost ring, the red outline
// (alpha 153) inside it, a pink inner line and the near-white fill.
QImage searchFieldHover()
{
    Canvas image = transparentCanvas(searchFieldSize);
    const QColor glow = colour("#DA6057", 59);
    const QColor top = colour("#DB3C3C", 153), sides = colour("#C21C1C", 153), bottom = colour("#B91111", 153);
    const QColor inner = colour("#EFD9D9"), fill = colour("#FBFBFB");
    fillBox(image, box(3, 3, 156, 21), fill);
    ring(image, 2, inner, inner, inner, over(withAlpha(sides, 90), inner));
    ring(image, 1, top, sides, bottom, withAlpha(sides, 70));
    ring(image, 0, glow, glow, glow, withAlpha(glow, 24));
    return finished(image);
}

// Selected: a stronger red outline (alpha 186) in the outermost ring, a pink
// inner edge and the near-white fill.
QImage searchFieldSelected()
{
    Canvas image = transparentCanvas(searchFieldSize);
    const QColor top = colour("#BC1414", 186), sides = colour("#D53434", 186), bottom = colour("#DE3F3F", 186);
    const QColor inner = colour("#D9A0A0"), fill = colour("#FBFBFB");
    fillBox(image, box(2, 2, 157, 22), fill);
    ring(image, 1, inner, inner, inner, over(withAlpha(sides, 110), inner));
    ring(image, 0, top, sides, bottom, withAlpha(sides, 75));
    return finished(image);
}

const FamilyRegistration registration({
    {"LineEdit", "Display.png", displayEye},
    {"LineEdit", "DisplayDisable.png", displayEyeStruck},
    {"LineEdit", "EditClear.png", editClear},
    {"LineEdit", "Search.png", [] { return searchButton(searchButtonNormal()); }},
    {"LineEdit", "SearchDis.png", searchButtonDisabled},
    {"LineEdit", "SearchEdit.png", searchField},
    {"LineEdit", "SearchEditDisable.png", searchFieldDisabled},
    {"LineEdit", "SearchEditHover.png", searchFieldHover},
    {"LineEdit", "SearchEditSelected.png", searchFieldSelected},
    // Hover and pressed buttons are fully opaque.
    {"LineEdit", "SearchHover.png",
     [] {
         return searchButton({colour("#FDF5F5"), colour("#EEDEDE"), colour("#E07E7E"), colour("#DA8080"),
                              colour("#952929")});
     }},
    {"LineEdit", "SearchSelected.png",
     [] {
         return searchButton({colour("#C5C5C5"), colour("#DDDDDD"), colour("#B4B4B4"), colour("#8F8F8F"),
                              colour("#8A0C0C")});
     }},
});

} // namespace
} // namespace Artwork
