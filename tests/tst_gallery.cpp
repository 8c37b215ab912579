// The gallery as its users run it: screenshots of every page, styled and
// unstyled, and a clear refusal of a file that is not the skin.

#include "SkinTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

SkinTest::ProgramRun runGallery(const QStringList &arguments)
{
    return SkinTest::runProgram(QStringLiteral(CORVETH_GALLERY), arguments, 120000);
}

QStringList screenshots(const QString &directory)
{
    return QDir(directory).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

} // namespace

class GalleryProgram : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatIsNotTheSkin_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "/nonexistent/libCorvethSkin.so" << "no skin plugin";
        QTest::newRow("not a library") << SkinTest::sourceDir() + "/README.md" << "not a loadable Qt plugin";
        QTest::newRow("another Qt plugin")
            << QLibraryInfo::location(QLibraryInfo::PluginsPath) + "/platforms/libqoffscreen.so" << "not a skin";
    }

    void refusesWhatIsNotTheSkin()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, reason);
        QTemporaryDir out;
        const SkinTest::ProgramRun run = runGallery({QStringLiteral("--plugin"), plugin, QStringLiteral("--screenshot"), out.path()});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.standardError.contains(reason), qPrintable(run.standardError));
        QCOMPARE(run.standardError.count(QLatin1Char('\n')), 0);
        QVERIFY(screenshots(out.path()).isEmpty());
    }

    // A plugin named relative to the current folder is that file, not a name
    // to look up in Qt's plugin folders.
    void takesAPluginByRelativePath()
    {
        QTemporaryDir out;
        const QString relative = QDir::current().relativeFilePath(SkinTest::pluginFile());
        QVERIFY(QDir::isRelativePath(relative));
        const SkinTest::ProgramRun run = runGallery({QStringLiteral("--plugin"), relative, QStringLiteral("--screenshot"), out.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
        QVERIFY(!screenshots(out.path()).isEmpty());
    }

    void refusesStrayArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("positional") << QStringList{QStringLiteral("extra")} << "unexpected argument 'extra'";
        QTest::newRow("one-dash plugin") << QStringList{QStringLiteral("-plugin"), SkinTest::pluginFile()}
                                         << "unknown option '-plugin'";
        QTest::newRow("one-dash plugin=") << QStringList{QStringLiteral("-plugin=") + SkinTest::pluginFile()}
                                          << "unknown option '-plugin=";
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--colour")} << "Unknown option 'colour'";
        QTest::newRow("other gallery without --compare")
            << QStringList{QStringLiteral("--compare-gallery"), QStringLiteral(CORVETH_GALLERY)}
            << "--compare-gallery goes with --compare";
        QTest::newRow("other gallery not a program")
            << QStringList{QStringLiteral("--compare"), SkinTest::pluginFile(), QStringLiteral("--compare-gallery"),
                           SkinTest::sourceDir() + QStringLiteral("/README.md")}
            << "is not a program";
    }

    // A mistyped command line stops with one clear line, before any page.
    void refusesStrayArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        QTemporaryDir out;
        const SkinTest::ProgramRun run = runGallery(arguments + QStringList{QStringLiteral("--screenshot"), out.path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.standardError.contains(reason), qPrintable(run.standardError));
        QVERIFY(screenshots(out.path()).isEmpty());
    }

    // The skin compared with itself: every page named, none differing.
    void compareWithItself()
    {
        QTemporaryDir out;
        const SkinTest::ProgramRun run = runGallery({QStringLiteral("--plugin"), SkinTest::pluginFile(), QStringLiteral("--compare"),
                                                     SkinTest::pluginFile(), QStringLiteral("--screenshot"), out.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError + run.standardOutput));
        const QStringList lines = run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.contains(QStringLiteral("02-buttons: 0 pixels differ")));
        for (const QString &line : lines)
            QVERIFY2(line.endsWith(QLatin1String(": 0 pixels differ")), qPrintable(line));
        QVERIFY(QFileInfo::exists(QDir(out.path()).filePath(QStringLiteral("02-buttons-diff.png"))));
    }

    // One changed rule, taken from a folder of sheets: the pages that show
    // the rule's widget differ, the others do not, and the exit says so.
    void compareWithAChangedRule()
    {
        QTemporaryDir sheets, out;
        const SkinTest::ProgramRun written = runGallery({QStringLiteral("--write-sheets"), sheets.path()});
        QVERIFY2(written.exitCode == 0, qPrintable(written.standardError));
        const QString button = QDir(sheets.path()).filePath(QStringLiteral("Button.qss"));
        QFile file(button);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        QFile source(SkinTest::sourceDir() + QStringLiteral("/Qss/QuorGUIToolkit/Button.qss"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(text, source.readAll());
        const QByteArray rule = "border: 1px solid #999999;";
        QVERIFY(text.contains(rule));
        text.replace(rule, "border: 1px solid #00FF00;");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();

        const SkinTest::ProgramRun run = runGallery({QStringLiteral("--plugin"), SkinTest::pluginFile(), QStringLiteral("--sheets"), sheets.path(),
                                                     QStringLiteral("--compare"), SkinTest::pluginFile(), QStringLiteral("--screenshot"), out.path()});
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.contains(QStringLiteral("01-base-widgets: 0 pixels differ")), qPrintable(run.standardOutput));
        const QString buttons = lines.filter(QStringLiteral("02-buttons: ")).value(0);
        QVERIFY2(!buttons.isEmpty() && !buttons.startsWith(QLatin1String("02-buttons: 0 ")), qPrintable(run.standardOutput));
        const QImage marked(QDir(out.path()).filePath(QStringLiteral("02-buttons-diff.png")));
        QVERIFY(SkinTest::countNear(marked, QColor(255, 0, 255), 0) > 0);
    }

    // At a device pixel ratio of 2 every page is twice as wide and as high.
    void highDensityScreenshots()
    {
        QTemporaryDir normal, dense;
        QCOMPARE(runGallery({QStringLiteral("--screenshot"), normal.path()}).exitCode, 0);
        const SkinTest::ProgramRun run = runGallery({QStringLiteral("--scale"), QStringLiteral("2"), QStringLiteral("--screenshot"), dense.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
        for (const QString &page : screenshots(normal.path())) {
            const QImage one(QDir(normal.path()).filePath(page));
            const QImage two(QDir(dense.path()).filePath(page));
            QCOMPARE(two.size(), one.size() * 2);
        }
    }

    // One picture per page, styled by the skin unless asked not to be.
    void screenshotsOfEveryPage()
    {
        QTemporaryDir styled, unstyled;
        const SkinTest::ProgramRun first = runGallery({QStringLiteral("--plugin"), SkinTest::pluginFile(), QStringLiteral("--screenshot"), styled.path()});
        QVERIFY2(first.exitCode == 0, qPrintable(first.standardError));
        const SkinTest::ProgramRun second = runGallery({QStringLiteral("--screenshot"), unstyled.path(), QStringLiteral("--unstyled")});
        QVERIFY2(second.exitCode == 0, qPrintable(second.standardError));

        const QStringList pages = screenshots(styled.path());
        QVERIFY(pages.contains(QStringLiteral("01-base-widgets.png")));
        QVERIFY(pages.contains(QStringLiteral("02-buttons.png")));
        QCOMPARE(screenshots(unstyled.path()), pages);
        for (const QString &page : pages) {
            const QImage picture(QDir(styled.path()).filePath(page));
            QVERIFY2(picture.width() > 200 && picture.height() > 100, qPrintable(page));
            QVERIFY2(picture != QImage(QDir(unstyled.path()).filePath(page)), qPrintable(page + " looks unstyled"));
        }
    }
};

QTEST_GUILESS_MAIN(GalleryProgram)
#include "tst_gallery.moc"
