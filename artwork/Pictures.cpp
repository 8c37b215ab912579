/*
 * Renders a picture to plain ARGB32 pixels and measures it against lines of a table, handing back
 * the failures as text. readRowShapes turns tab-separated lines into RowShape records.
 * checkRowShape takes one record, gets the pictures through picturesOf and renderPicture, has
 * parseSelection and select build a Mask of the pixels that count, and passes both to the check
 * the line names. The checks share a Context whose fail() collects problems, so an empty list
 * means that the line holds. checkRowColours is a separate path that searches the rendered pixels
 * for colours and opacities without a Mask.
 */
#include "Pictures.h"

#include "Codecs.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace Artwork {

// Returns false without touching *data when the path is refused or cannot be opened.
bool readFile(const QString &path, QByteArray *data)
{
    // A plain file of picture size: a link (out of the folder, or to
    // /dev/zero), a FIFO or a device is never opened, nor anything larger
    // than the skin's pictures could be.
    const QFileInfo info(path);
    // isFile() follows a link and answers for its target, so links need their own test. A file of
    // exactly 16 MiB still passes.
    if (info.isSymLink() || !info.isFile() || info.size() > 16 * 1024 * 1024)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *data = file.readAll();
    return true;
}

namespace {

// Drops the alpha and pads to six digits: 0xFF0A0B0C becomes "#0A0B0C". Messages therefore print
// the alpha separately.
QString hex(QRgb rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// Four significant digits without trailing zeros: 12.3456 gives "12.35" and 4.0 gives "4". A value
// left open as NaN prints as "nan".
QString number(double v)
{
    return QString::number(v, 'g', 4);
}

// The largest difference in a single channel, 0 to 255; alpha is ignored. (10,20,30) against
// (12,20,25) gives 5, so a tolerance bounds each channel on its own.
int channelDistance(QRgb p, QRgb q)
{
    return qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))), qAbs(qBlue(p) - qBlue(q)));
}

