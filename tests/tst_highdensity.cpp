// The @2x pictures, measured without the recipes: every NAME@2x.png of the
// source tree is exactly twice its NAME.png in the same PNG format, averages
// back to its 1x picture block by block, and is more than its 1x picture
// doubled wherever that has a soft edge or a gradient. In a high-density
// build the style-sheet engine is shown to draw the @2x pictures at device
// pixel ratio 2.

#include "HostPictures.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QFile>
#include <QFrame>
#include <QtEndian>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

// The tolerance of the 2 x 2 reduction, per premultiplied channel: the
// largest difference on any pixel, and the mean over the channels of all
// pixels of a picture. Measured over the 236 twins: 164 pictures reduce to
// within 1 on every pixel and 190 within 5; the mean is at most 1.2 but for
// the two eyes below, and 0.23 over all. The large single-pixel differences
// are where the 1x picture puts a thin stroke or curve on whole pixels (a
// 1-px ring drawn as a staircase, the page arrows' 1.4-px strokes stepped to
// 16 alpha levels) and the @2x draws it where the geometry lies: the worst
// is BigCloseSound's mute sign, 105 at one pixel. So the per-pixel bound
// only catches a different or misplaced drawing, and the mean bound catches
// a picture that is off everywhere (a wrong colour, a shift); the colour
// table holds the row's colours exactly.
const int largestReductionDifference = 112;
const double meanReductionDifference = 1.5;

// Pictures whose 1x picture firms its strokes beyond their coverage (the
// password eyes: alpha a becomes 255 (a/255)^0.7, so that a one-pixel outline
// keeps its weight at 16 px). At 2x the outline is two device pixels and
// needs less, so the reduction is lighter on average (measured 7.8 and 9.2).
const QHash<QString, double> firmedAtOneX = {
    {QStringLiteral("LineEdit/Display@2x.png"), 10.0},
    {QStringLiteral("LineEdit/DisplayDisable@2x.png"), 10.0},
};

// Pictures whose 1x picture steps a slope or a curve in whole pixels that
// the @2x picture draws smooth, so that every pixel of the edge differs a
// little from its 1x pixel; in a small picture the mean grows with it. The
// small speaker's cross, a staircase of whole white pixels at 1x, is two
// 0.75-px strokes at 2x (measured 2.44; its speaker alone 1.15, as
// OpenSound's); the header triangles' rows of 9 to 1 px are the triangle
// they step along (5.02 over 9 x 9 px); the date icon's octagonal dial is a
// 1-px ring (3.36); the tool-bar arrows' heads, widening a pixel a column,
// are the triangle with its engraving band (3.05 over 12 x 9 px); the move
// keys' chevrons, 2-px strokes stepping a pixel a row, a smooth stroke (1.75);
// the schedule pencils, opaque stripes stepping a pixel a row at 45 degrees,
// stripes blended along the slope (4.74 over 16 x 16 px, the largest pixel
// 84, on the outline's steps).
const QHash<QString, double> smoothedAtTwoX = {
    {QStringLiteral("Schedule/Command@2x.png"), 5.5},
    {QStringLiteral("Schedule/Continuous@2x.png"), 5.5},
    {QStringLiteral("Schedule/Event@2x.png"), 5.5},
    {QStringLiteral("Schedule/EventCommand@2x.png"), 5.5},
    {QStringLiteral("Timeslider/MoveLeft@2x.png"), 2.5},
    {QStringLiteral("Timeslider/MoveRight@2x.png"), 2.5},
    {QStringLiteral("Toolbar/Backward@2x.png"), 4.0},
    {QStringLiteral("Toolbar/Forward@2x.png"), 4.0},
    {QStringLiteral("Volume/CloseSound@2x.png"), 3.0},
    {QStringLiteral("Calendar/HeaderArrowDown@2x.png"), 6.0},
    {QStringLiteral("Calendar/HeaderArrowUp@2x.png"), 6.0},
    {QStringLiteral("ComboBox/HeaderArrowDown@2x.png"), 6.0},
    {QStringLiteral("Tree/HeaderArrowDown@2x.png"), 6.0},
    {QStringLiteral("Tree/HeaderArrowUp@2x.png"), 6.0},
    {QStringLiteral("ComboBox/DateBox@2x.png"), 4.0},
};

