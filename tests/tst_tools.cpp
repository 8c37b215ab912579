// The command-line tools refuse what they cannot do as asked: a stray
// argument or a bad value is one line and exit 1, before any work; a crafted
// picture is named, not decoded into gigabytes or a crash; and they write
// only below the folder they were given, never through a symbolic link.
// (The lint's and the gallery's own refusals are tested with them.)

#include "SkinTestSupport.h"
#include "ToolRuns.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Each test starts a built command-line program as a separate process through SkinTest::runProgram
// and judges it by its exit code, its standard error and the files it leaves. Test data rows hold
// the arguments, with the word OUT marking where a fresh temporary folder's path goes in before
// the run. The helpers at the top build picture headers byte by byte, so a file of a few dozen
// bytes can claim enormous dimensions. Where a tool should leave something alone, the test looks
// at the folder, link target or timestamp after the process has ended.
const char *const artworkTool = CORVETH_ARTWORK_TOOL;

using SkinTest::readBytes;
using SkinTest::writeBytes;

// PNG stores its numbers with the highest byte first. Each conversion to char keeps the low eight
// bits of the shifted value, so 65535 becomes 00 00 FF FF.
QByteArray bigEndian32(quint32 v)
{
    // The first byte is made a QByteArray so that each following + appends a byte; adding plain
    // chars would sum them as integers.
    return QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
}

// GIF stores its sizes in two bytes, lowest first: 1 becomes 01 00 and 65535, the largest that
// fits, becomes FF FF. Higher bits of v are dropped.
QByteArray littleEndian16(int v)
{
    return QByteArray(1, char(v & 0xFF)) + char(v >> 8);
}

// A PNG signature and header claiming `width` x `height`, and no pixels.
QByteArray pngHeader(quint32 width, quint32 height)
{
    // The length 5 has to be given because the literal contains zero bytes; without it the array
    // would end at the first of them. Width, height and these five bytes make 4 + 4 + 5 = 13, the
    // length written in front of the chunk on the next line.
    const QByteArray ihdr = bigEndian32(width) + bigEndian32(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian32(13) + "IHDR" + ihdr + bigEndian32(0);
}

// The PNG checksum of `bytes` (the CRC-32 of ISO 3309).
quint32 pngCrc(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    return bigEndian32(quint32(data.size())) + type + data + bigEndian32(pngCrc(type + data));
}

// A well-formed PNG, checksums right, whose header claims `width` x
// `height`: a decoder that believes it asks for width x height x 4 bytes.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    const QByteArray ihdr = bigEndian32(width) + bigEndian32(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    const QByteArray idat("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9);  // zlib stream of one zero byte
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", idat) + pngChunk("IEND", {});
}

// A GIF whose screen is `screen` pixels square and whose one frame claims
// `frame` pixels square.
QByteArray gifClaiming(int screen, int frame)
{
    QByteArray gif("GIF89a");
    // The explicit lengths here and in the lines below keep the zero bytes inside the literals,
    // which would otherwise cut the arrays short and shift every later field.
    gif += littleEndian16(screen) + littleEndian16(screen) + QByteArray("\x80\x00\x00", 3);
    gif += QByteArray("\x00\x00\x00\xff\xff\xff", 6);  // two colours
    // The frame sits at 0, 0 and has its own size, independent of the screen's, so either one can
    // be made huge while the other stays at 1.
    gif += QByteArray(1, '\x2c') + littleEndian16(0) + littleEndian16(0) + littleEndian16(frame) + littleEndian16(frame);
    // These closing bytes are the same whatever size was claimed, so the file stays tiny even for
    // a frame of 65535 square.
    gif += QByteArray("\x00\x02\x02\x44\x01\x00\x3b", 7);
    return gif;
}

// The committed image tree, copied file by file into `folder`.
bool copyImageTree(const QString &folder)
{
    const QString source = QStringLiteral(CORVETH_SOURCE_DIR) + QStringLiteral("/Images");
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = QDir(source).relativeFilePath(it.next());
        if (!writeBytes(folder + QLatin1Char('/') + name, readBytes(it.filePath())))
            return false;
    }
    return true;
}

// The skin's plugin identifier, as the metadata carries it, and one of the
// same length that is not it.
const QByteArray skinIdentifier("team.Quillmont.Tarvisco.SkinInterface.CorvethSkin");
const QByteArray changedIdentifier("team.Quillmont.Tarvisco.SkinInterface.CorvethSkiX");

// A copy of the built plugin whose metadata names another identifier: the
// same code, which a tool must not run.
bool writeChangedPlugin(const QString &path)
{
    QByteArray library = readBytes(SkinTest::pluginFile());
    if (library.count(skinIdentifier) != 1)
        return false;
    return writeBytes(path, library.replace(skinIdentifier, changedIdentifier));
}

// The folder of Qt's own plugins.
QString qtPlugins()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::PluginsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::PluginsPath);
#endif
}

// What stands at `path`, not following a link: "file", "link", "fifo",
// "folder", "none".
QString kindAt(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("none");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("fifo");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    return QStringLiteral("file");
}

// Every entry below `folder`, relative to it, links not followed.
QStringList entriesBelow(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

} // namespace

