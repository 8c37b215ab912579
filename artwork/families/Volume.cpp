// Volume family PNGs: the wedge groove of the volume slider, its pointer
// thumbs, and the speaker icons (large and small, sound on and sound off)
// the host shows outside the pop-up. The pop-up's own speaker icons are SVGs.

#include "../Paint.h"
#include "../Recipe.h"

#include <QPainterPath>

#include <algorithm>

namespace Artwork {
namespace {

// ---- Groove ------------------------------------------------------------------
// A wedge standing at the left edge: 11 px wide in the top row, narrowing
// evenly to 4 px in the bottom row. Its slanted right edge is covered in
// proportion to the width left in each row.

const QSize grooveSize(12, 92);

struct WedgeLook
{
    QColor firstColumn;
    QColor secondColumn;
    QColor body;
};

const WedgeLook normalWedge{colour("#272727"), colour("#2B2B2B"), colour("#2E2E2E")};
const WedgeLook disabledWedge{colour("#545454"), colour("#7F7F7F"), colour("#959595")};

QImage wedge(const WedgeLook &look)
{
    const double topWidth = 11.0;
    const double bottomWidth = 4.0;
    Canvas image = transparentCanvas(grooveSize);
    const int lastRow = grooveSize.height() - 1;
    const int scale = image.scale();
    // Each device pixel covered as far as the wedge's width at its row
    // reaches into it.
    recolourAt(image, image.rect(), [&](const QColor &below, const QPointF &at) {
        const double y = spanPosition(image, at.y(), 0, lastRow);
        const double width = topWidth + (bottomWidth - topWidth) * y / lastRow;
        const double left = at.x() - 0.5 / scale;
        const double coverage = std::clamp((width - left) * scale, 0.0, 1.0);
        if (coverage <= 0.0)
            return below;
        const int x = int(left);
        const QColor c = x == 0 ? look.firstColumn : x == 1 ? look.secondColumn : look.body;
        return withAlpha(c, qRound(255 * coverage));
    });
    return finished(image);
}

QImage volumeGroove() { return wedge(normalWedge); }
QImage volumeGrooveDisabled() { return wedge(disabledWedge); }

// ---- Thumbs ------------------------------------------------------------------
// A pointer 15 x 9 px at columns 1 to 15 and rows 3 to 11: a body in columns
// 1 to 11 whose top and bottom edges close in, one row per column, to the
// point in column 15, row 7. A 1-px outline runs round a face; both are shaded
// from top to bottom.

const QSize thumbSize(16, 16);
const int thumbLeft = 1;
const int thumbBodyRight = 11;
const int thumbTip = 15;
const int thumbTop = 3;
const int thumbBottom = 11;

struct ThumbLook
{
    QColor faceTop;
    QColor faceBottom;
    QColor outlineTop;
    QColor outlineBottom;
};

const ThumbLook normalThumb{colour("#FFFFFF"), colour("#C4C3C3"), colour("#5C5C5C"), colour("#6A6868")};
const ThumbLook disabledThumb{colour("#959494"), colour("#959494"), colour("#646262"), colour("#646262")};
const ThumbLook pressedThumb{colour("#AAAAAA"), colour("#8A8989"), colour("#4A4949"), colour("#4A4949")};

QImage volumeThumb(const ThumbLook &look)
{
    Canvas image = transparentCanvas(thumbSize);
    auto outline = [&look](int y) {
        const int row = std::clamp(y, thumbTop, thumbBottom);
        return mix(look.outlineTop, look.outlineBottom, double(row - thumbTop) / (thumbBottom - thumbTop));
    };
    auto face = [&look](int y) {
        return mix(look.faceTop, look.faceBottom, double(y - thumbTop - 1) / (thumbBottom - thumbTop - 2));
    };
    for (int x = thumbLeft; x <= thumbTip; ++x) {
        const int inset = std::max(0, x - thumbBodyRight);
        const int top = thumbTop + inset;
        const int bottom = thumbBottom - inset;
        const bool edge = x == thumbLeft;
        for (int y = top; y <= bottom; ++y)
            setPixel(image, x, y, edge || y == top || y == bottom ? outline(y) : face(y));
        // The slanted edges fade out into the step beside them.
        if (inset > 0) {
            setPixel(image, x, top - 1, withAlpha(outline(top - 1), 64));
            setPixel(image, x, bottom + 1, withAlpha(outline(bottom + 1), 64));
            fadeOutward(image, QPoint(x, top - 1), QPoint(0, -1));
            fadeOutward(image, QPoint(x, bottom + 1), QPoint(0, 1));
        }
    }
    if (image.scale() > 1) {
        // On the finer grid the pointed end is the shape its columns step
        // along: the face, and the outline through the middles of the edge
        // pixels, drawn smooth from the body's last column to the tip.
        const QRect point = box(thumbBodyRight + 1, 0, thumbSize.width() - 1, thumbSize.height() - 1);
        recolour(image, point, [](const QColor &) { return QColor(Qt::transparent); });
        const double left = thumbBodyRight + 0.5, tip = thumbTip + 0.5, middle = (thumbTop + thumbBottom + 1) / 2.0;
        const QPolygonF edge({QPointF(left, thumbTop + 0.5), QPointF(tip, middle), QPointF(left, thumbBottom + 0.5)});
        SmoothPainter painter(&image);
        painter.setClipRect(QRectF(thumbBodyRight + 1, 0, thumbSize.width(), thumbSize.height()));
        QLinearGradient faceShade(0, thumbTop + 1.5, 0, thumbBottom - 0.5);
        faceShade.setColorAt(0, face(thumbTop + 1));
        faceShade.setColorAt(1, face(thumbBottom - 1));
        painter.setBrush(faceShade);
        painter.drawPolygon(edge);
        QLinearGradient outlineShade(0, thumbTop + 0.5, 0, thumbBottom + 0.5);
        outlineShade.setColorAt(0, outline(thumbTop));
        outlineShade.setColorAt(1, outline(thumbBottom));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QBrush(outlineShade), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawPolyline(QPolygonF({QPointF(thumbBodyRight, thumbTop + 0.5), edge[0], edge[1], edge[2],
                                        QPointF(thumbBodyRight, thumbBottom + 0.5)}));
    }
    // Softened back corners.
    setPixel(image, thumbLeft, thumbTop, withAlpha(outline(thumbTop), 128));
    setPixel(image, thumbLeft, thumbBottom, withAlpha(outline(thumbBottom), 128));
    roundCorner(image, QPoint(thumbLeft, thumbTop), QPoint(1, 1), QPoint(1, 0));
    roundCorner(image, QPoint(thumbLeft, thumbBottom), QPoint(1, -1), QPoint(1, 0));
    return finished(image);
}

QImage volumeThumbNormal() { return volumeThumb(normalThumb); }
QImage volumeThumbDisabled() { return volumeThumb(disabledThumb); }
QImage volumeThumbPressed() { return volumeThumb(pressedThumb); }

// ---- Speaker icons -------------------------------------------------------------
// A speaker is a box with a cone widening to its right. Outlines are 1-px
// strokes on the half-pixel grid.

// The box spans x from `left` to `left + 3` and y from `boxTop` to `boxBottom`;
// the cone widens to x `coneRight` between y `coneTop` and `coneBottom`.
QPainterPath speaker(double left, double boxTop, double boxBottom, double coneRight, double coneTop,
                     double coneBottom)
{
    QPainterPath path;
    path.moveTo(left, boxTop);
    path.lineTo(left + 3, boxTop);
    path.lineTo(coneRight, coneTop);
    path.lineTo(coneRight, coneBottom);
    path.lineTo(left + 3, boxBottom);
    path.lineTo(left, boxBottom);
    path.closeSubpath();
    return path;
}

// A gradient running from the centre of row `firstRow` to that of `lastRow`,
// so that both rows take the end colours exactly.
QLinearGradient rowGradient(int firstRow, int lastRow, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(0, firstRow + 0.5, 0, lastRow + 0.5);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// The large icons: a light grey speaker outlined in black at columns 9 to 17
// and rows 10 to 22.
const QSize bigIconSize(32, 33);
const QColor bigOutline = colour("#000000");

void drawBigSpeaker(QPainter &painter)
{
    painter.setPen(QPen(bigOutline, 1.0));
    // The first and last rows wholly inside the outline take the end shades.
    painter.setBrush(rowGradient(12, 20, colour("#BCBCBC"), colour("#8E8D8D")));
    painter.drawPath(speaker(9.5, 13.5, 19.5, 17.5, 10.5, 22.5));
}

QImage bigCloseSound()
{
    Canvas image = transparentCanvas(bigIconSize);
    SmoothPainter painter(&image);
    drawBigSpeaker(painter);
    // Prohibition sign at columns 19 to 25, rows 13 to 19.
    painter.setPen(QPen(bigOutline, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(22.5, 16.5), 2.5, 2.5);
    painter.drawLine(QPointF(20.7, 14.7), QPointF(24.3, 18.3));
    painter.end();
    return finished(image);
}

QImage bigOpenSound()
{
    Canvas image = transparentCanvas(bigIconSize);
    SmoothPainter painter(&image);
    drawBigSpeaker(painter);
    // One sound wave reaching column 22.
    painter.setPen(QPen(bigOutline, 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF waveCircle(QPointF(15.5 - 6.5, 16.5 - 6.5), QSizeF(13, 13));
    painter.drawArc(waveCircle, -40 * 16, 80 * 16);
    painter.end();
    return finished(image);
}

// The small icons: a glossy grey speaker with a blue-grey top, outlined in
// dark grey, at columns 0 to 7 and rows 2 to 13.
const QSize smallIconSize(16, 16);

void drawSmallSpeaker(QPainter &painter)
{
    QLinearGradient gloss(0, 3.5, 0, 12.5);
    gloss.setColorAt(0, colour("#C8CED7"));
    gloss.setColorAt(0.45, mix(colour("#C8CED7"), colour("#909398"), 0.35));
    gloss.setColorAt(0.55, mix(colour("#C8CED7"), colour("#909398"), 0.7));
    gloss.setColorAt(1, colour("#909398"));
    painter.setPen(QPen(colour("#595959"), 1.0));
    painter.setBrush(gloss);
    painter.drawPath(speaker(0.5, 5.5, 10.5, 7.5, 2.5, 13.5));
}

QImage closeSound()
{
    Canvas image = transparentCanvas(smallIconSize);
    SmoothPainter painter(&image);
    drawSmallSpeaker(painter);
    // Red disc, shaded from top to bottom, at columns 9 to 15, rows 7 to 13.
    const QPointF centre(12.5, 10.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rowGradient(8, 12, colour("#C43434"), colour("#A91818")));
    painter.drawEllipse(centre, 3.5, 3.5);
    painter.end();
    // The cross in whole pixels round the disc's middle pixel (12, 10); the
    // arm ends, near the rim, are softer. On the finer grid its two strokes
    // are diagonals drawn smooth, over the same pixels.
    const QColor white = colour("#FFFFFF");
    if (image.scale() > 1) {
        SmoothPainter cross(&image);
        cross.setPen(QPen(white, 0.75, Qt::SolidLine, Qt::FlatCap));
        cross.drawLine(QPointF(11, 9), QPointF(14, 12));
        cross.drawLine(QPointF(11, 12), QPointF(14, 9));
        cross.end();
        for (const int dx : {-2, 2})
            for (const int dy : {-2, 2})
                setPixel(image, 12 + dx, 10 + dy, withAlpha(white, 170));
        roundTurns(image);
        return finished(image);
    }
    for (int step = -1; step <= 1; ++step) {
        setPixel(image, 12 + step, 10 + step, white);
        setPixel(image, 12 + step, 10 - step, white);
    }
    for (const int dx : {-2, 2})
        for (const int dy : {-2, 2})
            setPixel(image, 12 + dx, 10 + dy, withAlpha(white, 170));
    return finished(image);
}

QImage openSound()
{
    Canvas image = transparentCanvas(smallIconSize);
    SmoothPainter painter(&image);
    drawSmallSpeaker(painter);
    // Two waves round the cone's mouth.
    painter.setPen(QPen(colour("#3C4657"), 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF mouth(7.5, 8.0);
    for (const double radius : {3.0, 5.5})
        painter.drawArc(QRectF(mouth - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), -50 * 16, 100 * 16);
    painter.end();
    return finished(image);
}

const FamilyRegistration registration({
    {"Volume", "BigCloseSound.png", bigCloseSound},
    {"Volume", "BigOpenSound.png", bigOpenSound},
    {"Volume", "CloseSound.png", closeSound},
    {"Volume", "OpenSound.png", openSound},
    {"Volume", "VolumeGroove.png", volumeGroove},
    {"Volume", "VolumeGrooveDis.png", volumeGrooveDisabled},
    {"Volume", "VolumeThumb.png", volumeThumbNormal},
    {"Volume", "VolumeThumbDis.png", volumeThumbDisabled},
    {"Volume", "VolumeThumbPress.png", volumeThumbPressed},
});

} // namespace
} // namespace Artwork
