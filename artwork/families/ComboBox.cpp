// Combo-box pictures of the light theme: the field faces, the browse dots,
// the date-and-time icon, the chevrons, the header arrow and the schedule
// picture of the schedule combo box.

#include "../Paint.h"
#include "../Recipe.h"


#include <cmath>

namespace Artwork {
namespace {

const QSize dotsSize(17, 20);
const QSize faceSize(208, 25);
const QSize iconSize(16, 16);
const QSize chevronSize(7, 5);
const QSize scheduleSize(17, 20);

// Three 2 x 2 px dots with left edges at x 3, 7 and 11 and top edge at y 8:
// the upper row of each dot in `light`, the lower in `body`, and a faint
// fringe on each side, in the colour of the row beside it, softens them.
QImage browseDots(const QColor &body, const QColor &light)
{
    Canvas image = transparentCanvas(dotsSize);
    for (const int left : {3, 7, 11}) {
        horizontalLine(image, left, left + 1, 7, withAlpha(light, 64));
        horizontalLine(image, left, left + 1, 8, light);
        horizontalLine(image, left, left + 1, 9, body);
        horizontalLine(image, left, left + 1, 10, withAlpha(body, 64));
        setPixel(image, left - 1, 8, withAlpha(light, 64));
        setPixel(image, left + 2, 8, withAlpha(light, 64));
        setPixel(image, left - 1, 9, withAlpha(body, 64));
        setPixel(image, left + 2, 9, withAlpha(body, 64));
        // The faint rim fades outwards on the finer grid.
        for (const int x : {left, left + 1}) {
            fadeOutward(image, QPoint(x, 7), QPoint(0, -1));
            fadeOutward(image, QPoint(x, 10), QPoint(0, 1));
        }
        for (const int y : {8, 9}) {
            fadeOutward(image, QPoint(left - 1, y), QPoint(-1, 0));
            fadeOutward(image, QPoint(left + 2, y), QPoint(1, 0));
        }
    }
    return finished(image);
}

// The frame of a combo-box face: the box (1, 1)-(206, 23), shaded row by row
// from `top` to `bottom` at `alpha`, with faint corner pixels for the rounding.
void faceFrame(Canvas &image, const QColor &top, const QColor &bottom, int alpha)
{
    const int left = 1, right = 206, first = 1, last = 23;
    for (int y = first; y <= last; ++y) {
        const QColor c = withAlpha(mix(top, bottom, double(y - first) / (last - first)), alpha);
        if (y == first || y == last)
            horizontalLine(image, left + 1, right - 1, y, c);
        else {
            setPixel(image, left, y, c);
            setPixel(image, right, y, c);
        }
    }
    const int cornerAlpha = alpha * 2 / 5;
    setPixel(image, left, first, withAlpha(top, cornerAlpha));
    setPixel(image, right, first, withAlpha(top, cornerAlpha));
    setPixel(image, left, last, withAlpha(bottom, cornerAlpha));
    setPixel(image, right, last, withAlpha(bottom, cornerAlpha));
    roundCorners(image, box(left, first, right, last));
}

// Rounds the inside of the frame: the four field corners take a share of the
// frame colour beside them.
void roundFieldCorners(Canvas &image, const QColor &top, const QColor &bottom, double share)
{
    for (const QPoint p : {QPoint(2, 2), QPoint(205, 2)})
        recolour(image, QRect(p, QSize(1, 1)), [&](const QColor &c) { return mix(c, top, share); });
    for (const QPoint p : {QPoint(2, 22), QPoint(205, 22)})
        recolour(image, QRect(p, QSize(1, 1)), [&](const QColor &c) { return mix(c, bottom, share); });
}

// A faint red glow just outside the frame, in the transparent margin.
void outerGlow(Canvas &image)
{
    const QColor glow = colour("#DA6057", 36);
    horizontalLine(image, 2, 205, 0, glow);
    horizontalLine(image, 2, 205, 24, glow);
    verticalLine(image, 0, 2, 22, glow);
    verticalLine(image, 207, 2, 22, glow);
}

const QColor field("#FBFBFB");

QImage comboFace()
{
    Canvas image = transparentCanvas(faceSize);
    const QColor top = colour("#A3A3A3"), bottom = colour("#BCBCBC");
    fillBox(image, box(2, 2, 205, 22), field);
    horizontalLine(image, 2, 205, 2, colour("#F0F0F0"));
    horizontalLine(image, 2, 205, 3, colour("#F6F6F6"));
    faceFrame(image, top, bottom, 158);  // about 62 %
    roundFieldCorners(image, top, bottom, 0.3);
    horizontalLine(image, 2, 205, 24, colour("#000000", 14));
    return finished(image);
}

QImage comboHoverFace()
{
    Canvas image = transparentCanvas(faceSize);
    const QColor top = colour("#DB3C3C"), bottom = colour("#B91111");
    outerGlow(image);
    fillBox(image, box(2, 2, 205, 22), colour("#EFD9D9"));
    fillBox(image, box(3, 3, 204, 21), colour("#F7EFEF"));
    fillBox(image, box(4, 4, 203, 20), field);
    faceFrame(image, top, bottom, 153);  // 60 %
    roundFieldCorners(image, top, bottom, 0.3);
    return finished(image);
}

QImage comboSelectedFace()
{
    Canvas image = transparentCanvas(faceSize);
    const QColor top = colour("#BC1414"), bottom = colour("#DE3F3F");
    outerGlow(image);
    fillBox(image, box(2, 2, 205, 22), field);
    verticalGradient(image, box(2, 2, 205, 5), colour("#D9A0A0"), colour("#ECDCDC"));
    faceFrame(image, top, bottom, 186);  // 73 %
    roundFieldCorners(image, top, bottom, 0.3);
    return finished(image);
}

// Date-and-time icon: a white calendar page with a red binding band and two
// grey rings, a blue-grey grid on the left and a clock on the right, with a
// dark shadow along its bottom and left edges.
QImage dateIcon()
{
    Canvas image = transparentCanvas(iconSize);

    // Shadow, one pixel down and to the left of the page.
    const QColor shadow = colour("#1A1A1A", 120);
    verticalLine(image, 1, 3, 15, shadow);
    horizontalLine(image, 2, 14, 15, shadow);

    // Page with a grey outline on the left, right and bottom.
    const QColor outline = colour("#9A9A9A");
    fillBox(image, box(3, 6, 14, 13), colour("#FEFFFF"));
    verticalLine(image, 2, 6, 14, outline);
    verticalLine(image, 15, 6, 14, outline);
    horizontalLine(image, 3, 14, 14, outline);

    // Binding band, light red at the top to deep red at the bottom.
    verticalGradient(image, box(2, 2, 15, 5), colour("#FF8383"), colour("#C30000"));

    // Two rings over the top of the band.
    for (const int x : {5, 10}) {
        verticalLine(image, x, 0, 3, colour("#7A7A7A"));
        verticalLine(image, x + 1, 0, 3, colour("#B4B4B4"));
    }

    // A small grid of days on the left: two 2 x 2 px cells, one above the other.
    const QColor grid = colour("#CCDDDD");
    for (const int y : {7, 10, 13})
        horizontalLine(image, 3, 6, y, grid);
    for (const int x : {3, 6})
        verticalLine(image, x, 7, 13, grid);

    // Clock on the right: a round grey dial, 7 x 7 px around the centre
    // (11, 10), the red hour hand pointing up and the blue minute hand right.
    // At 1x the dial is an octagon of whole pixels; on the finer grid it is
    // the circle those pixels step along, a 1-px ring through their middles.
    const QColor dial = colour("#6E6E6E");
    if (image.scale() > 1) {
        SmoothPainter painter(&image);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(dial, 1.0));
        painter.drawEllipse(QPointF(11.5, 10.5), 3.0, 3.0);
    } else {
        horizontalLine(image, 10, 12, 7, dial);
        horizontalLine(image, 10, 12, 13, dial);
        verticalLine(image, 8, 9, 11, dial);
        verticalLine(image, 14, 9, 11, dial);
        for (const QPoint p : {QPoint(9, 8), QPoint(13, 8), QPoint(9, 12), QPoint(13, 12)})
            setPixel(image, p.x(), p.y(), dial);
    }
    verticalLine(image, 11, 8, 10, colour("#FF0505"));
    horizontalLine(image, 12, 13, 10, colour("#0575FF"));
    return finished(image);
}

// The date icon in greys: each colour goes to the nearest of four greys by
// its lightness, and every pixel is at most 60 % opaque.
QImage disabledDateIcon()
{
    QImage image = dateIcon();
    const int greys[] = {0x72, 0xB4, 0xD4, 0xF1};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            const double lightness = 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
            int grey = greys[0];
            for (const int g : greys)
                if (std::abs(g - lightness) < std::abs(grey - lightness))
                    grey = g;
            const int alpha = int(std::lround(qAlpha(p) * 0.6));
            image.setPixel(x, y, qRgba(grey, grey, grey, alpha));
        }
    return finished(image);
}

