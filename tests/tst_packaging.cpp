// The skin as a packager builds it: the plugin alone, configured and built in
// a clean folder with Qt Core as its only dependency; installed (the library
// alone by default, the interface header and the CMake package as the
// Development component, which a small host project then builds against);
// its package refusing a host project of the other Qt major, and the example
// host naming the Qt of a library it refuses; and packed into the two Debian
// packages, which lintian accepts.

#include "ISkinInterface.h"
#include "SkinTestSupport.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVersionNumber>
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

// A cache entry named for this Qt's major version: Qt5Core_DIR, Qt6Core_DIR.
QString qtEntry(const char *module)
{
    return QStringLiteral("Qt%1%2_DIR").arg(QT_VERSION_MAJOR).arg(QLatin1String(module));
}

// The cache entries that each of the full build's other dependencies leaves.
const QStringList otherDependencies = {
    qtEntry("Gui"), qtEntry("Widgets"), qtEntry("Svg"), qtEntry("Test"),
    QStringLiteral("PNG_LIBRARY_RELEASE"), QStringLiteral("GIF_LIBRARY"),
    QStringLiteral("ZOPFLI_LIBRARY"), QStringLiteral("ZLIB_LIBRARY_RELEASE"),
};

// The Qt major this program is not built with.
const int otherQtMajor = QT_VERSION_MAJOR == 5 ? 6 : 5;

// Debian's name for the Qt Core library package of each major version.
const char *const qtCorePackages[] = {nullptr, nullptr, nullptr, nullptr, nullptr, "libqt5core5a", "libqt6core6"};

