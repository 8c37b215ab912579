// The gallery as its users run it: screenshots of every page, styled and
// unstyled, and a clear refusal of a file that is not the skin.

#include "SkinTestSupport.h"

#include <QDir>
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
