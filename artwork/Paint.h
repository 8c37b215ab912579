#pragma once

// The canvas the family recipes draw on and the helpers they draw with.
// Coordinates are logical pixels, as the image tables give them; rectangles are
// inclusive boxes. A canvas knows its device scale: at scale 2 a logical pixel
// is a 2 x 2 block of device pixels, so the same recipe draws the @2x picture.
// The exact-pixel helpers fill whole blocks, where the row gives hard pixel
// edges; gradients and everything a SmoothPainter draws (anti-aliased edges,
// curves, text) are computed on the device grid, and so are the pixel-art
// soft corners and faint rims a recipe marks with roundCorner and fadeOutward.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QRect>

#include <functional>

namespace Artwork {

// The device scale new canvases take on this thread: 1 unless a DrawingScale
// is alive (Recipe::render sets one).
int drawingScale();

class DrawingScale
{
public:
    explicit DrawingScale(int scale);
    ~DrawingScale();
    DrawingScale(const DrawingScale &) = delete;
    DrawingScale &operator=(const DrawingScale &) = delete;

private:
    int m_previous;
};

// A picture of a logical size at a device scale: a device image of the size
// times the scale. Size, width, height and rect are logical.
class Canvas
{
public:
    Canvas() = default;
    // Transparent, at the current drawingScale().
    explicit Canvas(QSize logicalSize);
    Canvas(QSize logicalSize, int scale);
    // Transparent in a device image format of its own (the painters of some
    // recipes work on premultiplied pixels), at the current drawingScale().
    Canvas(QSize logicalSize, QImage::Format format);
    // A device image whose size is a multiple of `scale`.
    Canvas(const QImage &device, int scale);
    // A finished picture drawn at the current drawingScale(), to draw on.
    Canvas(const QImage &device)
        : Canvas(device, drawingScale())
    {
    }

    int scale() const { return m_scale; }
    QSize size() const { return m_device.size() / m_scale; }
    int width() const { return size().width(); }
    int height() const { return size().height(); }
    QRect rect() const { return QRect(QPoint(0, 0), size()); }

    QImage &device() { return m_device; }
    const QImage &device() const { return m_device; }

    // The device pixels of a logical box, clipped to the canvas.
    QRect devicePixels(const QRect &logical) const;
    // The colour of a logical pixel drawn in whole blocks: its block's first
    // device pixel. Transparent outside the canvas.
    QColor pixel(int x, int y) const;
    QColor pixel(const QPoint &p) const { return pixel(p.x(), p.y()); }

    void fill(const QColor &c);
    void convertTo(QImage::Format format) { m_device = m_device.convertToFormat(format); }
    Canvas mirrored(bool horizontally, bool vertically) const;

private:
    QImage m_device;
    int m_scale = 1;
};

// A fully transparent canvas to paint on, at the current drawingScale().
Canvas transparentCanvas(QSize size);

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

// Sets logical pixels exactly, each a whole block of device pixels, replacing
// what is there (no blending, no anti-aliasing).
void setPixel(Canvas &image, int x, int y, const QColor &c);
void fillBox(Canvas &image, const QRect &rect, const QColor &c);
void horizontalLine(Canvas &image, int x1, int x2, int y, const QColor &c);
void verticalLine(Canvas &image, int x, int y1, int y2, const QColor &c);

// Fills `rect` row by row from `top` (first row) to `bottom` (last row), over
// the device rows: at scale 2 the gradient runs over twice the rows and keeps
// its end colours in the first and last.
void verticalGradient(Canvas &image, const QRect &rect, const QColor &top, const QColor &bottom);

// Replaces every device pixel of the logical box `rect` by `change` of it.
void recolour(Canvas &image, const QRect &rect, const std::function<QColor(const QColor &)> &change);
// The same with the device pixel's centre in logical coordinates, for changes
// that depend on where the pixel lies.
void recolourAt(Canvas &image, const QRect &rect, const std::function<QColor(const QColor &, const QPointF &)> &change);

// Where a device pixel's centre (logical coordinate `centre`) lies along the
// logical pixels first..last, spread so that the first and last device pixel
// of the span take `first` and `last` exactly: at scale 1 the pixel's own
// index. Steps over a span (gradients, fades) use it to run over every device
// pixel and keep their end values.
double spanPosition(const Canvas &image, double centre, int first, int last);

// Scales the alpha of every pixel of `rect` by `factor`.
void scaleAlpha(Canvas &image, const QRect &rect, double factor);

// Rounds a pixel-art corner at finer scales. At 1x a recipe softens the
// corner pixel of an edge by giving it part of the alpha of the edge pixel
// beside it (`along` steps from the corner to that pixel); at scale 2 and up
// the corner block steps down from its inner device pixels (towards
// `inward`, e.g. (1, 1) at the top left) to its outer ones, keeping the
// block's mean and the corner's own alpha on the pixels between. Nothing
// changes at scale 1.
void roundCorner(Canvas &image, const QPoint &corner, const QPoint &inward, const QPoint &along);
// Fades a pixel-art edge pixel at finer scales. At 1x a recipe gives the
// pixel at the edge of a shape (a dot's rim, a line's end) part of the alpha
// of the pixel inside it, at `pixel - outward`; at scale 2 and up the block
// runs from that inner alpha (or twice its own, if lower) down towards the
// outside, keeping its average. Nothing changes at scale 1.
void fadeOutward(Canvas &image, const QPoint &pixel, const QPoint &outward);

// The same for the four corners of the box `rect`, its edge pixels beside
// them along the top and bottom rows.
void roundCorners(Canvas &image, const QRect &rect);

// A triangle of whole-pixel rows, each one pixel shorter at both ends than
// the one before: `baseRow` is the widest (columns `left` to `right`), the
// rows run towards the apex in direction `towards` (+1 down, -1 up). At scale
// 2 and up it is the triangle those rows step along, drawn smooth on the
// device grid: its sides pass through the rows' ends at their middles, so
// that each row keeps its width on average.
void steppedTriangle(Canvas &image, int baseRow, int left, int right, int towards, const QColor &c);

// Where a pixel-art edge turns (a partly clear pixel with a more opaque
// neighbour across and along: a soft corner, the pixel beside it, a step of
// a curve), the finer grid shows the turn: at scale 2 and up each such block
// that is still one colour gives part of its alpha from its outer device
// pixel, towards the clear sides, to the inner one, keeping its mean. Blocks
// a recipe drew finer already are left. Nothing changes at scale 1.
void roundTurns(Canvas &image);

// A radial shine's full colour lies on one logical pixel's centre, which at
// even device scales is a corner between device pixels: the full colour is
// then held out to the device pixels round that centre, so that they show it
// as the logical pixel does at 1x. Nothing changes at scale 1.
void holdCentreColour(QRadialGradient &gradient, const QColor &c);

// An anti-aliasing painter on a canvas, in logical coordinates.
class SmoothPainter : public QPainter
{
public:
    explicit SmoothPainter(Canvas *image);
};

// A plain painter on a canvas, in logical coordinates.
class CanvasPainter : public QPainter
{
public:
    explicit CanvasPainter(Canvas *image);
};

// The finished picture in the form the encoder takes: the device image.
QImage finished(const Canvas &image);
QImage finished(const QImage &image);

} // namespace Artwork
