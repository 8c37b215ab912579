// Picture-family PNGs: the eight frames of the busy animation, a ring of dots
// in which one yellow dot steps anticlockwise, and the grey import-stream
// placeholder with its small camera. The file-type icons are SVGs.

#include "../Paint.h"
#include "../Recipe.h"

#include <QPainterPath>

#include <cmath>

namespace Artwork {
namespace {

// ---------------------------------------------------------------------------
// Busy animation, 44 x 44 px

// Dot centres on a circle of about 17 px about (21.5, 21.2), in the order the
// yellow dot visits them: upper left in frame 1, then anticlockwise.
const QPointF dotCentres[8] = {
    {9.7, 9.5},   // upper left
    {4.9, 21.2},  // left
    {9.8, 33.0},  // lower left
    {21.5, 37.9}, // bottom
    {33.2, 33.0}, // lower right
    {38.2, 21.2}, // right
    {33.3, 9.4},  // upper right
    {21.5, 4.5},  // top
};

const double dotRadius = 4.0;     // about 8 px across
const double rimWidth = 1.0;      // the soft rim inside the dot's edge
const int strongestAlpha = 250;   // no dot pixel is fully opaque

struct DotLook
{
    QColor face;
    QColor rim;
};

const DotLook greyDot{colour("#CFCDCD"), colour("#969696")};
const DotLook yellowDot{colour("#FFD905"), colour("#B98300")};

// How much of the device pixel (x, y) of a canvas at `scale` lies within
// `radius` of `centre` (logical), measured on a 16 x 16 grid of sample points.
double coverage(int x, int y, int scale, const QPointF &centre, double radius)
{
    const int samples = 16;
    int inside = 0;
    for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
            const double dx = (x + (sx + 0.5) / samples) / scale - centre.x();
            const double dy = (y + (sy + 0.5) / samples) / scale - centre.y();
            if (dx * dx + dy * dy <= radius * radius)
                ++inside;
        }
    return double(inside) / (samples * samples);
}

// A dot: its face inside, its rim colour in the outer ring, both at the
// strongest alpha; edge pixels keep their colour and only lose alpha.
void drawDot(Canvas &image, const QPointF &centre, const DotLook &look)
{
    const int left = int(std::floor(centre.x() - dotRadius));
    const int top = int(std::floor(centre.y() - dotRadius));
    const int side = 2 * int(dotRadius) + 2;
    const QRect pixels = image.devicePixels(QRect(left, top, side, side));
    const int scale = image.scale();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const double whole = coverage(x, y, scale, centre, dotRadius);
            if (whole <= 0.0)
                continue;
            const double face = coverage(x, y, scale, centre, dotRadius - rimWidth);
            const QColor c = mix(look.rim, look.face, face / whole);
            image.device().setPixel(x, y, withAlpha(c, int(std::lround(strongestAlpha * whole))).rgba());
        }
}

QImage animationFrame(int frame)
{
    Canvas image = transparentCanvas(QSize(44, 44));
    for (int place = 0; place < 8; ++place)
        drawDot(image, dotCentres[place], place == frame - 1 ? yellowDot : greyDot);
    return finished(image);
}

// ---------------------------------------------------------------------------
// Import-stream placeholder, 120 x 93 px, opaque

// A flat grey panel with a small dark camera in (48, 35)-(73, 56): a body
// with a raised top, a lens ring and a flash dot at its upper left.
QImage importStream()
{
    Canvas image(QSize(120, 93));
    image.fill(colour("#565656"));
    SmoothPainter painter(&image);
    painter.setBrush(colour("#2A2A2A"));
    QPainterPath raisedTop;
    raisedTop.moveTo(54.0, 40.0);
    raisedTop.lineTo(56.2, 35.0);
    raisedTop.lineTo(65.8, 35.0);
    raisedTop.lineTo(68.0, 40.0);
    raisedTop.closeSubpath();
    painter.drawPath(raisedTop);
    painter.setBrush(colour("#313131"));
    painter.drawRoundedRect(QRectF(48, 39, 26, 18), 2, 2);
    // Lens: a light ring round dark glass.
    const QPointF lens(61.0, 48.0);
    painter.setBrush(colour("#5B5A5A"));
    painter.drawEllipse(lens, 6.5, 6.5);
    painter.setBrush(colour("#222222"));
    painter.drawEllipse(lens, 5.0, 5.0);
    painter.setBrush(colour("#1C1C1C"));
    painter.drawEllipse(QPointF(51.5, 42.5), 1.3, 1.3);
    painter.end();
    return finished(image);
}

const FamilyRegistration registration({
    {"Picture", "Animation1.png", [] { return animationFrame(1); }},
    {"Picture", "Animation2.png", [] { return animationFrame(2); }},
    {"Picture", "Animation3.png", [] { return animationFrame(3); }},
    {"Picture", "Animation4.png", [] { return animationFrame(4); }},
    {"Picture", "Animation5.png", [] { return animationFrame(5); }},
    {"Picture", "Animation6.png", [] { return animationFrame(6); }},
    {"Picture", "Animation7.png", [] { return animationFrame(7); }},
    {"Picture", "Animation8.png", [] { return animationFrame(8); }},
    {"Picture", "ImportStream.png", importStream},
});

} // namespace
} // namespace Artwork
