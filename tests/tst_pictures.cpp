// What the pictures show: every line of the shape table (places, sizes,
// symmetries and the relations between state pictures, transcribed from the
// image rows) holds for the committed images, and a picture drawn wrong in
// the ways a slip makes it (a glyph moved, a stroke longer, a state that no
// longer differs as its row says) fails with the file, the feature and what
// was measured.

#include "Codecs.h"
#include "Pictures.h"
#include "SkinTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Artwork;

namespace {

// An unreadable file and an empty one both come back as an empty array, so callers must notice it
// themselves: the SVG test does, because its `from` text is then not found.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates what is there, so a picture can be edited in place. A write
// that takes fewer bytes than given counts as failure.
bool writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The committed pictures are only read from here. Tests that alter a picture work on copies in a
// QTemporaryDir, so a failed run leaves the source tree as it was.
QString imagesDir()
{
    return SkinTest::sourceDir() + QStringLiteral("/Images");
}

// Every problem of the shape lines that measure `image` or compare another
// picture with it.
QStringList problemsOf(const QString &image, const QString &tree, int pngScale = 1)
{
    // A line is taken when the image is its subject or its first argument, so editing a reference
    // picture also runs the lines of its dependants, whose files must then be in `tree`. value(0)
    // gives an empty string for a line without arguments instead of asserting.
    QStringList problems;
    for (const RowShape &shape : rowShapes())
        if (shape.image == image || shape.args.value(0) == image)
            problems << checkRowShape(shape, tree, pngScale);
    return problems;
}

// Whether `reported` is among the problems; prints them when it is not.
bool reports(const QStringList &problems, const QString &reported)
{
    // filter() with a QString looks for a plain substring, so dots and parentheses in `reported`
    // are literal, and it may stop before the measured numbers where these do not matter.
    if (!problems.filter(reported).isEmpty())
        return true;
    qWarning("expected \"%s\" among:\n%s", qPrintable(reported), qPrintable(problems.join(QLatin1Char('\n'))));
    return false;
}

// Pixel edits of a PNG, kept in its own format.
using PixelEdit = std::function<void(QImage &)>;

bool editPng(const QString &file, const PixelEdit &edit, QString *error)
{
    QImage image;
    PngHeader header;
    if (!decodePng(readAll(file), &image, &header, error))
        return false;
    // Indexed pictures would make setPixel() expect a palette index. In ARGB32 each edit can read
    // and write colours with their alpha, whatever the file's own format is.
    image = image.convertToFormat(QImage::Format_ARGB32);
    edit(image);
    // The format comes from the header read before the edit, since the image is ARGB32 by now. PNG
    // colour type 6 is RGBA and 2 is RGB; every other type is written as indexed.
    const PngFormat format{header.colourType == 6 ? PngColourType::Rgba
                           : header.colourType == 2 ? PngColourType::Rgb
                                                    : PngColourType::Indexed,
                           header.bitDepth, header.interlaced};
    // The check reads pixels, not bytes: the quick encoder does.
    QByteArray encoded;
    return encodePng(image, format, &encoded, error, PngCompression::quick()) && writeAll(file, encoded);
}

// Moves the pixels of `from` by (dx, dy), leaving clear pixels behind.
PixelEdit moveRect(QRect from, int dx, int dy)
{
    // Captures by value: the edit is stored in a test data row and runs long after moveRect() has
    // returned.
    return [=](QImage &image) {
        // The copy is taken before clearing because source and target overlap. With QRect(6, 2, 4,
        // 4) moved by (1, 0), columns 6 to 9 are cleared and 7 to 10 written, in rows 2 to 5.
        // Clear pixels of the part are skipped, so they do not erase what already lies at the
        // target.
        const QImage part = image.copy(from);
        for (int y = from.top(); y <= from.bottom(); ++y)
            for (int x = from.left(); x <= from.right(); ++x)
                image.setPixel(x, y, 0);
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                if (qAlpha(part.pixel(x, y)))
                    image.setPixel(from.left() + x + dx, from.top() + y + dy, part.pixel(x, y));
    };
}

// Moves only the pixels of one colour by (dx, dy); what they leave takes the
// colour `behind`.
PixelEdit moveColour(QRgb colour, int dx, int dy, QRgb behind)
{
    return [=](QImage &image) {
        // Points are collected before anything is written, otherwise a pixel moved right would be
        // met again by the scan and carried further. The comparison covers alpha too, so a colour
        // made with qRgb() matches opaque pixels only.
        QVector<QPoint> points;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour)
                    points.append(QPoint(x, y));
        // All old places are painted over before any new one is set. A run at x = 4, 5, 6 moved by
        // 1 ends at 5, 6, 7 with only 4 showing `behind`; a single loop would paint over pixels
        // just moved.
        for (const QPoint &p : points)
            image.setPixel(p, behind);
        for (const QPoint &p : points)
            image.setPixel(p + QPoint(dx, dy), colour);
    };
}

} // namespace

