// The sheets as data: each one parses cleanly in Qt's style-sheet engine, the
// gallery applies every sheet of the collection, and every image a sheet names
// is in the image collection.

#include "QuorGUIToolkit.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The two references the host satisfies itself, not the skin.
const QStringList hostReferences = {
    QStringLiteral(":/Pendrake/Toolbar/Images/Public/Control/Toolbar/More_nor.svg"),
    QStringLiteral("res/Skin/QuorGuiPluginRedStyle/Timeslider/zoom_hover.png"),
};

// What Qt says, by sheet, about a form a sheet keeps as written; any other
// warning fails.
const QHash<QString, QStringList> keptFormWarnings = {
    // "rgb" with a fourth value: Qt warns, and still takes it as the alpha.
    {QStringLiteral("ProgressBar.qss"),
     {QStringLiteral("QCssParser::parseColorValue: Specified color without alpha value but alpha given: "
                     "'rgb 255, 255, 255, 150'")}},
};

QStringList distinct(QStringList messages)
{
    messages.removeDuplicates();
    return messages;
}

// Qt reads a rule's values only when it styles a widget the rule matches:
// besides a button, the probes style a horizontal progress bar, whose rule
// holds the colour form Qt warns about.
void renderProbes()
{
    QuorGUIToolkit::CCommandButton command(QStringLiteral("probe"));
    SkinTest::render(&command);
    QuorGUIToolkit::CPushButton button(QStringLiteral("probe"));
    SkinTest::render(&button);
    QuorGUIToolkit::CProgressBar progress;
    progress.setValue(50);
    SkinTest::render(&progress);
}

// A picture the tab view's rule names that no collection holds: the
// property gets the null pixmap such a path loads as.
const QStringList unloadableReferences = {
    QStringLiteral(":/QuorGUIToolkit/Tab/Images/Tab/TabUnselected.png"),
};

QStringList sheetNames()
{
    QStringList names;
    for (const auto &entry : SkinTest::sheetInventory())
        names.append(QFileInfo(entry.resourcePath).fileName());
    return names;
}

} // namespace

class Sheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SkinTest::host();
    }

    void cleanup()
    {
        SkinTest::applyStyleSheet(QString());
    }

    void sheets_data()
    {
        QTest::addColumn<QString>("sheet");
        for (const QString &name : sheetNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    // One bad token makes Qt drop a whole sheet with nothing but a warning.
    void sheets()
    {
        QFETCH(QString, sheet);
        const QString text = SkinHost::readSheet(sheet);
        SkinTest::WarningRecorder recorder;
        SkinTest::applyStyleSheet(text);
        renderProbes();
        QCOMPARE(distinct(recorder.warnings()), keptFormWarnings.value(sheet));
    }

    void everyUrlResolves_data()
    {
        sheets_data();
    }

    void everyUrlResolves()
    {
        QFETCH(QString, sheet);
        const QString text = SkinHost::readSheet(sheet);
        const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
        for (auto it = url.globalMatch(text); it.hasNext();) {
            const QString path = it.next().captured(1).trimmed();
            if (hostReferences.contains(path))
                continue;
            if (unloadableReferences.contains(path)) {
                QVERIFY2(!QImageReader(path).canRead(), qPrintable(path + QStringLiteral(" loads after all")));
                continue;
            }
            QVERIFY2(path.startsWith(QLatin1String(":/QuorGUIToolkit/")), qPrintable(path));
            QImageReader reader(path);
            QVERIFY2(reader.canRead(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
            QVERIFY2(!reader.read().isNull(), qPrintable(path));
        }
    }

    // The gallery and the tests apply every sheet of the collection, once.
    void applicationOrderCoversTheCollection()
    {
        QStringList ordered = SkinHost::sheetOrder();
        QStringList listed = sheetNames();
        QCOMPARE(ordered.removeDuplicates(), 0);
        ordered.sort();
        listed.sort();
        QCOMPARE(ordered, listed);
    }

    void combinedSkinParses()
    {
        SkinTest::WarningRecorder recorder;
        SkinTest::applySkin();
        renderProbes();
        QStringList expected;
        for (const QString &sheet : SkinHost::sheetOrder())
            expected += keptFormWarnings.value(sheet);
        QCOMPARE(distinct(recorder.warnings()), expected);
    }
};

QTEST_MAIN(Sheets)
#include "tst_sheets.moc"
