// Button plates: the light raised/sunken plates, the custom-layout list items,
// the dark tool-tip backing and the new-version button faces.

#include "../Paint.h"
#include "../Recipe.h"

namespace Artwork {
namespace {

const QSize plateSize(87, 27);

// Light raised plate. The top and side outline is translucent, the bottom
// outline solid; `shadow` adds the faint line under the bottom edge.
QImage raisedPlate(const QColor &top, const QColor &sides, const QColor &bottom, bool shadow)
{
    Canvas image = transparentCanvas(plateSize);
    verticalGradient(image, box(1, 1, 85, 24), colour("#FFFFFF"), colour("#F0F0F0"));
    horizontalLine(image, 1, 85, 0, top);
    verticalLine(image, 0, 1, 24, sides);
    verticalLine(image, 86, 1, 24, sides);
    horizontalLine(image, 1, 85, 25, bottom);
    // Rounded corners: the corner pixels carry a faint share of the outline.
    for (const QPoint corner : {QPoint(0, 0), QPoint(86, 0)})
        setPixel(image, corner.x(), corner.y(), mix(top, Qt::transparent, 0.6));
    for (const QPoint corner : {QPoint(0, 25), QPoint(86, 25)})
        setPixel(image, corner.x(), corner.y(), mix(bottom, Qt::transparent, 0.6));
    roundCorners(image, box(0, 0, 86, 25));
    if (shadow)
        horizontalLine(image, 2, 84, 26, colour("#000000", 20));
    return finished(image);
}

QImage buttonPlate()
{
    return raisedPlate(colour("#CCCCCC", 204), colour("#BEBDBD", 204), colour("#AFAEAE"), true);
}

QImage disabledButtonPlate()
{
    return raisedPlate(colour("#E0E0E0"), colour("#DEDEDE"), colour("#DCDCDC"), false);
}

// Dark translucent backing for tool tips and tool labels; the corners are
// fainter so the 9-slice edges look rounded.
QImage hoverPlate()
{
    Canvas image = transparentCanvas(plateSize);
    fillBox(image, image.rect(), colour("#000000", 179));
    const QColor corner = colour("#000000", 128);
    for (const QPoint p : {QPoint(0, 0), QPoint(86, 0), QPoint(0, 26), QPoint(86, 26)})
        setPixel(image, p.x(), p.y(), corner);
    roundCorners(image, image.rect());
    return finished(image);
}

// Sunken plate: dark top edge, fill lightening downwards, white bottom and
// right edge, with a soft translucent rim outside the opaque box.
QImage selectedPlate()
{
    Canvas image = transparentCanvas(plateSize);
    horizontalLine(image, 2, 85, 1, colour("#000000", 40));
    verticalLine(image, 1, 2, 25, colour("#000000", 40));
    horizontalLine(image, 2, 85, 26, colour("#FFFFFF", 60));
    verticalLine(image, 86, 2, 25, colour("#FFFFFF", 60));
    verticalGradient(image, box(2, 3, 84, 24), colour("#B9B9B9"), colour("#E7E7E7"));
    horizontalLine(image, 2, 85, 2, colour("#909090"));
    verticalLine(image, 85, 3, 25, colour("#FFFFFF"));
    horizontalLine(image, 2, 85, 25, colour("#FFFFFF"));
    return finished(image);
}

QImage configPlate()
{
    Canvas image = transparentCanvas(QSize(129, 33));
    fillBox(image, image.rect(), colour("#D9D9DA"));
    return finished(image);
}

// Custom-layout item plate: a vertical gradient in the opaque box
// (1, 2)-(143, 32) with a soft dark outline fading out at the corners.
QImage layoutItemPlate(const QColor &top, const QColor &bottom, bool withArrow)
{
    Canvas image = transparentCanvas(QSize(145, 35));
    const QColor outline = colour("#000000", 31);
    const QColor halo = colour("#000000", 12);
    horizontalLine(image, 2, 142, 1, outline);
    horizontalLine(image, 2, 142, 33, outline);
    verticalLine(image, 0, 3, 31, outline);
    verticalLine(image, 144, 3, 31, outline);
    horizontalLine(image, 3, 141, 0, halo);
    horizontalLine(image, 3, 141, 34, halo);
    for (const QPoint p : {QPoint(1, 1), QPoint(143, 1), QPoint(1, 33), QPoint(143, 33),
                           QPoint(0, 2), QPoint(144, 2), QPoint(0, 32), QPoint(144, 32)})
        setPixel(image, p.x(), p.y(), halo);
    verticalGradient(image, box(1, 2, 143, 32), top, bottom);
    if (withArrow) {
        // Right-pointing triangle in columns 130-133, rows 15-19.
        SmoothPainter painter(&image);
        painter.setBrush(colour("#F0EFEF"));
        painter.drawPolygon(QPolygonF({QPointF(130, 15), QPointF(134, 17.5), QPointF(130, 20)}));
    }
    roundTurns(image);
    return finished(image);
}

QImage configHoverPlate()
{
    return layoutItemPlate(colour("#F6F6F7"), colour("#E2E2E3"), false);
}

QImage configSelectedPlate()
{
    return layoutItemPlate(colour("#8F3939"), colour("#7B2525"), true);
}

// Flat new-version button face with slightly rounded corners (corner pixels
// at alpha 77), filling `rect`.
QImage flatFace(const QColor &face, const QRect &rect)
{
    Canvas image = transparentCanvas(QSize(72, 24));
    fillBox(image, rect, face);
    QColor corner = face;
    corner.setAlpha(77);
    for (const QPoint p : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        setPixel(image, p.x(), p.y(), corner);
    roundCorners(image, rect);
    return finished(image);
}

const QRect wholeFace(0, 0, 72, 24);

const FamilyRegistration registration({
    {"Button", "Button.png", buttonPlate},
    {"Button", "ButtonDisable.png", disabledButtonPlate},
    {"Button", "ButtonHover.png", hoverPlate},
    {"Button", "ButtonSelected.png", selectedPlate},
    {"Button", "ConfigButton.png", configPlate},
    {"Button", "ConfigButtonHover.png", configHoverPlate},
    {"Button", "ConfigButtonSelected.png", configSelectedPlate},
    {"Button", "NewVersionBtn.png", [] { return flatFace(colour("#999999"), QRect(1, 1, 70, 22)); }},
    {"Button", "NewVersionBtn_disabled.png", [] { return flatFace(colour("#CCCCCC"), wholeFace); }},
    {"Button", "NewVersionBtn_mouseDown.png", [] { return flatFace(colour("#333333"), wholeFace); }},
    {"Button", "NewVersionBtn_mouseOver.png", [] { return flatFace(colour("#666666"), wholeFace); }},
});

} // namespace
} // namespace Artwork
