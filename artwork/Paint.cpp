/*
 * Draws pictures in logical coordinates on images whose pixels are finer by a whole factor. The
 * thread's current scale fixes that factor when a canvas is made from a size; after that the
 * helpers ask the canvas itself. Logical boxes pass through devicePixels, which scales and clips
 * them before pixels are replaced, while the painters scale their own coordinates instead. The
 * softening helpers read a block's first device pixel as the block's colour, so they need the hard
 * edges drawn first and blocks not yet refined. finished() then yields the device image.
 */
#include "Paint.h"

#include <cmath>

namespace Artwork {

namespace {
// Each thread has its own value, so renders at different scales can run side by side. A new thread
// starts at 1, whatever scale its creator was using.
thread_local int currentScale = 1;
}

int drawingScale()
{
    return currentScale;
}

DrawingScale::DrawingScale(int scale)
    : m_previous(currentScale)
{
    currentScale = scale;
}

DrawingScale::~DrawingScale()
{
    // Putting back the value found at construction, not 1, lets scopes nest; they must end in
    // reverse order, on the thread that opened them.
    currentScale = m_previous;
}

Canvas::Canvas(QSize logicalSize)
    : Canvas(logicalSize, drawingScale())
{
}

Canvas::Canvas(QSize logicalSize, int scale)
    : m_device(logicalSize * scale, QImage::Format_ARGB32)
    , m_scale(scale)
{
    // A QImage built from a size has uninitialised pixels, so without this the canvas would start
    // with arbitrary content.
    m_device.fill(Qt::transparent);
}

Canvas::Canvas(QSize logicalSize, QImage::Format format)
    : m_device(logicalSize * drawingScale(), format)
    , m_scale(drawingScale())
{
    m_device.fill(Qt::transparent);
}

Canvas::Canvas(const QImage &device, int scale)
    : m_device(device.convertToFormat(QImage::Format_ARGB32))
    , m_scale(scale)
{
    // A remainder would leave device pixels that belong to no whole logical pixel. Release builds
    // compile this check out, so callers must keep to it.
    Q_ASSERT(device.width() % scale == 0 && device.height() % scale == 0);
}

QRect Canvas::devicePixels(const QRect &logical) const
{
    // The size is scaled, not the inclusive bottom-right corner, which would lose the last device
    // column and row. At scale 2 the box (1, 2)-(3, 2) is 3 x 1, so it becomes 6 x 2 from (2, 4):
    // columns 2 to 7, rows 4 and 5.
    const QRect scaled(logical.topLeft() * m_scale, logical.size() * m_scale);
    // A box wholly outside gives an empty rectangle, whose bottom lies above its top, so the
    // callers' loops do not run.
    return scaled.intersected(m_device.rect());
}

QColor Canvas::pixel(int x, int y) const
{
    if (!rect().contains(x, y))
        return QColor(Qt::transparent);
    return QColor::fromRgba(m_device.pixel(x * m_scale, y * m_scale));
}

void Canvas::fill(const QColor &c)
{
    m_device.fill(c);
}

Canvas Canvas::mirrored(bool horizontally, bool vertically) const
{
    // Goes through the constructor that converts to ARGB32, so the copy of a canvas in another
    // format does not keep that format.
    return Canvas(m_device.mirrored(horizontally, vertically), m_scale);
}

Canvas transparentCanvas(QSize size)
{
    return Canvas(size);
}

QColor colour(const char *hex, int alpha)
{
    // The braces matter: with parentheses this line would declare a function named c.
    QColor c{QLatin1String(hex)};
    c.setAlpha(alpha);
    return c;
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// A colour's alpha as a fraction, in double precision from its 8-bit value:
// QColor::alphaF() is a float under Qt 6, and its rounding would move a
// channel that falls on a half step.
namespace {
double alphaOf(const QColor &c)
{
    return c.alpha() / 255.0;
}
} // namespace

QColor over(const QColor &top, const QColor &below)
{
    // The alpha of `below` is ignored, since it counts as opaque. With top red 255 at alpha 51, a
    // is 0.2, and over red 100 the result is 51 + 80 = 131.
    const double a = alphaOf(top);
    auto channel = [a](int t, int b) { return int(std::lround(t * a + b * (1.0 - a))); };
    return QColor(channel(top.red(), below.red()), channel(top.green(), below.green()),
                  channel(top.blue(), below.blue()));
}

QColor mix(const QColor &from, const QColor &to, double t)
{
    // Blended as premultiplied colours: a colour mixed with a transparent one
    // keeps its own channels and only loses alpha, instead of darkening.
    const double fromAlpha = alphaOf(from), toAlpha = alphaOf(to);
    // Opaque red 200 mixed halfway with transparent black has alpha 0.5 and premultiplied red 100;
    // dividing gives red 200 again, at alpha 128.
    const double alpha = fromAlpha + (toAlpha - fromAlpha) * t;
    // Guards the division by alpha below; with nothing visible the channels of `from` are kept.
    if (alpha <= 0.0)
        return QColor(from.red(), from.green(), from.blue(), 0);
    auto channel = [&](int a, int b) {
        const double premultiplied = a * fromAlpha + (b * toAlpha - a * fromAlpha) * t;
        return qBound(0, int(std::lround(premultiplied / alpha)), 255);
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()), int(std::lround(alpha * 255)));
}

void setPixel(Canvas &image, int x, int y, const QColor &c)
{
    fillBox(image, QRect(x, y, 1, 1), c);
}

void fillBox(Canvas &image, const QRect &rect, const QColor &c)
{
    const QRect pixels = image.devicePixels(rect);
    const QRgb value = c.rgba();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            image.device().setPixel(x, y, value);
}

void horizontalLine(Canvas &image, int x1, int x2, int y, const QColor &c)
{
    fillBox(image, box(x1, y, x2, y), c);
}

void verticalLine(Canvas &image, int x, int y1, int y2, const QColor &c)
{
    fillBox(image, box(x, y1, x, y2), c);
}

void verticalGradient(Canvas &image, const QRect &rect, const QColor &top, const QColor &bottom)
{
    const int scale = image.scale();
    const int rows = rect.height() * scale;
    // Counted from the unclipped box, so a box partly off the canvas shows the matching part of
    // its gradient instead of a squeezed one.
    const int firstRow = rect.top() * scale;
    const QRect pixels = image.devicePixels(rect);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        // Three logical rows at scale 2 make six device rows, with t = 0, 0.2, ... 1. A single row
        // takes the top colour and avoids dividing by zero.
        const double t = rows > 1 ? double(y - firstRow) / (rows - 1) : 0.0;
        const QRgb value = mix(top, bottom, t).rgba();
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            image.device().setPixel(x, y, value);
    }
}