// Runs from 0 to 255, since the weights add up to 1. Alpha plays no part, so callers must leave
// out clear pixels, whose colour means nothing.
double luminance(QRgb p)
{
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

// Goes by the name alone and is case-sensitive. It also decides how boxes are read, as inclusive
// pixels or as edges.
bool isSvgImage(const QString &image)
{
    return image.endsWith(QLatin1String(".svg"));
}

// The file of `image` below `imagesDir` at `pngScale` ("Name@2x.png" for 2).
QString pictureFile(const QString &imagesDir, const QString &image, int pngScale)
{
    QString name = image;
    // An SVG has one file for all scales, because renderPicture applies the scale while drawing.
    if (pngScale > 1 && !isSvgImage(image)) {
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        name.insert(dot, QStringLiteral("@%1x").arg(pngScale));
    }
    return imagesDir + QLatin1Char('/') + name;
}

// Returns null for an image that has no line of its own, sheets included.
const Inventory::Entry *entryOf(const QString &image)
{
    // Built on the first call and kept from then on. The map stores pointers into the list behind
    // Inventory::resources(), so that list must stay in place while the program runs. Of two
    // entries with the same path the later one wins.
    static const QHash<QString, const Inventory::Entry *> byImage = [] {
        QHash<QString, const Inventory::Entry *> map;
        for (const Inventory::Entry &entry : Inventory::resources())
            if (!entry.isSheet())
                map.insert(entry.imagePath(), &entry);
        return map;
    }();
    return byImage.value(image);
}

// ---- Selections ------------------------------------------------------------
// Which pixels make a feature, as a line writes it: terms joined by "&".
//   a>0, a>=N, a=N   alpha
//   a<N              alpha below N (a faint glow, a soft edge)
//   half             alpha at least half the highest alpha among the pixels
//                    the other terms select (the edge of an anti-aliased shape)
//   #RRGGBB~T        colour within T per channel (alpha not 0)
//   lum<N, lum>N     luminance below or above N (alpha not 0)
//   in:L,T-R,B       inside a window, in the picture's units (a PNG's
//                    inclusive pixels, an SVG's view box)
// The term "-" is "a>0" for a PNG and "half" for an SVG.

struct Selection
{
    // The defaults admit each pixel whose alpha is above 0; the terms of a selection then narrow
    // this down.
    int minAlpha = 1;
    int maxAlpha = 255;
    // Below 0 means that no exact alpha is asked for.
    int exactAlpha = -1;
    // Resolved in select(), as the threshold depends on the highest alpha in the picture at hand.
    bool half = false;
    bool hasColour = false;
    QRgb colour = 0;
    int colourTolerance = 0;
    // Both limits lie outside the 0 to 255 that luminance() can return, so they admit everything
    // until a term sets them.
    double lumBelow = 1e9, lumAbove = -1;
    bool hasWindow = false;
    QRectF window;  // units, edges
};

// "L,T-R,B" in a picture's units: a PNG's inclusive pixels become edges.
bool parseBox(const QString &text, bool svg, QRectF *box)
{
    // The separating dash and a minus sign can stand side by side: "1,2--3,4" reads as the corners
    // (1, 2) and (-3, 4).
    static const QRegularExpression form(QStringLiteral("^(-?[\\d.]+|\\*),(-?[\\d.]+|\\*)-(-?[\\d.]+|\\*),(-?[\\d.]+|\\*)$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return false;
    // "*": a side the row leaves open, not measured.
    auto side = [&](int i) { return m.captured(i) == QLatin1String("*") ? qQNaN() : m.captured(i).toDouble(); };
    // For a PNG, "2,3-5,7" means columns 2 to 5 and rows 3 to 7. As edges this is 2,3 to 6,8, a
    // box 4 wide and 5 high, which compares directly with what inUnits() gives.
    const double l = side(1), t = side(2), r = side(3), b = side(4);
    *box = svg ? QRectF(QPointF(l, t), QPointF(r, b)) : QRectF(QPointF(l, t), QPointF(r + 1, b + 1));
    return true;
}

// "X,Y"; "*" for a value the row leaves open.
bool parsePair(const QString &text, double *a, double *b)
{
    // With a wrong number of parts the outputs stay as they were; with an unreadable part they may
    // already be written, so use them only after a true result.
    const QStringList parts = text.split(QLatin1Char(','));
    bool ok1 = false, ok2 = false;
    if (parts.size() != 2)
        return false;
    auto value = [](const QString &t, bool *ok) {
        if (t == QLatin1String("*")) {
            *ok = true;
            // NaN marks an open value. The caller has to test for it with qIsNaN before comparing.
            return qQNaN();
        }
        return t.toDouble(ok);
    };
    *a = value(parts[0], &ok1);
    *b = value(parts[1], &ok2);
    return ok1 && ok2;
}

// Resets *s, then lets each term set its own fields, so different terms must all hold for a pixel.
// A repeated term replaces the earlier one: "a>=10&a>=20" keeps 20. On failure *s may be half
// filled and *error quotes the term; on success *error is left alone.
bool parseSelection(const QString &text, bool svg, Selection *s, QString *error)
{
    *s = Selection();
    if (text == QLatin1String("-")) {
        s->half = svg;
        return true;
    }
    for (const QString &term : text.split(QLatin1Char('&'))) {
        bool ok = true;
        if (term == QLatin1String("-")) {
            s->half = svg;
        } else if (term == QLatin1String("a>0")) {
            s->minAlpha = 1;
        } else if (term.startsWith(QLatin1String("a>="))) {
            s->minAlpha = term.mid(3).toInt(&ok);
        } else if (term.startsWith(QLatin1String("a<"))) {
            // The field is inclusive, so "a<128" stores 127. minAlpha stays at 1 unless another
            // term changes it, which keeps fully clear pixels out of a faint glow.
            s->maxAlpha = term.mid(2).toInt(&ok) - 1;
        } else if (term.startsWith(QLatin1String("a="))) {
            s->exactAlpha = term.mid(2).toInt(&ok);
        } else if (term == QLatin1String("half")) {
            s->half = true;
        } else if (term.startsWith(QLatin1Char('#'))) {
            const int tilde = term.indexOf(QLatin1Char('~'));
            s->hasColour = true;
            s->colour = QColor(term.left(tilde)).rgb();
            ok = tilde == 7 && QColor(term.left(tilde)).isValid();
            s->colourTolerance = term.mid(tilde + 1).toInt(&ok);
        } else if (term.startsWith(QLatin1String("lum<"))) {
            s->lumBelow = term.mid(4).toDouble(&ok);
        } else if (term.startsWith(QLatin1String("lum>"))) {
            s->lumAbove = term.mid(4).toDouble(&ok);
        } else if (term.startsWith(QLatin1String("in:"))) {
            s->hasWindow = true;
            // The window follows the same convention as a box argument, so the kind of picture has
            // to be passed on.
            ok = parseBox(term.mid(3), svg, &s->window);
        } else {
            ok = false;
        }
        if (!ok) {
            *error = QStringLiteral("selection term '%1' is not understood").arg(term);
            return false;
        }
    }
    return true;
}

// A picture at one scale and the pixels a selection takes from it.
struct Picture
{
    // With straight alpha, a half-transparent red still reads as full red, so colours can be
    // compared without regard to opacity.
    QImage image;  // ARGB32, not premultiplied
    // Pixels per unit. Dividing a pixel position by it gives the units that the table's boxes and
    // centres are written in.
    double scale = 1;
    QString scaleName() const { return QStringLiteral("%1x").arg(scale); }
};

struct Mask
{
    // Row by row, width * height entries. A selected pixel has at least alpha 1, because select()
    // drops alpha 0, so -1 cannot be mistaken for a selected one.
    QVector<int> weight;  // alpha where selected, else -1
    int width = 0, height = 0;
    int at(int x, int y) const
    {
        // A position outside the picture reads as not selected, which lets checkMirror look up
        // mirror positions that fall beyond the edge.
        return x < 0 || y < 0 || x >= width || y >= height ? -1 : weight[y * width + x];
    }
    bool selected(int x, int y) const { return at(x, y) >= 0; }
    // The smallest rectangle around the selected pixels, gaps included. With nothing selected it
    // is a null QRect, so callers test isEmpty().
    QRect bounds() const
    {
        QRect r;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (selected(x, y))
                    r |= QRect(x, y, 1, 1);
        return r;
    }
};

// The pixels the selection takes, weighted by alpha. `soft` leaves out its
// alpha thresholds, so that a mirror compares anti-aliased edges by their
// alpha rather than by which side of a threshold they fall.
Mask select(const Picture &picture, const Selection &s, bool soft = false)
{
    Mask mask;
    mask.width = picture.image.width();
    mask.height = picture.image.height();
    mask.weight.fill(-1, mask.width * mask.height);
    // The terms that hold for a pixel whatever its alpha threshold: window, not clear, colour,
    // luminance. They apply to a soft mask too.
    auto basic = [&](int x, int y) {
        const QRgb p = picture.image.pixel(x, y);
        const int a = qAlpha(p);
        if (s.hasWindow) {
            // A pixel belongs to the window when its centre does. For "in:2,2-4,4" on a PNG at
            // scale 1 the edges are 2 and 5: column 4 has its centre at 4.5 and is in, column 5 at
            // 5.5 is out.
            const QPointF centre((x + 0.5) / picture.scale, (y + 0.5) / picture.scale);
            if (!s.window.contains(centre))
                return false;
        }
        // Must come before the colour and luminance tests, since a clear pixel still holds some
        // colour value that could match.
        if (a == 0)
            return false;
        if (s.hasColour && channelDistance(p, s.colour) > s.colourTolerance)
            return false;
        const double lum = luminance(p);
        return lum < s.lumBelow && lum > s.lumAbove;
    };
    // The peak needs a full pass of its own before any pixel can be judged against it. It is taken
    // over the pixels basic() accepts, so the terms a>=N, a<N and a=N do not influence it.
    int peak = 0;
    if (s.half)
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x)
                if (basic(x, y))
                    peak = qMax(peak, qAlpha(picture.image.pixel(x, y)));
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            const int a = qAlpha(picture.image.pixel(x, y));
            if (!basic(x, y))
                continue;
            // Doubling the alpha avoids rounding half the peak: with a peak of 201, alpha 101 is
            // kept (202) and 100 is left out (200).
            if (!soft && (a < s.minAlpha || a > s.maxAlpha || (s.exactAlpha >= 0 && a != s.exactAlpha) || (s.half && 2 * a < peak)))
                continue;
            mask.weight[y * mask.width + x] = a;
        }
    return mask;
}

// A pixel rectangle in units, edges.
QRectF inUnits(const QRect &r, double scale)
{
    // Uses width and height, because QRect::right() is the last pixel and not the edge after it.
    // Pixels 8 to 15 at scale 4 give the edges 2 and 4.
    return QRectF(r.left() / scale, r.top() / scale, r.width() / scale, r.height() / scale);
}

// Undoes the +1 that parseBox adds for a PNG, so a message shows a box in the same notation as the
// table.
QString boxText(const QRectF &box, bool svg)
{
    if (svg)
        return QStringLiteral("(%1, %2)-(%3, %4)").arg(number(box.left()), number(box.top()), number(box.right()), number(box.bottom()));
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(number(box.left()), number(box.top()), number(box.right() - 1), number(box.bottom() - 1));
}

QString pixelText(int x, int y)
{
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

// The pictures a line is measured on: a PNG once, at its own scale; an SVG at
// 1x and at the measuring scale.
QVector<Picture> picturesOf(const QString &imagesDir, const QString &image, int pngScale, QString *error)
{
    // Without an inventory entry neither the kind of the picture nor an SVG's size is known, so
    // nothing can be rendered.
    const Inventory::Entry *entry = entryOf(image);
    if (!entry) {
        *error = QStringLiteral("%1 has no inventory line").arg(image);
        return {};
    }
    // For an SVG this is the same file at both scales.
    const QString file = pictureFile(imagesDir, image, pngScale);
    QVector<Picture> pictures;
    // The order matters: checkRowShape pairs the pictures of two images by index, which works
    // because two images of one kind get the same scales in the same order.
    const QVector<int> scales = entry->isSvg() ? QVector<int>{1, svgMeasureScale} : QVector<int>{pngScale};
    for (const int scale : scales) {
        Picture p{renderPicture(*entry, file, scale), double(scale)};
        // One failed rendering discards those already made, so the result is either complete or
        // empty, with *error set when it is empty.
        if (p.image.isNull()) {
            *error = QStringLiteral("%1 cannot be read").arg(file);
            return {};
        }
        pictures.append(p);
    }
    return pictures;
}

// ---- The checks ------------------------------------------------------------

struct Context
{
    // A reference, so the RowShape must outlive the Context.
    const RowShape &shape;
    bool svg;
    QStringList problems;
    // Only records the problem. A check that cannot go on must return by itself, and the next
    // picture is still measured, so one line can fail at both scales.
    void fail(const Picture &p, const QString &what)
    {
        problems << QStringLiteral("%1: %2: %3: %4 (at %5)").arg(shape.where(), shape.image, shape.feature, what, p.scaleName());
    }
};

// An SVG's edge can fall within a pixel, so its place is known to about one pixel, which is 1 /
// scale units. A line tolerance of 0.5 becomes 1.5 at 1x but 0.625 at 8x. A PNG gets exactly the
// line's tolerance.
double placeTolerance(const Context &c, const Picture &p, double lineTolerance)
{
    return c.svg ? lineTolerance + 1.0 / p.scale : lineTolerance;
}

// The feature's bounds in units and the tolerance of its place (the line's
// second argument); false, with the failure told, when nothing is selected.
bool measuredBounds(Context &c, const Picture &p, const Mask &mask, QRectF *bounds, double *tolerance)
{
    *tolerance = placeTolerance(c, p, c.shape.args.value(1, QStringLiteral("0")).toDouble());
    const QRect pixels = mask.bounds();
    // Caught here, since the empty bounds would otherwise be measured as a box at the origin.
    if (pixels.isEmpty()) {
        c.fail(p, QStringLiteral("no pixel is selected by '%1'").arg(c.shape.selection));
        return false;
    }
    *bounds = inUnits(pixels, p.scale);
    return true;
}

// Compares the four edges one by one, so a feature of the right size in the wrong place fails too.
void checkBox(Context &c, const Picture &p, const Mask &mask)
{
    QRectF expected;
    if (!parseBox(c.shape.args.value(0), c.svg, &expected)) {
        c.fail(p, QStringLiteral("box '%1' is not L,T-R,B").arg(c.shape.args.value(0)));
        return;
    }
    QRectF measured;
    double tolerance = 0;
    if (!measuredBounds(c, p, mask, &measured, &tolerance))
        return;
    // A NaN expectation counts as met, and a difference equal to the tolerance still passes.
    auto off = [&](double m, double e) { return !qIsNaN(e) && qAbs(m - e) > tolerance; };
    if (off(measured.left(), expected.left()) || off(measured.right(), expected.right())
        || off(measured.top(), expected.top()) || off(measured.bottom(), expected.bottom()))
        c.fail(p, QStringLiteral("box %1 expected, measured %2").arg(boxText(expected, c.svg), boxText(measured, c.svg)));
}

// Serves two checks: with `centre` it compares the middle of the feature, otherwise its width and
// height. Only a centre may name another feature with "@SELECTION" as its target.
void checkCentreOrSize(Context &c, const Picture &p, const Mask &mask, bool centre)
{
    double ex = 0, ey = 0;
    const QString target = c.shape.args.value(0);
    if (centre && target.startsWith(QLatin1Char('@'))) {
        // The middle of another feature.
        Selection other;
        QString error;
        if (!parseSelection(target.mid(1), c.svg, &other, &error)) {
            c.fail(p, error);
            return;
        }
        const QRectF o = inUnits(select(p, other).bounds(), p.scale);
        // The same half-pixel shift as for the measured centre below, so that both sides are pixel
        // positions on a PNG. An SVG compares plain view box coordinates.
        ex = c.svg ? o.center().x() : o.center().x() - 0.5;
        ey = c.svg ? o.center().y() : o.center().y() - 0.5;
    } else if (!parsePair(target, &ex, &ey)) {
        c.fail(p, QStringLiteral("'%1' is not X,Y").arg(c.shape.args.value(0)));
        return;
    }
    QRectF m;
    double tolerance = 0;
    if (!measuredBounds(c, p, mask, &m, &tolerance))
        return;
    // A PNG's centre is written in pixel positions: columns 3 to 5 centre on 4.
    const double mx = centre ? (c.svg ? m.center().x() : m.center().x() - 0.5) : m.width();
    const double my = centre ? (c.svg ? m.center().y() : m.center().y() - 0.5) : m.height();
    // Each axis is judged alone, and one written as "*" is skipped.
    if ((!qIsNaN(ex) && qAbs(mx - ex) > tolerance) || (!qIsNaN(ey) && qAbs(my - ey) > tolerance))
        c.fail(p, QStringLiteral("%1 (%2, %3) expected, measured (%4, %5)")
                      .arg(centre ? QStringLiteral("centre") : QStringLiteral("size"), number(ex), number(ey), number(mx), number(my)));
}

// Takes the selected pixels of each row, or of each column with `byColumn`, and compares their
// counts with the listed widths, then the first row and the centres.
void checkRows(Context &c, const Picture &p, const Mask &mask, bool byColumn)
{
    // args: first row (or "*"), widths "9,7,5,3,1", centre column (or "*").
    // At a higher scale each row of the line is `scale` rows, `scale` times
    // as wide.
    const int scale = qMax(1, int(p.scale));
    QString first = c.shape.args.value(0);
    // Row 3 of the line begins at pixel row 6 at 2x. The "*" is kept as text, because it also
    // switches the test of the first row off.
    if (first != QLatin1String("*"))
        first = QString::number(first.toInt() * scale);
    // The widths "3,1" become 6,6,2,2 at 2x: each row is repeated `scale` times and each width is
    // multiplied by it.
    QVector<int> widths;
    for (const QString &w : c.shape.args.value(1).split(QLatin1Char(',')))
        for (int i = 0; i < scale; ++i)
            widths.append(w.toInt() * scale);
    QString centreText = c.shape.args.value(2, QStringLiteral("*"));
    if (centreText != QLatin1String("*"))
        centreText = number((centreText.toDouble() + 0.5) * scale - 0.5);
    const int lines = byColumn ? mask.width : mask.height;
    const int across = byColumn ? mask.height : mask.width;
    QVector<int> measured;
    int start = -1;
    QVector<double> centres;
    for (int i = 0; i < lines; ++i) {
        // The count leaves out gaps within a row, while lo and hi span them: the pixels 2, 3 and 6
        // count as 3 and centre on 4.
        int count = 0, lo = across, hi = -1;
        for (int j = 0; j < across; ++j)
            if (byColumn ? mask.selected(i, j) : mask.selected(j, i)) {
                ++count;
                lo = qMin(lo, j);
                hi = qMax(hi, j);
            }
        // Rows without a selected pixel add nothing to the list, whether they lie outside the
        // feature or within it.
        if (count == 0)
            continue;
        if (start < 0)
            start = i;
        measured.append(count);
        centres.append((lo + hi) / 2.0);
    }
    const QString word = byColumn ? QStringLiteral("columns") : QStringLiteral("rows");
    auto listText = [](const QVector<int> &v) {
        QStringList s;
        for (int x : v)
            s << QString::number(x);
        return s.join(QLatin1Char(','));
    };
    // The lists must agree in length as well as in each width; there is no tolerance here.
    if (measured != widths || (first != QLatin1String("*") && start != first.toInt())) {
        c.fail(p, QStringLiteral("%1 from %2 of %3 px expected, measured from %4: %5")
                      .arg(word, first, listText(widths)).arg(start).arg(listText(measured)));
        return;
    }
    if (centreText != QLatin1String("*"))
        for (int i = 0; i < centres.size(); ++i)
            if (qAbs(centres[i] - centreText.toDouble()) > 0.01) {
                c.fail(p, QStringLiteral("%1 %2 centred on %3 expected, measured %4")
                              .arg(word).arg(start + i).arg(centreText, number(centres[i])));
                return;
            }
}

// The mirror position of pixel `x` about the line `axis` (units).
bool mirrorIndex(double axis, double scale, int x, int *mirrored)
{
    // Pixel x has its centre at x + 0.5, so its mirror has index 2 * axis * scale - x - 1. About
    // the axis 4 at 1x, pixel 1 maps to 6; about 4.5, pixel 4 maps to itself.
    const double m = 2 * axis * scale - x - 1;
    *mirrored = int(std::lround(m));
    // False when the line falls neither on a pixel edge nor on a pixel centre, as 4.25 does at 1x.
    // *mirrored then holds just the nearest index.
    return qAbs(m - *mirrored) < 1e-6;
}

// Expects the soft mask from checkRowShape. With a hard threshold, two edge pixels of nearly equal
// alpha could end up on different sides of it and count as a large difference.
void checkMirror(Context &c, const Picture &p, const Mask &mask)
{
    // args: axis ("x": mirrored left to right; "y": top to bottom), the
    // line ("*": the feature's own middle; "@SELECTION": another feature's).
    const bool leftRight = c.shape.args.value(0) == QLatin1String("x");
    const QString lineText = c.shape.args.value(1, QStringLiteral("*"));
    // The line's third argument replaces the default tolerance for its kind of picture.
    const int tolerance = c.shape.args.value(2, QString::number(c.svg ? Tolerance::mirroredDrawing : Tolerance::mirroredPixelArt)).toInt();
    double axis = 0;
    QRect around = mask.bounds();
    if (lineText.startsWith(QLatin1Char('@'))) {
        Selection other;
        QString error;
        if (!parseSelection(lineText.mid(1), c.svg, &other, &error)) {
            c.fail(p, error);
            return;
        }
        // The other feature is selected with its alpha thresholds, unlike the mask being mirrored;
        // only its bounds are used, to place the line.
        around = select(p, other).bounds();
    }
    if (around.isEmpty()) {
        c.fail(p, QStringLiteral("nothing selected to mirror"));
        return;
    }
    const QRectF units = inUnits(around, p.scale);
    // The middle of the bounds is an edge coordinate in units, and so is a number written in the
    // line: for a PNG, 4 is the edge between columns 3 and 4, and 4.5 the middle of column 4.
    axis = lineText == QLatin1String("*") || lineText.startsWith(QLatin1Char('@')) ? (leftRight ? units.center().x() : units.center().y())
                                                                                    : lineText.toDouble();
    // Starts below any possible difference, so the first pixel already sets the position. The
    // whole picture is searched, so the message names the worst pixel and not just the first one.
    int worst = -1, wx = 0, wy = 0;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            int mx = x, my = y;
            // Whether the line fits the grid depends on 2 * axis * scale alone, so an unsuitable
            // line is refused at the very first pixel.
            const bool onGrid = leftRight ? mirrorIndex(axis, p.scale, x, &mx) : mirrorIndex(axis, p.scale, y, &my);
            if (!onGrid) {
                c.fail(p, QStringLiteral("mirror line %1 is not on the pixel grid").arg(number(axis)));
                return;
            }
            // Unselected pixels count as -1, so alpha 200 facing an unselected or outside pixel
            // differs by 201.
            const int d = qAbs(mask.at(x, y) - mask.at(mx, my));
            if (d > worst) {
                worst = d;
                wx = x;
                wy = y;
            }
        }
    if (worst > tolerance) {
        int mx = wx, my = wy;
        // The search keeps only the pixel itself, so its mirror is worked out again for the
        // message.
        leftRight ? mirrorIndex(axis, p.scale, wx, &mx) : mirrorIndex(axis, p.scale, wy, &my);
        c.fail(p, QStringLiteral("not mirror-symmetric about %1 = %2: pixel %3 has alpha %4, its mirror %5 has %6")
                      .arg(leftRight ? QStringLiteral("x") : QStringLiteral("y"), number(axis), pixelText(wx, wy))
                      .arg(mask.at(wx, wy)).arg(pixelText(mx, my)).arg(mask.at(mx, my)));
    }
}

// Two features compared pixel by pixel after `map` takes a position of this
// picture's crop to one of the other's; alpha within `alphaTolerance`, colour
// within `colourTolerance` where both are at least half opaque.
void compareMapped(Context &c, const Picture &p, const QImage &mine, const QImage &theirs, const QString &relation,
                   const std::function<QPoint(int, int)> &map, int alphaTolerance, int colourTolerance)
{
    for (int y = 0; y < mine.height(); ++y)
        for (int x = 0; x < mine.width(); ++x) {
            const QPoint o = map(x, y);
            const QRgb a = mine.pixel(x, y);
            // A position outside the other picture counts as a clear pixel, which passes only if
            // this pixel is within the alpha tolerance of 0.
            const QRgb b = theirs.rect().contains(o) ? theirs.pixel(o) : 0;
            // At low alpha the stored colour is imprecise and hardly visible, so just the alpha is
            // compared there.
            const bool colourCounts = qAlpha(a) >= 128 && qAlpha(b) >= 128;
            if (qAbs(qAlpha(a) - qAlpha(b)) > alphaTolerance || (colourCounts && channelDistance(a, b) > colourTolerance)) {
                c.fail(p, QStringLiteral("not %1: pixel %2 of the feature is %3 at alpha %4, the other's %5 is %6 at alpha %7")
                              .arg(relation, pixelText(x, y), hex(a)).arg(qAlpha(a))
                              .arg(pixelText(o.x(), o.y()), hex(b)).arg(qAlpha(b)));
                // One message per comparison: a shifted feature would otherwise report nearly all
                // of its pixels.
                return;
            }
        }
}

// The selected part of a picture, cut to its bounds; unselected pixels clear.
QImage crop(const Picture &p, const Mask &mask, QRect *bounds)
{
    *bounds = mask.bounds();
    // With nothing selected this is a null image, so callers have to test the bounds before they
    // use it.
    QImage out(bounds->size(), QImage::Format_ARGB32);
    // The pixels of a new QImage are not initialised, and those outside the selection are not
    // written below.
    out.fill(0);
    for (int y = 0; y < bounds->height(); ++y)
        for (int x = 0; x < bounds->width(); ++x)
            if (mask.selected(bounds->left() + x, bounds->top() + y))
                out.setPixel(x, y, p.image.pixel(bounds->left() + x, bounds->top() + y));
    return out;
}

// Runs the checks that compare two pictures, both at the same scale. same-shape and transpose-of
// use the whole pictures and return before anything is cropped; the others need a selected feature
// in both.
void checkAgainstOther(Context &c, const Picture &p, const Mask &mask, const Picture &other, const Selection &selection)
{
    const QString &kind = c.shape.check;
    const QString otherName = c.shape.args.value(0);
    // The line has one selection, and it is applied to both pictures.
    const Mask otherMask = select(other, selection);
    const int colourTolerance = c.svg ? Tolerance::blendSvg : Tolerance::blendPng;
    if (kind == QLatin1String("same-shape")) {
        // args: other, the ratio of this picture's alpha to the other's.
        const double ratio = c.shape.args.value(1, QStringLiteral("1")).toDouble();
        // With a ratio other than 1 the expected alpha is the result of scaling and rounding, so
        // the blend tolerances apply in place of the same-shape ones.
        const int tolerance = ratio != 1 ? (c.svg ? Tolerance::blendSvg : Tolerance::blendPng)
                                         : (c.svg ? Tolerance::sameShapeSvg : Tolerance::sameShapePng);
        if (p.image.size() != other.image.size()) {
            c.fail(p, QStringLiteral("is %1x%2, %3 is %4x%5").arg(p.image.width()).arg(p.image.height())
                          .arg(otherName).arg(other.image.width()).arg(other.image.height()));
            return;
        }
        for (int y = 0; y < p.image.height(); ++y)
            for (int x = 0; x < p.image.width(); ++x) {
                const int a = qAlpha(p.image.pixel(x, y));
                // With a ratio of 0.5, alpha 201 should become 101 (100.5 rounded up). Colours are
                // not compared.
                const int expected = qRound(qAlpha(other.image.pixel(x, y)) * ratio);
                if (qAbs(a - expected) > tolerance) {
                    c.fail(p, QStringLiteral("not the shape of %1: pixel %2 has alpha %3, %1 gives %4")
                                  .arg(otherName, pixelText(x, y)).arg(a).arg(expected));
                    return;
                }
            }
        return;
    }
    // Pixel (x, y) must equal the other's (y, x) in alpha, and in colour where that counts, with
    // no tolerance, so width and height have to be exchanged first.
    if (kind == QLatin1String("transpose-of")) {
        if (p.image.width() != other.image.height() || p.image.height() != other.image.width()) {
            c.fail(p, QStringLiteral("is not %1 turned on its side in size").arg(otherName));
            return;
        }
        compareMapped(c, p, p.image, other.image, otherName + QStringLiteral(" mirrored along its diagonal"),
                      [](int x, int y) { return QPoint(y, x); }, 0, 0);
        return;
    }
    QRect mine, theirs;
    const QImage a = crop(p, mask, &mine);
    const QImage b = crop(other, otherMask, &theirs);
    // Guards the checks below, which index into both crops.
    if (mine.isEmpty() || theirs.isEmpty()) {
        c.fail(p, QStringLiteral("nothing selected by '%1' here or in %2").arg(c.shape.selection, otherName));
        return;
    }
    // For a PNG the line's third argument can set the tolerance; for an SVG that argument is not
    // read.
    const int alphaTolerance = c.svg ? Tolerance::mirroredDrawing
                                     : c.shape.args.value(2, QString::number(Tolerance::mirroredPixelArt)).toInt();
    if (kind == QLatin1String("mirror-of")) {
        const bool leftRight = c.shape.args.value(1) == QLatin1String("x");
        // Sizes must match exactly, because the map below is built from this crop's own width and
        // height.
        if (a.size() != b.size()) {
            c.fail(p, QStringLiteral("the feature is %1x%2 px, in %3 %4x%5").arg(a.width()).arg(a.height())
                          .arg(otherName).arg(b.width()).arg(b.height()));
            return;
        }
        const int w = a.width(), h = a.height();
        // Crops are compared, so the two features may lie at different places. In a feature 5
        // wide, column 0 is held against column 4.
        compareMapped(c, p, a, b, QStringLiteral("the mirror image of %1").arg(otherName),
                      [=](int x, int y) { return leftRight ? QPoint(w - 1 - x, y) : QPoint(x, h - 1 - y); },
                      alphaTolerance, colourTolerance);
        return;
    }
    if (kind == QLatin1String("same-as")) {
        // The same feature at the same place, pixel for pixel in alpha and
        // colour: a state whose row says it keeps the other's glyph.
        if (mine != theirs) {
            c.fail(p, QStringLiteral("the feature lies at %1, in %2 at %3")
                          .arg(boxText(inUnits(mine, p.scale), c.svg), otherName, boxText(inUnits(theirs, p.scale), c.svg)));
            return;
        }
        compareMapped(c, p, a, b, QStringLiteral("the same as in %1").arg(otherName), [](int x, int y) { return QPoint(x, y); },
                      alphaTolerance, colourTolerance);
        return;
    }
    if (kind == QLatin1String("turn-of")) {
        // This feature is the other's turned clockwise by the line's degrees.
        const int degrees = c.shape.args.value(1).toInt();
        const bool quarter = degrees == 90 || degrees == 270;
        // A quarter turn exchanges width and height, a half turn keeps them.
        if (quarter ? (a.width() != b.height() || a.height() != b.width()) : a.size() != b.size()) {
            c.fail(p, QStringLiteral("the feature is %1x%2 px, %3's turned by %4 degrees would be %5x%6")
                          .arg(a.width()).arg(a.height()).arg(otherName).arg(degrees)
                          .arg(quarter ? b.height() : b.width()).arg(quarter ? b.width() : b.height()));
            return;
        }
        const int bw = b.width(), bh = b.height();
        compareMapped(c, p, a, b, QStringLiteral("%1 turned by %2 degrees").arg(otherName).arg(degrees),
                      [=](int x, int y) {
                          // Goes backwards, from a pixel of the turned feature to its source. At
                          // 90 degrees, with a source 3 wide and 2 high, pixel (0, 0) comes from
                          // (0, 1): the bottom left corner moves to the top left.
                          switch (degrees) {
                          case 90: return QPoint(y, bh - 1 - x);
                          case 180: return QPoint(bw - 1 - x, bh - 1 - y);
                          case 270: return QPoint(bw - 1 - y, x);
                          default: return QPoint(x, y);
                          }
                      },
                      alphaTolerance, colourTolerance);
        return;
    }
    if (kind == QLatin1String("lighter")) {
        // args: other, the least mean gain in luminance over the feature.
        const double least = c.shape.args.value(1).toDouble();
        double sum = 0;
        int n = 0;
        // Pixels are paired by their position in the picture, not in the crop. This picture's mask
        // decides which ones count, and those beyond the other picture's size are passed over.
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x)
                if (mask.selected(x, y) && x < other.image.width() && y < other.image.height()) {
                    sum += luminance(p.image.pixel(x, y)) - luminance(other.image.pixel(x, y));
                    ++n;
                }
        // With no common pixel the gain counts as 0, which also avoids dividing by zero.
        const double gain = n ? sum / n : 0;
        if (gain < least)
            c.fail(p, QStringLiteral("lighter than %1 by %2 expected, measured %3 on average over %4 pixels")
                          .arg(otherName, number(least), number(gain)).arg(n));
    }
}

