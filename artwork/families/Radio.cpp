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

void disc(QPainter &painter, double radius, const QBrush &brush)
{
    painter.setBrush(brush);
    painter.drawEllipse(centre, radius, radius);
}

// Top-to-bottom gradient across the disc's rows.
QLinearGradient downwards(const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(QPointF(0, centre.y() - discRadius), QPointF(0, centre.y() + discRadius));
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// A red dot lighter at its upper left: the base brush, then a soft highlight.
void highlightedDot(QPainter &painter, const QBrush &base, const QColor &highlight)
{
    disc(painter, dotRadius, base);
    QPainterPath dot;
    dot.addEllipse(centre, dotRadius, dotRadius);
    painter.save();
    painter.setClipPath(dot);
    QRadialGradient shine(QPointF(centre.x() - 1.0, centre.y() - 1.0), 2.2);
    shine.setColorAt(0, highlight);
    QColor clear = highlight;
    clear.setAlpha(0);
    shine.setColorAt(1, clear);
    painter.setBrush(shine);
    painter.drawEllipse(centre, dotRadius, dotRadius);
    painter.restore();
}

// Faint red halo just outside the ring.
void outerGlow(QPainter &painter)
{
    disc(painter, discRadius + 1.0, colour("#DA3B3B", 40));
}

QImage notSelected()
{
    QImage image = transparentCanvas(radioPicture);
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
    QImage image = transparentCanvas(radioPicture);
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
    QImage image = transparentCanvas(radioPicture);
    SmoothPainter painter(&image);
    disc(painter, discRadius, colour("#C4C4C4"));
    disc(painter, faceRadius, colour("#FAFAFA"));
    painter.end();
    scaleAlpha(image, image.rect(), 0.4);
    return finished(image);
}

QImage selected()
{
    QImage image = transparentCanvas(radioPicture);
    SmoothPainter painter(&image);
    disc(painter, discRadius, colour("#DE3F3F"));
    disc(painter, faceRadius, colour("#FAFAFA"));
    highlightedDot(painter, colour("#C61E1E"), colour("#DC6D6D"));
    painter.end();
    return finished(image);
}

QImage selectedHover()
{
    QImage image = transparentCanvas(radioPicture);
    SmoothPainter painter(&image);
    disc(painter, discRadius, colour("#D93A3A"));
    // The pink inner ring fills everything between the red ring and the dot.
    disc(painter, faceRadius, colour("#EFCCCC"));
    QLinearGradient dot(QPointF(0, centre.y() - dotRadius), QPointF(0, centre.y() + dotRadius));
    dot.setColorAt(0, colour("#F73838"));
    dot.setColorAt(1, colour("#DE3428"));
    highlightedDot(painter, dot, colour("#F88282"));
    painter.end();
    return finished(image);
}

// A pale disc with a grey dot, every pixel at 30 % opacity (alpha 77) or less.
QImage selectedDisabled()
{
    QImage image = transparentCanvas(radioPicture);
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