void recolourAt(Canvas &image, const QRect &rect, const std::function<QColor(const QColor &, const QPointF &)> &change)
{
    const QRect pixels = image.devicePixels(rect);
    const double scale = image.scale();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            // At scale 2 device column 5 has its centre at logical x 2.75.
            const QPointF centre((x + 0.5) / scale, (y + 0.5) / scale);
            image.device().setPixel(x, y, change(QColor::fromRgba(image.device().pixel(x, y)), centre).rgba());
        }
}

void recolour(Canvas &image, const QRect &rect, const std::function<QColor(const QColor &)> &change)
{
    recolourAt(image, rect, [&](const QColor &c, const QPointF &) { return change(c); });
}

double spanPosition(const Canvas &image, double centre, int first, int last)
{
    const double half = 0.5 / image.scale();
    const int steps = last - first;
    // At scale 1 a span of one pixel would make the divisor below zero.
    if (steps == 0)
        return first;
    // The first centre is first + half and the last is last + 1 - half, and the factor stretches
    // that distance to `steps`. For 0..3 at scale 2 the centres 0.25, 0.75 and 3.75 give 0, about
    // 0.43 and 3.
    return first + (centre - first - half) * steps / (steps + 1 - 2 * half);
}

void scaleAlpha(Canvas &image, const QRect &rect, double factor)
{
    recolour(image, rect, [factor](QColor c) {
        c.setAlpha(int(std::lround(c.alpha() * factor)));
        return c;
    });
}

