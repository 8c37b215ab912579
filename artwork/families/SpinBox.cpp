// SpinBox pictures: the parts of a light-theme spin box. An 83 x 23 px field
// open at its right end, closed by a 17 x 12 px up button stacked over a
// 17 x 11 px down button; the up button's bottom row is the line between the
// two. Each button carries a pixel-exact 3 px triangle centred on column 8,
// drawn smooth on the finer grid.

#include "../Paint.h"
#include "../Recipe.h"

#include <cmath>

namespace Artwork {
namespace {



// ---------------------------------------------------------------- field

const QSize fieldSize(83, 23);
const int fieldRight = 82;

// Frame on the top, left and bottom only (the buttons close the right end),
// its colour running from `top` (row 0) to `bottom` (row 22) down the left
// edge. The two left corner pixels are faint so the corners look rounded.
void openFrame(Canvas &image, const QColor &top, const QColor &bottom)
{
    const int last = image.height() - 1;
    horizontalLine(image, 1, fieldRight, 0, top);
    horizontalLine(image, 1, fieldRight, last, bottom);
    for (int y = 1; y < last; ++y)
        setPixel(image, 0, y, mix(top, bottom, double(y) / last));
    setPixel(image, 0, 0, withAlpha(top, top.alpha() * 2 / 5));
    setPixel(image, 0, last, withAlpha(bottom, bottom.alpha() * 2 / 5));
    roundCorner(image, QPoint(0, 0), QPoint(1, 1), QPoint(1, 0));
    roundCorner(image, QPoint(0, last), QPoint(1, -1), QPoint(1, 0));
}

// Normal: the near-white field, #FBFBFB in its middle rows and a shade
// greyer towards the frame, in a #B3B3B3 frame at about 62 % alpha.
QImage field()
{
    Canvas image = transparentCanvas(fieldSize);
    const QColor edge = colour("#F4F4F4"), middle = colour("#FBFBFB");
    const int centre = 11;
    for (int y = 1; y <= 21; ++y) {
        const double distance = std::abs(y - centre) / 10.0;  // 0 in the middle, 1 next to the frame
        const double t = qBound(0.0, (distance - 0.3) / 0.7, 1.0);
        horizontalLine(image, 1, fieldRight, y, mix(middle, edge, t * t));
    }
    const QColor frame = colour("#B3B3B3", 158);
    openFrame(image, frame, frame);
    // Inner corner pixels: the rounded frame cuts across the fill there.
    setPixel(image, 1, 1, over(withAlpha(frame, 90), edge));
    setPixel(image, 1, 21, over(withAlpha(frame, 90), edge));
    return finished(image);
}

// Hover: a red frame at 60 % alpha shading from #DB3C3C at the top to
// #B91111 at the bottom, two pink glow rings inside it, the #FBFBFB field.
QImage fieldHover()
{
    Canvas image = transparentCanvas(fieldSize);
    const QColor outer = colour("#EFD9D9"), inner = colour("#F7EFEF");
    fillBox(image, box(3, 3, fieldRight, 19), colour("#FBFBFB"));
    // Glow ring 1 (next to the frame) and ring 2, each open on the right.
    horizontalLine(image, 1, fieldRight, 1, outer);
    horizontalLine(image, 1, fieldRight, 21, outer);
    verticalLine(image, 1, 1, 21, outer);
    horizontalLine(image, 2, fieldRight, 2, inner);
    horizontalLine(image, 2, fieldRight, 20, inner);
    verticalLine(image, 2, 2, 20, inner);
    const QColor top = colour("#DB3C3C", 153), bottom = colour("#B91111", 153);
    openFrame(image, top, bottom);
    setPixel(image, 1, 1, over(withAlpha(top, 80), outer));
    setPixel(image, 1, 21, over(withAlpha(bottom, 80), outer));
    return finished(image);
}

// -------------------------------------------------------------- buttons

const QSize upSize(17, 12);
const QSize downSize(17, 11);
const int glyphCentre = 8;

// Up triangle: rows of 1, 3 and 5 px from `apex` downwards.
void upTriangle(Canvas &image, int apex, const QColor &ink)
{
    steppedTriangle(image, apex + 2, glyphCentre - 2, glyphCentre + 2, -1, ink);
}

// Down triangle: rows of 5, 3 and 1 px from `base` downwards.
void downTriangle(Canvas &image, int base, const QColor &ink)
{
    steppedTriangle(image, base, glyphCentre - 2, glyphCentre + 2, 1, ink);
}

struct ButtonLook
{
    QColor faceTop, faceBottom;
    QColor frameTop, frameBottom;  // top edge (up button) and side columns, top to bottom
    QColor bottomRow;              // last row: the up button's dividing line, the down button's bottom edge
    QColor glyph;
};

// Up button: face (1, 1)-(15, 10), frame on the top and both sides, the
// dividing line in row 11, the triangle in rows 4 to 6. With `rounded` the
// top-right corner pixel is left faint.
QImage upButton(const ButtonLook &look, bool rounded)
{
    Canvas image = transparentCanvas(upSize);
    verticalGradient(image, box(1, 1, 15, 10), look.faceTop, look.faceBottom);
    horizontalLine(image, 0, 16, 0, look.frameTop);
    for (int y = 1; y <= 10; ++y) {
        const QColor c = mix(look.frameTop, look.frameBottom, double(y) / 10);
        setPixel(image, 0, y, c);
        setPixel(image, 16, y, c);
    }
    horizontalLine(image, 0, 16, 11, look.bottomRow);
    if (rounded) {
        setPixel(image, 16, 0, withAlpha(look.frameTop, 90));
        setPixel(image, 15, 1, mix(look.faceTop, look.frameTop, 0.5));
    }
    upTriangle(image, 4, look.glyph);
    roundTurns(image);
    return finished(image);
}

// Down button: face (1, 0)-(15, 9), frame on both sides and the bottom row,
// the triangle in rows 4 to 6. No top edge: the up button's last row is it.
QImage downButton(const ButtonLook &look)
{
    Canvas image = transparentCanvas(downSize);
    verticalGradient(image, box(1, 0, 15, 9), look.faceTop, look.faceBottom);
    for (int y = 0; y <= 9; ++y) {
        const QColor c = mix(look.frameTop, look.frameBottom, double(y) / 10);
        setPixel(image, 0, y, c);
        setPixel(image, 16, y, c);
    }
    horizontalLine(image, 0, 16, 10, look.bottomRow);
    downTriangle(image, 4, look.glyph);
    return finished(image);
}

// Pressed buttons: the whole button is a sunken grey face, dark at the top
// and light at the bottom, with the red triangle.
QImage pressedButton(QSize size, bool up)
{
    Canvas image = transparentCanvas(size);
    verticalGradient(image, image.rect(), colour("#929292"), colour("#DADADA"));
    const QColor ink = colour("#B91111");
    if (up)
        upTriangle(image, 4, ink);
    else
        downTriangle(image, 4, ink);
    return finished(image);
}

QImage up()
{
    return upButton({colour("#FFFFFF"), colour("#F4F4F4"), colour("#B3B3B3"), colour("#BFBFBF"),
                     colour("#BFBFBF"), colour("#5E5E5E")},
                    true);
}

QImage upDisabled()
{
    return upButton({colour("#FFFFFF"), colour("#F4F4F4"), colour("#E0E0E0"), colour("#DFDFDF"),
                     colour("#DFDFDF"), colour("#C8C8C8")},
                    false);
}

QImage upHover()
{
    return upButton({colour("#FAF1F1"), colour("#EED1D1"), colour("#DA7A7A"), colour("#BB4444"),
                     colour("#D64F4F"), colour("#B91111")},
                    true);
}

QImage down()
{
    return downButton({colour("#FFFFFF"), colour("#F4F4F4"), colour("#BFBFBF"), colour("#BBBBBB"),
                       colour("#BBBBBB"), colour("#5E5E5E")});
}

QImage downDisabled()
{
    return downButton({colour("#FEFEFE"), colour("#F4F4F4"), colour("#DEDEDE"), colour("#C9C9C9"),
                       colour("#C9C9C9"), colour("#C8C8C8")});
}

QImage downHover()
{
    return downButton({colour("#FAF1F1"), colour("#EED1D1"), colour("#DC7B7B"), colour("#B94242"),
                       colour("#B94242"), colour("#B91111")});
}

const FamilyRegistration registration({
    {"SpinBox", "SpinBox.png", field},
    {"SpinBox", "SpinBoxDown.png", down},
    {"SpinBox", "SpinBoxDownDis.png", downDisabled},
    {"SpinBox", "SpinBoxDownHover.png", downHover},
    {"SpinBox", "SpinBoxDownSelected.png", [] { return pressedButton(downSize, false); }},
    {"SpinBox", "SpinBoxHover.png", fieldHover},
    {"SpinBox", "SpinBoxUp.png", up},
    {"SpinBox", "SpinBoxUpDis.png", upDisabled},
    {"SpinBox", "SpinBoxUpHover.png", upHover},
    {"SpinBox", "SpinBoxUpSelected.png", [] { return pressedButton(upSize, true); }},
});

} // namespace
} // namespace Artwork
