// The skin as a packager builds it: the plugin alone, configured and built in
// a clean folder with Qt Core as its only dependency, installed, and packed
// into a Debian package that holds the library and nothing else.

#include "ISkinInterface.h"
#include "SkinTestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QPluginLoader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString libraryName = QStringLiteral("libCorvethSkin.so");

SkinTest::ProgramRun cmake(const QStringList &arguments)
{
    return SkinTest::runProgram(QStringLiteral(CORVETH_CMAKE), arguments, 120000);
}

// Every file below `root`, relative to it, sorted.
QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// The cache entries that each of the full build's other dependencies leaves.
const QStringList otherDependencies = {
    QStringLiteral("Qt5Gui_DIR"),     QStringLiteral("Qt5Widgets_DIR"),   QStringLiteral("Qt5Svg_DIR"),
    QStringLiteral("Qt5Test_DIR"),    QStringLiteral("PNG_LIBRARY_RELEASE"), QStringLiteral("GIF_LIBRARY"),
    QStringLiteral("ZOPFLI_LIBRARY"), QStringLiteral("ZLIB_LIBRARY_RELEASE"),
};

QStringList cacheEntryNames(const QString &cacheFile)
{
    QFile cache(cacheFile);
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList names;
    for (const QByteArray &line : cache.readAll().split('\n'))
        if (!line.startsWith('#') && !line.startsWith("//") && line.contains(':'))
            names.append(QString::fromUtf8(line.left(line.indexOf(':'))));
    return names;
}

} // namespace

class Packaging : public QObject
{
    Q_OBJECT

    QTemporaryDir m_scratch;

    QString buildDir() const { return m_scratch.filePath(QStringLiteral("build")); }