// Compares the mean luminance of two bands at opposite ends of the feature's bounds. Only selected
// pixels enter the means, so a curved outline does not mix in its surroundings.
void checkDarker(Context &c, const Picture &p, const Mask &mask)
{
    // args: the side that is darker (top, bottom, left, right), the least
    // difference in mean luminance between the first and last quarter.
    const QString side = c.shape.args.value(0);
    const double least = c.shape.args.value(1, QStringLiteral("8")).toDouble();
    const QRect b = mask.bounds();
    if (b.isEmpty()) {
        c.fail(p, QStringLiteral("no pixel is selected by '%1'").arg(c.shape.selection));
        return;
    }
    const bool vertical = side == QLatin1String("top") || side == QLatin1String("bottom");
    const int extent = vertical ? b.height() : b.width();
    // A quarter rounded down, but at least one row: a feature 10 high compares rows 0 and 1 with
    // rows 8 and 9, one 3 high compares row 0 with row 2.
    const int band = qMax(1, extent / 4);
    double first = 0, last = 0;
    int nf = 0, nl = 0;
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            if (!mask.selected(x, y))
                continue;
            const int i = vertical ? y - b.top() : x - b.left();
            if (i < band) {
                first += luminance(p.image.pixel(x, y));
                ++nf;
            } else if (i >= extent - band) {
                last += luminance(p.image.pixel(x, y));
                ++nl;
            }
        }
    first /= qMax(1, nf);
    last /= qMax(1, nl);
    const bool firstDarker = side == QLatin1String("top") || side == QLatin1String("left");
    // Positive when the named side is the darker one. With means of 60 at the top and 80 at the
    // bottom, "top" gives 20 and "bottom" gives -20, which fails any positive minimum.
    const double difference = firstDarker ? last - first : first - last;
    if (difference < least)
        c.fail(p, QStringLiteral("darker at the %1 by %2 expected, measured %3 (mean luminance %4 at the %5, %6 at the other side)")
                      .arg(side, number(least), number(difference), number(firstDarker ? first : last), side,
                           number(firstDarker ? last : first)));
}

} // namespace