// Lets a std::function travel through QVariant, which addColumn and QFETCH need. The macro
// specialises a Qt template, so it stands at global scope and before the first use of the type.
Q_DECLARE_METATYPE(PixelEdit)

class Pictures : public QObject
{
    Q_OBJECT

private slots:
    void shapeLines_data()
    {
        QTest::addColumn<int>("index");
        // A row carries only the index, and shapeLines() looks the line up again, so both rely on
        // rowShapes() keeping its order. The line number in the row name tells apart lines that
        // agree in image, check and feature.
        const QVector<RowShape> &shapes = rowShapes();
        for (int i = 0; i < shapes.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3 (line %4)")
                                         .arg(shapes[i].image, shapes[i].check, shapes[i].feature).arg(shapes[i].line)))
                << i;
    }

    // Each line holds for the committed picture.
    void shapeLines()
    {
        QFETCH(int, index);
        const QStringList problems = checkRowShape(rowShapes().at(index), imagesDir());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Every image the table names is listed, and every comparison names one.
    void shapeLinesNameListedImages()
    {
        QSet<QString> listed;
        for (const Inventory::Entry &entry : Inventory::resources())
            listed.insert(entry.imagePath());
        // Only these comparison checks have a picture as first argument; for other checks it may
        // be a measure, which must not be looked up. The table's own text is the failure message,
        // so the offending line can be searched for.
        for (const RowShape &shape : rowShapes()) {
            QVERIFY2(listed.contains(shape.image), qPrintable(shape.text));
            if (shape.check.endsWith(QLatin1String("-of")) || shape.check == QLatin1String("same-shape")
                || shape.check == QLatin1String("lighter"))
                QVERIFY2(listed.contains(shape.args.value(0)), qPrintable(shape.text));
        }
    }

    void plantedPngFaults_data()
    {
        // Column types must match exactly what is streamed in, which is why bare lambdas are
        // wrapped in PixelEdit. `reported` holds file, feature and as much of the measurement as
        // shows that the intended check failed.
        QTest::addColumn<QString>("image");
        QTest::addColumn<PixelEdit>("edit");
        QTest::addColumn<QString>("reported");
        // Only the upper arm moves, so every row keeps its width of 4 or 12 and the row profile
        // still fits. The columns give it away: column 6 drops from 12 to 8 px and column 10 grows
        // from 4 to 8.
        QTest::newRow("plus sign's vertical bar moved right")
            << "Icon/Add.png" << moveRect(QRect(6, 2, 4, 4), 1, 0) << "Icon/Add.png: plus sign, arms 4 px thick: columns";
        QTest::newRow("one arm of the plus longer")
            << "Icon/Add.png" << PixelEdit([](QImage &i) { for (int x = 6; x <= 9; ++x) i.setPixel(x, 1, i.pixel(x, 2)); })
            << "Icon/Add.png: plus sign, arms 4 px thick: rows from 2 of 4,4,4,4,12,12,12,12,4,4,4,4 px expected, measured from 1";
        QTest::newRow("time bar's plus, one bar longer")
            << "Timeslider/Add.png" << PixelEdit([](QImage &i) { i.setPixel(3, 7, i.pixel(4, 7)); i.setPixel(3, 8, i.pixel(4, 8)); })
            << "Timeslider/Add.png: plus sign: rows";
        QTest::newRow("merge square moved right")
            << "CutWnd/Merge.png" << moveColour(qRgb(0xEA, 0xCD, 0x73), 1, 0, qRgb(0xC0, 0xA4, 0x4D))
            << "CutWnd/Merge.png: yellow square spanning the centre: not mirror-symmetric";
        // The rectangle covers rows 2 to 6, the whole triangle. Its widths 9, 7, 5, 3, 1 survive
        // the move, so the starting row alone must make the check fail.
        QTest::newRow("header triangle a row lower")
            << "Tree/HeaderArrowDown.png" << moveRect(QRect(0, 2, 9, 5), 0, 1)
            << "Tree/HeaderArrowDown.png: triangle: rows from 2 of 9,7,5,3,1 px expected, measured from 3";
        QTest::newRow("disabled arrow's shape drifts")
            << "Dialog/NextPageDisabled.png" << moveRect(QRect(9, 5, 7, 13), 0, 1)
            << "Dialog/NextPageDisabled.png: the same shape: not the shape of Dialog/NextPage.png";
        QTest::newRow("pressed filter key no longer inverted")
            << "Timeslider/FilterSelected.png"
            << PixelEdit([](QImage &i) { i = i.mirrored(false, true); })
            << "Timeslider/FilterSelected.png: shading inverted: darker at the top";
        // Replaces the hover picture's pixels with the normal ones, still encoded in the hover
        // file's format. Equal brightness must not pass as lighter.
        QTest::newRow("hover arrow item no lighter")
            << "Tab/TabMoreButtonHover.png"
            << PixelEdit([](QImage &i) { i = QImage(SkinTest::sourceDir() + QStringLiteral("/Images/Tab/TabMoreButton.png")).convertToFormat(QImage::Format_ARGB32); })
            << "Tab/TabMoreButtonHover.png: lighter gradient: lighter than Tab/TabMoreButton.png";
        // Faults a recipe can make that the recipe check then cannot see,
        // each caught by its row's line.
        QTest::newRow("small speaker facing left")
            << "Volume/CloseSound.png" << PixelEdit([](QImage &i) { i = i.mirrored(true, false); })
            << "Volume/CloseSound.png: red disc to its right: box (9, 7)-(15, 13) expected, measured (9, 2)-(15, 13)";
        QTest::newRow("faint glow made stronger")
            << "ComboBox/ComboxHover.png" << PixelEdit([](QImage &i) {
                   // Masking with 0xFFFFFF keeps the colour while alpha goes from 36 to 56. At 36
                   // the glow is outside the line's selection and at 56 inside it, so the measured
                   // box grows by one pixel on every side.
                   for (int y = 0; y < i.height(); ++y)
                       for (int x = 0; x < i.width(); ++x)
                           if (qAlpha(i.pixel(x, y)) == 36)
                               i.setPixel(x, y, (i.pixel(x, y) & 0xFFFFFF) | (56u << 24));
               })
            << "ComboBox/ComboxHover.png: face and frame; the glow faint: box (1, 1)-(206, 23) expected, measured (0, 0)-(207, 24)";
        QTest::newRow("plate's corner pixels stronger")
            << "Button/NewVersionBtn_disabled.png" << PixelEdit([](QImage &i) {
                   // All four corners of the 72 by 24 plate must change: with one left at alpha 77
                   // the selection would still find a pixel. An empty selection has to be
                   // reported, not passed over.
                   for (const QPoint p : {QPoint(0, 0), QPoint(71, 0), QPoint(0, 23), QPoint(71, 23)})
                       i.setPixel(p, (i.pixel(p) & 0xFFFFFF) | (160u << 24));
               })
            << "Button/NewVersionBtn_disabled.png: corner pixels at alpha 77: no pixel is selected by 'a=77'";
        // Raising the one pixel at (2, 2) to alpha 160 makes it count, so the first row of the
        // corner grows from 2 to 3 px and the profile 2,3,3 becomes 3,3,3.
        QTest::newRow("panel's rounded corner made square")
            << "Calendar/TimeSelectBg.png" << PixelEdit([](QImage &i) { i.setPixel(2, 2, (i.pixel(2, 2) & 0xFFFFFF) | (160u << 24)); })
            << "Calendar/TimeSelectBg.png: face's rounded top-left corner: rows from 2 of 2,3,3 px expected, measured from 2: 3,3,3";
        QTest::newRow("hover cross off the picture's centre")
            << "Tab/TabCloseHover.png" << moveColour(qRgb(0xFF, 0xFF, 0xFF), 1, 0, qRgb(0x65, 0x00, 0x00))
            << "Tab/TabCloseHover.png: white cross, centred: not mirror-symmetric about x = 6";
        QTest::newRow("one sibling's red changed")
            << "CheckBox/CheckBoxCheckedHover.png" << PixelEdit([](QImage &i) {
                   // Only the red channel changes, by 16, and no pixel moves, so a check of
                   // geometry alone would pass.
                   for (int y = 0; y < i.height(); ++y)
                       for (int x = 0; x < i.width(); ++x)
                           if (i.pixel(x, y) == qRgb(0xB9, 0x11, 0x11))
                               i.setPixel(x, y, qRgb(0xC9, 0x11, 0x11));
               })
            << "CheckBox/CheckBoxCheckedHover.png: the red check mark of CheckBoxChecked.png: not the same as in CheckBox/CheckBoxChecked.png";
        QTest::newRow("mirror twin not mirrored")
            << "Toolbar/Forward.png"
            << PixelEdit([](QImage &i) { i = i.mirrored(true, false); })
            << "Toolbar/Forward.png: the mirror image of Backward.png: not the mirror image of Toolbar/Backward.png";
    }

    // A PNG whose pixels are drawn wrong, re-encoded in its own format, fails
    // the line that describes what it gets wrong.
    void plantedPngFaults()
    {
        QFETCH(QString, image);
        QFETCH(PixelEdit, edit);
        QFETCH(QString, reported);
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        const QString file = tree.filePath(image);
        // QFile::copy() neither creates folders nor overwrites an existing file, so the subfolder
        // is made first. The tree is new for each data row, as Qt Test calls the slot once per
        // row.
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(QFile::copy(imagesDir() + QLatin1Char('/') + image, file));
        QString error;
        QVERIFY2(editPng(file, edit, &error), qPrintable(error));
        // The other pictures the lines compare it with.
        for (const RowShape &shape : rowShapes())
            for (const QString &other : {shape.image, shape.args.value(0)})
                if ((shape.image == image || shape.args.value(0) == image) && other != image && other.contains(QLatin1Char('/'))
                    && !QFile::exists(tree.filePath(other))) {
                    // The slash test in the condition keeps out first arguments that are measures
                    // and not paths. The edited picture itself is excluded, and files already
                    // copied are skipped, since several lines may name the same one.
                    QDir().mkpath(QFileInfo(tree.filePath(other)).absolutePath());
                    QFile::copy(imagesDir() + QLatin1Char('/') + other, tree.filePath(other));
                }
        // Other lines may fail as well, since one slip can break several; the test asks only that
        // the expected report is among them.
        QVERIFY2(reports(problemsOf(image, tree.path()), reported), qPrintable(reported));
    }

    void plantedSvgFaults_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("reported");
        QTest::newRow("chevron moved a pixel right")
            << "Scrollbar/right.svg" << QByteArray("<path ") << QByteArray("<path transform=\"translate(1,0)\" ")
            << "Scrollbar/right.svg: chevron: box (7, 4)-(11, 11) expected";
        // Both ends of the arc move from x = 16 to 15, so its shape is kept. With radius 7.9513
        // and a chord of 18.9 - 5.1 = 13.8 the arc bulges 4 units, so its outermost point goes
        // from x = 20 to 19, out of the expected box.
        QTest::newRow("speaker's outer wave moved")
            << "Volume/OpenSound_nor.svg" << QByteArray("M16,5.1 A7.9513,7.9513 0 0 1 16,18.9")
            << QByteArray("M15,5.1 A7.9513,7.9513 0 0 1 15,18.9")
            << "Volume/OpenSound_nor.svg: outer wave at its bulge: box (19.5, 11)-(20.5, 13) expected";
        QTest::newRow("disabled page icon's shape differs")
            << "MultiPageTableView/Page_02prev_dis.svg" << QByteArray("M14.146 5.146 L8.146 11.146")
            << QByteArray("M14.146 5.146 L7.146 11.146")
            << "MultiPageTableView/Page_02prev_dis.svg: identical but for its fill: not the shape of MultiPageTableView/Page_02prev.svg";
        // The ends come closer while the radius stays: the chord shrinks from 13.8 to 12.8 and the
        // bulge from 4 to about 3.2 units. The normal twin is untouched, so the comparison must
        // see the difference.
        QTest::newRow("disabled speaker's shape differs")
            << "Volume/OpenSound_dis.svg" << QByteArray("M16,5.1 A7.9513,7.9513 0 0 1 16,18.9")
            << QByteArray("M16,5.6 A7.9513,7.9513 0 0 1 16,18.4")
            << "Volume/OpenSound_dis.svg: exactly the shape of its normal twin: not the shape of Volume/OpenSound_nor.svg";
        // The report is measured at 4x, where a stroke of 1 unit is 4 pixels wide and one of 1.5
        // units is 6, so the half unit shows up as whole pixels.
        QTest::newRow("outline stroke 1.5 units")
            << "CheckBox/notselect_dis.svg" << QByteArray("stroke-width=\"1\"") << QByteArray("stroke-width=\"1.5\"")
            << "CheckBox/notselect_dis.svg: 1-px outline, its left side: size (1, nan) expected, measured (1.5, 8) (at 4x)";
        // The bytes are replaced wherever they occur, including where M5 begins a longer number.
        // The expected report ends after the feature, leaving open which measurement fails.
        QTest::newRow("chevron no longer a mirror")
            << "Calendar/SlideRight.svg" << QByteArray("M5") << QByteArray("M6")
            << "Calendar/SlideRight.svg: the same chevron pointing right: ";
    }

    // A hand-written picture edited the way a slip edits it fails.
    void plantedSvgFaults()
    {
        QFETCH(QString, image);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, reported);
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        // Copies the whole image tree with its subfolders, so whatever picture a line compares
        // with is present under the name the table uses.
        QDirIterator it(imagesDir(), {QStringLiteral("*.svg"), QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target = tree.filePath(QDir(imagesDir()).relativeFilePath(source));
            QDir().mkpath(QFileInfo(target).absolutePath());
            QVERIFY(QFile::copy(source, target));
        }
        QByteArray text = readAll(tree.filePath(image));
        // Replacing text that does not occur would leave the picture unchanged, and the test would
        // then blame the checks. This stops first when the SVG has been rewritten or could not be
        // read.
        QVERIFY2(text.contains(from), qPrintable(image));
        text.replace(from, to);
        QVERIFY(writeAll(tree.filePath(image), text));
        QVERIFY2(reports(problemsOf(image, tree.path()), reported), qPrintable(reported));
    }

    // The lines measure in the picture's units: the PNGs enlarged to 2x pixel
    // for pixel, as "Name@2x.png", meet every line at scale 2, and one of
    // them drawn wrong still fails there.
    void linesHoldAtTwiceTheScale()
    {
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        QDirIterator it(imagesDir(), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            QString target = tree.filePath(QDir(imagesDir()).relativeFilePath(source));
            target.insert(target.size() - 4, QStringLiteral("@2x"));
            QDir().mkpath(QFileInfo(target).absolutePath());
            const QImage image = QImage(source).convertToFormat(QImage::Format_ARGB32);
            // Fast transformation turns each pixel into a 2 by 2 block of the same value. Smooth
            // scaling would blend edges into new alpha values, and lines that select an exact
            // alpha such as 77 would no longer fit.
            QVERIFY(image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(target, "PNG"));
        }
        // SVG and GIF lines are left out because the tree holds enlarged PNGs only.
        QStringList problems;
        for (const RowShape &shape : rowShapes())
            if (!shape.image.endsWith(QLatin1String(".svg")) && !shape.image.endsWith(QLatin1String(".gif")))
                problems << checkRowShape(shape, tree.path(), 2);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        const QString add = tree.filePath(QStringLiteral("Icon/Add@2x.png"));
        QImage moved = QImage(add).convertToFormat(QImage::Format_ARGB32);
        // Copying from x = -1 takes in a column outside the image, which QImage fills with clear
        // pixels, so the picture shifts right and loses its last column. One pixel at 2x is half a
        // unit, hence 2.5 and 13.5 in the expected report instead of 2 and 13.
        moved = moved.copy(-1, 0, moved.width(), moved.height());  // one 2x pixel to the right
        QVERIFY(moved.save(add, "PNG"));
        QVERIFY(reports(problemsOf(QStringLiteral("Icon/Add.png"), tree.path(), 2), QStringLiteral("Icon/Add.png: opaque box: box (2, 2)-(13, 13) expected, measured (2.5, 2)-(13.5, 13) (at 2x")));
    }

    // The reader refuses a line it cannot measure, naming the file and line.
    void readerRefusesMalformedLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("says");
        // Each row breaks one thing only: here the selection and box are as in a good line, so the
        // refusal must come from the check's name.
        QTest::newRow("unknown check") << "Icon/Add.png\tbounds\tplus\ta>0\t2,2-13,13" << "check 'bounds' is not one of";
        QTest::newRow("unknown selection") << "Icon/Add.png\tbox\tplus\talpha>0\t2,2-13,13" << "selection term 'alpha>0' is not understood";
        QTest::newRow("too few fields") << "Icon/Add.png\tbox\tplus" << "expected image, check, feature, selection";
    }

    void readerRefusesMalformedLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, says);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("RowShapes.tsv"));
        QVERIFY(writeAll(file, QByteArray("# comment\n") + line.toUtf8() + '\n'));
        QVector<RowShape> shapes;
        QString error;
        QVERIFY(!readRowShapes(file, &shapes, &error));
        QVERIFY2(error.contains(file + QStringLiteral(":2: ")) && error.contains(says), qPrintable(error));
    }
};

// Unlike QTEST_GUILESS_MAIN, this starts a GUI application when Qt Gui is linked, so the run needs
// a usable platform plugin. The moc output is included below because the Q_OBJECT class is defined
// in this .cpp and not in a header.
QTEST_MAIN(Pictures)
#include "tst_pictures.moc"