class Tools : public QObject
{
    Q_OBJECT

private slots:
    // Each tool, each kind of bad command line: the exit code and the one
    // line that says why.
    void refusesBadCommandLines_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        const QString artwork = QString::fromLocal8Bit(artworkTool);
        const QString host = QStringLiteral(CORVETH_EXAMPLE_HOST);
        const QString bench = QStringLiteral(CORVETH_BENCH);
        QTest::newRow("artwork check extra") << artwork << QStringList{"check", "extra"} << 1
                                             << "corveth-artwork: unexpected argument 'extra'; see --help";
        QTest::newRow("artwork generate extra") << artwork << QStringList{"generate", "Button"} << 1
                                                << "corveth-artwork: unexpected argument 'Button'; see --help";
        QTest::newRow("artwork list extra") << artwork << QStringList{"list", "extra"} << 1
                                            << "corveth-artwork: unexpected argument 'extra'; see --help";
        QTest::newRow("artwork without a command") << artwork << QStringList{} << 1
                                                   << "corveth-artwork: a command is needed: generate, check, contact-sheet or list; see --help";
        QTest::newRow("artwork unknown command") << artwork << QStringList{"draw"} << 1
                                                 << "corveth-artwork: unknown command 'draw'; see --help";
        QTest::newRow("artwork unknown option") << artwork << QStringList{"check", "--colour"} << 1
                                                << "corveth-artwork: Unknown option 'colour'; see --help";
        QTest::newRow("artwork tolerance abc") << artwork << QStringList{"check", "--tolerance", "abc"} << 1
                                               << "corveth-artwork: --tolerance takes a whole number of steps from 0 to 255, not 'abc'";
        QTest::newRow("artwork tolerance 1.5") << artwork << QStringList{"check", "--tolerance", "1.5"} << 1
                                               << "corveth-artwork: --tolerance takes a whole number of steps from 0 to 255, not '1.5'";
        QTest::newRow("artwork tolerance 256") << artwork << QStringList{"check", "--tolerance", "256"} << 1
                                               << "corveth-artwork: --tolerance takes a whole number of steps from 0 to 255, not '256'";
        QTest::newRow("artwork check of no folder")
            << artwork << QStringList{"check", "--images", "/nonexistent/Images"} << 2
            << "corveth-artwork: no folder /nonexistent/Images to check";
        QTest::newRow("artwork family out of the tree")
            << artwork << QStringList{"contact-sheet", "--family", "../../..", "--out", "OUT/sheet.png"} << 1
            << "corveth-artwork: --family takes the name of a family folder in " + QStringLiteral(CORVETH_SOURCE_DIR) + "/Images, not '../../..'";
        QTest::newRow("artwork family unknown")
            << artwork << QStringList{"contact-sheet", "--family", "Gauge", "--out", "OUT/sheet.png"} << 1
            << "corveth-artwork: no family folder " + QStringLiteral(CORVETH_SOURCE_DIR) + "/Images/Gauge";
        QTest::newRow("artwork contact sheet without out") << artwork << QStringList{"contact-sheet", "--family", "Button"} << 1
                                                           << "corveth-artwork: contact-sheet needs --family and --out";
        QTest::newRow("artwork effort slow") << artwork << QStringList{"generate", "--images", "OUT", "--effort", "slow"} << 1
                                             << "corveth-artwork: --effort takes full or quick, not 'slow'";
        QTest::newRow("artwork effort of check") << artwork << QStringList{"check", "--effort", "quick"} << 1
                                                 << "corveth-artwork: --effort is for generate only";
        QTest::newRow("artwork generate unknown family") << artwork << QStringList{"generate", "--images", "OUT", "--family", "Gauge"} << 1
                                                         << "corveth-artwork: --family: the inventory has no family 'Gauge'";
        QTest::newRow("example host extra") << host << QStringList{"extra"} << 1
                                            << "corveth-example-host: unexpected argument 'extra'; see --help";
        QTest::newRow("example host unknown option") << host << QStringList{"--colour"} << 1 << "Unknown option 'colour'";
        QTest::newRow("bench extra") << bench << QStringList{"extra"} << 1 << "corveth-bench: unexpected argument 'extra'; see --help";
        QTest::newRow("bench unknown option") << bench << QStringList{"--colour"} << 1
                                              << "corveth-bench: Unknown option 'colour'; see --help";
        QTest::newRow("bench runs abc") << bench << QStringList{"--runs", "abc"} << 1
                                        << "corveth-bench: --runs takes a whole number from 1 to 1000, not 'abc'";
        QTest::newRow("bench runs 0") << bench << QStringList{"--runs", "0"} << 1
                                      << "corveth-bench: --runs takes a whole number from 1 to 1000, not '0'";
        QTest::newRow("bench floor iterations abc") << bench << QStringList{"--floor-iterations", "abc"} << 1
                                                    << "corveth-bench: --floor-iterations takes a whole number from 1 to 100000, not 'abc'";
        // The scripts refuse before they install, build or run anything.
        const QString scripts = QStringLiteral(CORVETH_SOURCE_DIR) + QStringLiteral("/scripts/");
        QTest::newRow("scripts/build extra") << scripts + "build" << QStringList{"extra"} << 1
                                             << "scripts/build: unexpected argument 'extra'; usage: scripts/build [--qt 5|6]";
        QTest::newRow("scripts/build qt 7") << scripts + "build" << QStringList{"--qt", "7"} << 1
                                            << "scripts/build: --qt takes 5 or 6, not '7'";
        QTest::newRow("scripts/test extra") << scripts + "test" << QStringList{"extra"} << 1 << "usage: scripts/test [--qt 5|6]";
        QTest::newRow("scripts/test qt 7") << scripts + "test" << QStringList{"--qt", "7"} << 1
                                           << "scripts/test: --qt takes 5 or 6, not '7'";
        QTest::newRow("scripts/bench qt 7") << scripts + "bench" << QStringList{"--qt", "7"} << 1
                                            << "scripts/bench: --qt takes 5 or 6, not '7'";
        QTest::newRow("scripts/bench qt without a value") << scripts + "bench" << QStringList{"--qt"} << 1
                                                          << "usage: scripts/bench [--qt 5|6] [corveth-bench options]";
        QTest::newRow("scripts/test-one without a name") << scripts + "test-one" << QStringList{} << 1
                                                         << "usage: scripts/test-one NAME";
        QTest::newRow("scripts/test-one no such test") << scripts + "test-one" << QStringList{"--target"} << 1
                                                       << "scripts/test-one: no test program '--target'";
        QTest::newRow("scripts/test-costs qt 7") << scripts + "test-costs" << QStringList{"--qt", "7"} << 1
                                                 << "scripts/test-costs: --qt takes 5 or 6, not '7'";
        QTest::newRow("scripts/test-costs no such test") << scripts + "test-costs" << QStringList{"tst_nothing"} << 1
                                                         << "scripts/test-costs: no test program 'tst_nothing'";
        QTest::newRow("scripts/test-sanitizers extra") << scripts + "test-sanitizers" << QStringList{"extra"} << 1
                                                       << "scripts/test-sanitizers: unexpected argument 'extra'";
        QTest::newRow("scripts/compare-qt without a folder") << scripts + "compare-qt" << QStringList{} << 1
                                                             << "usage: scripts/compare-qt DIR [--scale RATIO]";
        QTest::newRow("scripts/compare-qt extra") << scripts + "compare-qt" << QStringList{"OUT", "extra"} << 1
                                                  << "scripts/compare-qt: unexpected argument 'extra'";
    }

    void refusesBadCommandLines()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QTemporaryDir out;
        // The replacement is case-sensitive: "OUT/sheet.png" becomes a path in the temporary
        // folder, while the option "--out" stays as it is.
        arguments.replaceInStrings(QStringLiteral("OUT"), out.path());
        const SkinTest::ProgramRun run = SkinTest::runProgram(program, arguments, 60000);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.standardError.contains(says), qPrintable(run.standardError));
        // No line break may remain in the returned text, so a second line of output, such as a
        // usage text, fails the row.
        QCOMPARE(run.standardError.count(QLatin1Char('\n')), 0);
        // This tells something for the rows that name OUT; the others never pass the folder to the
        // program.
        QVERIFY2(QDir(out.path()).isEmpty(), "the tool wrote before it refused");
    }

    // What each tool refuses before any work: an empty value for a folder,
    // file or number, Qt's own "-platform", a FIFO where a file is read, a
    // folder or file that is not what the option takes, a library that is
    // not this skin. One line and exit 1 (usage) or 2 (could not run), no
    // abort and no hang, and nothing written. In the arguments, OUT is the
    // run's folder, FIFO a FIFO in it, FILE a plain file in it, NOSHEETS an
    // empty folder in it, EMPTY an empty file in it, CHANGED the built
    // plugin with another identifier in its metadata, SKIN the built plugin,
    // OTHERSKIN another skin (the benchmark's empty one).
    void refusesBeforeAnyWork_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        const QString gallery = QStringLiteral(CORVETH_GALLERY);
        const QString lint = QStringLiteral(CORVETH_LINT);
        const QString bench = QStringLiteral(CORVETH_BENCH);
        const QString artwork = QString::fromLocal8Bit(artworkTool);
        const QString host = QStringLiteral(CORVETH_EXAMPLE_HOST);
        const QString notTheSkin = QStringLiteral(" is not the skin: its identifier is \"%1\", not \"%2\"");
        const QString changed = notTheSkin.arg(QLatin1String(changedIdentifier), QLatin1String(skinIdentifier));
        const QString other = notTheSkin.arg(QStringLiteral("team.Quillmont.Tarvisco.SkinInterface.EmptySkin"),
                                             QLatin1String(skinIdentifier));
        const QString empty = QStringLiteral(" takes a value, not an empty one; see --help");

        // Qt's own option, which Qt would act on (and abort) before the
        // tool's own parser could refuse it.
        QTest::newRow("gallery -platform bogus") << gallery << QStringList{"-platform", "bogus"} << 1
                                                 << "corveth-gallery: Unknown option 'platform'; see --help";
        QTest::newRow("lint -platform bogus") << lint << QStringList{"-platform", "bogus"} << 2
                                              << "corveth-lint: Unknown option 'platform'; see --help";
        QTest::newRow("bench -platform bogus") << bench << QStringList{"-platform", "bogus"} << 1
                                               << "corveth-bench: Unknown option 'platform'; see --help";
        QTest::newRow("artwork -platform bogus") << artwork << QStringList{"list", "-platform", "bogus"} << 1
                                                 << "corveth-artwork: Unknown option 'platform'; see --help";
        QTest::newRow("example host -platform bogus") << host << QStringList{"-platform", "bogus"} << 1
                                                      << "corveth-example-host: Unknown option 'platform'";

        // Empty values: never "the current folder" or zero.
        for (const char *option : {"--plugin", "--screenshot", "--write-sheets", "--sheets", "--scale", "--compare"})
            QTest::addRow("gallery %s empty", option) << gallery << QStringList{option, ""} << 1
                                                      << "corveth-gallery: " + QLatin1String(option) + empty;
        QTest::newRow("gallery --scale=") << gallery << QStringList{"--scale="} << 1 << "corveth-gallery: --scale" + empty;
        for (const char *option : {"--plugin", "--sheets", "--inventory", "--write-class-reference", "--check-class-reference"})
            QTest::addRow("lint %s empty", option) << lint << QStringList{option, ""} << 2
                                                   << "corveth-lint: " + QLatin1String(option) + empty;
        for (const char *option : {"--csv", "--runs", "--high-density"})
            QTest::addRow("bench %s empty", option) << bench << QStringList{option, ""} << 1
                                                    << "corveth-bench: " + QLatin1String(option) + empty;
        QTest::newRow("bench --jobs empty") << bench << QStringList{"--png-floor", "--jobs", ""} << 1
                                            << "corveth-bench: --jobs" + empty;
        QTest::newRow("artwork generate --images empty") << artwork << QStringList{"generate", "--images", ""} << 1
                                                         << "corveth-artwork: --images" + empty;
        QTest::newRow("artwork check --images empty") << artwork << QStringList{"check", "--images", ""} << 1
                                                      << "corveth-artwork: --images" + empty;
        QTest::newRow("artwork check --tolerance empty") << artwork << QStringList{"check", "--tolerance", ""} << 1
                                                         << "corveth-artwork: --tolerance" + empty;
        QTest::newRow("artwork contact-sheet --out empty")
            << artwork << QStringList{"contact-sheet", "--family", "Radio", "--out", ""} << 1 << "corveth-artwork: --out" + empty;
        QTest::newRow("artwork generate --family empty") << artwork << QStringList{"generate", "--images", "OUT", "--family", ""}
                                                         << 1 << "corveth-artwork: --family" + empty;
        QTest::newRow("example host --skin empty") << host << QStringList{"--skin", ""} << 1
                                                   << "corveth-example-host: --skin" + empty;
        QTest::newRow("example host --screenshot empty") << host << QStringList{"--screenshot", ""} << 1
                                                         << "corveth-example-host: --screenshot" + empty;

        // A FIFO where a file is read or written: named, never opened to block.
        QTest::newRow("lint --inventory FIFO") << lint << QStringList{"--inventory", "PIPE"} << 2
                                               << "corveth-lint: PIPE is a FIFO, not a file; not reading from it";
        QTest::newRow("lint --check-class-reference FIFO") << lint << QStringList{"--check-class-reference", "PIPE"} << 2
                                                           << "corveth-lint: PIPE is a FIFO, not a file; not reading from it";
        QTest::newRow("example host --screenshot FIFO") << host << QStringList{"--screenshot", "PIPE"} << 2
                                                        << "corveth-example-host: PIPE is a FIFO, not a file; not writing into it";
        QTest::newRow("gallery --plugin FIFO") << gallery << QStringList{"--plugin", "PIPE", "--screenshot", "OUT/pages"} << 2
                                               << "corveth-gallery: PIPE is not a file";
        QTest::newRow("example host --skin FIFO") << host << QStringList{"--skin", "PIPE"} << 2
                                                  << "corveth-example-host: PIPE is not a Qt plugin";
        QTest::newRow("lint --plugin FIFO") << lint << QStringList{"--plugin", "PIPE"} << 2 << "corveth-lint: PIPE is not a file";

        // Folders and files that are not what the option takes; the exit
        // code of a folder or file that cannot be read or written is 2.
        QTest::newRow("gallery --sheets of no folder") << gallery << QStringList{"--sheets", "OUT/none", "--screenshot", "OUT/pages"}
                                                       << 2 << "corveth-gallery: no folder OUT/none";
        QTest::newRow("lint --sheets of a folder without sheets") << lint << QStringList{"--sheets", "NOSHEETS"} << 2
                                                                  << "corveth-lint: no sheets (*.qss) in NOSHEETS";
        QTest::newRow("artwork check of no folder") << artwork << QStringList{"check", "--images", "OUT/none"} << 2
                                                    << "corveth-artwork: no folder OUT/none to check";
        // Refused at once, not after the minutes of encoding.
        QTest::newRow("artwork generate into a file") << artwork << QStringList{"generate", "--images", "FILE"} << 2
                                                      << "corveth-artwork: cannot create the folder FILE";

        // The benchmark's plugin to measure: refused, never an abort.
        QTest::newRow("bench --high-density folder") << bench << QStringList{"--high-density", "NOSHEETS"} << 2
                                                     << "corveth-bench: NOSHEETS is not a file";
        QTest::newRow("bench --high-density empty file") << bench << QStringList{"--high-density", "EMPTY"} << 2
                                                         << "corveth-bench: EMPTY is not a loadable Qt plugin";
        QTest::newRow("bench --high-density text file") << bench << QStringList{"--high-density", "FILE"} << 2
                                                        << "corveth-bench: FILE is not a loadable Qt plugin";
        QTest::newRow("bench --high-density FIFO") << bench << QStringList{"--high-density", "PIPE"} << 2
                                                   << "corveth-bench: PIPE is not a file";
        QTest::newRow("bench --high-density another Qt plugin")
            << bench << QStringList{"--high-density", qtPlugins() + "/platforms/libqoffscreen.so"} << 2
            << "libqoffscreen.so is not the skin: its identifier is \"org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface";

        // A library that is not this skin, refused from its metadata before
        // any of its code runs: another identifier, another skin.
        QTest::newRow("gallery changed identifier") << gallery << QStringList{"--plugin", "CHANGED", "--screenshot", "OUT/pages"} << 2
                                                    << "corveth-gallery: CHANGED" + changed;
        QTest::newRow("gallery another skin") << gallery << QStringList{"--plugin", "OTHERSKIN", "--screenshot", "OUT/pages"} << 2
                                              << "corveth-gallery: OTHERSKIN" + other;
        QTest::newRow("gallery --write-sheets of another skin")
            << gallery << QStringList{"--plugin", "OTHERSKIN", "--write-sheets", "OUT/sheets"} << 2 << "corveth-gallery: OTHERSKIN" + other;
        QTest::newRow("gallery --compare of another skin")
            << gallery << QStringList{"--compare", "OTHERSKIN", "--screenshot", "OUT/pages"} << 2 << "corveth-gallery: OTHERSKIN" + other;
        QTest::newRow("gallery --compare of a changed identifier")
            << gallery << QStringList{"--plugin", "CHANGED", "--compare", "SKIN", "--screenshot", "OUT/pages"} << 2
            << "corveth-gallery: CHANGED" + changed;
        QTest::newRow("lint changed identifier") << lint << QStringList{"--plugin", "CHANGED"} << 2 << "corveth-lint: CHANGED" + changed;
        QTest::newRow("lint another skin") << lint << QStringList{"--plugin", "OTHERSKIN"} << 2 << "corveth-lint: OTHERSKIN" + other;
        QTest::newRow("bench changed identifier") << bench << QStringList{"--high-density", "CHANGED"} << 2
                                                  << "corveth-bench: CHANGED" + changed;
        QTest::newRow("bench another skin") << bench << QStringList{"--high-density", "OTHERSKIN"} << 2
                                            << "corveth-bench: OTHERSKIN" + other;
    }

    void refusesBeforeAnyWork()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString fifo = out.filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(writeBytes(out.filePath(QStringLiteral("file.txt")), "not a library, not a folder\n"));
        QVERIFY(writeBytes(out.filePath(QStringLiteral("empty.so")), QByteArray()));
        QVERIFY(QDir().mkpath(out.filePath(QStringLiteral("nosheets"))));
        QVERIFY(writeChangedPlugin(out.filePath(QStringLiteral("changed/libCorvethSkin.so"))));
        const QStringList before = entriesBelow(out.path());
        const QVector<QPair<QString, QString>> places{
            {QStringLiteral("NOSHEETS"), out.filePath(QStringLiteral("nosheets"))},
            {QStringLiteral("OTHERSKIN"), QStringLiteral(CORVETH_OTHER_SKIN)},
            {QStringLiteral("SKIN"), SkinTest::pluginFile()},
            {QStringLiteral("CHANGED"), out.filePath(QStringLiteral("changed/libCorvethSkin.so"))},
            {QStringLiteral("EMPTY"), out.filePath(QStringLiteral("empty.so"))},
            {QStringLiteral("PIPE"), fifo},
            {QStringLiteral("FILE"), out.filePath(QStringLiteral("file.txt"))},
            {QStringLiteral("OUT"), out.path()},
        };
        for (const auto &place : places) {
            arguments.replaceInStrings(place.first, place.second);
            says.replace(place.first, place.second);
        }
        // A refusal takes a moment; a hang is a failure well within the timeout.
        const SkinTest::ProgramRun run = SkinTest::runProgram(program, arguments, 30000);
        QVERIFY2(run.exitCode == exitCode,
                 qPrintable(QStringLiteral("%1 %2: exit %3, not %4 (-1: killed, aborted or hung): %5")
                                .arg(QFileInfo(program).fileName(), arguments.join(' ')).arg(run.exitCode).arg(exitCode).arg(run.standardError)));
        QVERIFY2(run.standardError.contains(says), qPrintable(run.standardError + QStringLiteral("\nexpected: ") + says));
        QVERIFY2(run.standardError.count(QLatin1Char('\n')) == 0, qPrintable(run.standardError));
        const QStringList after = entriesBelow(out.path());
        QVERIFY2(after == before, qPrintable(QStringLiteral("%1 held %2, now %3").arg(out.path(), before.join(' '), after.join(' '))));
        QCOMPARE(kindAt(fifo), QStringLiteral("fifo"));
    }

    // The skin as the other Qt's build makes it: the same identifier, for
    // another Qt, whose code would run against the wrong Qt libraries.
    void refusesTheOtherQtsSkin_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("gallery") << QStringLiteral(CORVETH_GALLERY) << QStringList{"--plugin", "OTHERQT", "--screenshot", "OUT"};
        QTest::newRow("lint") << QStringLiteral(CORVETH_LINT) << QStringList{"--plugin", "OTHERQT"};
        QTest::newRow("bench") << QStringLiteral(CORVETH_BENCH) << QStringList{"--high-density", "OTHERQT"};
    }

    void refusesTheOtherQtsSkin()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        const QString otherQt = QStringLiteral(CORVETH_OTHER_QT_SKIN);
        if (!QFileInfo(otherQt).isFile())
            QSKIP(qPrintable(QStringLiteral("the other Qt's build of this tree is not there (no %1)").arg(otherQt)));
        QTemporaryDir out;
        arguments.replaceInStrings(QStringLiteral("OTHERQT"), otherQt);
        arguments.replaceInStrings(QStringLiteral("OUT"), out.path());
        const SkinTest::ProgramRun run = SkinTest::runProgram(program, arguments, 30000);
        QVERIFY2(run.exitCode == 2, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.standardError)));
        // Qt 6 reads a Qt 5 library's metadata and sees its Qt; Qt 5 cannot
        // read Qt 6's.
        const QString says = QT_VERSION_MAJOR == 6
            ? otherQt + QStringLiteral(" is the skin built for Qt 5; this program runs Qt 6")
            : otherQt + QStringLiteral(" is not a loadable Qt plugin");
        QVERIFY2(run.standardError.contains(says), qPrintable(run.standardError + QStringLiteral("\nexpected: ") + says));
        QVERIFY2(run.standardError.count(QLatin1Char('\n')) == 0, qPrintable(run.standardError));
        QVERIFY(QDir(out.path()).isEmpty());
    }

    // Every writer, with what is not a plain file where its file goes: a
    // link out of the folder, a link to a device, a FIFO, a folder. Each is
    // refused with one line naming it, and left as it was; nothing else is
    // written (no sheet before the refused one, no temporary file). TARGET
    // is the file's place in OUT.
    void writersRefuseWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("target");  // below OUT
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("kind");
        const QString artwork = QString::fromLocal8Bit(artworkTool);
        const struct
        {
            const char *name;
            QString program;
            QStringList arguments;
            const char *target;
            int exitCode;
        } writers[] = {
            {"class reference", QStringLiteral(CORVETH_LINT), {"--write-class-reference", "OUT/reference.md"}, "reference.md", 2},
            {"sheets", QStringLiteral(CORVETH_GALLERY), {"--write-sheets", "OUT"}, "Button.qss", 2},
            {"pages", QStringLiteral(CORVETH_GALLERY), {"--screenshot", "OUT"}, "01-base-widgets.png", 2},
            // A problem generate lists: exit 1, before anything is encoded.
            {"generated picture", artwork, {"generate", "--images", "OUT", "--family", "Button"}, "Button/Button.png", 1},
            {"contact sheet", artwork, {"contact-sheet", "--family", "Radio", "--out", "OUT/Radio.png"}, "Radio.png", 2},
            {"bench table", QStringLiteral(CORVETH_BENCH), {"--runs", "1", "--csv", "OUT/table.csv"}, "table.csv", 2},
            {"example host picture", QStringLiteral(CORVETH_EXAMPLE_HOST), {"--screenshot", "OUT/host.png"}, "host.png", 2},
        };
        for (const auto &writer : writers)
            for (const char *kind : {"link out", "link to a device", "FIFO", "folder"})
                QTest::addRow("%s: %s", writer.name, kind) << writer.program << writer.arguments
                                                           << QString::fromLatin1(writer.target) << writer.exitCode
                                                           << QString::fromLatin1(kind);
    }

    void writersRefuseWhatIsNotAFile()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, target);
        QFETCH(int, exitCode);
        QFETCH(QString, kind);
        // A writer that followed the link out would write the device too:
        // the link to a device is tried only on a writer whose link out was
        // refused (the rows of each writer run in order).
        static QSet<QString> refusedLinksOut;
        const QString writer = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(':'), 0, 0);
        if (kind == QLatin1String("link to a device") && !refusedLinksOut.contains(writer))
            QSKIP("this writer did not refuse the link out of its folder; a link to a device is not tried");
        QTemporaryDir out, elsewhere;
        const QString place = out.filePath(target);
        QVERIFY(QDir().mkpath(QFileInfo(place).absolutePath()));
        const QString outside = elsewhere.filePath(QStringLiteral("kept"));
        QVERIFY(writeBytes(outside, "kept\n"));
        QString says, stands;
        if (kind == QLatin1String("link out")) {
            QVERIFY(QFile::link(outside, place));
            says = place + QStringLiteral(" is a symbolic link; not writing through it");
            stands = QStringLiteral("link");
        } else if (kind == QLatin1String("link to a device")) {
            // Refused as a link, before anything opens it: no device is
            // ever written to.
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), place));
            says = place + QStringLiteral(" is a symbolic link; not writing through it");
            stands = QStringLiteral("link");
        } else if (kind == QLatin1String("FIFO")) {
            QCOMPARE(::mkfifo(QFile::encodeName(place).constData(), 0600), 0);
            says = place + QStringLiteral(" is a FIFO, not a file; not writing into it");
            stands = QStringLiteral("fifo");
        } else {
            QVERIFY(QDir().mkpath(place));
            says = place + QStringLiteral(" is a folder, not a file");
            stands = QStringLiteral("folder");
        }
        const QString linkTarget = QFileInfo(place).symLinkTarget();
        const QStringList before = entriesBelow(out.path());
        arguments.replaceInStrings(QStringLiteral("OUT"), out.path());
        const SkinTest::ProgramRun run = SkinTest::runProgram(program, arguments, 60000);
        QVERIFY2(run.exitCode == exitCode,
                 qPrintable(QStringLiteral("with a %1 at %2: exit %3, not %4 (-1: killed, aborted or hung): %5")
                                .arg(kind, place).arg(run.exitCode).arg(exitCode).arg(run.standardError)));
        QVERIFY2(run.standardError.contains(says), qPrintable(run.standardError + QStringLiteral("\nexpected: ") + says));
        QVERIFY2(run.standardError.count(QLatin1Char('\n')) == 0, qPrintable(run.standardError));
        QVERIFY2(kindAt(place) == stands, qPrintable(QStringLiteral("%1 is now a %2, not the %3 it was").arg(place, kindAt(place), stands)));
        QCOMPARE(QFileInfo(place).symLinkTarget(), linkTarget);
        QVERIFY2(readBytes(outside) == "kept\n", qPrintable(outside + QStringLiteral(" was written through the link")));
        const QStringList after = entriesBelow(out.path());
        QVERIFY2(after == before, qPrintable(QStringLiteral("%1 held %2, now %3").arg(out.path(), before.join(' '), after.join(' '))));
        if (kind == QLatin1String("link out"))
            refusedLinksOut.insert(writer);
    }

    // The scripts make Qt a runtime folder when the caller has none, and
    // remove it when they end, whatever the tool's exit code. They run the
    // tools of build/, so this build must be that one (else they would
    // build it first).
    void scriptsRemoveTheirTemporaryFolders_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("scripts/lint") << "lint" << QStringList{"--colour"} << 2;
        QTest::newRow("scripts/bench") << "bench" << QStringList{"--colour"} << 1;
        QTest::newRow("scripts/artwork") << "artwork" << QStringList{"draw"} << 1;
    }

    void scriptsRemoveTheirTemporaryFolders()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const QString source = QStringLiteral(CORVETH_SOURCE_DIR);
        if (QDir(QStringLiteral(CORVETH_BINARY_DIR)).canonicalPath() != QDir(source + QStringLiteral("/build")).canonicalPath())
            QSKIP("the scripts run the tools of build/, and this is another build");
        QTemporaryDir temporary;
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        run.setProcessEnvironment(environment);
        run.start(source + QStringLiteral("/scripts/") + script, arguments);
        QVERIFY2(run.waitForFinished(120000), qPrintable(script));
        QVERIFY2(run.exitCode() == exitCode,
                 qPrintable(QStringLiteral("scripts/%1: exit %2, not %3: %4").arg(script).arg(run.exitCode()).arg(exitCode)
                                .arg(QString::fromLocal8Bit(run.readAllStandardError()))));
        const QStringList left = entriesBelow(temporary.path());
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("scripts/%1 left %2 in %3").arg(script, left.join(' '), temporary.path())));
    }

    // Pictures that claim what no decoder should be asked for, and an SVG
    // without a size: each is a plate that says so, and the contact sheet
    // is drawn.
    void contactSheetNamesCraftedPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("SVG of width 0")
            << "Zero.svg" << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\" viewBox=\"0 0 0 0\"/>\n");
        QTest::newRow("SVG of width 0 only")
            << "Flat.svg" << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"16\"/>\n");
        // At four bytes a pixel, 60000 x 60000 would need about 14 GB if drawn at its stated size.
        QTest::newRow("SVG far larger than a plate")
            << "Vast.svg" << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60000\" height=\"60000\"/>\n");
        QTest::newRow("PNG claiming 65535 square") << "Vast.png" << pngHeader(65535, 65535);
        // 0x7FFFFFFF is 2147483647, the largest signed 32-bit number, so multiplying it by the
        // bytes of a pixel overflows 32-bit arithmetic even though the picture is one row high.
        QTest::newRow("PNG claiming 2^31 wide") << "Wide.png" << pngHeader(0x7FFFFFFF, 1);
        // A GIF states a size for its screen and another for each frame; this row and the next
        // inflate one at a time, so a check of only one of them is not enough.
        QTest::newRow("GIF screen of 65535") << "Screen.gif" << gifClaiming(65535, 1);
        QTest::newRow("GIF frame of 65535") << "Frame.gif" << gifClaiming(1, 65535);
    }

    void contactSheetNamesCraftedPictures()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QTemporaryDir images, out;
        // The folder path must keep its trailing slash, because the file name is appended to it as
        // plain text.
        QVERIFY(writeBytes(images.filePath(QStringLiteral("Crafted/Images/Crafted/")) + file, bytes));
        // An ordinary picture lies beside the crafted one, under a name no row uses, so the sheet
        // also has something normal to draw.
        QVERIFY(writeBytes(images.filePath(QStringLiteral("Crafted/Images/Crafted/Plain.svg")),
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\"><rect width=\"8\" height=\"8\"/></svg>\n"));
        const QString sheet = out.filePath(QStringLiteral("Crafted.png"));
        const SkinTest::ProgramRun run = SkinTest::runProgram(
            QString::fromLocal8Bit(artworkTool),
            {QStringLiteral("contact-sheet"), QStringLiteral("--images"), images.path(), QStringLiteral("--family"),
             QStringLiteral("Crafted"), QStringLiteral("--out"), sheet},
            60000);
        // One bad picture must not fail the whole run, so success is expected here, unlike in the
        // command-line rows.
        QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.standardError)));
        const QImage picture(sheet);
        QVERIFY(!picture.isNull());
        // A picture drawn at its claimed size of 60000 or 65535 would push the sheet far past this
        // bound.
        QVERIFY2(picture.width() < 2000 && picture.height() < 2000, "one plate per picture, each of plate size");
    }

    // A copy of the image tree with one listed picture replaced by one that
    // claims a vast size: the check names it and what it claims, and decodes
    // nothing (a decoder would ask for gigabytes).
    void checkNamesCraftedPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        QTest::newRow("PNG claiming 65535 square")
            << "Button/Button.png" << pngClaiming(65535, 65535) << "claims 65535 x 65535 pixels";
        QTest::newRow("GIF screen of 65535")
            << "Dialog/Loading.gif" << gifClaiming(65535, 1) << "claims a screen of 65535 x 65535 pixels";
        QTest::newRow("GIF frame of 65535")
            << "Dialog/Loading.gif" << gifClaiming(1, 65535) << "claims a frame of 65535 x 65535 pixels";
    }

    void checkNamesCraftedPictures()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        QTemporaryDir images;
        QVERIFY(copyImageTree(images.path()));
        QVERIFY(writeBytes(images.filePath(file), bytes));
        const SkinTest::ProgramRun run = SkinTest::runProgram(
            QString::fromLocal8Bit(artworkTool), {QStringLiteral("check"), QStringLiteral("--images"), images.path()}, 240000);
        QCOMPARE(run.exitCode, 1);
        const QString named = file + QStringLiteral(": ") + says;
        QVERIFY2(run.standardError.contains(named), qPrintable(run.standardError));
    }

    // A listed picture that is a link (to a device, or out of the folder) or
    // a FIFO is named and never opened: no endless read, no hang.
    void checkOpensNoLinkOrDevice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to /dev/zero") << "link to /dev/zero";
        QTest::newRow("link out of the folder") << "link out of the folder";
        QTest::newRow("FIFO") << "FIFO";
    }

    void checkOpensNoLinkOrDevice()
    {
        QFETCH(QString, kind);
        QTemporaryDir images;
        QVERIFY(copyImageTree(images.path()));
        const QString picture = images.filePath(QStringLiteral("Button/Button.png"));
        QVERIFY(QFile::remove(picture));
        if (kind == QLatin1String("link to /dev/zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), picture));
        else if (kind == QLatin1String("link out of the folder"))
            QVERIFY(QFile::link(QStringLiteral(CORVETH_SOURCE_DIR) + QStringLiteral("/Images/Button/Button.png"), picture));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(picture).constData(), 0600), 0);
        const SkinTest::ProgramRun run = SkinTest::runProgram(
            QString::fromLocal8Bit(artworkTool), {QStringLiteral("check"), QStringLiteral("--images"), images.path()}, 240000);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.standardError.contains(QLatin1String("Button/Button.png: not read: a link, a folder, a device")),
                 qPrintable(run.standardError));
    }

    // Generating one family into another folder writes that family's files
    // and description there, and nothing else anywhere: not the source
    // tree's sheet description, not the other families' descriptions. Which
    // files, not their bytes: the quick encoder does.
    void generateKeepsToItsFolderAndFamily()
    {
        QTemporaryDir images;
        const QString sheetsDescription = QStringLiteral(CORVETH_SOURCE_DIR) + QStringLiteral("/Qss/QuorGUIToolkit/Qss.qrc");
        const QDateTime before = QFileInfo(sheetsDescription).lastModified();
        const SkinTest::ProgramRun run = SkinTest::runProgram(
            QString::fromLocal8Bit(artworkTool),
            {QStringLiteral("generate"), QStringLiteral("--images"), images.path(), QStringLiteral("--family"), QStringLiteral("Button"),
             QStringLiteral("--effort"), QStringLiteral("quick")},
            60000);
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
        QCOMPARE(QFileInfo(sheetsDescription).lastModified(), before);
        QStringList written;
        QDirIterator it(images.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            written.append(QDir(images.path()).relativeFilePath(it.next()));
        QVERIFY(written.contains(QStringLiteral("Button/Button.qrc")));
        for (const QString &file : written)
            QVERIFY2(file.startsWith(QLatin1String("Button/")), qPrintable(file));
        QCOMPARE(QDir(images.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Button")});
        // Every PNG of the family.
        QStringList committed = QDir(QStringLiteral(CORVETH_SOURCE_DIR) + QStringLiteral("/Images/Button"))
                                    .entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        committed.replaceInStrings(QRegularExpression(QStringLiteral("^")), QStringLiteral("Button/"));
        QStringList pngs = written.filter(QRegularExpression(QStringLiteral("\\.png$")));
        pngs.sort();
        QCOMPARE(pngs, committed);
    }

    // The full encoder, on two small families: each picture comes out as
    // committed, byte for byte. One that grows is an encoder that stopped
    // trying what it tries (a strategy, a pass).
    void fullEffortKeepsTheCommittedBytes_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("ProgressBar") << "ProgressBar";
        QTest::newRow("Toolbar") << "Toolbar";
    }

    void fullEffortKeepsTheCommittedBytes()
    {
        QFETCH(QString, family);
        QTemporaryDir images;
        const SkinTest::ProgramRun run = SkinTest::runProgram(
            QString::fromLocal8Bit(artworkTool),
            {QStringLiteral("generate"), QStringLiteral("--images"), images.path(), QStringLiteral("--family"), family}, 120000);
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
        const QString source = QStringLiteral(CORVETH_SOURCE_DIR) + QStringLiteral("/Images/") + family;
        const QStringList pngs = QDir(source).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QVERIFY(!pngs.isEmpty());
        QStringList differ;
        for (const QString &png : pngs) {
            const QByteArray made = readBytes(images.filePath(family + QLatin1Char('/') + png));
            const QByteArray committed = readBytes(source + QLatin1Char('/') + png);
            if (made.size() > committed.size())
                differ << QStringLiteral("%1/%2: %3 bytes, committed %4: the encoder's output grew")
                              .arg(family, png).arg(made.size()).arg(committed.size());
            else if (made != committed)
                differ << QStringLiteral("%1/%2: %3 bytes, committed %4: other bytes than committed")
                              .arg(family, png).arg(made.size()).arg(committed.size());
        }
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
    }

    // A symbolic link in the folder written to is refused, not followed.
    void writesNothingThroughALink_data()
    {
        const QString artwork = QString::fromLocal8Bit(artworkTool);
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("link");    // made in OUT, pointing into ELSEWHERE
        QTest::addColumn<int>("exitCode");
        QTest::newRow("generate: a family folder that is a link")
            << artwork << QStringList{"generate", "--images", "OUT", "--family", "Button", "--effort", "quick"} << "Button" << 1;
        QTest::newRow("generate: a picture that is a link")
            << artwork << QStringList{"generate", "--images", "OUT", "--family", "Button", "--effort", "quick"}
            << "Button/Button.png" << 1;
        QTest::newRow("contact sheet that is a link")
            << artwork << QStringList{"contact-sheet", "--family", "Radio", "--out", "OUT/Radio.png"} << "Radio.png" << 2;
        QTest::newRow("example host screenshot that is a link")
            << QStringLiteral(CORVETH_EXAMPLE_HOST) << QStringList{"--screenshot", "OUT/host.png"} << "host.png" << 2;
        // Refused before the minutes of measuring, not after them.
        QTest::newRow("bench table that is a link")
            << QStringLiteral(CORVETH_BENCH) << QStringList{"--runs", "1", "--csv", "OUT/table.csv"} << "table.csv" << 2;
    }

    void writesNothingThroughALink()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, link);
        QFETCH(int, exitCode);
        QTemporaryDir out, elsewhere;
        const QString target = elsewhere.filePath(QFileInfo(link).fileName());
        const bool linksAFile = !QFileInfo(link).suffix().isEmpty();  // else a folder
        if (linksAFile)
            QVERIFY(writeBytes(target, "kept\n"));
        else
            QVERIFY(QDir().mkpath(target));
        QVERIFY(QDir().mkpath(QFileInfo(out.filePath(link)).absolutePath()));
        QVERIFY(QFile::link(target, out.filePath(link)));
        arguments.replaceInStrings(QStringLiteral("OUT"), out.path());
        const SkinTest::ProgramRun run = SkinTest::runProgram(program, arguments, 240000);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.standardError.contains(out.filePath(link) + QStringLiteral(" is a symbolic link; not writing through it")),
                 qPrintable(run.standardError));
        if (linksAFile)
            QCOMPARE(readBytes(target), QByteArray("kept\n"));
        else
            QVERIFY(QDir(target).isEmpty());
    }
};

// A core application is enough here: the tools run as their own processes, and loading a QImage
// needs no window system.
QTEST_GUILESS_MAIN(Tools)
#include "tst_tools.moc"
