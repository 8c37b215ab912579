// The artwork pipeline: the encoders write exactly the requested PNG and GIF
// structures, every committed image matches what its recipe draws, and the
// image tree, the recipes and the collection descriptions agree.

#include "Codecs.h"
#include "SkinTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

using namespace Artwork;

namespace {

// The artwork tool's exit code, with what it printed on both streams.
SkinTest::ProgramRun runArtworkTool(const QStringList &arguments)
{
    SkinTest::ProgramRun run = SkinTest::runProgram(QStringLiteral(CORVETH_ARTWORK_TOOL), arguments);
    run.standardOutput += run.standardError;
    return run;
}

// Qt Test cuts a long failure message short: on failure, every line the
// tool printed goes out first, one message each, and the check's verdict is
// returned for the assertion.
bool printedIfFailed(bool passed, const SkinTest::ProgramRun &run)
{
    if (!passed)
        for (const QString &line : run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            qWarning("%s", qPrintable(line));
    return passed;
}

// The line of the colour table that holds `text`, as the check names it.
QString rowColourLine(const QString &text)
{
    QFile table(SkinTest::sourceDir() + QStringLiteral("/inventory/RowColours.tsv"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    int number = 0;
    while (!table.atEnd()) {
        ++number;
        if (QString::fromUtf8(table.readLine()).startsWith(text))
            return QStringLiteral("inventory/RowColours.tsv:%1: ").arg(number);
    }
    return QString();
}

// A picture using every kind of pixel the encoders must keep apart.
QImage sampleImage(bool opaque, int colours)
{
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int i = (y * image.width() + x) % colours;
            const int alpha = opaque ? 255 : (i * 37) % 256;
            image.setPixel(x, y, qRgba(i * 11 % 256, 255 - i * 5, (i * 90) % 256, alpha));
        }
    return image;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Decodes a PNG, edits its pixels and writes them back in `format`.
bool rewritePng(const QString &file, const PngFormat &format, const std::function<void(QImage &)> &edit)
{
    QImage image;
    PngHeader header;
    QString error;
    if (!decodePng(readAll(file), &image, &header, &error))
        return false;
    edit(image);
    // The check reads pixels and formats, not bytes: the quick encoder does.
    QByteArray encoded;
    QFile out(file);
    return encodePng(image, format, &encoded, &error, PngCompression::quick()) && out.open(QIODevice::WriteOnly) && out.write(encoded) == encoded.size();
}

bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

class ArtworkPipeline : public QObject
{
    Q_OBJECT

private slots:
    void pngRoundTrip_data()
    {
        QTest::addColumn<int>("colourType");
        QTest::addColumn<int>("bitDepth");
        QTest::addColumn<bool>("interlaced");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<int>("colours");
        QTest::newRow("RGBA") << int(PngColourType::Rgba) << 8 << false << false << 35;
        QTest::newRow("RGBA interlaced") << int(PngColourType::Rgba) << 8 << true << false << 35;
        QTest::newRow("RGB") << int(PngColourType::Rgb) << 8 << false << true << 35;
        QTest::newRow("indexed 8-bit, translucent") << int(PngColourType::Indexed) << 8 << false << false << 30;
        QTest::newRow("indexed 4-bit, translucent") << int(PngColourType::Indexed) << 4 << false << false << 16;
        QTest::newRow("indexed 4-bit, opaque") << int(PngColourType::Indexed) << 4 << false << true << 9;
    }

    // Encoded in the requested layout, decoded to the same pixels.
    void pngRoundTrip()
    {
        QFETCH(int, colourType);
        QFETCH(int, bitDepth);
        QFETCH(bool, interlaced);
        QFETCH(bool, opaque);
        QFETCH(int, colours);
        const PngFormat format{PngColourType(colourType), bitDepth, interlaced};
        const QImage image = sampleImage(opaque, colours);
        QByteArray encoded;
        QString error;
        QVERIFY2(encodePng(image, format, &encoded, &error), qPrintable(error));
        QImage decoded;
        PngHeader header;
        QVERIFY2(decodePng(encoded, &decoded, &header, &error), qPrintable(error));
        QCOMPARE(header.colourType, pngColourTypeCode(format.colourType));
        QCOMPARE(header.bitDepth, bitDepth);
        QCOMPARE(header.interlaced, interlaced);
        QCOMPARE(QSize(header.width, header.height), image.size());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb expected = image.pixel(x, y);
                // A fully transparent pixel keeps no colour.
                if (qAlpha(expected) == 0)
                    QCOMPARE(qAlpha(decoded.pixel(x, y)), 0);
                else
                    QCOMPARE(decoded.pixel(x, y), expected);
            }
        // The indexed files carry a transparency chunk only when needed.
        if (format.colourType == PngColourType::Indexed)
            QCOMPARE(encoded.contains("tRNS"), !opaque);
        // Qt's own reader agrees.
        QImage viaQt;
        QVERIFY(viaQt.loadFromData(encoded, "PNG"));
        QCOMPARE(viaQt.convertToFormat(QImage::Format_ARGB32).pixel(3, 2), decoded.pixel(3, 2));
    }

    void pngRefusesLossyFormats_data()
    {
        QTest::addColumn<int>("colourType");
        QTest::addColumn<int>("bitDepth");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<int>("colours");
        QTest::newRow("alpha in RGB") << int(PngColourType::Rgb) << 8 << false << 4;
        QTest::newRow("17 colours in 4 bits") << int(PngColourType::Indexed) << 4 << true << 17;
    }

    void pngRefusesLossyFormats()
    {
        QFETCH(int, colourType);
        QFETCH(int, bitDepth);
        QFETCH(bool, opaque);
        QFETCH(int, colours);
        QByteArray encoded;
        QString error;
        QVERIFY(!encodePng(sampleImage(opaque, colours), {PngColourType(colourType), bitDepth, false}, &encoded, &error));
        QVERIFY(!error.isEmpty());
    }

    // GIF89a with a global table, background index, NETSCAPE2.0 loop and
    // per-frame delay, disposal, transparency and rectangle, as giflib reads it.
    void gifRoundTrip()
    {
        GifAnimation animation;
        animation.screen = QSize(6, 4);
        for (int i = 0; i < 16; ++i)
            animation.globalColourTable.append(qRgb(i * 16, 255 - i * 16, i));
        animation.backgroundIndex = 8;
        animation.loopCount = 0;
        GifFrame full{QRect(0, 0, 6, 4), QVector<quint8>(24, 3), 10, 1, 8};
        GifFrame part{QRect(2, 1, 3, 2), {1, 2, 8, 4, 5, 6}, 10, 1, 8};
        animation.frames = {full, part};
        QByteArray encoded;
        QString error;
        QVERIFY2(encodeGif(animation, &encoded, &error), qPrintable(error));
        QVERIFY(encoded.startsWith("GIF89a"));
        QVERIFY(encoded.contains("NETSCAPE2.0"));

        GifAnimation decoded;
        QVERIFY2(decodeGif(encoded, &decoded, &error), qPrintable(error));
        QCOMPARE(decoded.screen, animation.screen);
        QCOMPARE(decoded.globalColourTable, animation.globalColourTable);
        QCOMPARE(decoded.backgroundIndex, 8);
        QCOMPARE(decoded.loopCount, 0);
        QCOMPARE(decoded.frames.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(decoded.frames[i].rect, animation.frames[i].rect);
            QCOMPARE(decoded.frames[i].indices, animation.frames[i].indices);
            QCOMPARE(decoded.frames[i].delayCentiseconds, 10);
            QCOMPARE(decoded.frames[i].disposal, 1);
            QCOMPARE(decoded.frames[i].transparentIndex, 8);
        }
    }

    // Every committed PNG and GIF is what its recipe draws today.
    void committedImagesMatchTheirRecipes()
    {
        const SkinTest::ProgramRun result = runArtworkTool({QStringLiteral("check")});
        QVERIFY2(printedIfFailed(result.exitCode == 0, result), "the check found the problems printed above");
    }

    // Generating tells its progress file by file, as each is encoded, and
    // writes the same bytes as the committed ones.
    void generatePrintsProgressByFile()
    {
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        const SkinTest::ProgramRun result = runArtworkTool(
            {QStringLiteral("generate"), QStringLiteral("--images"), tree.path(), QStringLiteral("--family"), QStringLiteral("ProgressBar")});
        QVERIFY2(result.exitCode == 0, qPrintable(result.standardOutput));
        // Each file once, counted, with the time so far; in the order they finish.
        for (const QString &name : {QStringLiteral("ProgressBar.png"), QStringLiteral("ProgressBar@2x.png")})
            QVERIFY2(result.standardOutput.contains(QRegularExpression(
                         QStringLiteral("(^|\\n)\\[[12]/2\\] ProgressBar/%1 \\([0-9.]+ s\\)\\n").arg(QRegularExpression::escape(name)))),
                     qPrintable(result.standardOutput));
        QVERIFY2(result.standardOutput.contains(QLatin1String("[1/2] ")) && result.standardOutput.contains(QLatin1String("[2/2] ")),
                 qPrintable(result.standardOutput));
        for (const QString &name : {QStringLiteral("ProgressBar.png"), QStringLiteral("ProgressBar@2x.png")})
            QCOMPARE(readAll(tree.filePath(QStringLiteral("ProgressBar/") + name)),
                     readAll(SkinTest::sourceDir() + QStringLiteral("/Images/ProgressBar/") + name));
    }

    // The check notices a changed pixel, a picture brightened by 2 and a file
    // stored in another format.
    void checkCatchesDrift()
    {
        QTemporaryDir tree;
        QVERIFY(copyTree(SkinTest::sourceDir() + QStringLiteral("/Images"), tree.path()));
        // One pixel changed.
        QVERIFY(rewritePng(tree.path() + QStringLiteral("/Button/ConfigButtonSelected.png"), rgba8(),
                           [](QImage &image) { image.setPixel(131, 17, qRgba(0, 0, 0, 255)); }));
        // The same pixels in another format.
        QVERIFY(rewritePng(tree.path() + QStringLiteral("/Button/ButtonHover.png"), indexed(8), [](QImage &) {}));
        // Every channel raised by 2: the recipe check allows no difference.
        QVERIFY(rewritePng(tree.path() + QStringLiteral("/Tab/TabSelected.png"), rgb8(), [](QImage &image) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    image.setPixel(x, y, qRgb(qMin(255, qRed(p) + 2), qMin(255, qGreen(p) + 2), qMin(255, qBlue(p) + 2)));
                }
        }));

        const SkinTest::ProgramRun result = runArtworkTool({QStringLiteral("check"), QStringLiteral("--images"), tree.path()});
        QVERIFY(result.exitCode != 0);
        QVERIFY2(result.standardOutput.contains(QLatin1String("Button/ConfigButtonSelected.png: pixel (131, 17)")), qPrintable(result.standardOutput));
        QVERIFY2(result.standardOutput.contains(QLatin1String("Tab/TabSelected.png: pixel (0, 0) differs by 2 from what the recipe draws")),
                 qPrintable(result.standardOutput));
        QVERIFY2(result.standardOutput.contains(QLatin1String("Button/ButtonHover.png: stored as png-indexed8 87x27, listed as png-rgba8 87x27")),
                 qPrintable(result.standardOutput));
    }

    // Each PNG and GIF the inventory lists as drawn has a recipe, each recipe
    // such a line; the other raster files are copies of a twin.
    void recipesCoverTheRasterImages()
    {
        const SkinTest::ProgramRun result = runArtworkTool({QStringLiteral("list")});
        QCOMPARE(result.exitCode, 0);
        QSet<QString> recipes;
        for (const QString &line : result.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!line.startsWith(QLatin1String("QStandardPaths")))
                recipes.insert(line.trimmed());
        QSet<QString> drawn;
        for (const auto &entry : SkinTest::imageInventory()) {
            if (entry.line.isHighDensity())
                continue;  // drawn by its 1x picture's recipe
            if (entry.line.isDrawn())
                drawn.insert(entry.line.imagePath());
            else if (!entry.line.isSvg())
                QVERIFY2(entry.line.isCopy(), qPrintable(entry.resourcePath));
        }
        QCOMPARE(recipes, drawn);
    }

    void checkCatchesPlantedFaults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("reported");
        // Text edits of hand-written pictures; an empty "from" deletes the file.
        QTest::newRow("fill moved by 5 in each channel") << "Calendar/CalendarNextMonth.svg" << QByteArray("#B3B3B3") << QByteArray("#B8B8B8")
                                                         << "Calendar/CalendarNextMonth.svg: no pixel within 0 of #B3B3B3 at alpha 255";
        QTest::newRow("glyph opacity 0.7 raised to 0.75") << "Scrollbar/down.svg" << QByteArray("fill-opacity=\"0.7\"")
                                                          << QByteArray("fill-opacity=\"0.75\"")
                                                          << "Scrollbar/down.svg: no pixel within 1 of #FFFFFF at alpha 179 (within 1)";
        QTest::newRow("opacity above the row's") << "CheckBox/on_dis.svg" << QByteArray("opacity=\"0.3\"")
                                                 << QByteArray("opacity=\"0.6\"") << "CheckBox/on_dis.svg: pixel";
        QTest::newRow("view box") << "Radio/select_nor.svg" << QByteArray("viewBox=\"0 0 24 24\"")
                                  << QByteArray("viewBox=\"0 0 20 20\"") << "Radio/select_nor.svg: SVG of 24x24, view box '0 0 20 20'";
        QTest::newRow("deleted host picture") << "Icon/Add.png" << QByteArray() << QByteArray()
                                              << "Icon/Add.png: missing";
    }