// A down chevron about 2 px thick across the whole 7 x 5 picture,
// anti-aliased on transparent.
QImage chevron(const QColor &c)
{
    Canvas image = transparentCanvas(chevronSize);
    {
        SmoothPainter painter(&image);
        painter.setBrush(c);
        painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(2.0, 0), QPointF(3.5, 1.9),
                                       QPointF(5.0, 0), QPointF(7, 0), QPointF(3.5, 5)}));
    }
    // Both arms alike: the right half mirrors the left.
    const Canvas reflection = image.mirrored(true, false);
    const QRect rightHalf = image.devicePixels(box(4, 0, image.width() - 1, image.height() - 1));
    for (int y = rightHalf.top(); y <= rightHalf.bottom(); ++y)
        for (int x = rightHalf.left(); x <= rightHalf.right(); ++x)
            image.device().setPixel(x, y, reflection.device().pixel(x, y));
    return finished(image);
}

// Colours of the schedule picture.
struct SchedulePalette
{
    QColor frameTop, frameBottom, tileTop, tileBottom, ticks, hand;
    QColor pageFace, pageLight, pageDark, fold, lines;
};

// Schedule picture: a light tile (0, 0)-(12, 14) in a 1 px frame with a clock
// dial, its lower right covered by a page (7, 7)-(16, 19) with a folded
// top-right corner and three text lines.
QImage schedulePicture(const SchedulePalette &p)
{
    Canvas image = transparentCanvas(scheduleSize);

    // Tile and frame, both shaded from top to bottom.
    const int tileRight = 12, tileBottom = 14;
    verticalGradient(image, box(1, 1, tileRight - 1, tileBottom - 1), p.tileTop, p.tileBottom);
    for (int y = 0; y <= tileBottom; ++y) {
        const QColor c = mix(p.frameTop, p.frameBottom, double(y) / tileBottom);
        if (y == 0 || y == tileBottom)
            horizontalLine(image, 0, tileRight, y, c);
        else {
            setPixel(image, 0, y, c);
            setPixel(image, tileRight, y, c);
        }
    }

    // Dial: tick marks around the centre (6, 7), the hand pointing up.
    for (const QPoint t : {QPoint(6, 2), QPoint(2, 7), QPoint(10, 7), QPoint(6, 12),
                           QPoint(3, 4), QPoint(9, 4), QPoint(3, 10)})
        setPixel(image, t.x(), t.y(), p.ticks);
    verticalLine(image, 6, 4, 7, p.hand);

    // Page: light outline on the top and left, dark on the right and bottom;
    // the top-right 3 x 3 px are folded over along the diagonal.
    const int left = 7, top = 7, right = 16, bottom = 19;
    fillBox(image, box(left, top, right, bottom), p.pageFace);
    horizontalLine(image, left, right - 3, top, p.pageLight);
    verticalLine(image, left, top, bottom, p.pageLight);
    verticalLine(image, right, top + 3, bottom, p.pageDark);
    horizontalLine(image, left, right, bottom, p.pageDark);
    const QColor clear = colour("#000000", 0);
    for (const QPoint c : {QPoint(right - 1, top), QPoint(right, top), QPoint(right, top + 1)})
        setPixel(image, c.x(), c.y(), clear);
    for (int i = 0; i < 3; ++i)
        setPixel(image, right - 2 + i, top + i, p.pageDark);
    for (const QPoint f : {QPoint(right - 2, top + 1), QPoint(right - 2, top + 2), QPoint(right - 1, top + 2)})
        setPixel(image, f.x(), f.y(), p.fold);

    // Text lines.
    for (const int y : {11, 13, 15, 17})
        horizontalLine(image, left + 2, y == 17 ? right - 4 : right - 2, y, p.lines);
    return finished(image);
}