void roundCorner(Canvas &image, const QPoint &corner, const QPoint &inward, const QPoint &along)
{
    const int scale = image.scale();
    if (scale == 1 || !image.rect().contains(corner) || !image.rect().contains(corner + along))
        return;
    // Read before the block is written. Afterwards its first device pixel may hold another alpha,
    // so a second call on the same corner would start from a wrong value.
    const QColor soft = image.pixel(corner);
    const int a = soft.alpha();
    const int edge = image.pixel(corner + along).alpha();
    // A clear corner has no alpha to share out, and one as opaque as its edge is not a softened
    // corner.
    if (a == 0 || edge <= a)
        return;
    // The device pixels of the block step down from the inner corner to the
    // outer one: the inner at the edge's alpha (or twice the corner's, if
    // lower), the outer what keeps the block's mean, those between at the
    // corner's own alpha, so the row's corner alpha stays in the picture.
    const int inner = qMin(edge, 2 * a);
    // With a = 100 and an edge of 255, inner is 200 and outer 0; with an edge of 150 they are 150
    // and 50. Either pair averages 100.
    const int outer = 2 * a - inner;
    const QRect block = image.devicePixels(QRect(corner, QSize(1, 1)));
    const QPointF middle(block.left() + (scale - 1) / 2.0, block.top() + (scale - 1) / 2.0);
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x) {
            // Which side of the block's middle the pixel lies on, towards the inside.
            const int towardsX = (x - middle.x()) * inward.x() > 0 ? 1 : -1;
            const int towardsY = (y - middle.y()) * inward.y() > 0 ? 1 : -1;
            // At scale 2 with `inward` (1, 1), the bottom right device pixel takes `inner`, the
            // top left `outer`, and the other two keep a.
            const int alpha = towardsX > 0 && towardsY > 0 ? inner : towardsX < 0 && towardsY < 0 ? outer : a;
            image.device().setPixel(x, y, withAlpha(soft, alpha).rgba());
        }
}

void fadeOutward(Canvas &image, const QPoint &pixel, const QPoint &outward)
{
    const int scale = image.scale();
    const QPoint inner = pixel - outward;
    if (scale == 1 || !image.rect().contains(pixel) || !image.rect().contains(inner))
        return;
    const QColor soft = image.pixel(pixel);
    const double a = soft.alpha(), b = image.pixel(inner).alpha();
    if (a == 0 || b <= a)
        return;
    // Linear over the block from `start` at its inner side to `end` at its
    // outer side, with mean a.
    const double start = 2 * a >= b ? b : 2 * a;
    // With a = 100 and b = 255 the ramp runs from 200 to 0, and at scale 2 its device pixels,
    // sampled at t = 0.25 and 0.75, get 150 and 50.
    const double end = 2 * a - start;
    const QRect block = image.devicePixels(QRect(pixel, QSize(1, 1)));
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x) {
            // `outward` is expected to point along one axis; when its x is not zero, y does not
            // choose the ramp's direction.
            const double along = outward.x() != 0 ? (x - block.left() + 0.5) / scale : (y - block.top() + 0.5) / scale;
            // Turned round for left and up, so that t grows towards the outside in each case.
            const double t = (outward.x() < 0 || outward.y() < 0) ? 1 - along : along;
            image.device().setPixel(x, y, withAlpha(soft, int(std::lround(start + (end - start) * t))).rgba());
        }
}

void roundCorners(Canvas &image, const QRect &rect)
{
    roundCorner(image, rect.topLeft(), QPoint(1, 1), QPoint(1, 0));
    roundCorner(image, rect.topRight(), QPoint(-1, 1), QPoint(-1, 0));
    roundCorner(image, rect.bottomLeft(), QPoint(1, -1), QPoint(1, 0));
    roundCorner(image, rect.bottomRight(), QPoint(-1, -1), QPoint(-1, 0));
}

void steppedTriangle(Canvas &image, int baseRow, int left, int right, int towards, const QColor &c)
{
    if (image.scale() == 1) {
        // Stops when the ends cross: columns 0 to 4 give rows of 5, 3 and 1 pixels, columns 0 to 3
        // rows of 4 and 2.
        for (int k = 0; left + k <= right - k; ++k)
            horizontalLine(image, left + k, right - k, baseRow + towards * k, c);
        return;
    }
    const double width = right - left + 1;
    // Pixel row r covers r to r + 1, so a triangle pointing down starts at the row's upper edge
    // and one pointing up at its lower edge.
    const double baseEdge = towards > 0 ? baseRow : baseRow + 1;
    const double middle = (left + right + 1) / 2.0;
    SmoothPainter painter(&image);
    painter.setBrush(c);
    // The base is half a pixel wider at both ends so that the sides meet the row ends at mid-row.
    // For columns 0 to 4 pointing down from row 0, the corners are -0.5 and 5.5 and the apex lies
    // at depth 3: at depth 0.5 the width runs from 0 to 5, at 1.5 from 1 to 4.
    painter.drawPolygon(QPolygonF({QPointF(left - 0.5, baseEdge), QPointF(right + 1.5, baseEdge),
                                   QPointF(middle, baseEdge + towards * (width + 1) / 2)}));
}