    // Sets the install folder (an empty value restores its default) and
    // writes the build system again; nothing needs rebuilding.
    bool reconfigure(const QString &pluginDir)
    {
        const QString setting = pluginDir.isEmpty() ? QStringLiteral("-UCORVETH_INSTALL_PLUGIN_DIR")
                                                    : QStringLiteral("-DCORVETH_INSTALL_PLUGIN_DIR=") + pluginDir;
        const SkinTest::ProgramRun run = cmake({setting, QStringLiteral("-S"), SkinTest::sourceDir(), QStringLiteral("-B"), buildDir()});
        if (run.exitCode != 0)
            qWarning("%s", qPrintable(run.standardError));
        return run.exitCode == 0;
    }

private slots:
    // One plugin-only build, from an empty folder, for every test below.
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        SkinTest::ProgramRun run = cmake({QStringLiteral("-S"), SkinTest::sourceDir(), QStringLiteral("-B"), buildDir(),
                                          QStringLiteral("-G"), QStringLiteral(CORVETH_CMAKE_GENERATOR),
                                          QStringLiteral("-DCORVETH_PLUGIN_ONLY=ON"),
                                          // The variant of the image collection this build serves.
                                          QStringLiteral("-DCORVETH_HIGH_DENSITY=%1").arg(CORVETH_HIGH_DENSITY ? "ON" : "OFF"),
                                          QStringLiteral("-DCMAKE_BUILD_TYPE=Release")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
        run = cmake({QStringLiteral("--build"), buildDir(), QStringLiteral("--parallel"), QStringLiteral("2")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
    }

    void onlyQtCoreIsLookedFor_data()
    {
        QTest::addColumn<QString>("entry");
        for (const QString &entry : otherDependencies)
            QTest::newRow(qPrintable(entry)) << entry;
    }

    // The full build finds each dependency; the plugin-only build never asks.
    void onlyQtCoreIsLookedFor()
    {
        QFETCH(QString, entry);
        QVERIFY2(cacheEntryNames(QStringLiteral(CORVETH_BINARY_DIR "/CMakeCache.txt")).contains(entry),
                 "the full build has no such entry: the check would prove nothing");
        const QStringList pluginOnly = cacheEntryNames(buildDir() + QStringLiteral("/CMakeCache.txt"));
        QVERIFY(pluginOnly.contains(QStringLiteral("Qt5Core_DIR")));
        QVERIFY(!pluginOnly.contains(entry));
    }

    void builtPluginAnswersItsName()
    {
        QPluginLoader loader(buildDir() + QStringLiteral("/plugin/") + libraryName);
        QObject *root = loader.instance();
        QVERIFY2(root, qPrintable(loader.errorString()));
        auto *skin = qobject_cast<Tarvisco::ISkinInterface *>(root);
        QVERIFY(skin);
        QCOMPARE(QByteArray(skin->skinName()), QByteArray("CorvethSkin"));
        // Its images: the 346, and with high density their 236 @2x twins.
        int images = 0;
        for (QDirIterator it(QStringLiteral(":/QuorGUIToolkit"), QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
            ++images;
        QCOMPARE(images, CORVETH_HIGH_DENSITY ? 346 + 236 : 346);
        loader.unload();
    }

    void installsTheLibraryAlone_data()
    {
        QTest::addColumn<QString>("pluginDir");
        QTest::addColumn<QString>("installed");
        QTest::newRow("default folder") << QString() << "usr/local/lib/corveth/skins/" + libraryName;
        QTest::newRow("chosen folder") << "lib/host/skins" << "usr/local/lib/host/skins/" + libraryName;
    }

    // Into a staging folder, as a packager installs.
    void installsTheLibraryAlone()
    {
        QFETCH(QString, pluginDir);
        QFETCH(QString, installed);
        QVERIFY(reconfigure(pluginDir));
        const QString stage = m_scratch.filePath(QStringLiteral("stage-") + QString::fromLatin1(QTest::currentDataTag()));
        qputenv("DESTDIR", QFile::encodeName(stage));
        const SkinTest::ProgramRun run = cmake({QStringLiteral("--install"), buildDir()});
        qunsetenv("DESTDIR");
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
        QCOMPARE(filesBelow(stage), QStringList{installed});
    }

    // The build with the gallery, tools and tests installs no more.
    void fullBuildInstallsTheLibraryAlone()
    {
        const QString stage = m_scratch.filePath(QStringLiteral("stage-full"));
        qputenv("DESTDIR", QFile::encodeName(stage));
        const SkinTest::ProgramRun run = cmake({QStringLiteral("--install"), QStringLiteral(CORVETH_BINARY_DIR)});
        qunsetenv("DESTDIR");
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
        const QStringList files = filesBelow(stage);
        QCOMPARE(files.size(), 1);
        QCOMPARE(QFileInfo(files.first()).fileName(), libraryName);
    }

    void debianPackageHoldsTheLibraryAlone()
    {
        const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
        if (dpkgDeb.isEmpty())
            QSKIP("dpkg-deb is not installed");
        QVERIFY(reconfigure(QString()));
        const QString packages = m_scratch.filePath(QStringLiteral("packages"));
        const SkinTest::ProgramRun run = SkinTest::runProgram(
            QStringLiteral(CORVETH_CPACK), {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                            buildDir() + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), packages},
            120000);
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
        const QStringList debs = QDir(packages).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        const QString deb = QDir(packages).filePath(debs.first());

        // Folders are listed too; the one file is the library.
        QStringList files;
        const SkinTest::ProgramRun contents = SkinTest::runProgram(dpkgDeb, {QStringLiteral("-c"), deb});
        QCOMPARE(contents.exitCode, 0);
        for (const QString &line : contents.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!line.endsWith(QLatin1Char('/')))
                files.append(line.section(QLatin1Char(' '), -1));
        QCOMPARE(files, QStringList{QStringLiteral("./usr/lib/corveth/skins/") + libraryName});

        auto field = [&](const char *name) {
            return SkinTest::runProgram(dpkgDeb, {QStringLiteral("-f"), deb, QLatin1String(name)}).standardOutput.trimmed();
        };
        QCOMPARE(field("Package"), QStringLiteral(CORVETH_PACKAGE_NAME));
        QCOMPARE(field("Version"), QStringLiteral(CORVETH_VERSION));
        // Qt's loader takes plugins of its own minor version or older.
        QCOMPARE(field("Depends"), QStringLiteral("libqt5core5a (>= %1.%2)").arg(QT_VERSION_MAJOR).arg(QT_VERSION_MINOR));
        QVERIFY(field("Maintainer").contains(QLatin1Char('<')));
    }
};

QTEST_GUILESS_MAIN(Packaging)
#include "tst_packaging.moc"