QImage scheduleBox()
{
    return schedulePicture({colour("#C2C2C2"), colour("#989797"), colour("#F9F6F6"), colour("#C8C6C6"),
                            colour("#737373"), colour("#FF0505"), colour("#FFFFFF"), colour("#535E73"),
                            colour("#2B3642"), colour("#9392CC"), colour("#ADADAD")});
}

QImage scheduleBoxDisabled()
{
    return schedulePicture({colour("#C9C9C9"), colour("#C9C9C9"), colour("#E2E2E2"), colour("#E2E2E2"),
                            colour("#A1A1A1"), colour("#A1A1A1"), colour("#FFFFFF"), colour("#999999"),
                            colour("#999999"), colour("#C9C9C9"), colour("#BEBEBE")});
}

const FamilyRegistration registration({
    {"ComboBox", "ComboBoxPathBtnDis.png", [] { return browseDots(colour("#999999"), colour("#9D9D9D")); }},
    {"ComboBox", "ComboBoxPathBtnNormal.png",
     [] { return browseDots(colour("#525252"), colour("#525252")); }},
    {"ComboBox", "Combox.png", comboFace},
    {"ComboBox", "ComboxHover.png", comboHoverFace},
    {"ComboBox", "ComboxSelected.png", comboSelectedFace},
    {"ComboBox", "DateBox.png", dateIcon},
    {"ComboBox", "DateBoxDis.png", disabledDateIcon},
    {"ComboBox", "DownArrow.png", [] { return chevron(colour("#4E4D4D")); }},
    {"ComboBox", "DownArrowDisable.png", [] { return chevron(colour("#BAB8B8")); }},
    {"ComboBox", "ScheduleBox.png", scheduleBox},
    {"ComboBox", "ScheduleBoxDis.png", scheduleBoxDisabled},
});

} // namespace
} // namespace Artwork