// Returns a null image for a file that cannot be read or decoded, and for other kinds of entry.
// `scale` matters for an SVG alone; a PNG or GIF comes back at the size it is stored in.
QImage renderPicture(const Inventory::Entry &entry, const QString &file, int scale)
{
    QByteArray data;
    if (!readFile(file, &data))
        return {};
    QString error;
    if (entry.isPng()) {
        QImage image;
        PngHeader header;
        // The checks read pixels as straight 32-bit ARGB, whatever format the decoder delivers.
        return decodePng(data, &image, &header, &error) ? image.convertToFormat(QImage::Format_ARGB32) : QImage();
    }
    if (entry.isSvg()) {
        QSvgRenderer renderer(data);
        if (!renderer.isValid())
            return {};
        // QPainter blends on premultiplied pixels; the conversion at the end brings back straight
        // colours. The drawing is fitted to the whole image, so the inventory's size sets what one
        // unit is.
        QImage image(entry.size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        // Painting has to be finished before the image is converted.
        painter.end();
        return image.convertToFormat(QImage::Format_ARGB32);
    }
    if (entry.isGif()) {
        QImage image = QImage::fromData(data, "GIF");
        return image.convertToFormat(QImage::Format_ARGB32);
    }
    return {};
}

QString RowShape::where() const
{
    return QStringLiteral("inventory/RowShapes.tsv:%1").arg(line);
}

QString rowShapesFile()
{
    return Inventory::sourceDir() + QStringLiteral("/inventory/RowShapes.tsv");
}

// Appends to *shapes and stops at the first bad line, so rows read before it remain in the list
// when this returns false.
bool readRowShapes(const QString &file, QVector<RowShape> *shapes, QString *error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: cannot read").arg(file);
        return false;
    }
    // The names that checkRowShape can carry out. A name added here also needs a branch there,
    // because an unmatched one falls through and reports no problem.
    static const QStringList checks = {QStringLiteral("box"), QStringLiteral("rows"), QStringLiteral("columns"),
                                       QStringLiteral("centre"), QStringLiteral("size"), QStringLiteral("mirror"),
                                       QStringLiteral("mirror-of"), QStringLiteral("transpose-of"), QStringLiteral("turn-of"),
                                       QStringLiteral("same-shape"), QStringLiteral("same-as"), QStringLiteral("darker"),
                                       QStringLiteral("lighter")};
    QTextStream text(&in);
    // Blank lines and remarks are counted as well, so the number agrees with what a text editor
    // shows.
    for (int number = 1; !text.atEnd(); ++number) {
        const QString line = text.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        const QString where = QStringLiteral("%1:%2: ").arg(file).arg(number);
        // Arguments may be absent altogether, which is why the checks read them through
        // args.value() and not by index.
        if (f.size() < 4) {
            *error = where + QStringLiteral("expected image, check, feature, selection and arguments");
            return false;
        }
        // Filled by position, so the order here must follow the order of RowShape's fields.
        RowShape shape{number, f[0], f[1], f[2], f[3], f.mid(4), line.simplified()};
        if (!checks.contains(shape.check)) {
            *error = where + QStringLiteral("check '%1' is not one of %2").arg(shape.check, checks.join(QStringLiteral(", ")));
            return false;
        }
        // Parsed just to refuse a bad selection while the table is read; the result is dropped and
        // checkRowShape parses the text again.
        Selection s;
        if (!parseSelection(shape.selection, isSvgImage(shape.image), &s, error)) {
            *error = where + *error;
            return false;
        }
        shapes->append(shape);
    }
    return true;
}