void roundTurns(Canvas &image)
{
    const int scale = image.scale();
    if (scale == 1)
        return;
    // Decisions read this copy, so blocks already changed in this pass do not affect their
    // neighbours.
    const QImage before = image.device();
    auto alphaAt = [&](int x, int y) {
        return QRect(QPoint(0, 0), image.size()).contains(x, y) ? qAlpha(before.pixel(x * scale, y * scale)) : 0;
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRect block = image.devicePixels(QRect(x, y, 1, 1));
            const QRgb first = before.pixel(block.topLeft());
            const int a = qAlpha(first);
            if (a == 0 || a == 255)
                continue;
            // A block already refined by roundCorner or fadeOutward differs within itself and is
            // skipped, so those calls belong before this one.
            bool uniform = true;
            for (int dy = 0; dy < scale && uniform; ++dy)
                for (int dx = 0; dx < scale && uniform; ++dx)
                    uniform = before.pixel(block.left() + dx, block.top() + dy) == first;
            const int left = alphaAt(x - 1, y), right = alphaAt(x + 1, y), up = alphaAt(x, y - 1), down = alphaAt(x, y + 1);
            const bool across = left > a + 8 || right > a + 8, along = up > a + 8 || down > a + 8;
            if (!uniform || !across || !along)
                continue;
            // The clear sides: away from the more opaque neighbours.
            const int towardsX = left > right ? 1 : left < right ? -1 : 0;
            const int towardsY = up > down ? 1 : up < down ? -1 : 0;
            const int opaque = qMax(qMax(left, right), qMax(up, down));
            // The first limit keeps both results within 0..255, the second keeps the inner pixel
            // at most halfway to the most opaque neighbour. With a = 100 beside 255, the shift is
            // 77, giving 177 inside and 23 outside.
            const int shift = qMin(qMin(a, 255 - a), (opaque - a) / 2);
            if (shift <= 0)
                continue;
            const QColor colourOf = QColor::fromRgba(first);
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    // Positive towards the clear sides, negative inwards.
                    const double sx = towardsX * (dx - (scale - 1) / 2.0), sy = towardsY * (dy - (scale - 1) / 2.0);
                    // Device pixels mirrored through the block's middle have opposite signs, so as
                    // many gain the shift as lose it and the mean holds.
                    const double side = sx + sy;
                    const int alpha = side > 0 ? a - shift : side < 0 ? a + shift : a;
                    image.device().setPixel(block.left() + dx, block.top() + dy, withAlpha(colourOf, alpha).rgba());
                }
        }
}

void holdCentreColour(QRadialGradient &gradient, const QColor &c)
{
    // Taken from the thread, not from a canvas, so call this while the scale of the canvas to be
    // painted is in force.
    const int scale = drawingScale();
    // At odd scales a device pixel's centre falls on the logical centre itself and shows the full
    // colour anyway.
    if (scale % 2 != 0)
        return;
    // The nearest device centres lie half a device pixel off on both axes.
    const double reach = std::sqrt(2.0) * 0.5 / scale;
    // The extra 5 percent puts the stop just beyond those centres. At scale 2 the reach is about
    // 0.354, so a radius of 2 gets its stop near 0.186; the cap keeps it in the range a gradient
    // accepts.
    gradient.setColorAt(qMin(1.0, reach * 1.05 / gradient.radius()), c);
}

SmoothPainter::SmoothPainter(Canvas *image)
    : QPainter(&image->device())
{
    scale(image->scale(), image->scale());
    setRenderHint(QPainter::Antialiasing);
    // Shapes are filled only; an outline would widen them past their given edges.
    setPen(Qt::NoPen);
}

CanvasPainter::CanvasPainter(Canvas *image)
    : QPainter(&image->device())
{
    scale(image->scale(), image->scale());
}

QImage finished(const Canvas &image)
{
    return finished(image.device());
}

QImage finished(const QImage &image)
{
    // Canvases painted in a premultiplied format get their straight colour channels back here.
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace Artwork
