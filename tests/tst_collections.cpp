// The collections as a whole: exactly the skin's 21 sheets and 346 images in
// their 24 families, nothing else at either root, each family's PNGs stored in
// the colour types, bit depths and interlacing the image tables give, and
// every twin the table names the same bytes at both of its paths.

#include "SkinTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files below `directory` (recursively) by extension.
QHash<QString, int> countByExtension(const QString &directory)
{
    QHash<QString, int> counts;
    QDirIterator it(directory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        ++counts[QFileInfo(it.next()).suffix()];
    return counts;
}

// What a PNG's header says of its storage, read from its bytes.
struct PngStorage
{
    QString colourType;  // "grey", "rgb", "indexed", "greya", "rgba"
    int bitDepth = 0;
    bool interlaced = false;
    bool read(const QByteArray &data)
    {
        if (data.size() < 33 || !data.startsWith("\x89PNG\r\n\x1a\n") || data.mid(12, 4) != "IHDR")
            return false;
        static const QHash<int, QString> types = {{0, QStringLiteral("grey")}, {2, QStringLiteral("rgb")},
                                                  {3, QStringLiteral("indexed")}, {4, QStringLiteral("greya")},
                                                  {6, QStringLiteral("rgba")}};
        bitDepth = uchar(data[24]);
        colourType = types.value(uchar(data[25]), QStringLiteral("?"));
        interlaced = uchar(data[28]) == 1;
        return true;
    }
    QString text() const
    {
        return QStringLiteral("%1 %2-bit %3").arg(colourType).arg(bitDepth).arg(interlaced ? "interlaced" : "plain");
    }
};

// One class of a family's record: what the image table states of a number of
// its PNGs. An attribute the table leaves open matches anything.
struct PngClass
{
    QString colourType;  // empty: not stated
    int bitDepth = 0;    // 0: not stated
    int interlaced = -1; // -1: not stated
    int count = 0;
    int stated() const { return int(!colourType.isEmpty()) + int(bitDepth > 0) + int(interlaced >= 0); }
    bool matches(const PngStorage &png) const
    {
        return (colourType.isEmpty() || colourType == png.colourType) && (bitDepth == 0 || bitDepth == png.bitDepth)
            && (interlaced < 0 || interlaced == int(png.interlaced));
    }
};

// "rgba8-plain:11 rgb:2": colour type ("png" for one the table does not
// give), then the bit depth and "-plain" or "-interlaced" where it does.
QVector<PngClass> parseRecord(const QString &record)
{
    QVector<PngClass> classes;
    static const QRegularExpression form(QStringLiteral("^(png|rgba|rgb|indexed)(\\d*)(-plain|-interlaced)?:(\\d+)$"));
    for (const QString &token : record.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto m = form.match(token);
        if (!m.hasMatch())
            qFatal("bad record token %s", qPrintable(token));
        PngClass c;
        c.colourType = m.captured(1) == QLatin1String("png") ? QString() : m.captured(1);
        c.bitDepth = m.captured(2).toInt();
        c.interlaced = m.captured(3).isEmpty() ? -1 : m.captured(3) == QLatin1String("-interlaced");
        c.count = m.captured(4).toInt();
        classes.append(c);
    }
    // The most specific classes take their files first.
    std::stable_sort(classes.begin(), classes.end(), [](const PngClass &a, const PngClass &b) { return a.stated() > b.stated(); });
    return classes;
}

// Whether a family's PNGs, by their storage, are what its record states.
bool matchesRecord(const QVector<PngStorage> &files, const QString &record)
{
    QVector<PngClass> classes = parseRecord(record);
    for (const PngStorage &png : files) {
        auto c = std::find_if(classes.begin(), classes.end(), [&](const PngClass &k) { return k.count > 0 && k.matches(png); });
        if (c == classes.end())
            return false;
        --c->count;
    }
    return std::all_of(classes.begin(), classes.end(), [](const PngClass &k) { return k.count == 0; });
}

} // namespace

