// Small action icons, 16 x 16 in colour on a transparent background. Each
// picture keeps inside its opaque box; the sub-menu arrow is an SVG.

#include "../Paint.h"
#include "../Recipe.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

namespace Artwork {
namespace {

const QSize iconSize(16, 16);

// Flat plus sign, arms 4 px thick, in (2, 2)-(13, 13).
QImage addIcon()
{
    Canvas image = transparentCanvas(iconSize);
    const QColor green = colour("#6EBE56");
    fillBox(image, box(2, 6, 13, 9), green);
    fillBox(image, box(6, 2, 9, 13), green);
    return finished(image);
}

// One outlined page: a 1-px outline round a filled sheet.
void page(Canvas &image, const QRect &outline, const QColor &sheet)
{
    const QColor edge = colour("#477EB2");
    fillBox(image, outline, edge);
    fillBox(image, outline.adjusted(1, 1, -1, -1), sheet);
}

// Two overlapping pages in (2, 0)-(14, 15): the back page up and to the
// right, the front page with four lines of text.
QImage copyIcon()
{
    Canvas image = transparentCanvas(iconSize);
    page(image, box(6, 0, 14, 11), colour("#91B6DA"));
    page(image, box(2, 4, 10, 15), colour("#C9E2F0"));
    const QColor text = colour("#8AB2D4");
    horizontalLine(image, 4, 8, 6, text);
    horizontalLine(image, 4, 8, 8, text);
    horizontalLine(image, 4, 8, 10, text);
    horizontalLine(image, 4, 7, 12, text);
    return finished(image);
}

// The diagonal cross as one outline: two strokes with round ends.
QPainterPath crossShape(const QPointF &topLeft, const QPointF &bottomRight, double width)
{
    QPainterPath lines;
    lines.moveTo(topLeft);
    lines.lineTo(bottomRight);
    lines.moveTo(bottomRight.x(), topLeft.y());
    lines.lineTo(topLeft.x(), bottomRight.y());
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(lines).simplified();
}

// Flat cross with thick arms in (2, 2)-(13, 13).
QImage deleteIcon()
{
    Canvas image = transparentCanvas(iconSize);
    SmoothPainter painter(&image);
    painter.setBrush(colour("#DA4236"));
    painter.drawPath(crossShape(QPointF(3.75, 3.75), QPointF(12.25, 12.25), 3.5));
    painter.end();
    return finished(image);
}

// Smaller glossy cross in (2, 3)-(12, 12): red shaded downwards, with light
// highlights on the ends of the upper arms.
QImage deletePlanIcon()
{
    Canvas image = transparentCanvas(iconSize);
    SmoothPainter painter(&image);
    const QPainterPath cross = crossShape(QPointF(3.5, 4.5), QPointF(11.5, 11.5), 3.0);
    QLinearGradient body(QPointF(0, 3), QPointF(0, 13));
    body.setColorAt(0, colour("#B73232"));
    body.setColorAt(0.5, colour("#B33131"));
    body.setColorAt(1, colour("#AE3030"));
    painter.setBrush(body);
    painter.drawPath(cross);
    painter.setClipPath(cross);
    // Centred on the middle pixels of the upper arm ends, which show the
    // highlight's full colour.
    for (const QPointF end : {QPointF(3.5, 4.5), QPointF(11.5, 4.5)}) {
        QRadialGradient shine(end, 2.0);
        shine.setColorAt(0, colour("#FC6D6D"));
        holdCentreColour(shine, colour("#FC6D6D"));
        shine.setColorAt(1, colour("#FC6D6D", 0));
        painter.setBrush(shine);
        painter.drawEllipse(end, 2.0, 2.0);
    }
    painter.end();
    return finished(image);
}

// Envelope seen from the front in (0, 2)-(14, 14): light body shaded
// downwards, grey outline, the flap drawn as a V from the top corners.
QImage emailIcon()
{
    Canvas image = transparentCanvas(iconSize);
    verticalGradient(image, box(1, 3, 13, 13), colour("#FDFDFD"), colour("#E4E4E4"));
    const QColor outline = colour("#B5B4B4");
    horizontalLine(image, 0, 14, 2, outline);
    verticalLine(image, 0, 3, 13, outline);
    verticalLine(image, 14, 3, 13, outline);
    horizontalLine(image, 0, 14, 14, colour("#AFAFAF"));
    SmoothPainter painter(&image);
    painter.setClipRect(box(1, 3, 13, 13));
    QPen flap(colour("#AFAFAF"), 1.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(flap);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({QPointF(0.5, 2.5), QPointF(7.5, 9.5), QPointF(14.5, 2.5)}));
    painter.end();
    return finished(image);
}

// Glossy green disc in (1, 1)-(13, 13), lighter at the top, with a white
// triangle pointing right.
QImage previewIcon()
{
    Canvas image = transparentCanvas(iconSize);
    SmoothPainter painter(&image);
    QLinearGradient body(QPointF(0, 1), QPointF(0, 14));
    body.setColorAt(0, colour("#8BC666"));
    body.setColorAt(0.5, colour("#81C263"));
    body.setColorAt(1, colour("#7CBC5F"));
    painter.setBrush(body);
    painter.drawEllipse(QPointF(7.5, 7.5), 6.5, 6.5);
    painter.setBrush(colour("#FFFEFE"));
    painter.drawPolygon(QPolygonF({QPointF(5, 4), QPointF(11.5, 7.5), QPointF(5, 11)}));
    painter.end();
    return finished(image);
}

// Red-orange waste bin in (1, 1)-(13, 14): handle on top of the lid, the
// body a little narrower, three light slots down its front.
QImage removeIcon()
{
    Canvas image = transparentCanvas(iconSize);
    const QColor dark = colour("#9F331B");
    const QColor body = colour("#C4391A");
    const QColor lid = colour("#CE5136");
    const QColor light = colour("#F27559");
    // Handle: a bar on two legs.
    horizontalLine(image, 5, 9, 1, dark);
    setPixel(image, 5, 2, dark);
    setPixel(image, 9, 2, dark);
    // Lid over the full width, its dark rim below, a light glint on top.
    horizontalLine(image, 1, 13, 3, lid);
    horizontalLine(image, 3, 11, 3, light);
    horizontalLine(image, 1, 13, 4, dark);
    // Body with dark sides and a rounded bottom.
    fillBox(image, box(2, 5, 12, 13), body);
    verticalLine(image, 2, 5, 13, dark);
    verticalLine(image, 12, 5, 13, dark);
    horizontalLine(image, 3, 11, 14, dark);
    // Slots.
    for (const int x : {4, 7, 10})
        verticalLine(image, x, 6, 12, light);
    return finished(image);
}

const FamilyRegistration registration({
    {"Icon", "Add.png", addIcon},
    {"Icon", "Copy.png", copyIcon},
    {"Icon", "Delete.png", deleteIcon},
    {"Icon", "DeletePlan.png", deletePlanIcon},
    {"Icon", "Email.png", emailIcon},
    {"Icon", "Preview.png", previewIcon},
    {"Icon", "Remove.png", removeIcon},
});

} // namespace
} // namespace Artwork
