// Check-box family PNGs: the light-theme 16 x 16 check boxes (plain, hover,
// disabled; unchecked, checked, partially checked) and the two light-theme
// e-mail switch pictures. The dark-theme indicators of the family are SVGs.

#include "../Paint.h"
#include "../Recipe.h"

#include <QPainterPath>

namespace Artwork {
namespace {

const QSize boxPicture(16, 16);

// The 12 x 12 box sits at (2, 2)-(13, 13).
const int boxLeft = 2;
const int boxTop = 2;
const int boxRight = 13;
const int boxBottom = 13;

const QColor checkRed = colour("#B91111");

// Looks of one box: a 1-px frame shaded from `frameTop` (top row) to
// `frameBottom` (bottom row), a flat face, and an optional two-step inner rim
// along the inner top and left edges, or all round with `rimAllRound`.
struct BoxLook
{
    QColor frameTop;
    QColor frameBottom;
    QColor face;
    QColor rim;              // invalid: no inner rim
    bool rimAllRound = false;
};

QColor frameColour(const BoxLook &look, int y)
{
    return mix(look.frameTop, look.frameBottom, double(y - boxTop) / (boxBottom - boxTop));
}

void drawBox(Canvas &image, const BoxLook &look)
{
    // Face, then the two-step inner rim fading into it.
    fillBox(image, box(boxLeft + 1, boxTop + 1, boxRight - 1, boxBottom - 1), look.face);
    if (look.rim.isValid()) {
        const QColor soft = mix(look.rim, look.face, 0.5);
        const int in1 = boxLeft + 2;
        const int right = look.rimAllRound ? boxRight - 2 : boxRight - 1;
        const int bottom = look.rimAllRound ? boxBottom - 2 : boxBottom - 1;
        // Second step first, so the outer rim pixels win where they meet.
        horizontalLine(image, in1, right, boxTop + 2, soft);
        verticalLine(image, in1, boxTop + 2, bottom, soft);
        if (look.rimAllRound) {
            horizontalLine(image, in1, right, boxBottom - 2, soft);
            verticalLine(image, right, boxTop + 2, boxBottom - 2, soft);
        }
        horizontalLine(image, boxLeft + 1, boxRight - 1, boxTop + 1, look.rim);
        verticalLine(image, boxLeft + 1, boxTop + 1, boxBottom - 1, look.rim);
        if (look.rimAllRound) {
            horizontalLine(image, boxLeft + 1, boxRight - 1, boxBottom - 1, look.rim);
            verticalLine(image, boxRight - 1, boxTop + 1, boxBottom - 1, look.rim);
        }
    }
    // Frame: each row takes its shade of the top-to-bottom gradient.
    horizontalLine(image, boxLeft + 1, boxRight - 1, boxTop, look.frameTop);
    horizontalLine(image, boxLeft + 1, boxRight - 1, boxBottom, look.frameBottom);
    for (int y = boxTop + 1; y < boxBottom; ++y) {
        setPixel(image, boxLeft, y, frameColour(look, y));
        setPixel(image, boxRight, y, frameColour(look, y));
    }
    // Softened corners give the box its slight rounding.
    for (const int x : {boxLeft, boxRight}) {
        setPixel(image, x, boxTop, withAlpha(look.frameTop, look.frameTop.alpha() / 2));
        setPixel(image, x, boxBottom, withAlpha(look.frameBottom, look.frameBottom.alpha() / 2));
    }
    roundCorners(image, box(boxLeft, boxTop, boxRight, boxBottom));
}

// Faint red halo one pixel outside the hovered frame.
void drawOuterGlow(Canvas &image)
{
    const QColor glow = colour("#DE3F3F", 48);
    horizontalLine(image, boxLeft + 1, boxRight - 1, boxTop - 1, glow);
    horizontalLine(image, boxLeft + 1, boxRight - 1, boxBottom + 1, glow);
    verticalLine(image, boxLeft - 1, boxTop + 1, boxBottom - 1, glow);
    verticalLine(image, boxRight + 1, boxTop + 1, boxBottom - 1, glow);
}

// The check mark, about 2 px thick: a short arm down to the corner at the
// lower left, a long arm rising to the box's upper right corner.
void drawCheck(Canvas &image, const QColor &c)
{
    SmoothPainter painter(&image);
    QPen pen(c, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(4.3, 7.6);
    path.lineTo(6.7, 10.1);
    path.lineTo(11.8, 4.2);
    painter.drawPath(path);
}

// Solid 6 x 6 square in the middle of the box, (5, 5)-(10, 10).
void drawPartialSquare(Canvas &image, const QColor &c)
{
    fillBox(image, box(5, 5, 10, 10), c);
}

const BoxLook plainBox{colour("#C8C8C8"), colour("#B8B8B8"), colour("#FAFAFA"), colour("#DCDCDC"), false};
const BoxLook hoverBox{colour("#DE3F3F"), colour("#B91111"), colour("#FAFAFA"), colour("#F1D9D9"), true};
const BoxLook checkedDisabledBox{colour("#DEDEDE"), colour("#D3D3D3"), colour("#FCFCFC"),
                                 mix(colour("#DEDEDE"), colour("#FCFCFC"), 0.5), false};

QImage uncheckedBox()
{
    Canvas image = transparentCanvas(boxPicture);
    drawBox(image, plainBox);
    return finished(image);
}

QImage uncheckedHoverBox()
{
    Canvas image = transparentCanvas(boxPicture);
    drawOuterGlow(image);
    drawBox(image, hoverBox);
    return finished(image);
}

// Every pixel at 30 % opacity (alpha 77) or less.
QImage uncheckedDisabledBox()
{
    Canvas image = transparentCanvas(boxPicture);
    drawBox(image, BoxLook{colour("#C8C8C8", 77), colour("#C8C8C8", 77), colour("#FAFAFA", 77), QColor(), false});
    return finished(image);
}

QImage checkedBox()
{
    Canvas image = transparentCanvas(boxPicture);
    drawBox(image, plainBox);
    drawCheck(image, checkRed);
    return finished(image);
}

QImage checkedHoverBox()
{
    Canvas image = transparentCanvas(boxPicture);
    drawBox(image, hoverBox);
    // Faint shade under the box.
    horizontalLine(image, boxLeft + 1, boxRight - 1, boxBottom + 1, colour("#000000", 28));
    drawCheck(image, checkRed);
    return finished(image);
}

QImage checkedDisabledBoxImage()
{
    Canvas image = transparentCanvas(boxPicture);
    drawBox(image, checkedDisabledBox);
    drawCheck(image, colour("#8C8C8C"));
    return finished(image);
}

QImage partialBox()
{
    Canvas image = transparentCanvas(boxPicture);
    drawBox(image, plainBox);
    drawPartialSquare(image, checkRed);
    return finished(image);
}

QImage partialHoverBox()
{
    Canvas image = transparentCanvas(boxPicture);
    drawOuterGlow(image);
    drawBox(image, hoverBox);
    drawPartialSquare(image, checkRed);
    return finished(image);
}

// A pale box: no pixel above alpha 195.
QImage partialDisabledBox()
{
    Canvas image = transparentCanvas(boxPicture);
    drawBox(image, BoxLook{colour("#CFCFCF", 195), colour("#C1C1C1", 195), colour("#FBFBFB", 195), QColor(), false});
    drawPartialSquare(image, colour("#D9D9D9", 195));
    return finished(image);
}

// Light-theme switch: a capsule 44 x 18 px with a 1-px outline, its track
// inside and a white knob 13 px across in one end.
QImage lightSwitch(QSize size, const QRectF &capsule, const QColor &track, bool knobAtRight)
{
    Canvas image = transparentCanvas(size);
    SmoothPainter painter(&image);
    const double radius = capsule.height() / 2;
    painter.setBrush(colour("#CACAD2"));
    painter.drawRoundedRect(capsule, radius, radius);
    painter.setBrush(track);
    painter.drawRoundedRect(capsule.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    const double knobX = knobAtRight ? capsule.right() - radius : capsule.left() + radius;
    painter.setBrush(colour("#FFFFFF"));
    painter.drawEllipse(QPointF(knobX, capsule.center().y()), 6.5, 6.5);
    painter.end();
    return finished(image);
}

QImage autoEmailOn()
{
    // Capsule at (1, 0)-(44, 17); the bottom row stays empty.
    return lightSwitch(QSize(45, 19), QRectF(1, 0, 44, 18), colour("#BF3535"), true);
}

QImage autoEmailDisabled()
{
    // Capsule at (2, 0)-(45, 17); the three bottom rows stay empty.
    return lightSwitch(QSize(46, 21), QRectF(2, 0, 44, 18), colour("#EBEBEB"), false);
}

const FamilyRegistration registration({
    {"CheckBox", "AutoEmailCheck.png", autoEmailOn},
    {"CheckBox", "AutoEmailDis.png", autoEmailDisabled},
    {"CheckBox", "CheckBoxChecked.png", checkedBox},
    {"CheckBox", "CheckBoxCheckedDis.png", checkedDisabledBoxImage},
    {"CheckBox", "CheckBoxCheckedHover.png", checkedHoverBox},
    {"CheckBox", "CheckBoxUncheck.png", uncheckedBox},
    {"CheckBox", "CheckBoxUncheckDis.png", uncheckedDisabledBox},
    {"CheckBox", "CheckBoxUncheckHover.png", uncheckedHoverBox},
    {"CheckBox", "PartiallyCheckBox.png", partialBox},
    {"CheckBox", "PartiallyCheckBoxDis.png", partialDisabledBox},
    {"CheckBox", "PartiallyCheckBoxHover.png", partialHoverBox},
});

} // namespace
} // namespace Artwork
