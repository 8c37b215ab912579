// Slider family PNGs: the light grooves and pointer thumbs the host draws its
// classic sliders with, horizontal and vertical, normal, hovered and
// disabled. The dark-theme knobs of the family are SVGs.

#include "../Paint.h"
#include "../Recipe.h"

namespace Artwork {
namespace {

// ---- Grooves ---------------------------------------------------------------
// Six lines across the bar: a dark top line, a lighter one, three of the bar's
// own grey and a faint white shine on the lower edge.

struct GrooveLook
{
    QColor lines[6];
};

const GrooveLook normalGroove{
    {colour("#666666"), colour("#7B7B7B"), colour("#858585"), colour("#858585"), colour("#858585"),
     colour("#FFFFFF", 82)},
};
const GrooveLook disabledGroove{
    {colour("#9F9F9F"), colour("#A3A3A3"), colour("#A5A5A5"), colour("#A5A5A5"), colour("#A5A5A5"),
     colour("#FFFFFF", 36)},
};

const int horizontalGrooveLength = 88;
const int verticalGrooveLength = 183;

// A horizontal bar: line i is row i; `endOpacity` scales the alpha of the
// pixels at both ends.
QImage horizontalGroove(const GrooveLook &look, double endOpacity)
{
    Canvas image = transparentCanvas(QSize(horizontalGrooveLength, 6));
    for (int row = 0; row < 6; ++row)
        horizontalLine(image, 0, horizontalGrooveLength - 1, row, look.lines[row]);
    if (endOpacity < 1.0) {
        scaleAlpha(image, box(0, 0, 0, 5), endOpacity);
        scaleAlpha(image, box(horizontalGrooveLength - 1, 0, horizontalGrooveLength - 1, 5), endOpacity);
    }
    return finished(image);
}

// The bar standing upright: line i is column i.
QImage verticalGroove(const GrooveLook &look)
{
    Canvas image = transparentCanvas(QSize(6, verticalGrooveLength));
    for (int column = 0; column < 6; ++column)
        verticalLine(image, column, 0, verticalGrooveLength - 1, look.lines[column]);
    return finished(image);
}

QImage sliderBarNormal() { return horizontalGroove(normalGroove, 1.0); }
// Its end pixels let the surface show through a little.
QImage sliderBarDisabled() { return horizontalGroove(disabledGroove, 0.75); }
QImage sliderVertical() { return verticalGroove(normalGroove); }
QImage sliderVerticalDisabled() { return verticalGroove(disabledGroove); }

// ---- Thumbs ----------------------------------------------------------------
// The horizontal thumb is 10 x 13 px: a square body in rows 0 to 8 that
// tapers in rows 9 to 12 to a point two pixels wide. A 1-px outline runs
// round a face; both are shaded from top to bottom.

const QSize horizontalThumbSize(10, 13);

struct ThumbLook
{
    QColor faceTop;
    QColor faceBottom;
    QColor outlineTop;
    QColor outlineBottom;
};

const ThumbLook normalThumb{colour("#F4F4F4"), colour("#B8B8B8"), colour("#9F9F9F"), colour("#7B7B7B")};
const ThumbLook disabledThumb{colour("#CCCCCC"), colour("#CCCCCC"), colour("#ABABAB"), colour("#959595")};
const ThumbLook hoverThumb{colour("#FEFAFA"), colour("#DCBFBF"), colour("#DE3F3F"), colour("#DE3F3F")};

const int thumbBodyBottom = 8;
const int thumbBottom = 12;
const int thumbRight = 9;

// Leftmost column of row `y`; the rows are symmetric about the middle.
int thumbRowLeft(int y)
{
    return y <= thumbBodyBottom ? 0 : y - thumbBodyBottom;
}

QImage horizontalThumb(const ThumbLook &look)
{
    Canvas image = transparentCanvas(horizontalThumbSize);
    auto outline = [&look](int y) { return mix(look.outlineTop, look.outlineBottom, double(y) / thumbBottom); };
    auto face = [&look](int y) { return mix(look.faceTop, look.faceBottom, double(y - 1) / (thumbBottom - 2)); };

    horizontalLine(image, 1, thumbRight - 1, 0, outline(0));
    // Softened top corners.
    setPixel(image, 0, 0, withAlpha(outline(0), 128));
    setPixel(image, thumbRight, 0, withAlpha(outline(0), 128));
    roundCorner(image, QPoint(0, 0), QPoint(1, 1), QPoint(1, 0));
    roundCorner(image, QPoint(thumbRight, 0), QPoint(-1, 1), QPoint(-1, 0));
    for (int y = 1; y <= thumbBottom; ++y) {
        const int left = thumbRowLeft(y);
        const int right = thumbRight - left;
        if (y < thumbBottom)
            horizontalLine(image, left + 1, right - 1, y, face(y));
        else
            horizontalLine(image, left, right, y, outline(y));
        setPixel(image, left, y, outline(y));
        setPixel(image, right, y, outline(y));
        // The slanted edges fade out into the step beside them.
        if (y > thumbBodyBottom) {
            setPixel(image, left - 1, y, withAlpha(outline(y), 64));
            setPixel(image, right + 1, y, withAlpha(outline(y), 64));
            fadeOutward(image, QPoint(left - 1, y), QPoint(-1, 0));
            fadeOutward(image, QPoint(right + 1, y), QPoint(1, 0));
        }
    }
    if (image.scale() > 1) {
        // On the finer grid the taper is the shape its rows step along: the
        // face, and the outline through the middles of the edge pixels,
        // drawn smooth from the body's last row to the two-pixel point.
        recolour(image, box(0, thumbBodyBottom + 1, thumbRight, thumbBottom), [](const QColor &) { return QColor(Qt::transparent); });
        const double bottom = thumbBottom + 0.5, top = thumbBodyBottom + 0.5, taper = thumbBottom - thumbBodyBottom;
        const QPolygonF edge({QPointF(0.5, top), QPointF(0.5 + taper, bottom), QPointF(thumbRight + 0.5 - taper, bottom),
                              QPointF(thumbRight + 0.5, top)});
        SmoothPainter painter(&image);
        painter.setClipRect(QRectF(0, thumbBodyBottom + 1, image.width(), image.height()));
        QLinearGradient faceShade(0, thumbBodyBottom + 0.5, 0, thumbBottom - 0.5);
        faceShade.setColorAt(0, face(thumbBodyBottom));
        faceShade.setColorAt(1, face(thumbBottom - 1));
        painter.setBrush(faceShade);
        painter.drawPolygon(edge);
        QLinearGradient outlineShade(0, top, 0, bottom);
        outlineShade.setColorAt(0, outline(thumbBodyBottom));
        outlineShade.setColorAt(1, outline(thumbBottom));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QBrush(outlineShade), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawPolyline(QPolygonF({QPointF(0.5, thumbBodyBottom), edge[0], edge[1], edge[2], edge[3],
                                        QPointF(thumbRight + 0.5, thumbBodyBottom)}));
    }
    return finished(image);
}

// The vertical thumb points right: the horizontal one mirrored along its
// diagonal, pixel (x, y) taken from (y, x).
QImage mirroredAlongDiagonal(const QImage &image)
{
    QImage mirrored(image.size().transposed(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mirrored.setPixel(y, x, image.pixel(x, y));
    return finished(mirrored);
}

QImage sliderHorizontalThumb() { return horizontalThumb(normalThumb); }
QImage sliderHorizontalThumbDisabled() { return horizontalThumb(disabledThumb); }
QImage sliderHorizontalThumbHover() { return horizontalThumb(hoverThumb); }
QImage sliderVerticalThumb() { return mirroredAlongDiagonal(sliderHorizontalThumb()); }
QImage sliderVerticalThumbDisabled() { return mirroredAlongDiagonal(sliderHorizontalThumbDisabled()); }
QImage sliderVerticalThumbHover() { return mirroredAlongDiagonal(sliderHorizontalThumbHover()); }

const FamilyRegistration registration({
    {"Slider", "SliderBarDis.png", sliderBarDisabled},
    {"Slider", "SliderBarNormal.png", sliderBarNormal},
    {"Slider", "SliderHorizontalThumb.png", sliderHorizontalThumb},
    {"Slider", "SliderHorizontalThumbDis.png", sliderHorizontalThumbDisabled},
    {"Slider", "SliderHorizontalThumbHover.png", sliderHorizontalThumbHover},
    {"Slider", "SliderVertical.png", sliderVertical},
    {"Slider", "SliderVerticalDis.png", sliderVerticalDisabled},
    {"Slider", "SliderVerticalThumb.png", sliderVerticalThumb},
    {"Slider", "SliderVerticalThumbDis.png", sliderVerticalThumbDisabled},
    {"Slider", "SliderVerticalThumbHover.png", sliderVerticalThumbHover},
});

} // namespace
} // namespace Artwork