class Collections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SkinTest::host();
    }

    void families_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<int>("png");
        QTest::addColumn<int>("svg");
        QTest::addColumn<int>("gif");
        const struct { const char *family; int png, svg, gif; } families[] = {
            {"Button", 11, 0, 0}, {"Calendar", 15, 6, 0}, {"CheckBox", 11, 20, 0}, {"ComboBox", 12, 6, 0},
            {"CutWnd", 25, 1, 0}, {"Dialog", 14, 6, 1}, {"Icon", 7, 1, 0}, {"LineEdit", 11, 8, 0},
            {"MultiPageTableView", 0, 9, 0}, {"Picture", 9, 11, 0}, {"ProgressBar", 1, 0, 0}, {"Radio", 6, 8, 0},
            {"Schedule", 8, 0, 0}, {"Scrollbar", 0, 8, 0}, {"Slider", 10, 3, 0}, {"SpinBox", 10, 0, 0},
            {"SwitchButton", 0, 4, 0}, {"Tab", 13, 0, 0}, {"Timeslider", 41, 0, 0}, {"ToolBox", 4, 0, 0},
            {"Toolbar", 5, 0, 0}, {"Tree", 12, 8, 0}, {"V3.0Frame", 2, 6, 0}, {"Volume", 9, 4, 0},
        };
        for (const auto &f : families)
            QTest::newRow(f.family) << QStringLiteral(":/QuorGUIToolkit/%1").arg(QLatin1String(f.family)) << f.png
                                    << f.svg << f.gif;
    }

    // Each family holds its own count of each format, and no other file.
    void families()
    {
        QFETCH(QString, directory);
        QFETCH(int, png);
        QFETCH(int, svg);
        QFETCH(int, gif);
        const QHash<QString, int> counts = countByExtension(directory);
        // A high-density build serves a @2x twin beside every PNG but those
        // the sheets draw as border images with cuts: Button's hover plate
        // and its three custom-layout plates, Tree's table background and
        // the progress-bar groove; the menu's three check pictures
        // (CheckBox); and the two schedule pictures drawn in a smaller box
        // (ComboBox).
        static const QHash<QString, int> cutByFamily = {
            {QStringLiteral("Button"), 4}, {QStringLiteral("Tree"), 1}, {QStringLiteral("ProgressBar"), 1},
            {QStringLiteral("CheckBox"), 3}, {QStringLiteral("ComboBox"), 2}};
        const int twins = png - cutByFamily.value(directory.section(QLatin1Char('/'), -1));
        QCOMPARE(counts.value(QStringLiteral("png")), CORVETH_HIGH_DENSITY ? png + twins : png);
        QCOMPARE(counts.value(QStringLiteral("svg")), svg);
        QCOMPARE(counts.value(QStringLiteral("gif")), gif);
        QCOMPARE(counts.size(), int(png > 0) + int(svg > 0) + int(gif > 0));
    }

    // The two roots hold the 24 families and the one sheet folder, and in all
    // 346 images and 21 sheets.
    void roots()
    {
        const QStringList listed = QDir(QStringLiteral(":/QuorGUIToolkit")).entryList(QDir::AllEntries | QDir::Hidden);
        QCOMPARE(listed.size(), 24);
        for (const QString &entry : listed)
            QVERIFY2(QFileInfo(QStringLiteral(":/QuorGUIToolkit/") + entry).isDir(), qPrintable(entry));
        int images = 0;
        for (const int count : countByExtension(QStringLiteral(":/QuorGUIToolkit")))
            images += count;
        QCOMPARE(images, CORVETH_HIGH_DENSITY ? 346 + 225 : 346);
        QCOMPARE(QDir(QStringLiteral(":/QuorGUIToolKit")).entryList(QDir::AllEntries | QDir::Hidden), QStringList{QStringLiteral("Qss")});
        const QStringList sheets = QDir(QStringLiteral(":/QuorGUIToolKit/Qss/Qss/QuorGUIToolkit")).entryList(QDir::AllEntries | QDir::Hidden);
        QCOMPARE(sheets.size(), 21);
        for (const QString &sheet : sheets)
            QVERIFY2(sheet.endsWith(QLatin1String(".qss")), qPrintable(sheet));
        QCOMPARE(countByExtension(QStringLiteral(":/QuorGUIToolKit")).value(QStringLiteral("qss")), 21);
    }

    void pngStorage_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("record");
        // From the image tables: a row's format ("PNG, RGBA, interlaced") or
        // the family's heading ("8-bit, not interlaced"). The tables mark
        // every interlaced row as such (the Tab and Timeslider families), so
        // a row they do not mark is plain, in every family. A colour type or
        // bit depth a table leaves open stays open ("png").
        const struct { const char *family, *record; } records[] = {
            {"Button", "png-plain:11"},
            {"Calendar", "rgb-plain:2 rgba-plain:13"},
            {"CheckBox", "rgba8-plain:11"},
            {"ComboBox", "rgba8-plain:12"},
            {"CutWnd", "rgba8-plain:25"},
            {"Dialog", "rgba-plain:6 indexed4-plain:4 indexed-plain:4"},
            {"Icon", "png-plain:7"},
            {"LineEdit", "png-plain:11"},
            {"Picture", "rgba8-plain:8 rgb-plain:1"},
            {"ProgressBar", "rgba8-plain:1"},
            {"Radio", "rgba8-plain:6"},
            {"Schedule", "rgba-plain:7 rgb-plain:1"},
            {"Slider", "rgba-plain:10"},
            {"SpinBox", "rgba8-plain:6 rgb8-plain:4"},
            {"Tab", "rgb8-interlaced:1 rgba8-interlaced:2 rgb8-plain:5 rgba8-plain:5"},
            {"Timeslider", "rgba-interlaced:12 rgba-plain:22 rgb-plain:7"},
            {"ToolBox", "rgb8-plain:4"},
            {"Toolbar", "rgba8-plain:5"},
            {"Tree", "rgba-plain:9 rgb-plain:3"},
            {"V3.0Frame", "rgba-plain:2"},
            {"Volume", "rgba-plain:9"},
        };
        for (const auto &r : records)
            QTest::newRow(r.family) << QString::fromLatin1(r.family) << QString::fromLatin1(r.record);
    }

    // Each family's served PNGs, by the colour type, bit depth and interlacing
    // of their own headers, are what its table records.
    void pngStorage()
    {
        QFETCH(QString, family);
        QFETCH(QString, record);
        QDirIterator it(QStringLiteral(":/QuorGUIToolkit/") + family, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        // A high-density build's @2x twins are stored as their 1x files are
        // (tst_highdensity compares each pair).
        while (it.hasNext())
            if (!it.next().endsWith(QLatin1String("@2x.png")))
                files.append(it.filePath());
        files.sort();
        QVector<PngStorage> storage;
        QMap<QString, int> stored;  // how the files are stored, for the message
        for (const QString &file : files) {
            PngStorage png;
            QVERIFY2(png.read(readAll(file)), qPrintable(file + QStringLiteral(": no PNG header")));
            ++stored[png.text()];
            storage.append(png);
        }
        const bool matched = matchesRecord(storage, record);
        QStringList storedText;
        for (auto s = stored.cbegin(); s != stored.cend(); ++s)
            storedText << QStringLiteral("%1: %2").arg(s.key()).arg(s.value());
        QVERIFY2(matched, qPrintable(QStringLiteral("%1: the table records %2; the files are stored as %3")
                                         .arg(family, record, storedText.join(QStringLiteral(", ")))));
    }

    // A record has a fixture on each side: the Schedule family's files as
    // stored match it, and fail it with one picture stored interlaced, or
    // in another bit depth.
    void recordsPinEveryField()
    {
        QVector<PngStorage> storage;
        QDirIterator it(SkinTest::sourceDir() + QStringLiteral("/Images/Schedule"), {QStringLiteral("*.png")}, QDir::Files);
        while (it.hasNext()) {
            const QString file = it.next();
            if (file.endsWith(QLatin1String("@2x.png")))
                continue;
            PngStorage png;
            QVERIFY(png.read(readAll(file)));
            storage.append(png);
        }
        const QString record = QStringLiteral("rgba-plain:7 rgb-plain:1");
        QVERIFY(matchesRecord(storage, record));
        QVector<PngStorage> interlaced = storage;
        interlaced.first().interlaced = true;
        QVERIFY(!matchesRecord(interlaced, record));
        QVERIFY(matchesRecord(interlaced, QStringLiteral("rgba:7 rgb:1")));  // what the record held before
        QVector<PngStorage> deeper = storage;
        deeper.first().bitDepth = 16;
        QVERIFY(!matchesRecord(deeper, QStringLiteral("rgba8-plain:7 rgb8-plain:1")));
    }

    // The twins the image tables name: each copy and the file it copies.
    static QVector<QPair<QString, QString>> twinTable()
    {
        return {
            {"Calendar/CalendarNextYear.png", "Calendar/CalendarNextMonth.png"},
            {"Calendar/CalendarPreYear.png", "Calendar/CalendarPreMonth.png"},
            {"Calendar/WeekMiddle.png", "Calendar/WeekLeft.png"},
            {"Calendar/WeekRight.png", "Calendar/WeekLeft.png"},
            {"ComboBox/HeaderArrowDown.png", "Calendar/HeaderArrowDown.png"},
            {"Tree/HeaderArrowDown.png", "Calendar/HeaderArrowDown.png"},
            {"Tree/HeaderArrowUp.png", "Calendar/HeaderArrowUp.png"},
            {"MultiPageTableView/Drop_down.svg", "ComboBox/down_arrow.svg"},
            // "the same drawing as Drop_down.svg": kept as a copy of its original
            {"V3.0Frame/APPFrame/ic_down.svg", "ComboBox/down_arrow.svg"},
            {"Timeslider/Tab/SideTab.png", "Tab/SideTab.png"},
            {"Timeslider/Tab/SideTabSel.png", "Tab/SideTabSel.png"},
            {"Picture/PicsPath_64.svg", "Picture/Pic_64.svg"},
        };
    }

    void twins_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("original");
        QHash<QString, QString> resourceOf;
        for (const auto &entry : SkinTest::imageInventory())
            resourceOf.insert(entry.line.imagePath(), entry.resourcePath);
        for (const auto &twin : twinTable())
            QTest::newRow(qPrintable(twin.first)) << resourceOf.value(twin.first) << resourceOf.value(twin.second);
    }

    // A twin reads the same bytes as its original, through the resource system.
    void twins()
    {
        QFETCH(QString, copy);
        QFETCH(QString, original);
        QVERIFY2(!copy.isEmpty() && !original.isEmpty(), "not in the inventory");
        const QByteArray bytes = readAll(copy);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(bytes, readAll(original));
    }

    // The inventory copies exactly the files the tables name, each from the
    // original they name: a copy pointed at another twin of the same bytes
    // fails here.
    void inventoryCopiesAreTheTwins()
    {
        QHash<QString, QString> expected;
        for (const auto &twin : twinTable())
            expected.insert(twin.first, twin.second);
        QStringList wrong;
        for (const auto &entry : SkinTest::imageInventory()) {
            // A high-density build's twins follow their 1x lines; twins()
            // compares the copies' bytes.
            if (entry.line.isHighDensity())
                continue;
            const QString image = entry.line.imagePath();
            if (entry.line.isCopy() && expected.value(image) != entry.line.copyOfImagePath())
                wrong << QStringLiteral("%1: the inventory copies %2, the table names %3")
                             .arg(image, entry.line.copyOfImagePath(),
                                  expected.value(image, QStringLiteral("no twin")));
            else if (!entry.line.isCopy() && expected.contains(image))
                wrong << QStringLiteral("%1: the table names it a copy of %2, the inventory does not").arg(image, expected.value(image));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void deviatingPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("resolves");
        QTest::newRow("time slider family") << ":/QuorGUIToolkit/Timeslider/Images/Timeslider" << true;
        QTest::newRow("time slider, sheet's spelling") << ":/QuorGUIToolkit/TimeSlider/Images/TimeSlider" << false;
        QTest::newRow("time slider's side tab") << ":/QuorGUIToolkit/Timeslider/Images/Tab/SideTab.png" << true;
        QTest::newRow("time slider's selected side tab") << ":/QuorGUIToolkit/Timeslider/Images/Tab/SideTabSel.png" << true;
        QTest::newRow("frame sub-directory") << ":/QuorGUIToolkit/V3.0Frame/APPFrame/Images/V3.0Frame/APPFrame/ic_up.svg" << true;
        QTest::newRow("frame, usual form") << ":/QuorGUIToolkit/V3.0Frame/Images" << false;
    }

    void deviatingPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, resolves);
        QCOMPARE(QFileInfo::exists(path), resolves);
    }

    // Directly below the frame family there is only its APPFrame directory.
    void frameFamilyHoldsOnlyAppFrame()
    {
        QCOMPARE(QDir(QStringLiteral(":/QuorGUIToolkit/V3.0Frame")).entryList(QDir::AllEntries | QDir::Hidden),
                 QStringList{QStringLiteral("APPFrame")});
    }
};

QTEST_GUILESS_MAIN(Collections)
#include "tst_collections.moc"
