#pragma once

// Small pixel-art helpers shared by the family recipes. Coordinates are pixel
// indices; rectangles are inclusive boxes as the image tables give them.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace Artwork {

// A fully transparent canvas to paint on.
QImage transparentCanvas(QSize size);

// `hex` ("#RRGGBB") at the given alpha (0..255).
QColor colour(const char *hex, int alpha = 255);

// Inclusive box (left, top)-(right, bottom), as the tables write them.
inline QRect box(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// `c` with its alpha replaced.
QColor withAlpha(QColor c, int alpha);

// A translucent colour seen over an opaque one: the opaque result.
QColor over(const QColor &top, const QColor &below);

// Linear blend of two colours, t in [0, 1], of their premultiplied values:
// mixing a colour with Qt::transparent fades it without darkening it.
QColor mix(const QColor &from, const QColor &to, double t);

// Sets pixels exactly, replacing what is there (no blending, no anti-aliasing).
void setPixel(QImage &image, int x, int y, const QColor &c);
void fillBox(QImage &image, const QRect &rect, const QColor &c);
void horizontalLine(QImage &image, int x1, int x2, int y, const QColor &c);
void verticalLine(QImage &image, int x, int y1, int y2, const QColor &c);

// Fills `rect` row by row from `top` (first row) to `bottom` (last row).
void verticalGradient(QImage &image, const QRect &rect, const QColor &top, const QColor &bottom);

// Scales the alpha of every pixel of `rect` by `factor`.
void scaleAlpha(QImage &image, const QRect &rect, double factor);

// An anti-aliasing painter on `image`.
class SmoothPainter : public QPainter
{
public:
    explicit SmoothPainter(QImage *image);
};

// The finished picture in the form the encoder takes.
QImage finished(const QImage &image);

} // namespace Artwork
