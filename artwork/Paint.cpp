#include "Paint.h"

#include <cmath>

namespace Artwork {

QImage transparentCanvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QColor colour(const char *hex, int alpha)
{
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
    const double alpha = fromAlpha + (toAlpha - fromAlpha) * t;
    if (alpha <= 0.0)
        return QColor(from.red(), from.green(), from.blue(), 0);
    auto channel = [&](int a, int b) {
        const double premultiplied = a * fromAlpha + (b * toAlpha - a * fromAlpha) * t;
        return qBound(0, int(std::lround(premultiplied / alpha)), 255);
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()), int(std::lround(alpha * 255)));
}

void setPixel(QImage &image, int x, int y, const QColor &c)
{
    if (image.rect().contains(x, y))
        image.setPixel(x, y, c.rgba());
}

void fillBox(QImage &image, const QRect &rect, const QColor &c)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            setPixel(image, x, y, c);
}

void horizontalLine(QImage &image, int x1, int x2, int y, const QColor &c)
{
    fillBox(image, box(x1, y, x2, y), c);
}

void verticalLine(QImage &image, int x, int y1, int y2, const QColor &c)
{
    fillBox(image, box(x, y1, x, y2), c);
}

void verticalGradient(QImage &image, const QRect &rect, const QColor &top, const QColor &bottom)
{
    const int rows = rect.height();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const double t = rows > 1 ? double(y - rect.top()) / (rows - 1) : 0.0;
        horizontalLine(image, rect.left(), rect.right(), y, mix(top, bottom, t));
    }
}

void scaleAlpha(QImage &image, const QRect &rect, double factor)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (!image.rect().contains(x, y))
                continue;
            QColor c = QColor::fromRgba(image.pixel(x, y));
            c.setAlpha(int(std::lround(c.alpha() * factor)));
            image.setPixel(x, y, c.rgba());
        }
}

SmoothPainter::SmoothPainter(QImage *image)
    : QPainter(image)
{
    setRenderHint(QPainter::Antialiasing);
    setPen(Qt::NoPen);
}

QImage finished(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace Artwork
