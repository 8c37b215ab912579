// The artwork the host loads by path, read as the host reads it through Qt's
// image readers: the window-division icons (their panes counted and placed on
// the grid their names give), the application frame's pictures at their
// deviating paths, the busy animation's frame order, the file-type template,
// the placeholders and the byte-identical picture icon.

#include "QuorGUIToolkit.h"
#include "SkinTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

const QString divisionDir = QStringLiteral(":/QuorGUIToolkit/CutWnd/Images/CutWnd/");
const QString frameDir = QStringLiteral(":/QuorGUIToolkit/V3.0Frame/APPFrame/Images/V3.0Frame/");
const QString pictureDir = QStringLiteral(":/QuorGUIToolkit/Picture/Images/Picture/");

QVector<SkinTest::ResourceEntry> familyEntries(const QString &family)
{
    QVector<SkinTest::ResourceEntry> entries;
    // The @2x twins a high-density build serves are measured by tst_highdensity.
    for (const SkinTest::ResourceEntry &entry : SkinTest::imageInventory())
        if (entry.line.imagePath().startsWith(family + QLatin1Char('/')) && !entry.line.isHighDensity())
            entries.append(entry);
    return entries;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PNG as Qt's PNG reader gives it to the host.
QImage readPng(const QString &path)
{
    QImageReader reader(path, "png");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// An SVG drawn at its own size by Qt's SVG renderer, on a clear canvas.
QImage renderSvg(const QString &path)
{
    QSvgRenderer renderer(path);
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The 4-connected groups of pixels inside `area` for which `member` holds,
// each as its bounding box and its number of pixels.
struct Region
{
    QRect bounds;
    int pixels = 0;
    QPointF centre;
};

QVector<Region> regions(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &member)
{
    QVector<Region> found;
    QVector<bool> seen(image.width() * image.height(), false);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[y * image.width() + x] || !member(image.pixel(x, y)))
                continue;
            Region region;
            QPointF sum;
            QVector<QPoint> stack{QPoint(x, y)};
            seen[y * image.width() + x] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                region.bounds = region.bounds.isNull() ? QRect(p, QSize(1, 1)) : region.bounds.united(QRect(p, QSize(1, 1)));
                ++region.pixels;
                sum += QPointF(p) + QPointF(0.5, 0.5);
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (area.contains(q) && !seen[q.y() * image.width() + q.x()] && member(image.pixel(q))) {
                        seen[q.y() * image.width() + q.x()] = true;
                        stack.append(q);
                    }
                }
            }
            region.centre = sum / region.pixels;
            found.append(region);
        }
    return found;
}

// The numbers in a division icon's name: "Cut_3_4_9.png" -> {3, 4, 9}.
QVector<int> nameNumbers(const QString &file)
{
    QVector<int> numbers;
    static const QRegularExpression number(QStringLiteral("_(\\d+)"));
    for (auto it = number.globalMatch(file); it.hasNext();)
        numbers.append(it.next().captured(1).toInt());
    return numbers;
}

// Largest difference of two pictures' premultiplied channels: faint edge
// pixels count by what they show, not by their unpremultiplied colour.
int premultipliedDifference(const QImage &a, const QImage &b)
{
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < pa.height(); ++y)
        for (int x = 0; x < pa.width(); ++x) {
            const QRgb p = pa.pixel(x, y), q = pb.pixel(x, y);
            largest = qMax(largest, qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))),
                                         qMax(qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q)))));
        }
    return largest;
}

bool isWhite(QRgb p)
{
    return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255;
}

// The division icons and their tiles: 21 x 19 px for square grids, 25 x 20 px
// for wide grids and the user-defined icons on the square tile.
const QStringList tiledIcons = {
    QStringLiteral("Cut_1_1.png"), QStringLiteral("Cut_2_4.png"), QStringLiteral("Cut_3_4_12.png"),
    QStringLiteral("Cut_3_4_4.png"), QStringLiteral("Cut_3_4_6.png"), QStringLiteral("Cut_3_4_9.png"),
    QStringLiteral("Cut_3_6.png"), QStringLiteral("Cut_3_9.png"), QStringLiteral("Cut_4_13.png"),
    QStringLiteral("Cut_4_16.png"), QStringLiteral("Cut_4_8.png"), QStringLiteral("Cut_5_25.png"),
    QStringLiteral("Cut_6_36.png"), QStringLiteral("Cut_6_8_16.png"), QStringLiteral("Cut_6_8_24.png"),
    QStringLiteral("Cut_6_8_36.png"), QStringLiteral("Cut_6_8_48.png"), QStringLiteral("Cut_6_8_7.png"),
    QStringLiteral("Cut_7_32.png"), QStringLiteral("Cut_8_64.png"), QStringLiteral("UserDefined.png"),
    QStringLiteral("UserEdit.png"),
};

// Where the busy animation's yellow dot stands in frames 1 to 8: upper left,
// then anticlockwise round the ring.
const QPointF ringCentre(21.5, 21.2);
const QPointF activeDotPlaces[8] = {{9.7, 9.5}, {4.9, 21.2}, {9.8, 33.0}, {21.5, 37.9},
                                    {33.2, 33.0}, {38.2, 21.2}, {33.3, 9.4}, {21.5, 4.5}};