// Reads the table on the first call and keeps it. A table that cannot be read ends the program
// through qFatal, so callers get no error to handle.
const QVector<RowShape> &rowShapes()
{
    static const QVector<RowShape> shapes = [] {
        QVector<RowShape> read;
        QString error;
        if (!readRowShapes(rowShapesFile(), &read, &error))
            qFatal("%s", qPrintable(error));
        return read;
    }();
    return shapes;
}

// Measures one line on each picture that picturesOf supplies. A line that cannot be measured
// returns its reason as the single problem, so it does not pass by default.
QStringList checkRowShape(const RowShape &shape, const QString &imagesDir, int pngScale)
{
    Context c{shape, isSvgImage(shape.image), {}};
    QString error;
    const QVector<Picture> pictures = picturesOf(imagesDir, shape.image, pngScale, &error);
    if (pictures.isEmpty())
        return {QStringLiteral("%1: %2: %3: %4").arg(shape.where(), shape.image, shape.feature, error)};
    Selection selection;
    if (!parseSelection(shape.selection, c.svg, &selection, &error))
        return {QStringLiteral("%1: %2: %3: %4").arg(shape.where(), shape.image, shape.feature, error)};
    const bool comparesTwo = shape.check.endsWith(QLatin1String("-of")) || shape.check == QLatin1String("same-shape")
        || shape.check == QLatin1String("same-as") || shape.check == QLatin1String("lighter");
    QVector<Picture> others;
    if (comparesTwo) {
        const QString other = shape.args.value(0);
        // Two kinds may yield different numbers of pictures at different scales, and others[i]
        // below relies on matching ones.
        if (isSvgImage(other) != c.svg)
            return {QStringLiteral("%1: %2: %3: compared with %4, a picture of another kind").arg(shape.where(), shape.image, shape.feature, other)};
        others = picturesOf(imagesDir, other, pngScale, &error);
        if (others.isEmpty())
            return {QStringLiteral("%1: %2: %3: %4").arg(shape.where(), shape.image, shape.feature, error)};
    }
    // Symmetries and turns of a vector drawing are measured where its edges
    // cover whole pixels: at 1x Qt's rasteriser samples the two sides of a
    // mirror at different phases.
    const bool symmetry = shape.check == QLatin1String("mirror") || shape.check == QLatin1String("mirror-of")
        || shape.check == QLatin1String("turn-of") || shape.check == QLatin1String("same-as");
    for (int i = 0; i < pictures.size(); ++i) {
        const Picture &p = pictures[i];
        // The 1x rendering of an SVG is left out for these checks, so they run once, at the
        // measuring scale.
        if (symmetry && c.svg && p.scale != svgMeasureScale)
            continue;
        // Thresholds apply in this mask. The mirror check does not use it and asks for a soft one
        // instead.
        const Mask mask = select(p, selection);
        if (shape.check == QLatin1String("box"))
            checkBox(c, p, mask);
        else if (shape.check == QLatin1String("centre") || shape.check == QLatin1String("size"))
            checkCentreOrSize(c, p, mask, shape.check == QLatin1String("centre"));
        else if (shape.check == QLatin1String("rows") || shape.check == QLatin1String("columns"))
            checkRows(c, p, mask, shape.check == QLatin1String("columns"));
        else if (shape.check == QLatin1String("mirror"))
            checkMirror(c, p, select(p, selection, true));
        else if (shape.check == QLatin1String("darker"))
            checkDarker(c, p, mask);
        else if (comparesTwo)
            checkAgainstOther(c, p, mask, others[i], selection);
    }
    return c.problems;
}