    // Faults the recipe comparison cannot see: hand-written pictures whose
    // colours, opacity or geometry drift from the colour table and the
    // inventory, and a listed file that is gone.
    void checkCatchesPlantedFaults()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, reported);
        QTemporaryDir tree;
        QVERIFY(copyTree(SkinTest::sourceDir() + QStringLiteral("/Images"), tree.path()));
        const QString victim = tree.path() + QLatin1Char('/') + file;
        if (from.isEmpty()) {
            QVERIFY(QFile::remove(victim));
        } else {
            QByteArray text = readAll(victim);
            QVERIFY2(text.contains(from), qPrintable(file));
            text.replace(from, to);
            QFile out(victim);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text);
        }
        const SkinTest::ProgramRun result = runArtworkTool({QStringLiteral("check"), QStringLiteral("--images"), tree.path()});
        QVERIFY(result.exitCode != 0);
        QVERIFY2(result.standardOutput.contains(reported), qPrintable(result.standardOutput));
    }

    // A recipe whose pixels drift from the colour table fails even after the
    // file is regenerated from it: the table is not read from the recipes.
    void checkCatchesARowColourMissedByAPng()
    {
        QTemporaryDir tree;
        QVERIFY(copyTree(SkinTest::sourceDir() + QStringLiteral("/Images"), tree.path()));
        QVERIFY(rewritePng(tree.path() + QStringLiteral("/Button/ConfigButton.png"), rgb8(),
                           [](QImage &image) { image.fill(qRgb(0xD0, 0xD9, 0xDA)); }));
        const SkinTest::ProgramRun result = runArtworkTool({QStringLiteral("check"), QStringLiteral("--images"), tree.path()});
        QVERIFY(result.exitCode != 0);
        // Named with its line in the colour table.
        const QString line = rowColourLine(QStringLiteral("Button/ConfigButton.png\tflat\t#D9D9DA"));
        QVERIFY(!line.isEmpty());
        QVERIFY2(result.standardOutput.contains(line + QStringLiteral("Button/ConfigButton.png: no pixel within 0 of #D9D9DA")),
                 qPrintable(result.standardOutput));
    }

    // A changed prefix or alias in a collection description, or a file no
    // inventory line lists, fails the check.
    void checkCatchesDescriptionsAndStrays()
    {
        QTemporaryDir tree;
        QVERIFY(copyTree(SkinTest::sourceDir() + QStringLiteral("/Images"), tree.path()));
        const QString description = tree.path() + QStringLiteral("/Radio/Radio.qrc");
        QByteArray text = readAll(description);
        text.replace("/QuorGUIToolkit/Radio/Images/Radio", "/QuorGUIToolkit/Radio/Images/radio");
        QFile out(description);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
        out.close();
        QVERIFY(QFile::copy(tree.path() + QStringLiteral("/Icon/Add.png"), tree.path() + QStringLiteral("/Icon/Add2.png")));
        const SkinTest::ProgramRun result = runArtworkTool({QStringLiteral("check"), QStringLiteral("--images"), tree.path()});
        QVERIFY(result.exitCode != 0);
        QVERIFY2(result.standardOutput.contains(QLatin1String("Images/Radio/Radio.qrc: differs from what the inventory generates")),
                 qPrintable(result.standardOutput));
        QVERIFY2(result.standardOutput.contains(QLatin1String("Icon/Add2.png: not in the inventory")), qPrintable(result.standardOutput));
    }

    void buttonPlateEdges_data()
    {
        QTest::addColumn<QString>("file");
        for (const auto &entry : SkinTest::imageInventory())
            if (entry.line.isPng() && entry.line.imagePath().startsWith(QLatin1String("Button/")))
                QTest::newRow(qPrintable(entry.line.imagePath())) << entry.sourceFile;
    }

    // The soft edges and corners of the button plates fade to transparent in
    // their own colour: each partly transparent pixel has the colour of a
    // neighbour at least as opaque, never a darkened one of its own.
    void buttonPlateEdges()
    {
        QFETCH(QString, file);
        QImage image;
        PngHeader header;
        QString error;
        QVERIFY2(decodePng(readAll(file), &image, &header, &error), qPrintable(error));
        auto near = [](QRgb a, QRgb b) {
            return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b))) <= 6;
        };
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) == 0 || qAlpha(p) == 255)
                    continue;
                bool matched = false;
                for (int dy = -1; dy <= 1 && !matched; ++dy)
                    for (int dx = -1; dx <= 1 && !matched; ++dx) {
                        const QPoint n(x + dx, y + dy);
                        if ((dx || dy) && image.rect().contains(n)) {
                            const QRgb q = image.pixel(n);
                            matched = qAlpha(q) >= qAlpha(p) && near(p, q);
                        }
                    }
                QVERIFY2(matched, qPrintable(QStringLiteral("pixel (%1, %2) #%3 at alpha %4 matches no neighbour")
                                                 .arg(x).arg(y).arg(p & 0xFFFFFF, 6, 16, QLatin1Char('0')).arg(qAlpha(p))));
            }
    }

    void svgFiles_data()
    {
        QTest::addColumn<QString>("file");
        for (const auto &entry : SkinTest::imageInventory())
            if (entry.sourceFile.endsWith(QLatin1String(".svg")))
                QTest::newRow(qPrintable(entry.resourcePath)) << entry.sourceFile;
    }

    // Hand-written SVG 1.1: ASCII text with a size and a view box that Qt's
    // renderer accepts.
    void svgFiles()
    {
        QFETCH(QString, file);
        const QByteArray text = readAll(file);
        for (char c : text)
            QVERIFY2(uchar(c) < 0x80, "non-ASCII byte");
        QXmlStreamReader xml(text);
        while (!xml.atEnd() && !xml.isStartElement())
            xml.readNext();
        QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
        const QXmlStreamAttributes attributes = xml.attributes();
        QCOMPARE(attributes.value(QLatin1String("version")).toString(), QStringLiteral("1.1"));
        QVERIFY(attributes.hasAttribute(QLatin1String("width")));
        QVERIFY(attributes.hasAttribute(QLatin1String("height")));
        QVERIFY(attributes.hasAttribute(QLatin1String("viewBox")));
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QSvgRenderer renderer(text);
        QVERIFY(renderer.isValid());
    }
};

QTEST_MAIN(ArtworkPipeline)
#include "tst_artwork.moc"
