// Radio family PNGs: the light-theme 16 x 16 radio buttons, selected or not,
// plain, hover and disabled. The dark-theme indicators of the family are SVGs.

#include "../Paint.h"
#include "../Recipe.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace Artwork {
namespace {

const QSize radioPicture(16, 16);

// The 12-px disc covers pixels (2, 2)-(13, 13): centre (8, 8), radius 6 in
// pixel-edge coordinates. The ring is its outer pixel.
const QPointF centre(8, 8);
const double discRadius = 6.0;
const double faceRadius = 5.0;
const double dotRadius = 3.0;

// A disc filling the pixel box of side 2 * radius round the centre, drawn as
// a pixel artist draws a small circle: a little rounder than the exact circle
// and cut by the box, so the pixels along its flat sides are whole and show
// the disc's own colour at full strength.
QPainterPath discShape(double radius)
{
    QPainterPath circle;
    circle.addEllipse(centre, radius + 0.25, radius + 0.25);
    QPainterPath box;
    box.addRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
    return circle.intersected(box);
}

void disc(QPainter &painter, double radius, const QBrush &brush)
{
    painter.setBrush(brush);
    painter.drawPath(discShape(radius));
}

// Top-to-bottom gradient from the first to the last pixel row of a disc, so
// both end colours appear in whole pixels.
QLinearGradient downwards(const QColor &top, const QColor &bottom, double radius = discRadius)
{
    QLinearGradient gradient(QPointF(0, centre.y() - radius + 0.5), QPointF(0, centre.y() + radius - 0.5));
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// A red dot lighter at its upper left: the base brush, then a soft highlight
// whose full colour lies on the pixel up and left of the dot's middle.
void highlightedDot(QPainter &painter, const QBrush &base, const QColor &highlight)
{
    disc(painter, dotRadius, base);
    QRadialGradient shine(QPointF(centre.x() - 1.5, centre.y() - 1.5), 2.2);
    shine.setColorAt(0, highlight);
    holdCentreColour(shine, highlight);
    shine.setColorAt(1, withAlpha(highlight, 0));
    disc(painter, dotRadius, shine);
}

// Faint red halo just outside the ring.
void outerGlow(QPainter &painter)
{
    disc(painter, discRadius + 1.0, colour("#DA3B3B", 40));
}

QImage notSelected()
{
    Canvas image = transparentCanvas(radioPicture);
    SmoothPainter painter(&image);
    disc(painter, discRadius, colour("#C8C8C8"));
    // Near-white face shaded light grey towards its upper left.
    QLinearGradient face(QPointF(3.5, 3.5), QPointF(9.5, 9.5));
    face.setColorAt(0, colour("#E2E2E2"));
    face.setColorAt(1, colour("#FAFAFA"));
    disc(painter, faceRadius, face);
    painter.end();
    return finished(image);
}

QImage notSelectedHover()
{
    Canvas image = transparentCanvas(radioPicture);
    SmoothPainter painter(&image);
    outerGlow(painter);
    disc(painter, discRadius, downwards(colour("#DA3B3B"), colour("#CE2B2B")));
    disc(painter, faceRadius, downwards(colour("#F7F0F0"), colour("#FAFAFA")));
    painter.end();
    return finished(image);
}

// Every pixel at 40 % opacity (alpha 102) or less.
QImage notSelectedDisabled()
{
    Canvas image = transparentCanvas(radioPicture);
    SmoothPainter painter(&image);
    disc(painter, discRadius, colour("#C4C4C4"));
    disc(painter, faceRadius, colour("#FAFAFA"));
    painter.end();
    scaleAlpha(image, image.rect(), 0.4);
    return finished(image);
}

QImage selected()
{
    Canvas image = transparentCanvas(radioPicture);
    SmoothPainter painter(&image);
    disc(painter, discRadius, colour("#DE3F3F"));
    disc(painter, faceRadius, colour("#FAFAFA"));
    highlightedDot(painter, colour("#C61E1E"), colour("#DC6D6D"));
    painter.end();
    return finished(image);
}

QImage selectedHover()
{
    Canvas image = transparentCanvas(radioPicture);
    SmoothPainter painter(&image);
    disc(painter, discRadius, colour("#D93A3A"));
    // The pink inner ring fills everything between the red ring and the dot.
    disc(painter, faceRadius, colour("#EFCCCC"));
    highlightedDot(painter, downwards(colour("#F73838"), colour("#DE3428"), dotRadius), colour("#F88282"));
    painter.end();
    return finished(image);
}

// A pale disc with a grey dot, every pixel at 30 % opacity (alpha 77) or less.
QImage selectedDisabled()
{
    Canvas image = transparentCanvas(radioPicture);
    SmoothPainter painter(&image);
    disc(painter, discRadius, downwards(colour("#F0F0F0"), colour("#FAFAFA")));
    disc(painter, dotRadius, colour("#717171"));
    painter.end();
    scaleAlpha(image, image.rect(), 0.3);
    return finished(image);
}

const FamilyRegistration registration({
    {"Radio", "RadioboxNoSelectHover.png", notSelectedHover},
    {"Radio", "RadioboxNoSelected.png", notSelected},
    {"Radio", "RadioboxNoSelectedDis.png", notSelectedDisabled},
    {"Radio", "RadioboxSelectHover.png", selectedHover},
    {"Radio", "RideoboxSelected.png", selected},
    {"Radio", "RideoboxSelectedDis.png", selectedDisabled},
});

} // namespace
} // namespace Artwork
