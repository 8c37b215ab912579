// Dialog pictures: the light dialog frame tiles, the dark button face, the
// white close cross, the paging arrows of the information windows, the two
// warning pictures and the animated wait ring.

#include "../Paint.h"
#include "../Recipe.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

namespace Artwork {
namespace {

// ---------------------------------------------------------------------------
// Light dialog frame tiles (9-slice sources, 15 px wide)

// Rows 0 to 32 of both tiles: light top edge (columns 1 to 13), slate title
// band, a dark line and the near-black band under the title (columns 2 to 12).
// The side columns belong to each tile.
void paintTitleRows(Canvas &image)
{
    horizontalLine(image, 1, 13, 0, colour("#9B9A9A", 224));
    verticalGradient(image, box(2, 1, 12, 15), colour("#60666E"), colour("#343C45"));
    horizontalLine(image, 2, 12, 16, colour("#292E33"));
    verticalGradient(image, box(2, 17, 12, 32), colour("#1F1F1F"), colour("#1E1E1E"));
}

// The outer grey edge and the dark inner frame down both sides, the bottom
// frame line and the bottom outer edge. The four outermost corner pixels
// carry half the edge's alpha, which rounds the tile's corners a little.
void paintFrameSides(Canvas &image, const QColor &sideEdge, const QColor &sideFrame,
                     const QColor &bottomFrame, const QColor &bottomEdge)
{
    const int last = image.height() - 1;
    const int right = image.width() - 1;
    verticalLine(image, 0, 1, last - 1, sideEdge);
    verticalLine(image, right, 1, last - 1, sideEdge);
    verticalLine(image, 1, 1, last - 2, sideFrame);
    verticalLine(image, right - 1, 1, last - 2, sideFrame);
    horizontalLine(image, 1, right - 1, last - 1, bottomFrame);
    horizontalLine(image, 1, right - 1, last, bottomEdge);

    QColor topCorner = colour("#9B9A9A", 224);
    topCorner.setAlpha(sideEdge.alpha() / 2);
    QColor bottomCorner = bottomEdge;
    bottomCorner.setAlpha(bottomEdge.alpha() / 2);
    setPixel(image, 0, 0, topCorner);
    setPixel(image, right, 0, topCorner);
    setPixel(image, 0, last, bottomCorner);
    setPixel(image, right, last, bottomCorner);
    roundCorners(image, box(0, 0, right, last));
}

QImage dialogFrameTile()
{
    Canvas image = transparentCanvas(QSize(15, 92));
    paintTitleRows(image);
    fillBox(image, box(2, 33, 12, 37), colour("#E2E2E2"));
    fillBox(image, box(2, 38, 12, 89), colour("#CDCDCD"));
    paintFrameSides(image, colour("#535252", 226), colour("#111110"), colour("#101010"),
                    colour("#545353", 224));
    return finished(image);
}

// The shorter tile: the same title rows, a lighter body and no light strip.
QImage shortDialogFrameTile()
{
    Canvas image = transparentCanvas(QSize(15, 54));
    paintTitleRows(image);
    fillBox(image, box(2, 33, 12, 51), colour("#D8D8D8"));
    paintFrameSides(image, colour("#8F8C8C", 226), colour("#1E1E1E"), colour("#1E1E1E"),
                    colour("#8C8A8A", 226));
    return finished(image);
}

// ---------------------------------------------------------------------------
// Dark square button face, hovered

QImage dialogButtonHover()
{
    Canvas image = transparentCanvas(QSize(24, 23));
    const QColor top = colour("#2A2A2A");
    const QColor side = colour("#1D1D1D");
    const QColor bottom = colour("#0E0E0E");
    const QColor middle = colour("#282828");
    const QColor lowest = colour("#3B3B3C");

    horizontalLine(image, 1, 22, 0, top);
    horizontalLine(image, 1, 22, 1, colour("#7D7D7D"));
    verticalGradient(image, box(1, 2, 22, 8), colour("#515151"), colour("#282929"));
    fillBox(image, box(1, 9, 22, 11), middle);
    // Lightening again from the flat middle (row 11) to the lowest face row.
    verticalGradient(image, box(1, 12, 22, 20), mix(middle, lowest, 1.0 / 9), lowest);
    horizontalLine(image, 1, 22, 21, bottom);
    verticalLine(image, 0, 1, 20, side);
    verticalLine(image, 23, 1, 20, side);

    // Softened corners of the frame; row 22 stays clear.
    QColor topCorner = mix(top, side, 0.5);
    topCorner.setAlpha(128);
    QColor bottomCorner = bottom;
    bottomCorner.setAlpha(128);
    setPixel(image, 0, 0, topCorner);
    setPixel(image, 23, 0, topCorner);
    setPixel(image, 0, 21, bottomCorner);
    setPixel(image, 23, 21, bottomCorner);
    roundCorners(image, box(0, 0, 23, 21));
    return finished(image);
}

// ---------------------------------------------------------------------------
// Small white close cross, 8 x 9 px in columns 8-15, rows 6-14

QImage dialogClose()
{
    Canvas image = transparentCanvas(QSize(24, 23));
    // Both strokes as one outline: painted one after the other, their shared
    // middle pixels would compose to less than full white.
    QPainterPath strokes;
    strokes.moveTo(8.2, 6.2);
    strokes.lineTo(15.8, 14.8);
    strokes.moveTo(15.8, 6.2);
    strokes.lineTo(8.2, 14.8);
    QPainterPathStroker stroker;
    stroker.setWidth(1.4);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath frame;
    frame.addRect(QRectF(8, 6, 8, 9));
    SmoothPainter painter(&image);
    painter.setBrush(colour("#FFFFFF"));
    painter.drawPath(stroker.createStroke(strokes).simplified().intersected(frame));
    painter.end();
    return finished(image);
}

// ---------------------------------------------------------------------------
// Paging arrows. Each shape is drawn once as a coverage mask and then coloured
// for the normal and the disabled picture, so that both carry the same alpha
// in every pixel. Coverage is rounded to steps of 17 (16 levels including
// clear), which keeps even the 4-bit palettes within their 16 entries.

enum class ArrowShape { FirstPage, PreviousPage, NextPage, LastPage };

const QSize arrowSize(24, 24);

// Alpha of every pixel, white on clear.
QImage arrowMask(ArrowShape shape)
{
    Canvas canvas = transparentCanvas(arrowSize);
    {
        SmoothPainter painter(&canvas);
        QPen pen(colour("#FFFFFF"), 1.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        switch (shape) {
        case ArrowShape::FirstPage:
        case ArrowShape::LastPage:
            // Bar in column 7, chevron with its tip in column 10 and its arms
            // ending in column 16; rows 5 to 17.
            painter.setClipRect(QRect(7, 5, 10, 13));
            painter.fillRect(QRectF(7, 5, 1, 13), colour("#FFFFFF"));
            painter.drawPolyline(QPolygonF({QPointF(17.0, 5.0), QPointF(10.5, 11.5), QPointF(17.0, 18.0)}));
            break;
        case ArrowShape::NextPage:
        case ArrowShape::PreviousPage:
            // Chevron pointing right: arms from column 9, tip in column 15.
            painter.setClipRect(QRect(9, 5, 7, 13));
            painter.drawPolyline(QPolygonF({QPointF(9.0, 5.0), QPointF(15.5, 11.5), QPointF(9.0, 18.0)}));
            break;
        }
    }
    QImage mask = canvas.device();
    // The last-page and previous-page arrows are the mirror images.
    if (shape == ArrowShape::LastPage || shape == ArrowShape::PreviousPage)
        mask = mask.mirrored(true, false).convertToFormat(QImage::Format_ARGB32);

    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const int alpha = qAlpha(mask.pixel(x, y));
            const int stepped = int(std::lround(alpha / 17.0)) * 17;
            mask.setPixel(x, y, qRgba(255, 255, 255, stepped));
        }
    return mask;
}

QImage arrow(ArrowShape shape, const char *hex)
{
    const QImage mask = arrowMask(shape);
    Canvas image = transparentCanvas(arrowSize);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const int alpha = qAlpha(mask.pixel(x, y));
            if (alpha > 0)
                image.device().setPixel(x, y, colour(hex, alpha).rgba());
        }
    return finished(image);
}

const char *const arrowNormal = "#B3B3B3";
const char *const arrowDisabled = "#666666";

// ---------------------------------------------------------------------------
// Orange warning triangle, 54 x 54 px

// A triangle with round corners: the inner triangle grown by `radius` with
// round joins.
QPainterPath roundedTriangle(const QPolygonF &inner, double radius)
{
    QPainterPath core;
    core.addPolygon(inner);
    core.closeSubpath();
    QPainterPathStroker stroker;
    stroker.setWidth(2 * radius);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(core).united(core).simplified();
}

QImage warningTriangle()
{
    Canvas image = transparentCanvas(QSize(54, 54));
    // Inner triangle; every layer is this grown by its own radius.
    const QPolygonF inner({QPointF(27, 9), QPointF(48.5, 45.5), QPointF(5.5, 45.5)});
    {
        SmoothPainter painter(&image);
        // Soft translucent edge outside the rim.
        painter.setBrush(colour("#CD7315", 60));
        painter.drawPath(roundedTriangle(inner, 5.0));
        painter.setBrush(colour("#CD7315", 120));
        painter.drawPath(roundedTriangle(inner, 4.2));
        // Darker rim.
        painter.setBrush(colour("#CD7315"));
        painter.drawPath(roundedTriangle(inner, 3.4));
        // Face, light orange at the top to deeper orange at the bottom.
        QLinearGradient face(QPointF(27, 5), QPointF(27, 47));
        face.setColorAt(0, colour("#FCD768"));
        face.setColorAt(1, colour("#F8AA20"));
        painter.setBrush(face);
        painter.drawPath(roundedTriangle(inner, 1.6));
        // White exclamation mark: a bar narrowing downwards and a dot.
        painter.setBrush(colour("#FFFFFF"));
        QPainterPath bar;
        bar.moveTo(24.6, 20.5);
        bar.quadTo(27, 18.2, 29.4, 20.5);
        bar.lineTo(28.3, 34.5);
        bar.quadTo(27, 35.8, 25.7, 34.5);
        bar.closeSubpath();
        painter.drawPath(bar);
        painter.drawEllipse(QPointF(27, 39.6), 2.3, 2.3);
    }
    return finished(image);
}

// ---------------------------------------------------------------------------
// Client-update warning: a grey disc with an exclamation mark cut out

QImage clientUpdateWarning()
{
    Canvas image = transparentCanvas(QSize(32, 32));
    {
        SmoothPainter painter(&image);
        painter.setBrush(colour("#CCCCCC"));
        painter.drawEllipse(QRectF(0, 0, 32, 32));
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.setBrush(colour("#000000"));
        painter.drawRoundedRect(QRectF(14, 6, 4, 14), 2, 2);
        painter.drawEllipse(QPointF(16, 24), 2, 2);
    }
    return finished(image);
}

// ---------------------------------------------------------------------------
// Wait ring: eight flat grey discs, the brightest one stepping clockwise

const QSize ringScreen(216, 216);
const QRect ringArea(11, 10, 195, 195);  // holds every disc pixel
const int clearIndex = 8;

// Disc centres, clockwise from the top.
const QPointF discCentres[8] = {
    {107.5, 27.5}, {161.5, 53.5}, {187.5, 107.5}, {161.5, 164.5},
    {107.5, 186.5}, {54.5, 160.5}, {28.5, 107.5}, {50.5, 53.5},
};

// Colour-table indices of the eight greys, brightest first:
// #F2F2F2, #E6E6E6, #D9D9D9, #CCCCCC, #BFBFBF, #B3B3B3, #A6A6A6, #999999.
const quint8 greyIndices[8] = {0, 3, 2, 6, 1, 5, 4, 7};

// A disc of 36 px across: every pixel within 18 px of the centre (1020 pixels).
bool inDisc(int x, int y, const QPointF &centre)
{
    const double dx = x - centre.x();
    const double dy = y - centre.y();
    return dx * dx + dy * dy <= 18.0 * 18.0;
}

GifFrame ringFrame(int frameNumber, const QRect &rect)
{
    GifFrame frame;
    frame.rect = rect;
    frame.delayCentiseconds = 10;
    frame.disposal = 1;
    frame.transparentIndex = clearIndex;
    frame.indices = QVector<quint8>(rect.width() * rect.height(), quint8(clearIndex));
    // The brightest grey stands frameNumber - 1 positions clockwise from the
    // top; each darker one stands one position further counter-clockwise.
    for (int rank = 0; rank < 8; ++rank) {
        const QPointF &centre = discCentres[((frameNumber - 1 - rank) % 8 + 8) % 8];
        for (int y = int(centre.y()) - 18; y <= int(centre.y()) + 18; ++y)
            for (int x = int(centre.x()) - 18; x <= int(centre.x()) + 18; ++x)
                if (inDisc(x, y, centre) && rect.contains(x, y))
                    frame.indices[(y - rect.top()) * rect.width() + (x - rect.left())] = greyIndices[rank];
    }
    return frame;
}

GifAnimation loadingRing()
{
    GifAnimation animation;
    animation.screen = ringScreen;
    animation.globalColourTable = {
        qRgb(0xF2, 0xF2, 0xF2), qRgb(0xBF, 0xBF, 0xBF), qRgb(0xD9, 0xD9, 0xD9), qRgb(0xE6, 0xE6, 0xE6),
        qRgb(0xA6, 0xA6, 0xA6), qRgb(0xB3, 0xB3, 0xB3), qRgb(0xCC, 0xCC, 0xCC), qRgb(0x99, 0x99, 0x99),
    };
    for (int i = 0; i < 8; ++i)
        animation.globalColourTable.append(qRgb(0, 0, 0));
    animation.backgroundIndex = clearIndex;
    animation.loopCount = 0;
    // The first frame covers the whole screen, the others only the ring.
    animation.frames.append(ringFrame(1, QRect(QPoint(0, 0), ringScreen)));
    for (int n = 2; n <= 8; ++n)
        animation.frames.append(ringFrame(n, ringArea));
    return animation;
}

const FamilyRegistration registration({
    {"Dialog", "DialogBg.png", dialogFrameTile},
    {"Dialog", "DialogBg2.png", shortDialogFrameTile},
    {"Dialog", "DialogBtnHover.png", dialogButtonHover},
    {"Dialog", "DialogClose.png", dialogClose},
    {"Dialog", "HomePage.png", [] { return arrow(ArrowShape::FirstPage, arrowNormal); }},
    {"Dialog", "HomePageDisabled.png", [] { return arrow(ArrowShape::FirstPage, arrowDisabled); }},
    {"Dialog", "Info.png", warningTriangle},
    {"Dialog", "LastPage.png", [] { return arrow(ArrowShape::LastPage, arrowNormal); }},
    {"Dialog", "LastPageDisabled.png", [] { return arrow(ArrowShape::LastPage, arrowDisabled); }},
    {"Dialog", "Loading.gif", {}, loadingRing},
    {"Dialog", "NextPage.png", [] { return arrow(ArrowShape::NextPage, arrowNormal); }},
    {"Dialog", "NextPageDisabled.png", [] { return arrow(ArrowShape::NextPage, arrowDisabled); }},
    {"Dialog", "PreviousPage.png", [] { return arrow(ArrowShape::PreviousPage, arrowNormal); }},
    {"Dialog", "PreviousPageDisabled.png", [] { return arrow(ArrowShape::PreviousPage, arrowDisabled); }},
    {"Dialog", "WarnClientUpdate.png", clientUpdateWarning},
});

} // namespace
} // namespace Artwork