// Tests each line for one of two things: that no pixel is more opaque than the stated opacity, or
// that at least one pixel comes close enough to the stated colour. An empty result means that all
// lines hold.
QStringList checkRowColours(const Inventory::Entry &entry, const QString &file, const QVector<Inventory::RowColour> &lines)
{
    QStringList problems;
    // A vector picture's colours are measured where its strokes cover whole
    // pixels; a raster picture at its own size.
    const int scale = entry.isSvg() ? svgMeasureScale : 1;
    const QImage picture = renderPicture(entry, file, scale);
    // For a raster picture this is the same image again, so the opacity loop can treat both kinds
    // alike.
    const QImage atOneX = entry.isSvg() ? renderPicture(entry, file, 1) : picture;
    if (picture.isNull())
        return {entry.imagePath() + QStringLiteral(": cannot be read")};
    for (const Inventory::RowColour &line : lines) {
        if (line.kind == Inventory::RowColour::Opacity) {
            // No pixel above the row's opacity, at either scale.
            const int limit = qRound(line.opacity * 255) + Tolerance::flatTranslucentAlpha;
            for (const QImage *image : {&atOneX, &picture}) {
                int highest = 0;
                QPoint where;
                for (int y = 0; y < image->height(); ++y)
                    for (int x = 0; x < image->width(); ++x)
                        if (qAlpha(image->pixel(x, y)) > highest) {
                            highest = qAlpha(image->pixel(x, y));
                            where = QPoint(x, y);
                        }
                if (highest > limit) {
                    problems << QStringLiteral("%1: %2: pixel (%3, %4) has alpha %5, above opacity %6 (at %7x)")
                                    .arg(line.where, entry.imagePath()).arg(where.x()).arg(where.y()).arg(highest).arg(line.opacity)
                                    .arg(image == &atOneX ? 1 : scale);
                    // One report per line is enough. This also keeps a raster picture, which is in
                    // the loop twice, from being reported twice.
                    break;
                }
            }
            continue;
        }
        // Channels and alpha have their own bounds: a translucent flat fill
        // comes back from Qt's premultiplied pixels rounded.
        int tolerance = entry.isSvg() || line.kind == Inventory::RowColour::Gradient ? Tolerance::blendSvg : Tolerance::blendPng;
        int alphaTolerance = tolerance;
        if (line.kind == Inventory::RowColour::Flat) {
            tolerance = line.alpha == 255 ? Tolerance::flatOpaque : Tolerance::flatTranslucent(line.alpha);
            alphaTolerance = line.alpha == 255 ? Tolerance::flatOpaque : Tolerance::flatTranslucentAlpha;
        }
        // A colour the description gives without its strength ("a faint
        // glow") is looked for in every pixel that is not nearly clear.
        const bool anyAlpha = line.alpha < 0;
        const QRgb wanted = qRgba(int(line.rgb >> 16) & 0xFF, int(line.rgb >> 8) & 0xFF, int(line.rgb) & 0xFF,
                                  anyAlpha ? 255 : line.alpha);
        // One more than the largest possible channel distance, so 256 still means "no candidate"
        // after the loop, and the message then says "none".
        int nearest = 256;
        QRgb nearestPixel = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                if (anyAlpha && qAlpha(p) < 16)
                    continue;
                const int alphaDifference = anyAlpha ? 0 : qAbs(qAlpha(p) - qAlpha(wanted));
                // Pixels of the wrong alpha are dropped before the colour is looked at, so the
                // nearest colour reported comes from a pixel of acceptable alpha.
                if (alphaDifference > alphaTolerance)
                    continue;
                const int d = channelDistance(p, wanted);
                // Of equally near pixels the first is kept, reading row by row from the top.
                if (d < nearest) {
                    nearest = d;
                    nearestPixel = p;
                }
            }
        }
        if (nearest > tolerance)
            problems << QStringLiteral("%1: %2: no pixel within %3 of %4 at alpha %5%6 (nearest %7 at alpha %8, at %9x)")
                            .arg(line.where, entry.imagePath()).arg(tolerance).arg(hex(wanted))
                            .arg(anyAlpha ? QStringLiteral("any") : QString::number(line.alpha))
                            .arg(anyAlpha || alphaTolerance == 0 ? QString() : QStringLiteral(" (within %1)").arg(alphaTolerance))
                            .arg(nearest > 255 ? QStringLiteral("none") : hex(nearestPixel)).arg(qAlpha(nearestPixel)).arg(scale);
    }
    return problems;
}

} // namespace Artwork