// The Qt packages each of the two packages names, by field, for the Qt the
// build uses: Debian's package names of Qt 5 and of Qt 6.
struct QtDependency
{
    const char *package;  // "corveth-skin" or "corveth-skin-dev"
    const char *field;    // "Depends", "Recommends"
    const char *qtPackage;
};
const QtDependency qtDependencies[][3] = {
    {{"", "Depends", "libqt5core5a"}, {"", "Recommends", "libqt5svg5"}, {"-dev", "Depends", "qtbase5-dev"}},
    {{"", "Depends", "libqt6core6"}, {"", "Recommends", "libqt6svg6"}, {"-dev", "Depends", "qt6-base-dev"}},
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
    // Installs `component` (all but the excluded ones when empty) below `prefix`.
    SkinTest::ProgramRun install(const QString &prefix, const QString &component = QString())
    {
        QStringList arguments{QStringLiteral("--install"), buildDir(), QStringLiteral("--prefix"), prefix};
        if (!component.isEmpty())
            arguments << QStringLiteral("--component") << component;
        return cmake(arguments);
    }

    // One plugin-only build, from an empty folder, for every test below.
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        SkinTest::ProgramRun run = cmake({QStringLiteral("-S"), SkinTest::sourceDir(), QStringLiteral("-B"), buildDir(),
                                          QStringLiteral("-G"), QStringLiteral(CORVETH_CMAKE_GENERATOR),
                                          QStringLiteral("-DCORVETH_PLUGIN_ONLY=ON"),
                                          QStringLiteral("-DCORVETH_QT_MAJOR=%1").arg(QT_VERSION_MAJOR),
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
        QVERIFY(pluginOnly.contains(qtEntry("Core")));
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
        // Its images: the 346, and with high density 225 @2x twins (not those
        // of the six pictures the sheets cut, the three menu items' nor the
        // two schedule pictures shrunk to their box).
        int images = 0;
        for (QDirIterator it(QStringLiteral(":/QuorGUIToolkit"), QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
            ++images;
        QCOMPARE(images, CORVETH_HIGH_DENSITY ? 346 + 225 : 346);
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

    // What a host's build installs: the header, byte for byte the one the
    // skin is built against, and the CMake package; Debian's two documents.
    void developmentComponentHoldsHeaderAndPackage()
    {
        QVERIFY(reconfigure(QString()));
        const QString stage = m_scratch.filePath(QStringLiteral("stage-development"));
        qputenv("DESTDIR", QFile::encodeName(stage));
        const SkinTest::ProgramRun run = cmake({QStringLiteral("--install"), buildDir(), QStringLiteral("--component"),
                                                QStringLiteral("Development")});
        qunsetenv("DESTDIR");
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
        QCOMPARE(filesBelow(stage), (QStringList{
                                        QStringLiteral("usr/local/include/corveth/ISkinInterface.h"),
                                        QStringLiteral("usr/local/lib/cmake/CorvethSkin/CorvethSkinConfig.cmake"),
                                        QStringLiteral("usr/local/lib/cmake/CorvethSkin/CorvethSkinConfigVersion.cmake"),
                                        QStringLiteral("usr/local/share/doc/" CORVETH_PACKAGE_NAME "-dev/changelog.gz"),
                                        QStringLiteral("usr/local/share/doc/" CORVETH_PACKAGE_NAME "-dev/copyright"),
                                    }));
        QFile installed(stage + QStringLiteral("/usr/local/include/corveth/ISkinInterface.h"));
        QFile source(SkinTest::sourceDir() + QStringLiteral("/plugin/ISkinInterface.h"));
        QVERIFY(installed.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
        QVERIFY(installed.readAll() == source.readAll());
    }

    void hostProjectBuildsAgainstTheInstall_data()
    {
        QTest::addColumn<QString>("pluginDir");
        QTest::addColumn<bool>("withPlugin");
        QTest::addColumn<QString>("plugin");  // below the prefix; or a reason find_package gives
        QTest::newRow("default folder") << QString() << true << "lib/corveth/skins/" + libraryName;
        QTest::newRow("chosen folder") << "lib/host/skins" << true << "lib/host/skins/" + libraryName;
        QTest::newRow("development files without the plugin")
            << QString() << false << "install the library too";
    }

    // A host's own project, outside the tree: find_package(CorvethSkin) from
    // the installed files gives the header's folder and the plugin's path,
    // and the program built with them loads the skin and reads its name.
    void hostProjectBuildsAgainstTheInstall()
    {
        QFETCH(QString, pluginDir);
        QFETCH(bool, withPlugin);
        QFETCH(QString, plugin);
        QVERIFY(reconfigure(pluginDir));
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString prefix = m_scratch.filePath(QStringLiteral("prefix-") + tag);
        SkinTest::ProgramRun run;
        if (withPlugin) {
            run = install(prefix);
            QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
        }
        run = install(prefix, QStringLiteral("Development"));
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));

        const QString consumer = m_scratch.filePath(QStringLiteral("consumer-") + tag);
        run = cmake({QStringLiteral("-S"), SkinTest::sourceDir() + QStringLiteral("/tests/packaging-consumer"),
                     QStringLiteral("-B"), consumer, QStringLiteral("-G"), QStringLiteral(CORVETH_CMAKE_GENERATOR),
                     QStringLiteral("-DCMAKE_PREFIX_PATH=") + prefix});
        if (!withPlugin) {
            QVERIFY2(run.exitCode != 0, "find_package succeeded without the plugin");
            QVERIFY2(run.standardError.contains(plugin), qPrintable(run.standardError));
            return;
        }
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
        run = cmake({QStringLiteral("--build"), consumer});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
        run = SkinTest::runProgram(consumer + QStringLiteral("/skin-consumer"), {}, 60000);
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
        const QString pluginFile = prefix + QLatin1Char('/') + plugin;
        QCOMPARE(run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("include ") + prefix + QStringLiteral("/include/corveth"),
                              QStringLiteral("plugin ") + pluginFile, QStringLiteral("target ") + pluginFile,
                              QStringLiteral("name CorvethSkin")}));
    }

    // The package records the Qt it was built with. A project on the other
    // Qt major is refused, with the skin and both versions named, whether it
    // finds its Qt before the skin or after (where, left alone, Qt's own
    // check of mixed majors would stop it without naming the skin); one on
    // the same major is not.
    void packageRefusesTheOtherQtMajor_data()
    {
        QTest::addColumn<int>("hostMajor");
        QTest::addColumn<QString>("order");
        QTest::newRow("same Qt, found first") << int(QT_VERSION_MAJOR) << "qt-first";
        QTest::newRow("same Qt, found after the skin") << int(QT_VERSION_MAJOR) << "skin-first";
        QTest::newRow("other Qt, found first") << otherQtMajor << "qt-first";
        QTest::newRow("other Qt, found after the skin") << otherQtMajor << "skin-first";
    }

    void packageRefusesTheOtherQtMajor()
    {
        QFETCH(int, hostMajor);
        QFETCH(QString, order);
        const QString prefix = m_scratch.filePath(QStringLiteral("prefix-qt-major"));
        if (!QFile::exists(prefix)) {
            QVERIFY(reconfigure(QString()));
            for (const QString &component : {QString(), QStringLiteral("Development")}) {
                const SkinTest::ProgramRun run = install(prefix, component);
                QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
            }
        }
        const QString project = m_scratch.filePath(QStringLiteral("qt%1-%2").arg(hostMajor).arg(order));
        const SkinTest::ProgramRun run = cmake({QStringLiteral("-S"), SkinTest::sourceDir() + QStringLiteral("/tests/packaging-other-qt"),
                                                QStringLiteral("-B"), project, QStringLiteral("-G"), QStringLiteral(CORVETH_CMAKE_GENERATOR),
                                                QStringLiteral("-DCMAKE_PREFIX_PATH=") + prefix,
                                                QStringLiteral("-DHOST_QT_MAJOR=%1").arg(hostMajor), QStringLiteral("-DORDER=") + order});
        // CMake wraps its messages.
        const QString said = (run.standardOutput + run.standardError).simplified();
        if (hostMajor == QT_VERSION_MAJOR) {
            QVERIFY2(run.exitCode == 0, qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("CorvethSkin is built with Qt " QT_VERSION_STR " (major %1)").arg(QT_VERSION_MAJOR)),
                     qPrintable(said));
            return;
        }
        QVERIFY2(run.exitCode != 0, qPrintable(QStringLiteral("a Qt %1 project took the skin: ").arg(hostMajor) + said));
        const QString library = prefix + QStringLiteral("/lib/corveth/skins/") + libraryName;
        QVERIFY2(said.contains(QStringLiteral("CorvethSkin (%1) is built with Qt " QT_VERSION_STR ", and this project uses Qt %2.")
                                   .arg(library)
                                   .arg(hostMajor)),
                 qPrintable(said));
        QVERIFY2(QRegularExpression(QStringLiteral("this project uses Qt %1\\.[0-9]+\\.[0-9]+:").arg(hostMajor)).match(said).hasMatch(),
                 qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("INTERFACE_QT_MAJOR_VERSION")), qPrintable(said));
    }

    // The example host, given a library of the other Qt major (which its
    // loader cannot read or load), says which Qt that library was built
    // with; a library of its own Qt that is not the skin is refused for
    // that reason alone.
    void exampleHostNamesTheQtOfARefusedLibrary_data()
    {
        QTest::addColumn<bool>("otherQt");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a library of the other Qt")
            << true
            << QStringLiteral("it was built with Qt %1 (it needs libQt%1Core.so.%1), and this host runs Qt " QT_VERSION_STR
                              ": a host loads only a skin built with its own Qt major")
                   .arg(otherQtMajor);
        QTest::newRow("a library of this Qt") << false << QStringLiteral("is not the skin");
    }

    void exampleHostNamesTheQtOfARefusedLibrary()
    {
        QFETCH(bool, otherQt);
        QFETCH(QString, reason);
        QString library = QStringLiteral(CORVETH_OTHER_SKIN);
        if (otherQt) {
            const QString project = m_scratch.filePath(QStringLiteral("other-qt-plugin"));
            SkinTest::ProgramRun run = cmake({QStringLiteral("-S"), SkinTest::sourceDir() + QStringLiteral("/tests/packaging-other-qt"),
                                              QStringLiteral("-B"), project, QStringLiteral("-G"), QStringLiteral(CORVETH_CMAKE_GENERATOR),
                                              QStringLiteral("-DHOST_QT_MAJOR=%1").arg(otherQtMajor), QStringLiteral("-DORDER=plugin")});
            QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
            run = cmake({QStringLiteral("--build"), project, QStringLiteral("--parallel"), QStringLiteral("2")});
            QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
            library = project + QStringLiteral("/libother-qt-plugin.so");
        }
        const SkinTest::ProgramRun run = SkinTest::runProgram(QStringLiteral(CORVETH_EXAMPLE_HOST),
                                                              {QStringLiteral("--skin"), library, QStringLiteral("--screenshot"),
                                                               m_scratch.filePath(QStringLiteral("refused.png"))},
                                                              60000);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.standardError.contains(reason), qPrintable(run.standardError));
        if (!otherQt)
            QVERIFY2(!run.standardError.contains(QStringLiteral("built with Qt")), qPrintable(run.standardError));
    }

    // The two packages: the library alone, and the development files that
    // depend on it; their dependencies computed from what the library links,
    // and lintian (when installed) reports no error on either.
    void debianPackages()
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
        const QString version = QStringLiteral(CORVETH_VERSION);
        const QString runtime = QStringLiteral(CORVETH_PACKAGE_NAME "_%1_amd64.deb").arg(version);
        const QString development = QStringLiteral(CORVETH_PACKAGE_NAME "-dev_%1_amd64.deb").arg(version);
        QCOMPARE(QDir(packages).entryList({QStringLiteral("*.deb")}, QDir::Files, QDir::Name),
                 (QStringList{development, runtime}));

        // Folders are listed too; only files are compared.
        auto filesOf = [&](const QString &deb) {
            QStringList files;
            const SkinTest::ProgramRun contents = SkinTest::runProgram(dpkgDeb, {QStringLiteral("-c"), deb});
            for (const QString &line : contents.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (!line.endsWith(QLatin1Char('/')))
                    files.append(line.section(QLatin1Char(' '), -1));
            return files;
        };
        auto field = [&](const QString &deb, const char *name) {
            return SkinTest::runProgram(dpkgDeb, {QStringLiteral("-f"), deb, QLatin1String(name)}).standardOutput.trimmed();
        };
        const QString runtimeDeb = QDir(packages).filePath(runtime);
        const QString developmentDeb = QDir(packages).filePath(development);
        QCOMPARE(filesOf(runtimeDeb), (QStringList{QStringLiteral("./usr/lib/corveth/skins/") + libraryName,
                                                   QStringLiteral("./usr/share/doc/" CORVETH_PACKAGE_NAME "/changelog.gz"),
                                                   QStringLiteral("./usr/share/doc/" CORVETH_PACKAGE_NAME "/copyright")}));
        QCOMPARE(filesOf(developmentDeb), (QStringList{QStringLiteral("./usr/include/corveth/ISkinInterface.h"),
                                                       QStringLiteral("./usr/lib/cmake/CorvethSkin/CorvethSkinConfig.cmake"),
                                                       QStringLiteral("./usr/lib/cmake/CorvethSkin/CorvethSkinConfigVersion.cmake"),
                                                       QStringLiteral("./usr/share/doc/" CORVETH_PACKAGE_NAME "-dev/changelog.gz"),
                                                       QStringLiteral("./usr/share/doc/" CORVETH_PACKAGE_NAME "-dev/copyright")}));

        QCOMPARE(field(runtimeDeb, "Package"), QStringLiteral(CORVETH_PACKAGE_NAME));
        QCOMPARE(field(developmentDeb, "Package"), QStringLiteral(CORVETH_PACKAGE_NAME "-dev"));
        QCOMPARE(field(runtimeDeb, "Version"), version);
        QVERIFY(field(runtimeDeb, "Maintainer").contains(QLatin1Char('<')));

        // "libqt5core5a (>= 5.15.1), libc6 (>= 2.2.5), ...": by package.
        QStringList twice;
        auto dependencies = [&](const QString &deb) {
            QHash<QString, QString> byPackage;
            for (const QString &item : field(deb, "Depends").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QString entry = item.trimmed();
                const QString package = entry.section(QLatin1Char(' '), 0, 0);
                if (byPackage.contains(package))
                    twice.append(package);
                byPackage.insert(package, entry.mid(package.size()).trimmed());
            }
            return byPackage;
        };
        const QHash<QString, QString> runtimeDepends = dependencies(runtimeDeb);
        QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("named twice in Depends: ") + twice.join(QLatin1Char(' '))));
        if (QStandardPaths::findExecutable(QStringLiteral("dpkg-shlibdeps")).isEmpty()) {
            qWarning("dpkg-shlibdeps is not installed: Depends names Qt Core alone");
        } else {
            // The C and C++ run-time libraries the plugin links, found by
            // dpkg-shlibdeps; readelf's NEEDED list is what they come from.
            for (const char *library : {"libc6", "libstdc++6", "libgcc-s1"})
                QVERIFY2(runtimeDepends.contains(QLatin1String(library)),
                         qPrintable(QStringLiteral("Depends lacks %1: %2").arg(QLatin1String(library), field(runtimeDeb, "Depends"))));
        }
        // Qt's loader takes plugins of its own minor version or older: no Qt
        // below the build's minor version may satisfy the dependency.
        const QString qtCore = runtimeDepends.value(QLatin1String(qtCorePackages[QT_VERSION_MAJOR]));
        QVERIFY2(qtCore.startsWith(QStringLiteral("(>= ")), qPrintable(field(runtimeDeb, "Depends")));
        const QVersionNumber least = QVersionNumber::fromString(qtCore.mid(4));
        QVERIFY2(least >= QVersionNumber(QT_VERSION_MAJOR, QT_VERSION_MINOR), qPrintable(qtCore));
        QCOMPARE(dependencies(developmentDeb).value(QStringLiteral(CORVETH_PACKAGE_NAME)), QStringLiteral("(= %1)").arg(version));

        // The Qt packages of each field are exactly those of the build's Qt;
        // the development files ask for at least its minor version.
        const QString leastHere = QStringLiteral("(>= %1.%2)").arg(QT_VERSION_MAJOR).arg(QT_VERSION_MINOR);
        for (const QString &deb : {runtimeDeb, developmentDeb}) {
            const bool isDevelopment = deb == developmentDeb;
            for (const char *name : {"Depends", "Recommends"}) {
                QStringList expected, found;
                for (const QtDependency &dependency : qtDependencies[QT_VERSION_MAJOR - 5])
                    if (qstrcmp(dependency.field, name) == 0 && (qstrlen(dependency.package) > 0) == isDevelopment)
                        expected.append(QLatin1String(dependency.qtPackage));
                for (const QString &item : field(deb, name).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    const QString package = item.trimmed().section(QLatin1Char(' '), 0, 0);
                    if (package.contains(QLatin1String("qt"), Qt::CaseInsensitive))
                        found.append(package);
                    // Qt Core's version is dpkg-shlibdeps's (checked above).
                    if (isDevelopment && found.endsWith(package))
                        QVERIFY2(item.trimmed().mid(package.size()).trimmed() == leastHere,
                                 qPrintable(QStringLiteral("%1 %2: %3, not %4").arg(QFileInfo(deb).fileName(), QLatin1String(name), item.trimmed(), leastHere)));
                }
                QVERIFY2(found == expected, qPrintable(QStringLiteral("%1 %2 names the Qt packages [%3], not [%4] of Qt %5")
                                                           .arg(QFileInfo(deb).fileName(), QLatin1String(name), found.join(QStringLiteral(", ")),
                                                                expected.join(QStringLiteral(", ")))
                                                           .arg(QT_VERSION_MAJOR)));
            }
        }

        const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
        if (lintian.isEmpty()) {
            qWarning("lintian is not installed: the packages' policy check is left out");
            return;
        }
        const SkinTest::ProgramRun lint = SkinTest::runProgram(
            lintian, {QStringLiteral("--no-cfg"), QStringLiteral("--fail-on"), QStringLiteral("error"), runtimeDeb, developmentDeb},
            240000);
        QVERIFY2(lint.exitCode == 0, qPrintable(lint.standardOutput + lint.standardError));
        QVERIFY2(!lint.standardOutput.contains(QStringLiteral("E: ")), qPrintable(lint.standardOutput));
    }
};

QTEST_GUILESS_MAIN(Packaging)
#include "tst_packaging.moc"