// Pictures the rows give in whole pixels only, though they have translucent
// pixels beside other alphas or small colour steps that look like soft
// edges or gradients: doubling each pixel is their @2x.
const QHash<QString, QString> wholePixels = {
    // Each line of the groove is one row (column) of one listed colour; the
    // disabled bar's end pixels let the surface show through.
    {QStringLiteral("Slider/SliderBarNormal@2x.png"), QStringLiteral("rows of listed colours")},
    {QStringLiteral("Slider/SliderBarDis@2x.png"), QStringLiteral("rows of listed colours")},
    {QStringLiteral("Slider/SliderVertical@2x.png"), QStringLiteral("columns of listed colours")},
    {QStringLiteral("Slider/SliderVerticalDis@2x.png"), QStringLiteral("columns of listed colours")},
    // Menu lines whose end pixels are a little weaker than their middle.
    {QStringLiteral("V3.0Frame/Title_hov@2x.png"), QStringLiteral("lines with weaker end pixels")},
    {QStringLiteral("V3.0Frame/Title_nor@2x.png"), QStringLiteral("lines with weaker end pixels")},
};

// Pictures whose 1x picture is opaque pixel art with no soft edge, but whose
// row draws a slope that the 1x steps a whole pixel a row: at 2x the slope is
// drawn again on the finer grid, so the twin is not its 1x doubled.
const QHash<QString, QString> slopedWholePixels = {
    {QStringLiteral("Schedule/Command@2x.png"), QStringLiteral("a pencil at 45 degrees")},
    {QStringLiteral("Schedule/Continuous@2x.png"), QStringLiteral("a pencil at 45 degrees")},
    {QStringLiteral("Schedule/Event@2x.png"), QStringLiteral("a pencil at 45 degrees")},
    {QStringLiteral("Schedule/EventCommand@2x.png"), QStringLiteral("a pencil at 45 degrees")},
};

struct PngHeader
{
    quint32 width = 0, height = 0;
    int bitDepth = 0, colourType = 0, interlace = 0;
};

// The IHDR fields, read from the bytes (signature, then IHDR first).
bool readHeader(const QByteArray &data, PngHeader *header)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (data.size() < 33 || !data.startsWith(signature) || data.mid(12, 4) != "IHDR")
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    header->width = qFromBigEndian<quint32>(bytes + 16);
    header->height = qFromBigEndian<quint32>(bytes + 20);
    header->bitDepth = bytes[24];
    header->colourType = bytes[25];
    header->interlace = bytes[28];
    return true;
}

QByteArray readAll(const QString &file)
{
    QFile input(file);
    return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
}

QString oneXSource(const QString &highDensitySource)
{
    QString name = highDensitySource;
    return name.replace(QLatin1String("@2x.png"), QLatin1String(".png"));
}

// Each 2 x 2 block averaged in premultiplied values.
QImage reduced(const QImage &twice)
{
    const QImage source = twice.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage half(source.size() / 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = source.pixel(2 * x + dx, 2 * y + dy);
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                    sum[3] += qAlpha(p);
                }
            half.setPixel(x, y, qRgba((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4, (sum[3] + 2) / 4));
        }
    return half;
}

int channelDifference(QRgb a, QRgb b)
{
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
}

// Where a picture has something finer than whole pixels: a partly
// transparent pixel beside one of another alpha (an anti-aliased edge or a
// soft corner), or three pixels in a row or column whose colours step the
// same way in small steps (a gradient). Empty when it has neither.
QString softFeature(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    auto at = [&image](int x, int y) { return image.pixel(x, y); };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = at(x, y);
            const int alpha = qAlpha(p);
            if (alpha > 0 && alpha < 255) {
                for (const QPoint d : {QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1)}) {
                    const QPoint n(x + d.x(), y + d.y());
                    if (image.rect().contains(n) && qAbs(qAlpha(at(n.x(), n.y())) - alpha) > 8)
                        return QStringLiteral("soft edge at (%1, %2)").arg(x).arg(y);
                }
            }
            for (const QPoint d : {QPoint(1, 0), QPoint(0, 1)}) {
                const QPoint n1(x + d.x(), y + d.y()), n2(x + 2 * d.x(), y + 2 * d.y());
                if (!image.rect().contains(n2) || qAlpha(p) == 0)
                    continue;
                const QRgb q = at(n1.x(), n1.y()), r = at(n2.x(), n2.y());
                const int steps[] = {qRed(q) - qRed(p), qRed(r) - qRed(q), qGreen(q) - qGreen(p),
                                     qGreen(r) - qGreen(q), qBlue(q) - qBlue(p), qBlue(r) - qBlue(q)};
                bool gradient = qAlpha(q) == qAlpha(p) && qAlpha(r) == qAlpha(p);
                bool moves = false;
                for (int c = 0; c < 3 && gradient; ++c) {
                    const int first = steps[2 * c], second = steps[2 * c + 1];
                    if (first != 0 || second != 0)
                        moves = true;
                    // Both steps small, in one direction, neither zero.
                    gradient = (first == 0 && second == 0)
                               || (first * second > 0 && qAbs(first) <= 6 && qAbs(second) <= 6);
                }
                if (gradient && moves)
                    return QStringLiteral("gradient at (%1, %2)").arg(x).arg(y);
            }
        }
    return {};
}

