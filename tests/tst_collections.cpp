// The collections as a whole: exactly the skin's 21 sheets and 346 images in
// their 24 families, nothing else at either root, and every twin the same
// bytes at both of its paths.

#include "SkinTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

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
        // the progress-bar groove.
        static const QHash<QString, int> cutByFamily = {
            {QStringLiteral("Button"), 4}, {QStringLiteral("Tree"), 1}, {QStringLiteral("ProgressBar"), 1}};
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
        QCOMPARE(images, CORVETH_HIGH_DENSITY ? 346 + 230 : 346);
        QCOMPARE(QDir(QStringLiteral(":/QuorGUIToolKit")).entryList(QDir::AllEntries | QDir::Hidden), QStringList{QStringLiteral("Qss")});
        const QStringList sheets = QDir(QStringLiteral(":/QuorGUIToolKit/Qss/Qss/QuorGUIToolkit")).entryList(QDir::AllEntries | QDir::Hidden);
        QCOMPARE(sheets.size(), 21);
        for (const QString &sheet : sheets)
            QVERIFY2(sheet.endsWith(QLatin1String(".qss")), qPrintable(sheet));
        QCOMPARE(countByExtension(QStringLiteral(":/QuorGUIToolKit")).value(QStringLiteral("qss")), 21);
    }

    void twins_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("original");
        QHash<QString, QString> resourceOf;
        for (const auto &entry : SkinTest::imageInventory())
            resourceOf.insert(entry.line.source, entry.resourcePath);
        for (const auto &entry : SkinTest::imageInventory())
            if (entry.line.isCopy())
                QTest::newRow(qPrintable(entry.resourcePath)) << entry.resourcePath << resourceOf.value(entry.line.copyOf());
    }

    // A twin reads the same bytes as its original, through the resource system.
    void twins()
    {
        QFETCH(QString, copy);
        QFETCH(QString, original);
        QVERIFY2(!original.isEmpty(), "the original is not in the inventory");
        const QByteArray bytes = readAll(copy);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(bytes, readAll(original));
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
