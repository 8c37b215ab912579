// Live preview: sheets edited in a folder are applied in the skin's order and
// applied again when a file changes, with Qt's complaints reported.

#include "LivePreview.h"
#include "QuorGUIToolkit.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class LivePreviewTest : public QObject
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

    // A changed file is taken up without a restart; a sheet Qt cannot parse
    // is reported with the file's name.
    void appliesChangedSheets()
    {
        QTemporaryDir folder;
        const QString button = QDir(folder.path()).filePath(QStringLiteral("Button.qss"));
        writeFile(button, "QuorGUIToolkit--CPushButton { background: #00FF00; border: none; }\n");
        Gallery::LivePreview live(folder.path(), QString());
        QVERIFY(live.apply().isEmpty());

        QuorGUIToolkit::CPushButton widget(QStringLiteral("OK"));
        widget.resize(80, 28);
        SKIN_COMPARE_COLOUR(SkinTest::pixel(SkinTest::render(&widget), 40, 5), QColor(0x00, 0xFF, 0x00));

        QSignalSpy applied(&live, &Gallery::LivePreview::applied);
        writeFile(button, "QuorGUIToolkit--CPushButton { background: #0000FF; border: none; }\n");
        QVERIFY(applied.wait(5000));
        QCOMPARE(applied.last().at(0).toString(), QStringLiteral("Button.qss"));
        QVERIFY(applied.last().at(1).toStringList().isEmpty());
        SKIN_COMPARE_COLOUR(SkinTest::pixel(SkinTest::render(&widget), 40, 5), QColor(0x00, 0x00, 0xFF));

        applied.clear();
        writeFile(button, "QuorGUIToolkit--CPushButton { background: #0000FF; \n");
        QVERIFY(applied.wait(5000));
        QVERIFY2(!applied.last().at(1).toStringList().isEmpty(), "a broken sheet went unreported");
    }

    // The lint's findings for the changed sheet come with the application.
    void reportsLintFindings()
    {
        QTemporaryDir folder;
        const QString button = QDir(folder.path()).filePath(QStringLiteral("Button.qss"));
        writeFile(button, "QuorGUIToolkit--CPushButton { color: #FFFFFF; }\n");
        Gallery::LivePreview live(folder.path(), QString(), QStringLiteral(CORVETH_LINT), SkinTest::pluginFile());
        QVERIFY(live.lint(QStringLiteral("Button.qss")).isEmpty());
        QSignalSpy applied(&live, &Gallery::LivePreview::applied);
        writeFile(button, "QuorGUIToolkit--CPushButon { color: #FFFFFF; }\n");
        QVERIFY(applied.wait(5000));
        const QStringList problems = applied.last().at(1).toStringList();
        QVERIFY2(!problems.filter(QStringLiteral("Button.qss:1: error:")).isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Sheets the folder does not hold still come from the skin.
    void fallsBackToTheSkin()
    {
        QTemporaryDir folder;
        QCOMPARE(SkinHost::combinedStyleSheet(folder.path()), SkinHost::combinedStyleSheet());
        writeFile(QDir(folder.path()).filePath(QStringLiteral("Widget.qss")), "/* edited */\n");
        const QString combined = SkinHost::combinedStyleSheet(folder.path());
        QVERIFY(combined.contains(QLatin1String("/* edited */")));
        QVERIFY(combined.contains(SkinHost::readSheet(QStringLiteral("Button.qss"))));
        QVERIFY(!combined.contains(SkinHost::readSheet(QStringLiteral("Widget.qss"))));
    }
};

QTEST_MAIN(LivePreviewTest)
#include "tst_livepreview.moc"