bool isYellow(QRgb p)
{
    return qAlpha(p) > 160 && qRed(p) > 200 && qGreen(p) > 170 && qBlue(p) < 90;
}

// Angle about the ring's centre as the eye sees it: anticlockwise is positive.
double screenAngle(const QPointF &p)
{
    return std::atan2(-(p.y() - ringCentre.y()), p.x() - ringCentre.x()) * 180.0 / M_PI;
}

// The yellow dot of a frame: the centre of its yellow pixels.
QPointF activeDot(const QImage &frame)
{
    const QVector<Region> yellow = regions(frame, frame.rect(), isYellow);
    return yellow.size() == 1 ? yellow.first().centre : QPointF(-100, -100);
}

// File-type icons on the shared template and the colours of their bands.
struct FileType
{
    const char *file;
    QRgb band;
};
const FileType fileTypes[] = {
    {"Audio_64.svg", 0xEAB33C}, {"CSV_64.svg", 0x86AB5D}, {"Doc_64.svg", 0x3984D1}, {"Excel_64.svg", 0x539F60},
    {"Html_64.svg", 0x239AA2}, {"Pdf_64.svg", 0xCF5D43}, {"Ppt_64.svg", 0xE88C00}, {"Video_64.svg", 0x8F679B},
};

int textElements(const QByteArray &svg)
{
    int count = 0;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            ++count;
    return count;
}

} // namespace

class HostArtwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SkinTest::host();
    }

    void familySizes_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pngs");
        QTest::addColumn<int>("svgs");
        QTest::newRow("CutWnd") << "CutWnd" << 25 << 1;
        QTest::newRow("V3.0Frame") << "V3.0Frame" << 2 << 6;
        QTest::newRow("Picture") << "Picture" << 9 << 11;
    }

    void familySizes()
    {
        QFETCH(QString, family);
        QFETCH(int, pngs);
        QFETCH(int, svgs);
        int png = 0, svg = 0;
        for (const SkinTest::ResourceEntry &entry : familyEntries(family)) {
            png += entry.line.isPng();
            svg += entry.line.isSvg();
            QCOMPARE(entry.line.usedBy, QStringLiteral("host"));
        }
        QCOMPARE(png, pngs);
        QCOMPARE(svg, svgs);
    }

    void everyFileLoadsAtItsSize_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &family : {QStringLiteral("CutWnd"), QStringLiteral("V3.0Frame"), QStringLiteral("Picture")})
            for (const SkinTest::ResourceEntry &entry : familyEntries(family))
                QTest::newRow(qPrintable(entry.line.imagePath())) << entry.resourcePath;
    }

    // PNGs through QImageReader, SVGs through QSvgRenderer, each at the size
    // (and view box) of its line.
    void everyFileLoadsAtItsSize()
    {
        QFETCH(QString, path);
        const Inventory::Entry *line = nullptr;
        for (const Inventory::Entry &entry : Inventory::resources())
            if (entry.resourcePath == path)
                line = &entry;
        QVERIFY(line);
        if (line->isPng()) {
            QImageReader reader(path);
            QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
            QCOMPARE(reader.format(), QByteArray("png"));
            QCOMPARE(reader.size(), line->size);
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.size(), line->size);
            QCOMPARE(image.hasAlphaChannel(), line->format == QLatin1String("png-rgba8"));
        } else {
            QVERIFY(line->isSvg());
            QSvgRenderer renderer(path);
            QVERIFY(renderer.isValid());
            QCOMPARE(renderer.defaultSize(), line->size);
            const QStringList box = line->viewBox.split(QLatin1Char(' '));
            QCOMPARE(renderer.viewBoxF(), QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble()));
        }
    }

    void divisionIconsShowTheirWindows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QVector<QRect>>("joinedCells");  // windows of several cells; every other cell is its own
        using Cells = QVector<QRect>;
        QTest::newRow("1 window") << "Cut_1_1.png" << Cells{};
        QTest::newRow("2 x 2") << "Cut_2_4.png" << Cells{};
        QTest::newRow("3 x 3") << "Cut_3_9.png" << Cells{};
        QTest::newRow("4 x 4") << "Cut_4_16.png" << Cells{};
        QTest::newRow("5 x 5") << "Cut_5_25.png" << Cells{};
        QTest::newRow("3 x 4") << "Cut_3_4_12.png" << Cells{};
        // QRect(column, row, columns, rows) in cells of the base grid.
        QTest::newRow("3 x 3, one of 2 x 2 at the top left") << "Cut_3_6.png" << Cells{QRect(0, 0, 2, 2)};
        QTest::newRow("4 x 4, one of 2 x 2 in the centre") << "Cut_4_13.png" << Cells{QRect(1, 1, 2, 2)};
        QTest::newRow("4 x 4, one of 3 x 3 at the top left") << "Cut_4_8.png" << Cells{QRect(0, 0, 3, 3)};
        QTest::newRow("3 x 4, one of 3 x 3 on the left") << "Cut_3_4_4.png" << Cells{QRect(0, 0, 3, 3)};
        QTest::newRow("3 x 4, two of 2 x 2 on top") << "Cut_3_4_6.png" << Cells{QRect(0, 0, 2, 2), QRect(2, 0, 2, 2)};
        QTest::newRow("3 x 4, one of 2 x 2 at the top left") << "Cut_3_4_9.png" << Cells{QRect(0, 0, 2, 2)};
        const Cells leftBlock{QRect(0, 0, 3, 3), QRect(3, 0, 3, 3), QRect(0, 3, 3, 3), QRect(3, 3, 3, 3)};
        QTest::newRow("6 x 8, four of 3 x 3 and twelve singles") << "Cut_6_8_16.png" << leftBlock;
        QTest::newRow("6 x 8, four of 3 x 3 and three of 2 x 2")
            << "Cut_6_8_7.png" << leftBlock + Cells{QRect(6, 0, 2, 2), QRect(6, 2, 2, 2), QRect(6, 4, 2, 2)};
    }

    // The panes a grid icon really shows, counted and placed on the grid its
    // name gives: Cut_n_count is n x n cells, Cut_rows_columns_count is
    // rows x columns, holding count windows.
    void divisionIconsShowTheirWindows()
    {
        QFETCH(QString, file);
        QFETCH(QVector<QRect>, joinedCells);
        const QVector<int> numbers = nameNumbers(file);
        const int rows = numbers[0];
        const int columns = numbers.size() == 3 ? numbers[1] : numbers[0];
        const int count = numbers.last();
        const QImage icon = readPng(divisionDir + file);
        QCOMPARE(icon.size(), numbers.size() == 3 ? QSize(25, 20) : QSize(21, 19));

        // The outer slits: 2 px in from the left, right and top edges, above
        // two rows of tile and the bottom line.
        QRect slits;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) == 0)
                    slits = slits.isNull() ? QRect(x, y, 1, 1) : slits.united(QRect(x, y, 1, 1));
        QCOMPARE(slits, QRect(QPoint(2, 2), QPoint(icon.width() - 3, icon.height() - 4)));

        // Panes: opaque face between the slits; each a full rectangle.
        const QVector<Region> panes = regions(icon, slits.adjusted(1, 1, -1, -1), [](QRgb p) { return qAlpha(p) == 255; });
        QCOMPARE(panes.size(), count);
        // A pane's slits, as cell boundaries of the evenly divided frame.
        auto boundary = [](int slit, int first, int last, int cells) {
            return int(std::lround(double(slit - first) * cells / (last - first)));
        };
        QVector<QRect> measured;
        for (const Region &pane : panes) {
            QCOMPARE(pane.pixels, pane.bounds.width() * pane.bounds.height());
            const int left = boundary(pane.bounds.left() - 1, slits.left(), slits.right(), columns);
            const int right = boundary(pane.bounds.right() + 1, slits.left(), slits.right(), columns);
            const int top = boundary(pane.bounds.top() - 1, slits.top(), slits.bottom(), rows);
            const int bottom = boundary(pane.bounds.bottom() + 1, slits.top(), slits.bottom(), rows);
            measured.append(QRect(left, top, right - left, bottom - top));
        }
        QVector<QRect> expected = joinedCells;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (std::none_of(joinedCells.cbegin(), joinedCells.cend(), [&](const QRect &w) { return w.contains(c, r); }))
                    expected.append(QRect(c, r, 1, 1));
        QCOMPARE(expected.size(), count);
        auto order = [](const QRect &a, const QRect &b) { return qMakePair(a.y(), a.x()) < qMakePair(b.y(), b.x()); };
        std::sort(measured.begin(), measured.end(), order);
        std::sort(expected.begin(), expected.end(), order);
        QCOMPARE(measured, expected);

        // Between the panes only clear slits and faint white dots.
        for (int y = slits.top(); y <= slits.bottom(); ++y)
            for (int x = slits.left(); x <= slits.right(); ++x) {
                const QRgb p = icon.pixel(x, y);
                if (std::any_of(panes.cbegin(), panes.cend(), [&](const Region &r) { return r.bounds.contains(x, y); }))
                    continue;
                QVERIFY2(qAlpha(p) == 0 || (isWhite(p) && qAlpha(p) >= 35 && qAlpha(p) <= 100),
                         qPrintable(QStringLiteral("(%1, %2): %3 at %4").arg(x).arg(y).arg(SkinTest::describe(QColor(p))).arg(qAlpha(p))));
            }
        // Each pane is sunken: its top row darker than the face below it.
        for (const Region &pane : panes)
            if (pane.bounds.height() > 2)
                QVERIFY(qGray(icon.pixel(pane.bounds.center().x(), pane.bounds.top()))
                        < qGray(icon.pixel(pane.bounds.center().x(), pane.bounds.top() + 1)));
    }

    void countIconsShowTwoDigits_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *file : {"Cut_6_36.png", "Cut_6_8_24.png", "Cut_6_8_36.png", "Cut_6_8_48.png", "Cut_7_32.png", "Cut_8_64.png"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }

    // No slits: opaque but for the softened corners and the translucent
    // bottom line; two light-grey digits 8 to 9 px tall, centred.
    void countIconsShowTwoDigits()
    {
        QFETCH(QString, file);
        const QImage icon = readPng(divisionDir + file);
        const int right = icon.width() - 1;
        const int bottom = icon.height() - 1;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const bool corner = (x == 0 || x == right) && (y == 0 || y == bottom);
                if (!corner && y != bottom)
                    QCOMPARE(qAlpha(icon.pixel(x, y)), 255);
            }
        // The digits: runs of columns holding light pixels, one run per digit.
        QVector<QRect> digits;
        for (int x = 1; x < right; ++x) {
            QRect column;
            for (int y = 2; y < bottom; ++y)
                if (qGray(icon.pixel(x, y)) > 140)
                    column = column.isNull() ? QRect(x, y, 1, 1) : column.united(QRect(x, y, 1, 1));
            if (column.isNull())
                continue;
            if (!digits.isEmpty() && digits.last().right() == x - 1)
                digits.last() = digits.last().united(column);
            else
                digits.append(column);
        }
        QCOMPARE(digits.size(), 2);
        for (const QRect &digit : digits)
            QVERIFY2(digit.height() >= 8 && digit.height() <= 10, qPrintable(QString::number(digit.height())));
        const QRect both = digits[0].united(digits[1]);
        QVERIFY(qAbs((both.left() + both.right() + 1) / 2.0 - icon.width() / 2.0) <= 1.0);
        QVERIFY(qAbs((both.top() + both.bottom() + 1) / 2.0 - icon.height() / 2.0) <= 1.5);
        QVERIFY(SkinTest::countNear(icon, QColor(0xD0, 0xD0, 0xD0), 3) > 0);
    }

    void tiles_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &file : tiledIcons)
            QTest::newRow(qPrintable(file)) << file;
    }

    // The dark tile: a #414141 outer line over a #5B5B5B edge on top, a
    // darker left edge, a face from #666666 down to #464646, softened
    // corners, and a white bottom line at half strength (not on UserEdit).
    void tiles()
    {
        QFETCH(QString, file);
        const QImage icon = readPng(divisionDir + file);
        const int right = icon.width() - 1;
        const int bottom = icon.height() - 1;
        const bool bottomLine = file != QLatin1String("UserEdit.png");
        SKIN_COMPARE_COLOUR(QColor::fromRgba(icon.pixel(1, 0)), QColor(0x41, 0x41, 0x41));
        SKIN_COMPARE_COLOUR(QColor::fromRgba(icon.pixel(right - 1, 1)), QColor(0x5B, 0x5B, 0x5B));
        SKIN_COMPARE_COLOUR(QColor::fromRgba(icon.pixel(0, 1)), QColor(0x36, 0x36, 0x36));
        SKIN_COMPARE_COLOUR(QColor::fromRgba(icon.pixel(1, 2)), QColor(0x66, 0x66, 0x66));
        const int lastFace = bottomLine ? bottom - 1 : bottom;
        SKIN_COMPARE_COLOUR(QColor(icon.pixel(0, lastFace)), QColor(0x2B, 0x2B, 0x2B));  // colour only: may be a corner
        SKIN_COMPARE_COLOUR(QColor::fromRgba(icon.pixel(1, lastFace)), QColor(0x46, 0x46, 0x46));
        for (int x = 1; x < right; ++x) {
            const QRgb p = icon.pixel(x, bottom);
            if (bottomLine) {
                QVERIFY(isWhite(p));
                QCOMPARE(qAlpha(p), 128);
            } else {
                QCOMPARE(qAlpha(p), 255);
                QVERIFY(qGray(p) < 0x80);
            }
        }
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            const int alpha = qAlpha(icon.pixel(corner));
            QVERIFY2(alpha > 0 && alpha < (bottomLine && corner.y() == bottom ? 128 : 255), qPrintable(QString::number(alpha)));
        }
    }

    // Five windows cut out as holes inside the slit frame: a large one at the
    // left, a narrower one beside it, three small ones in a row below.
    void userDefinedLayoutHasFiveHoles()
    {
        const QImage icon = readPng(divisionDir + QStringLiteral("UserDefined.png"));
        const QRect inside = QRect(QPoint(2, 2), QPoint(icon.width() - 3, icon.height() - 4)).adjusted(1, 1, -1, -1);
        QVector<Region> holes = regions(icon, inside, [](QRgb p) { return qAlpha(p) == 0; });
        QCOMPARE(holes.size(), 5);
        std::sort(holes.begin(), holes.end(), [](const Region &a, const Region &b) { return a.pixels > b.pixels; });
        const Region &large = holes[0];
        const Region &narrow = holes[1];
        QVERIFY(large.bounds.width() > narrow.bounds.width());
        QVERIFY(large.bounds.right() < narrow.bounds.left());
        QCOMPARE(large.bounds.top(), narrow.bounds.top());
        for (int i = 2; i < 5; ++i) {
            QCOMPARE(holes[i].bounds.top(), holes[2].bounds.top());
            QCOMPARE(holes[i].bounds.size(), holes[2].bounds.size());
            QVERIFY(holes[i].bounds.top() > large.bounds.bottom());
        }
    }

    // The slits are clear: on the division-count selector's light-grey
    // buttons they show the button's grey between the dark panes.
    void slitsShowTheSelectorsGrey()
    {
        SkinTest::applySkin();
        QuorGUIToolkit::CSelectCutNum selector;
        QToolButton *button = selector.divisionButton(1);
        const QImage icon = readPng(divisionDir + QStringLiteral("Cut_2_4.png"));
        button->setIcon(QIcon(divisionDir + QStringLiteral("Cut_2_4.png")));
        button->setIconSize(icon.size());
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        const QImage shown = SkinTest::render(button);
        SkinTest::applyStyleSheet(QString());
        // Find the icon by its opaque pixels.
        QPoint at(-1, -1);
        for (int oy = 0; oy + icon.height() <= shown.height() && at.x() < 0; ++oy)
            for (int ox = 0; ox + icon.width() <= shown.width() && at.x() < 0; ++ox) {
                bool match = true;
                for (int y = 0; y < icon.height() && match; ++y)
                    for (int x = 0; x < icon.width() && match; ++x)
                        if (qAlpha(icon.pixel(x, y)) == 255)
                            match = (shown.pixel(ox + x, oy + y) & 0xFFFFFF) == (icon.pixel(x, y) & 0xFFFFFF);
                if (match)
                    at = QPoint(ox, oy);
            }
        QVERIFY2(at.x() >= 0, "the icon is not shown at 1x");
        int greySlitPixels = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) == 0) {
                    SKIN_COMPARE_COLOUR(SkinTest::pixel(shown, at.x() + x, at.y() + y), QColor(208, 208, 208));
                    ++greySlitPixels;
                }
        QVERIFY(greySlitPixels > 40);
    }

    void animationFrameOrder()
    {
        QVector<QImage> frames;
        for (int n = 1; n <= 8; ++n)
            frames.append(readPng(pictureDir + QStringLiteral("Animation%1.png").arg(n)));
        for (int n = 1; n <= 8; ++n) {
            const QImage &frame = frames[n - 1];
            // The ring of eight dots, never fully opaque.
            const QVector<Region> dots = regions(frame, frame.rect(), [](QRgb p) { return qAlpha(p) > 0; });
            QCOMPARE(dots.size(), 8);
            for (const Region &dot : dots) {
                QVERIFY(dot.bounds.width() >= 8 && dot.bounds.width() <= 10);
                QVERIFY(qAbs(QLineF(dot.centre, ringCentre).length() - 17.0) < 1.0);
            }
            int strongest = 0;
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x)
                    strongest = qMax(strongest, qAlpha(frame.pixel(x, y)));
            QVERIFY2(strongest <= 250, qPrintable(QString::number(strongest)));
            // One yellow dot, at its place for this frame.
            const QPointF active = activeDot(frame);
            QVERIFY2(QLineF(active, activeDotPlaces[n - 1]).length() < 0.6,
                     qPrintable(QStringLiteral("frame %1: yellow dot at (%2, %3)").arg(n).arg(active.x()).arg(active.y())));
        }
        // From each frame to the next, 8 to 1 included, the yellow dot turns
        // 45 degrees anticlockwise, and only the two dots it leaves and
        // reaches change.
        for (int n = 1; n <= 8; ++n) {
            const QImage &from = frames[n - 1];
            const QImage &to = frames[n % 8];
            double turn = screenAngle(activeDot(to)) - screenAngle(activeDot(from));
            turn = std::fmod(turn + 540.0, 360.0) - 180.0;
            QVERIFY2(qAbs(turn - 45.0) < 3.0, qPrintable(QStringLiteral("frame %1 to %2 turns %3").arg(n).arg(n % 8 + 1).arg(turn)));
            QImage changed(from.size(), QImage::Format_ARGB32);
            changed.fill(Qt::transparent);
            for (int y = 0; y < from.height(); ++y)
                for (int x = 0; x < from.width(); ++x)
                    if (from.pixel(x, y) != to.pixel(x, y))
                        changed.setPixel(x, y, qRgba(255, 255, 255, 255));
            const QVector<Region> changes = regions(changed, changed.rect(), [](QRgb p) { return qAlpha(p) > 0; });
            QCOMPARE(changes.size(), 2);
            for (const Region &change : changes)
                QVERIFY(QLineF(change.centre, activeDot(from)).length() < 1.5 || QLineF(change.centre, activeDot(to)).length() < 1.5);
        }
    }

    void menuGlyph_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("endAlpha");
        QTest::newRow("hover") << "Title_hov.png" << 255 << 218;
        QTest::newRow("normal") << "Title_nor.png" << 153 << 131;
    }

    // Two 14-px lines on rows 9 and 14, a 9-px line on row 19, from column 7;
    // white, their ends a little weaker; nothing else.
    void menuGlyph()
    {
        QFETCH(QString, file);
        QFETCH(int, alpha);
        QFETCH(int, endAlpha);
        const QImage glyph = readPng(frameDir + file);
        const QMap<int, int> lastColumn = {{9, 20}, {14, 20}, {19, 15}};
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x) {
                const QRgb p = glyph.pixel(x, y);
                const bool onLine = lastColumn.contains(y) && x >= 7 && x <= lastColumn.value(y);
                if (!onLine) {
                    QCOMPARE(qAlpha(p), 0);
                    continue;
                }
                QVERIFY(isWhite(p));
                QCOMPARE(qAlpha(p), x == 7 || x == lastColumn.value(y) ? endAlpha : alpha);
            }
    }

    void handleTabs_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<int>("tabAlpha");
        QTest::addColumn<QColor>("triangle");
        QTest::newRow("normal") << "_nor" << 51 << QColor(0, 0, 0, 128);
        QTest::newRow("hover") << "_hov" << 128 << SkinColour::accent;
    }

    // The expand tab is straight on the left and rounded on the right with a
    // triangle pointing right at rows 26 to 33; the shrink tab is its mirror.
    void handleTabs()
    {
        QFETCH(QString, look);
        QFETCH(int, tabAlpha);
        QFETCH(QColor, triangle);
        const QImage expand = renderSvg(frameDir + QStringLiteral("expand") + look + QStringLiteral(".svg"));
        const QImage shrink = renderSvg(frameDir + QStringLiteral("shrink") + look + QStringLiteral(".svg"));
        QCOMPARE(expand.size(), QSize(9, 60));
        QVERIFY(premultipliedDifference(shrink, expand.mirrored(true, false)) <= 3);

        // Straight left edge from top to bottom, rounded right corners.
        for (int y = 0; y < 60; ++y)
            QVERIFY(qAlpha(expand.pixel(0, y)) > 0);
        QCOMPARE(qAlpha(expand.pixel(8, 0)), 0);
        QCOMPARE(qAlpha(expand.pixel(8, 59)), 0);
        QVERIFY(qAbs(qAlpha(expand.pixel(3, 15)) - tabAlpha) <= 2);
        // A 1-px rim on the rounded side, stronger than the tab.
        QVERIFY(qAlpha(expand.pixel(8, 15)) > qAlpha(expand.pixel(7, 15)));

        // The triangle: its pixels in rows 26 to 32, fewer column by column
        // towards its tip on the right.
        auto isTriangle = [&](QRgb p) { return SkinTest::near(QColor::fromRgba(p), triangle, 8) && qAbs(qAlpha(p) - triangle.alpha()) <= 3; };
        QVector<int> perColumn(9, 0);
        QRect rows;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 9; ++x)
                if (isTriangle(expand.pixel(x, y))) {
                    ++perColumn[x];
                    rows = rows.isNull() ? QRect(x, y, 1, 1) : rows.united(QRect(x, y, 1, 1));
                }
        QVERIFY2(rows.top() >= 26 && rows.bottom() <= 32, qPrintable(QStringLiteral("rows %1 to %2").arg(rows.top()).arg(rows.bottom())));
        QVERIFY(perColumn[2] > perColumn[4] && perColumn[4] > perColumn[5]);
        QCOMPARE(perColumn[7] + perColumn[8] + perColumn[0] + perColumn[1], 0);
    }

    // The hover tab is brighter and its triangle turns from half-clear black
    // to the theme's red.
    void hoverTabIsBrighter()
    {
        const QImage normal = renderSvg(frameDir + QStringLiteral("expand_nor.svg"));
        const QImage hovered = renderSvg(frameDir + QStringLiteral("expand_hov.svg"));
        QVERIFY(qAlpha(hovered.pixel(3, 15)) > 2 * qAlpha(normal.pixel(3, 15)));
        SKIN_COMPARE_COLOUR(SkinTest::pixel(hovered, 3, 29), SkinColour::accent);
        QVERIFY(qAbs(qAlpha(normal.pixel(3, 29)) - 128) <= 1);
        QCOMPARE(qGray(normal.pixel(3, 29)), 0);
    }

    void upAndDownTriangles()
    {
        const QImage down = renderSvg(frameDir + QStringLiteral("APPFrame/ic_down.svg"));
        const QImage up = renderSvg(frameDir + QStringLiteral("APPFrame/ic_up.svg"));
        QCOMPARE(down.size(), QSize(24, 24));
        // About 8 px wide (x 8 to 16), 4.5 px deep (y 10 to 14.5), #B3B3B3.
        for (const QImage &triangle : {down, up}) {
            const QVector<Region> shape = regions(triangle, triangle.rect(), [](QRgb p) { return qAlpha(p) > 0; });
            QCOMPARE(shape.size(), 1);
            QCOMPARE(shape[0].bounds, QRect(QPoint(8, 10), QPoint(15, 14)));
        }
        SKIN_COMPARE_COLOUR(SkinTest::pixel(down, 12, 11), QColor(0xB3, 0xB3, 0xB3));
        // Pointing down: wider at its top row than at its bottom row.
        QVERIFY(qAlpha(down.pixel(9, 10)) > qAlpha(down.pixel(9, 13)));
        QVERIFY(qAlpha(up.pixel(9, 14)) > qAlpha(up.pixel(9, 11)));
    }

    // Every frame path holds "V3.0Frame" twice and "APPFrame" once or twice;
    // the usual family path finds nothing, and below the family directory
    // there is only "APPFrame".
    void frameFamilyPaths()
    {
        const QVector<SkinTest::ResourceEntry> entries = familyEntries(QStringLiteral("V3.0Frame"));
        QCOMPARE(entries.size(), 8);
        int inSubdirectory = 0;
        for (const SkinTest::ResourceEntry &entry : entries) {
            QVERIFY2(QFile::exists(entry.resourcePath), qPrintable(entry.resourcePath));
            QVERIFY(entry.resourcePath.startsWith(frameDir));
            QCOMPARE(entry.resourcePath.count(QStringLiteral("V3.0Frame")), 2);
            const int appFrame = entry.resourcePath.count(QStringLiteral("APPFrame"));
            QVERIFY(appFrame == 1 || appFrame == 2);
            inSubdirectory += appFrame == 2;
            const QString file = entry.resourcePath.mid(frameDir.size());
            const QString usualPath = QStringLiteral(":/QuorGUIToolkit/V3.0Frame/Images/V3.0Frame/") + file;
            QVERIFY2(!QFile::exists(usualPath), qPrintable(usualPath));
        }
        QCOMPARE(inSubdirectory, 2);
        QVERIFY(QFile::exists(frameDir + QStringLiteral("APPFrame/ic_up.svg")));
        QVERIFY(!QFileInfo::exists(QStringLiteral(":/QuorGUIToolkit/V3.0Frame/Images")));
        QCOMPARE(QDir(QStringLiteral(":/QuorGUIToolkit/V3.0Frame")).entryList(), QStringList{QStringLiteral("APPFrame")});
        // Six pictures (two of them PNGs, with their @2x twins in a
        // high-density build).
        QCOMPARE(QDir(frameDir).entryList(QDir::Files).size(), CORVETH_HIGH_DENSITY ? 8 : 6);
        QCOMPARE(QDir(frameDir + QStringLiteral("APPFrame")).entryList(QDir::Files).size(), 2);
    }

    void fileTypeTemplate_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QColor>("band");
        for (const FileType &type : fileTypes)
            QTest::newRow(type.file) << QString::fromLatin1(type.file) << QColor(type.band);
    }

    // A #DEDEDE page (x 6 to 58) with its top-right corner cut from (43, 0)
    // to (58, 15), a band below y 46 in the type's colour holding the white
    // name on a baseline at y 59, and a faint black glyph above.
    void fileTypeTemplate()
    {
        QFETCH(QString, file);
        QFETCH(QColor, band);
        const QImage icon = renderSvg(pictureDir + file);
        QCOMPARE(icon.size(), QSize(64, 64));
        const QColor page(0xDE, 0xDE, 0xDE);
        SKIN_COMPARE_COLOUR(SkinTest::pixel(icon, 7, 1), page);
        SKIN_COMPARE_COLOUR(SkinTest::pixel(icon, 56, 20), page);
        SKIN_COMPARE_COLOUR(SkinTest::pixel(icon, 41, 1), page);
        for (const QPoint clear : {QPoint(57, 1), QPoint(50, 3), QPoint(5, 30), QPoint(58, 30), QPoint(2, 60), QPoint(61, 60)})
            QVERIFY2(qAlpha(icon.pixel(clear)) == 0, qPrintable(QStringLiteral("(%1, %2)").arg(clear.x()).arg(clear.y())));
        SKIN_COMPARE_COLOUR(SkinTest::pixel(icon, 7, 47), band);
        SKIN_COMPARE_COLOUR(SkinTest::pixel(icon, 56, 63), band);
        SKIN_COMPARE_COLOUR(SkinTest::pixel(icon, 7, 45), page);

        // The name: white, centred, standing on row 58.
        QRect name;
        for (int y = 46; y < 64; ++y)
            for (int x = 6; x < 58; ++x)
                if (qGray(icon.pixel(x, y)) > 250)
                    name = name.isNull() ? QRect(x, y, 1, 1) : name.united(QRect(x, y, 1, 1));
        QVERIFY(!name.isNull());
        QCOMPARE(name.bottom(), 58);
        QVERIFY2(name.height() >= 8 && name.height() <= 10, qPrintable(QString::number(name.height())));
        QVERIFY2(qAbs((name.left() + name.right() + 1) / 2.0 - 32.0) <= 1.5, qPrintable(QString::number(name.left())));

        // The glyph, black at 0.16 on the page, within x 18 to 46, y 11 to 38.
        const QColor glyph = SkinTest::composite(QColor(0, 0, 0, 41), page);
        QRect drawn;
        for (int y = 0; y < 46; ++y)
            for (int x = 6; x < 58; ++x)
                if (qAlpha(icon.pixel(x, y)) == 255 && qGray(icon.pixel(x, y)) < 0xDE - 4)
                    drawn = drawn.isNull() ? QRect(x, y, 1, 1) : drawn.united(QRect(x, y, 1, 1));
        QVERIFY(QRect(QPoint(17, 10), QPoint(46, 38)).contains(drawn));
        QVERIFY(SkinTest::countNear(icon, glyph, 3) > 10);
        // Nothing on the page darker than one layer of the glyph's black.
        for (int y = 0; y < 46; ++y)
            for (int x = 6; x < 58; ++x)
                if (qAlpha(icon.pixel(x, y)) == 255)
                    QVERIFY2(qGray(icon.pixel(x, y)) >= glyph.red() - 3, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }

    // Only the word-processor icon writes its name as text; the others draw
    // theirs as outlines and need no font.
    void onlyDocNeedsAFont()
    {
        for (const FileType &type : fileTypes) {
            const QString file = QString::fromLatin1(type.file);
            QCOMPARE(textElements(readAll(pictureDir + file)), file == QLatin1String("Doc_64.svg") ? 1 : 0);
        }
    }

    // The picture icon: no page or band, a grey frame round a light area with
    // a blue landscape and an orange sun; its copy is the same bytes.
    void pictureIconAndItsCopy()
    {
        const QByteArray original = readAll(pictureDir + QStringLiteral("Pic_64.svg"));
        QVERIFY(!original.isEmpty());
        QCOMPARE(readAll(pictureDir + QStringLiteral("PicsPath_64.svg")), original);
        const QImage icon = renderSvg(pictureDir + QStringLiteral("Pic_64.svg"));
        SKIN_COMPARE_COLOUR(SkinTest::pixel(icon, 7, 9), QColor(0xBF, 0xBF, 0xBF));
        SKIN_COMPARE_COLOUR(SkinTest::pixel(icon, 30, 52), QColor(0xBF, 0xBF, 0xBF));
        SKIN_COMPARE_COLOUR(SkinTest::pixel(icon, 12, 14), QColor(0xDE, 0xDE, 0xDE));
        SKIN_COMPARE_COLOUR(SkinTest::pixel(icon, 40, 22), QColor(0xE8, 0x8C, 0x00));
        SKIN_COMPARE_COLOUR(SkinTest::pixel(icon, 21, 45), QColor(0x39, 0x84, 0xD1));
        for (const QPoint clear : {QPoint(8, 60), QPoint(30, 3), QPoint(3, 30)})
            QCOMPARE(qAlpha(icon.pixel(clear)), 0);
    }

    // The import-stream placeholder has no alpha channel; its camera stays
    // within (48, 35)-(73, 56) on the grey panel.
    void importStreamPlaceholder()
    {
        QImageReader reader(pictureDir + QStringLiteral("ImportStream.png"));
        const QImage image = reader.read();
        QVERIFY(!image.hasAlphaChannel());
        QRect camera;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0x565656)
                    camera = camera.isNull() ? QRect(x, y, 1, 1) : camera.united(QRect(x, y, 1, 1));
        QCOMPARE(camera, QRect(QPoint(48, 35), QPoint(73, 56)));
        SKIN_COMPARE_COLOUR(SkinTest::pixel(image, 50, 50), QColor(0x31, 0x31, 0x31));
    }

    // The missing-picture placeholder: an opaque dark panel; the faint sign's
    // exclamation mark is cut out of it down to the panel.
    void noPicturePlaceholder()
    {
        const QImage image = renderSvg(pictureDir + QStringLiteral("NoPicture.svg"));
        QCOMPARE(image.size(), QSize(120, 90));
        const QColor panel(0x19, 0x1C, 0x1F);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 255);
        SKIN_COMPARE_COLOUR(SkinTest::pixel(image, 2, 2), panel);
        const QColor sign = SkinTest::composite(QColor(255, 255, 255, 20), panel);
        SKIN_COMPARE_COLOUR(SkinTest::pixel(image, 50, 57), sign);
        SKIN_COMPARE_COLOUR(SkinTest::pixel(image, 60, 44), panel);  // the bar
        SKIN_COMPARE_COLOUR(SkinTest::pixel(image, 60, 55), panel);  // the dot
        SKIN_COMPARE_COLOUR(SkinTest::pixel(image, 60, 51), sign);   // between them
        SKIN_COMPARE_COLOUR(SkinTest::pixel(image, 60, 27), panel);  // above the apex
    }

    // The directory decides which missing-picture picture a path names: here
    // the 120 x 90 px panel, in the item views' family a 64 x 64 px pictogram.
    void noPictureDiffersFromTheItemViewsOne()
    {
        const QString itemViews = QStringLiteral(":/QuorGUIToolkit/Tree/Images/Tree/NoPicture.svg");
        QVERIFY(QFile::exists(itemViews));
        QVERIFY(readAll(itemViews) != readAll(pictureDir + QStringLiteral("NoPicture.svg")));
        QCOMPARE(QSvgRenderer(pictureDir + QStringLiteral("NoPicture.svg")).defaultSize(), QSize(120, 90));
        QCOMPARE(QSvgRenderer(itemViews).defaultSize(), QSize(64, 64));
    }

    // The one-window layout as a vector icon: a 32 px outline from (4, 4) at
    // 0.7, a 26 px square from (7, 7) at 0.5.
    void oneWindowVectorIcon()
    {
        const QImage icon = renderSvg(divisionDir + QStringLiteral("Cut_1_1.svg"));
        QCOMPARE(icon.size(), QSize(40, 40));
        for (const QPoint edge : {QPoint(4, 20), QPoint(35, 20), QPoint(20, 4), QPoint(20, 35)}) {
            QVERIFY(qAbs(qAlpha(icon.pixel(edge)) - 178) <= 2);
            // Unpremultiplied at alpha 178, a colour comes back within 1.
            SKIN_COMPARE_COLOUR(QColor(icon.pixel(edge)), QColor(0xCC, 0xCC, 0xCC), SkinTest::blendedOverPage);
        }
        for (const QPoint clear : {QPoint(3, 20), QPoint(36, 20), QPoint(5, 20), QPoint(20, 6)})
            QCOMPARE(qAlpha(icon.pixel(clear)), 0);
        QVERIFY(qAbs(qAlpha(icon.pixel(30, 30)) - 128) <= 2);
        QVERIFY(qAbs(qAlpha(icon.pixel(7, 7)) - 128) <= 2);
        QCOMPARE(qAlpha(icon.pixel(33, 33)), 0);
    }
};

QTEST_MAIN(HostArtwork)
#include "tst_hostartwork.moc"
