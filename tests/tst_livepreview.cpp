// Live preview: sheets edited in a folder are applied in the skin's order and
// applied again when a file changes, with Qt's complaints, the places where
// Qt's scanner stops and the sheets it cannot read reported; a folder removed
// and made again is taken up again.

#include "LivePreview.h"
#include "QuorGUIToolkit.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
        QStringList problems;
        QCOMPARE(Gallery::LivePreview::joinedSheets(folder.path(), &problems), SkinHost::combinedStyleSheet());
        writeFile(QDir(folder.path()).filePath(QStringLiteral("Widget.qss")), "/* edited */\n");
        const QString combined = Gallery::LivePreview::joinedSheets(folder.path(), &problems);
        QVERIFY(combined.contains(QLatin1String("/* edited */")));
        QVERIFY(combined.contains(SkinHost::readSheet(QStringLiteral("Button.qss"))));
        QVERIFY(!combined.contains(SkinHost::readSheet(QStringLiteral("Widget.qss"))));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // What Qt would not apply as it stands is a problem, and the application
    // is not faithful: a sheet the folder holds but that cannot be read, a
    // place where Qt's scanner stops, a comment that never closes, a sheet
    // Qt rejects. Qt's own remark is heard although no widget exists yet.
    void reportsWhatQtDoesNotApply_data()
    {
        QTest::addColumn<QByteArray>("widgetSheet");  // written as Widget.qss; "DIR": a folder, "LINK": a dangling link
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("folder named like a sheet") << QByteArray("DIR") << QStringList{"Widget.qss: not a file"};
        QTest::newRow("dangling link") << QByteArray("LINK") << QStringList{"Widget.qss: a symbolic link to nothing"};
        QTest::newRow("backtick")
            << QByteArray("QWidget { color: #FFFFFF; }\n`\nQLabel { color: #FFFFFF; }\n")
            << QStringList{"Widget.qss:2: error: Qt's style-sheet scanner has no token for a backtick '`' (U+0060) and stops here"};
        QTest::newRow("NUL in a rule")
            << QByteArrayLiteral("QWidget\n{\n    color: #FFFFFF;\0\n}\n")
            << QStringList{"Widget.qss:3: error: Qt's style-sheet scanner has no token for NUL (U+0000) and stops here"};
        QTest::newRow("open comment")
            << QByteArray("QWidget { color: #FFFFFF; }\r\n/* TODO: paged table\r\n")
            << QStringList{"Widget.qss:2: error: a comment opens here and never closes: Qt's engine skips the rest of "
                           "the sheet and the sheets after it up to the next \"*/\""};
        QTest::newRow("rejected") << QByteArray("QWidget { color: #FFFFFF;\n")
                                  << QStringList{"Widget.qss: error: Qt's style-sheet parser rejects the sheet",
                                                 "Could not parse application stylesheet"};
    }

    void reportsWhatQtDoesNotApply()
    {
        QFETCH(QByteArray, widgetSheet);
        QFETCH(QStringList, expected);
        QTemporaryDir folder;
        const QString sheet = QDir(folder.path()).filePath(QStringLiteral("Widget.qss"));
        if (widgetSheet == "DIR")
            QVERIFY(QDir().mkpath(sheet));
        else if (widgetSheet == "LINK")
            QVERIFY(QFile::link(folder.filePath(QStringLiteral("nothing")), sheet));
        else
            writeFile(sheet, widgetSheet);
        Gallery::LivePreview live(folder.path(), QString());
        bool faithful = true;
        const QStringList problems = live.apply(&faithful);
        QVERIFY(!faithful);
        QCOMPARE(live.problems(), problems);
        for (const QString &problem : expected)
            QVERIFY2(problems.contains(problem), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A folder removed and made again, as a checkout or an unpacked copy
    // does, is watched again and its sheets applied.
    void recoversWhenTheFolderIsMadeAgain()
    {
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("sheets"));
        const QString button = folder + QStringLiteral("/Button.qss");
        QVERIFY(QDir().mkpath(folder));
        writeFile(button, "QuorGUIToolkit--CPushButton { background: #00FF00; border: none; }\n");
        Gallery::LivePreview live(folder, QString());
        QVERIFY(live.apply().isEmpty());
        QuorGUIToolkit::CPushButton widget(QStringLiteral("OK"));
        widget.resize(80, 28);
        SKIN_COMPARE_COLOUR(SkinTest::pixel(SkinTest::render(&widget), 40, 5), QColor(0x00, 0xFF, 0x00));

        QSignalSpy applied(&live, &Gallery::LivePreview::applied);
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(applied.wait(5000));
        QVERIFY2(!applied.last().at(1).toStringList().filter(QStringLiteral("is gone")).isEmpty(),
                 qPrintable(applied.last().at(1).toStringList().join(QLatin1Char('\n'))));

        applied.clear();
        QVERIFY(QDir().mkpath(folder));
        writeFile(button, "QuorGUIToolkit--CPushButton { background: #0000FF; border: none; }\n");
        QTRY_VERIFY_WITH_TIMEOUT(!applied.isEmpty() && applied.last().at(1).toStringList().isEmpty(), 5000);
        SKIN_COMPARE_COLOUR(SkinTest::pixel(SkinTest::render(&widget), 40, 5), QColor(0x00, 0x00, 0xFF));

        // And it goes on watching the new folder's files.
        applied.clear();
        writeFile(button, "QuorGUIToolkit--CPushButton { background: #FF0000; border: none; }\n");
        QTRY_VERIFY_WITH_TIMEOUT(!applied.isEmpty(), 5000);
        SKIN_COMPARE_COLOUR(SkinTest::pixel(SkinTest::render(&widget), 40, 5), QColor(0xFF, 0x00, 0x00));
    }
};

QTEST_MAIN(LivePreviewTest)
#include "tst_livepreview.moc"