// The largest channel difference between two premultiplied pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    const QImage p = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage q = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            largest = qMax(largest, channelDifference(p.pixel(x, y), q.pixel(x, y)));
    return largest;
}

// A frame of `logical` size styled with `rule`, in device pixels as drawn at
// the application's device pixel ratio.
QImage drawnFrame(const QSize &logical, const QString &rule, qreal *ratio = nullptr)
{
    QFrame frame;
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.setFixedSize(logical);
    frame.setStyleSheet(QStringLiteral("QFrame { border: none; background: transparent; %1 }").arg(rule));
    frame.show();
    QCoreApplication::processEvents();
    const QPixmap grabbed = frame.grab();
    if (ratio)
        *ratio = grabbed.devicePixelRatio();
    QImage drawn = grabbed.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(1);
    return drawn;
}

// The soft-edged pixels of a 1x picture: partly transparent, with a more
// opaque pixel (by more than 8) beside it both across and along, so that the
// shape's edge turns there: a slope, a curve, a rounded or softened corner.
// A straight translucent line, its ends included, has no such pixel: it is
// whole pixels, and doubles.
QVector<QPoint> softEdgedPixels(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    auto opaquer = [&image](int x, int y, int alpha) {
        return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) > alpha + 8;
    };
    QVector<QPoint> soft;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            if (alpha > 0 && alpha < 255 && (opaquer(x - 1, y, alpha) || opaquer(x + 1, y, alpha))
                && (opaquer(x, y - 1, alpha) || opaquer(x, y + 1, alpha)))
                soft.append(QPoint(x, y));
        }
    return soft;
}

// Whether the 2 x 2 block of logical pixel `p` in a @2x picture is that
// pixel of the 1x picture doubled: one colour, and the 1x pixel's.
bool doubledPixel(const QImage &one, const QImage &twice, const QPoint &p)
{
    const QRgb pixel = one.pixel(p);
    return twice.pixel(2 * p.x(), 2 * p.y()) == pixel && twice.pixel(2 * p.x() + 1, 2 * p.y()) == pixel
        && twice.pixel(2 * p.x(), 2 * p.y() + 1) == pixel && twice.pixel(2 * p.x() + 1, 2 * p.y() + 1) == pixel;
}

// The soft-edged pixels of `one` that `twice` shows doubled.
QVector<QPoint> doubledSoftPixels(const QImage &oneX, const QImage &twoX)
{
    const QImage one = oneX.convertToFormat(QImage::Format_ARGB32);
    const QImage two = twoX.convertToFormat(QImage::Format_ARGB32);
    QVector<QPoint> doubled;
    for (const QPoint &p : softEdgedPixels(one))
        if (doubledPixel(one, two, p))
            doubled.append(p);
    return doubled;
}

// The steps of a slope in opaque pixel art: opaque pixels with a clear
// pixel beside them across and along, whose diagonal neighbour on the far
// side of both is opaque, so that the edge goes on a pixel further over.
QVector<QPoint> slopeSteps(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    auto alpha = [&image](int x, int y) { return image.rect().contains(x, y) ? qAlpha(image.pixel(x, y)) : 0; };
    QVector<QPoint> steps;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (alpha(x, y) != 255)
                continue;
            for (const int dx : {-1, 1})
                for (const int dy : {-1, 1})
                    if (alpha(x + dx, y) == 0 && alpha(x, y + dy) == 0 && alpha(x + dx, y + dy) == 0
                        && alpha(x - dx, y + dy) == 255 && alpha(x + dx, y - dy) == 255) {
                        steps.append(QPoint(x, y));
                        goto next;
                    }
        next:;
        }
    return steps;
}

int nonUniformBlocks(const QImage &twice)
{
    const QImage image = twice.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int count = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                ++count;
        }
    return count;
}

} // namespace

class HighDensityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!Inventory::highDensityResources().isEmpty());
    }

    // One row per PNG line of the inventory: the PNG and its @2x twin.
    void twins_data()
    {
        QTest::addColumn<QString>("oneX");
        QTest::addColumn<QString>("twoX");
        int rows = 0;
        for (const Inventory::Entry &entry : Inventory::highDensityResources()) {
            const QString twoX = SkinTest::sourceDir() + QLatin1Char('/') + entry.source;
            QTest::newRow(qPrintable(entry.imagePath())) << oneXSource(twoX) << twoX;
            ++rows;
        }
        // Every PNG of the collection, and no GIF.
        QCOMPARE(rows, 236);
    }

    // Exactly twice the width and height, in the same PNG format.
    void twins()
    {
        QFETCH(QString, oneX);
        QFETCH(QString, twoX);
        PngHeader one, two;
        QVERIFY2(readHeader(readAll(oneX), &one), qPrintable(oneX));
        QVERIFY2(readHeader(readAll(twoX), &two), qPrintable(twoX + QStringLiteral(": missing or not a PNG")));
        QVERIFY2(two.width == 2 * one.width && two.height == 2 * one.height,
                 qPrintable(QStringLiteral("%1 is %2 x %3, its 1x picture %4 x %5")
                                .arg(twoX).arg(two.width).arg(two.height).arg(one.width).arg(one.height)));
        QVERIFY2(two.colourType == one.colourType && two.bitDepth == one.bitDepth && two.interlace == one.interlace,
                 qPrintable(QStringLiteral("%1: colour type %2, depth %3, interlace %4; its 1x picture %5, %6, %7")
                                .arg(twoX).arg(two.colourType).arg(two.bitDepth).arg(two.interlace)
                                .arg(one.colourType).arg(one.bitDepth).arg(one.interlace)));
    }

    void reduction_data() { twins_data(); }

    // Averaged back to 1x, block by block, the @2x picture is its 1x picture
    // within the measured tolerance.
    void reduction()
    {
        QFETCH(QString, oneX);
        QFETCH(QString, twoX);
        const QImage one = QImage(oneX).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage two(twoX);
        QVERIFY2(!one.isNull() && !two.isNull() && two.size() == one.size() * 2, qPrintable(twoX));
        const QImage half = reduced(two);
        int largest = 0;
        QPoint where;
        double total = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                const QRgb a = one.pixel(x, y), b = half.pixel(x, y);
                const int d = channelDifference(a, b);
                total += (qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b))
                          + qAbs(qAlpha(a) - qAlpha(b))) / 4.0;
                if (d > largest) {
                    largest = d;
                    where = QPoint(x, y);
                }
            }
        const double mean = total / (one.width() * one.height());
        if (qEnvironmentVariableIsSet("CORVETH_PRINT_REDUCTION"))
            qInfo("%s %d %.3f", qPrintable(twoX.section(QLatin1Char('/'), -2)), largest, mean);
        QVERIFY2(largest <= largestReductionDifference,
                 qPrintable(QStringLiteral("%1 reduced to 1x differs from %2 by %3 at (%4, %5)")
                                .arg(twoX).arg(oneX).arg(largest).arg(where.x()).arg(where.y())));
        const QString name = twoX.mid(SkinTest::sourceDir().size() + 8);
        QVERIFY2(mean <= firmedAtOneX.value(name, smoothedAtTwoX.value(name, meanReductionDifference)),
                 qPrintable(QStringLiteral("%1 reduced to 1x differs from %2 by %3 on average")
                                .arg(twoX).arg(oneX).arg(mean)));
    }

    void notDoubled_data() { twins_data(); }

    // Where the 1x picture has a soft edge or a gradient, the @2x picture is
    // not its 1x picture doubled: some 2 x 2 blocks are not uniform.
    void notDoubled()
    {
        QFETCH(QString, oneX);
        QFETCH(QString, twoX);
        const QString name = twoX.mid(SkinTest::sourceDir().size() + 8);
        const QString feature = softFeature(QImage(oneX));
        if (slopedWholePixels.contains(name)) {
            QVERIFY2(feature.isEmpty(), qPrintable(QStringLiteral("%1: listed as a sloped whole-pixel picture, but %2 has a %3")
                                                       .arg(twoX, oneX, feature)));
            const QImage one = QImage(oneX).convertToFormat(QImage::Format_ARGB32);
            const QImage two = QImage(twoX).convertToFormat(QImage::Format_ARGB32);
            const QVector<QPoint> steps = slopeSteps(one);
            QVERIFY2(!steps.isEmpty(), qPrintable(oneX + QStringLiteral(": no step of a slope")));
            for (const QPoint &p : steps)
                QVERIFY2(!doubledPixel(one, two, p),
                         qPrintable(QStringLiteral("%1 shows the step of %2 (%3) at (%4, %5) (logical) doubled")
                                        .arg(twoX, oneX, slopedWholePixels.value(name)).arg(p.x()).arg(p.y())));
            return;
        }
        if (feature.isEmpty())
            return;  // exact pixels only: doubling is the right picture
        if (wholePixels.contains(name)) {
            QVERIFY2(nonUniformBlocks(QImage(twoX)) == 0,
                     qPrintable(QStringLiteral("%1: listed as whole pixels (%2), but not its 1x picture doubled")
                                    .arg(twoX, wholePixels.value(name))));
            return;
        }
        QVERIFY2(nonUniformBlocks(QImage(twoX)) > 0,
                 qPrintable(QStringLiteral("%1 is %2 doubled, though that has a %3")
                                .arg(twoX, oneX, feature)));
    }

    void softEdgesRedrawn_data() { twins_data(); }

    // Pixel by pixel: every soft-edged pixel of the 1x picture is, in its
    // twin, a 2 x 2 block drawn again on the finer grid: not one colour, or
    // not the 1x pixel's (a square corner the 1x rasteriser could only give
    // in part), unless the picture is whole-pixel art by design.
    void softEdgesRedrawn()
    {
        QFETCH(QString, oneX);
        QFETCH(QString, twoX);
        const QString name = twoX.mid(SkinTest::sourceDir().size() + 8);
        if (wholePixels.contains(name))
            return;  // notDoubled holds them to exactly doubled
        const QImage one = QImage(oneX).convertToFormat(QImage::Format_ARGB32);
        const QImage two = QImage(twoX).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!one.isNull() && two.size() == one.size() * 2, qPrintable(twoX));
        const QVector<QPoint> soft = softEdgedPixels(one);
        const QVector<QPoint> doubled = doubledSoftPixels(one, two);
        if (doubled.isEmpty())
            return;
        QFAIL(qPrintable(QStringLiteral("%1: %2 of the %3 soft-edged pixels of %4 are that pixel doubled, the first at (%5, %6) "
                                        "(logical): that edge is its 1x picture doubled")
                             .arg(twoX).arg(doubled.size()).arg(soft.size()).arg(oneX)
                             .arg(doubled.first().x()).arg(doubled.first().y())));
    }

    // The pixel check has a fixture on each side: the tool button's hover
    // tile passes, and fails with its four rounded corners hardened to the
    // 1x corner pixels doubled, which the block count alone lets through.
    void softEdgeCheckCatchesHardCorners()
    {
        const QString oneX = SkinTest::sourceDir() + QStringLiteral("/Images/Toolbar/ToolBtnHover.png");
        const QImage one = QImage(oneX).convertToFormat(QImage::Format_ARGB32);
        QImage two = QImage(Inventory::highDensityName(oneX)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!one.isNull() && two.size() == one.size() * 2);
        QVERIFY(doubledSoftPixels(one, two).isEmpty());
        for (const QPoint corner : {QPoint(1, 1), QPoint(26, 1), QPoint(1, 24), QPoint(26, 24)})
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    two.setPixel(2 * corner.x() + dx, 2 * corner.y() + dy, one.pixel(corner));
        QVERIFY(nonUniformBlocks(two) > 0);
        const QVector<QPoint> doubled = doubledSoftPixels(one, two);
        QCOMPARE(doubled.size(), 4);
        QCOMPARE(doubled.first(), QPoint(1, 1));
    }

    // The twins the high-density build leaves out are those of the pictures
    // the sheets draw as border images with cuts, as a menu item's image or
    // as an image in a box smaller than the picture, as the sheets say.
    void cutPicturesAreNotServed()
    {
        const QSet<QString> expected = {
            QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/ButtonHover@2x.png"),
            QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/ConfigButton@2x.png"),
            QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/ConfigButtonHover@2x.png"),
            QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/ConfigButtonSelected@2x.png"),
            QStringLiteral(":/QuorGUIToolkit/ProgressBar/Images/ProgressBar/ProgressBar@2x.png"),
            QStringLiteral(":/QuorGUIToolkit/Tree/Images/Tree/TableBg@2x.png"),
            // Menu.qss's check pictures of checkable actions (::item).
            QStringLiteral(":/QuorGUIToolkit/CheckBox/Images/CheckBox/CheckBoxChecked@2x.png"),
            QStringLiteral(":/QuorGUIToolkit/CheckBox/Images/CheckBox/CheckBoxUncheck@2x.png"),
            QStringLiteral(":/QuorGUIToolkit/CheckBox/Images/CheckBox/CheckBoxUncheckHover@2x.png"),
            // ComboBox.qss's schedule pictures, 17 x 20 in an 18 x 18 box.
            QStringLiteral(":/QuorGUIToolkit/ComboBox/Images/ComboBox/ScheduleBox@2x.png"),
            QStringLiteral(":/QuorGUIToolkit/ComboBox/Images/ComboBox/ScheduleBoxDis@2x.png"),
        };
        QSet<QString> unserved;
        for (const Inventory::Entry &twin : Inventory::highDensityResources())
            if (!twin.served)
                unserved.insert(twin.resourcePath);
        QCOMPARE(unserved, expected);
        SkinTest::host();
        for (const QString &path : expected) {
            QVERIFY2(!QFile::exists(path), qPrintable(path + QStringLiteral(" is served")));
            QVERIFY(QFile::exists(path.chopped(7) + QStringLiteral(".png")));
        }
    }

    // Why: Qt 5.15 takes a border image's cuts in the picture's device
    // pixels. A frame drawing the button plate's twin with cuts of 4 shows
    // another picture than the twin (its edges at twice their width); the
    // same twin with cuts of 8 and borders of 4 is drawn exactly. Should a
    // later Qt scale the cuts, the first half fails and the cut pictures'
    // twins can be served.
    void cutsAreDevicePixels()
    {
        if (!CORVETH_HIGH_DENSITY)
            QSKIP("the plugin of this build serves no @2x pictures (configure with -DCORVETH_HIGH_DENSITY=ON)");
        SkinTest::host();
        const QString picture = QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/Button.png");
        const QImage twice(Inventory::highDensityName(picture));
        QVERIFY(!twice.isNull());
        auto drawnWith = [&](const QString &rule) {
            return largestDifference(drawnFrame(twice.size() / 2, rule.arg(picture)), twice);
        };
        QVERIFY(drawnWith(QStringLiteral("border-image: url(%1) 4;")) > 16);
        QVERIFY(drawnWith(QStringLiteral("border-image: url(%1) 8; border-width: 4px;")) <= 2);
    }

    // Why: Qt 5.15 draws an `image` through QIcon::paint into the element's
    // whole box, asking for the box's size in logical pixels, and QIcon then
    // takes the picture of the nearest larger area: in a box larger than the
    // 1x picture, the twin, shrunk to the box but not to its own logical
    // size. A 16 x 16 check picture (12 px of it drawn) shows 24 device
    // pixels wide in a box of its own size and 36 in a 24 x 24 box: menu
    // items' check pictures (their box the item's) would grow, so their
    // twins are not served. Should a later Qt draw the twin at its logical
    // size, this fails and they can be.
    void imageInALargerBoxTakesTheTwinsSize()
    {
        if (!CORVETH_HIGH_DENSITY)
            QSKIP("the plugin of this build serves no @2x pictures (configure with -DCORVETH_HIGH_DENSITY=ON)");
        SkinTest::host();
        const QString picture = QStringLiteral(":/QuorGUIToolkit/CheckBox/Images/CheckBox/CheckBoxCheckedDis.png");
        QVERIFY2(QFile::exists(Inventory::highDensityName(picture)), "the plugin serves no CheckBoxCheckedDis@2x.png");
        auto drawnWidth = [&](const QSize &box) {
            const QImage drawn = drawnFrame(box, QStringLiteral("image: url(%1);").arg(picture));
            int left = drawn.width(), right = -1;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if (qAlpha(drawn.pixel(x, y)) > 0) {
                        left = qMin(left, x);
                        right = qMax(right, x);
                    }
            return right - left + 1;
        };
        // In a box of its own size: its logical size, in device pixels.
        const int own = drawnWidth(QSize(16, 16));
        QVERIFY2(own <= 32, qPrintable(QStringLiteral("drawn %1 device pixels wide in its own box").arg(own)));
        const int larger = drawnWidth(QSize(24, 24));
        QVERIFY2(larger > own, qPrintable(QStringLiteral("drawn %1 device pixels wide in a 24 px box, %2 in a 16 px one: "
                                                         "Qt now draws the twin at its size")
                                              .arg(larger)
                                              .arg(own)));
    }

    // A picture the host draws by path, with no twin, at ratio 2: Qt 5
    // repeats each pixel, Qt 6 (measured on 6.4) smooth-scales it; the
    // toolkit's pictureIcon() holds it with its pixels repeated, so that
    // both Qts draw it pixel for pixel. (The custom-layout plate's twin is
    // never served.)
    void picturesByPathKeepWholePixels()
    {
        SkinTest::host();
        const QString path = QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/ConfigButtonSelected.png");
        QVERIFY(!QFile::exists(Inventory::highDensityName(path)));
        const QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage doubled = picture.scaled(picture.size() * 2);
        auto drawn = [&](const QIcon &icon) {
            QToolButton button;
            button.setAttribute(Qt::WA_DontShowOnScreen);
            button.setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; }"));
            button.setIcon(icon);
            button.setIconSize(picture.size());
            button.setFixedSize(picture.size());
            button.show();
            QCoreApplication::processEvents();
            QImage image = button.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(1);
            return image;
        };
        const QImage byToolkit = drawn(QuorGUIToolkit::pictureIcon(path));
        QCOMPARE(byToolkit.size(), doubled.size());
        QCOMPARE(largestDifference(byToolkit, doubled), 0);
        const int plain = largestDifference(drawn(QIcon(path)), doubled);
        if (QT_VERSION_MAJOR >= 6)
            QVERIFY2(plain > 16, qPrintable(QStringLiteral("Qt 6 now draws a 1x icon pixel for pixel (off by %1)").arg(plain)));
        else
            QCOMPARE(plain, 0);
    }

    void engineDrawsTwins_data()
    {
        QTest::addColumn<QString>("property");
        QTest::newRow("border-image") << QStringLiteral("border-image: url(%1) 0 0 0 0 stretch stretch;");
        QTest::newRow("background-image") << QStringLiteral("background-image: url(%1); background-repeat: no-repeat;");
        QTest::newRow("image") << QStringLiteral("image: url(%1);");
    }

    // At device pixel ratio 2 a frame styled with the button plate shows its
    // @2x picture pixel for pixel, through each of the three properties.
    void engineDrawsTwins()
    {
        if (!CORVETH_HIGH_DENSITY)
            QSKIP("the plugin of this build serves no @2x pictures (configure with -DCORVETH_HIGH_DENSITY=ON)");
        QFETCH(QString, property);
        SkinTest::host();
        const QString picture = QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/Button.png");
        const QImage twice(Inventory::highDensityName(picture));
        QVERIFY2(!twice.isNull(), "the plugin serves no Button@2x.png");
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        qreal ratio = 0;
        const QImage drawn = drawnFrame(twice.size() / 2, property.arg(picture), &ratio);
        QCOMPARE(ratio, 2.0);
        QCOMPARE(drawn.size(), twice.size());
        const int largest = largestDifference(drawn, twice);
        QVERIFY2(largest <= 2, qPrintable(QStringLiteral("drawn at ratio 2 from another picture than Button@2x.png (off by %1)").arg(largest)));
        // The rounded corner: its 2 x 2 block is not uniform, which the 1x
        // picture stretched cannot show.
        const QRgb corner = drawn.pixel(0, 0);
        QVERIFY2(drawn.pixel(1, 0) != corner || drawn.pixel(0, 1) != corner || drawn.pixel(1, 1) != corner,
                 "the plate's corner is one uniform block: drawn from the 1x picture");
        // And the comparison can tell: the 1x picture doubled is not within it.
        QVERIFY(largestDifference(QImage(picture).scaled(twice.size()), twice) > 2);
    }

    // An SVG the sheets draw with `image:` is rasterised at device
    // resolution: the frame shows the drawing rendered at twice its size,
    // not its 1x rendering stretched.
    void svgImagesAtDeviceResolution()
    {
        SkinTest::host();
        const QString svg = QStringLiteral(":/QuorGUIToolkit/CheckBox/Images/CheckBox/select_nor.svg");
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        const QSize size = renderer.defaultSize();
        auto rendered = [&renderer](const QSize &at) {
            QImage image(at, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            return image;
        };
        const QImage fine = rendered(size * 2);
        const QImage stretched = rendered(size).scaled(size * 2);
        // As the check-box sheet draws it: the indicator's image.
        QCheckBox box;
        box.setAttribute(Qt::WA_DontShowOnScreen);
        box.setFixedSize(size);
        box.setStyleSheet(QStringLiteral("QCheckBox { spacing: 0; background: transparent; }"
                                         "QCheckBox::indicator { width: %1px; height: %2px; image: url(%3); }")
                              .arg(size.width()).arg(size.height()).arg(svg));
        box.show();
        QCoreApplication::processEvents();
        QImage drawn = box.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(1);
        QCOMPARE(drawn.size(), size * 2);
        const int fromFine = largestDifference(drawn, fine);
        const int fromStretched = largestDifference(drawn, stretched);
        QVERIFY2(fromFine <= 4 && fromStretched > 16,
                 qPrintable(QStringLiteral("%1 at ratio 2: %2 off its 2x rendering, %3 off its 1x rendering stretched")
                                .arg(svg).arg(fromFine).arg(fromStretched)));
    }

    // The host guide's list of the pictures that reach a host as `qproperty-`
    // pixmaps (and so stay 1x) is what the sheets set on the toolkit's
    // QPixmap properties.
    void onePixmapList()
    {
        QSet<QString> pixmapProperties;
        static const QRegularExpression declared(QStringLiteral("Q_PROPERTY\\(QPixmap\\s+(\\w+)"));
        const QDir toolkit(SkinTest::sourceDir() + QStringLiteral("/toolkit"));
        for (const QString &header : toolkit.entryList({QStringLiteral("*.h")}, QDir::Files)) {
            const QString text = QString::fromUtf8(readAll(toolkit.filePath(header)));
            for (auto it = declared.globalMatch(text); it.hasNext();)
                pixmapProperties.insert(it.next().captured(1));
        }
        QVERIFY(!pixmapProperties.isEmpty());
        QSet<QString> fromSheets;
        static const QRegularExpression set(QStringLiteral("qproperty-(\\w+)\\s*:\\s*url\\(([^)]*)\\)"));
        const QDir sheets(SkinTest::sourceDir() + QStringLiteral("/Qss/QuorGUIToolkit"));
        for (const QString &sheet : sheets.entryList({QStringLiteral("*.qss")}, QDir::Files)) {
            const QString text = QString::fromUtf8(readAll(sheets.filePath(sheet)));
            for (auto it = set.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                if (pixmapProperties.contains(m.captured(1)) && m.captured(2).endsWith(QLatin1String(".png")))
                    fromSheets.insert(QStringLiteral("%1: %2 (%3)").arg(m.captured(1), m.captured(2).section(QLatin1Char('/'), -1), sheet));
            }
        }
        QSet<QString> fromReadme;
        static const QRegularExpression listed(QStringLiteral("^- `(m_\\w+)`: `([^`]+)` \\(`([^`]+)`"));
        const QString readme = QString::fromUtf8(readAll(SkinTest::sourceDir() + QStringLiteral("/docs/host-guide.md")));
        const QString section = readme.section(QStringLiteral("\n## High-density screens\n"), 1).section(QStringLiteral("\n## "), 0, 0);
        int count = 0;
        for (const QString &line : section.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = listed.match(line);
            if (m.hasMatch())
                fromReadme.insert(QStringLiteral("%1: %2 (%3)").arg(m.captured(1), m.captured(2), m.captured(3)));
        }
        static const QRegularExpression counted(QStringLiteral("These (\\d+) properties"));
        const QRegularExpressionMatch countMatch = counted.match(section);
        QVERIFY2(countMatch.hasMatch(), "the host guide's high-density section gives no count");
        count = countMatch.captured(1).toInt();
        QStringList missing = (fromSheets - fromReadme).values(), extra = (fromReadme - fromSheets).values();
        missing.sort();
        extra.sort();
        QVERIFY2(missing.isEmpty() && extra.isEmpty(),
                 qPrintable(QStringLiteral("docs/host-guide.md lacks: %1; lists beyond the sheets: %2")
                                .arg(missing.join(QStringLiteral("; ")), extra.join(QStringLiteral("; ")))));
        QCOMPARE(count, fromSheets.size());
    }
};

int main(int argc, char *argv[])
{
    // A high-density host's settings, with the screen at 200 %.
    SkinHost::prepareHighDensity("2");
    QApplication app(argc, argv);
    HighDensityTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdensity.moc"
