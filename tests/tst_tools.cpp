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
#include <QTemporaryDir>
#include <QtTest>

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

} // namespace

class Tools : public QObject
{
    Q_OBJECT

private slots:
    // Each tool, each kind of bad command line: the exit code and the one
    // line that says why.
    void refusesBadCommandLines_data()
    {
        // The column names and types must match the QFETCH lines of the test function below, which
        // runs once for each row.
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
        // The three tolerance rows cover text that is no number, a fraction, and 256, the first
        // whole number above the range.
        QTest::newRow("artwork tolerance abc") << artwork << QStringList{"check", "--tolerance", "abc"} << 1
                                               << "corveth-artwork: --tolerance takes a whole number of steps from 0 to 255, not 'abc'";
        QTest::newRow("artwork tolerance 1.5") << artwork << QStringList{"check", "--tolerance", "1.5"} << 1
                                               << "corveth-artwork: --tolerance takes a whole number of steps from 0 to 255, not '1.5'";
        QTest::newRow("artwork tolerance 256") << artwork << QStringList{"check", "--tolerance", "256"} << 1
                                               << "corveth-artwork: --tolerance takes a whole number of steps from 0 to 255, not '256'";
        // A family name made of parent steps would lead out of the picture tree, so it is refused
        // for its form. The next row has a well-formed name and fails only because no such folder
        // exists.
        QTest::newRow("artwork family out of the tree")
            << artwork << QStringList{"contact-sheet", "--family", "../../..", "--out", "OUT/sheet.png"} << 1
            << "corveth-artwork: --family takes the name of a family folder in " + QStringLiteral(CORVETH_SOURCE_DIR) + "/Images, not '../../..'";
        QTest::newRow("artwork family unknown")
            << artwork << QStringList{"contact-sheet", "--family", "Gauge", "--out", "OUT/sheet.png"} << 1
            << "corveth-artwork: no family folder " + QStringLiteral(CORVETH_SOURCE_DIR) + "/Images/Gauge";
        QTest::newRow("artwork contact sheet without out") << artwork << QStringList{"contact-sheet", "--family", "Button"} << 1
                                                           << "corveth-artwork: contact-sheet needs --family and --out";
        // Here the name is looked up in the inventory, not among folders, hence a different
        // message. --images points into the temporary folder, so anything written too early would
        // be found there.
        QTest::newRow("artwork generate unknown family") << artwork << QStringList{"generate", "--images", "OUT", "--family", "Gauge"} << 1
                                                         << "corveth-artwork: --family: the inventory has no family 'Gauge'";
        QTest::newRow("example host extra") << host << QStringList{"extra"} << 1
                                            << "corveth-example-host: unexpected argument 'extra'; see --help";
        // The expected text is matched as a part of standard error, so this row can leave out the
        // program's name.
        QTest::newRow("example host unknown option") << host << QStringList{"--colour"} << 1 << "Unknown option 'colour'";
        QTest::newRow("bench extra") << bench << QStringList{"extra"} << 1 << "corveth-bench: unexpected argument 'extra'; see --help";
        QTest::newRow("bench unknown option") << bench << QStringList{"--colour"} << 1
                                              << "corveth-bench: Unknown option 'colour'; see --help";
        QTest::newRow("bench runs abc") << bench << QStringList{"--runs", "abc"} << 1
                                        << "corveth-bench: --runs takes a whole number from 1 to 1000, not 'abc'";
        // 0 is the first whole number below the range of 1 to 1000.
        QTest::newRow("bench runs 0") << bench << QStringList{"--runs", "0"} << 1
                                      << "corveth-bench: --runs takes a whole number from 1 to 1000, not '0'";
        QTest::newRow("bench floor iterations abc") << bench << QStringList{"--floor-iterations", "abc"} << 1
                                                    << "corveth-bench: --floor-iterations takes a whole number from 1 to 100000, not 'abc'";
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

    // Generating one family into another folder writes that family's files
    // and description there, and nothing else anywhere: not the source
    // tree's sheet description, not the other families' descriptions.
    void generateKeepsToItsFolderAndFamily()
    {
        QTemporaryDir images;
        const QString sheetsDescription = QStringLiteral(CORVETH_SOURCE_DIR) + QStringLiteral("/Qss/QuorGUIToolkit/Qss.qrc");
        // The time is read before the run, so that rewriting the file, even with identical
        // contents, shows as a change.
        const QDateTime before = QFileInfo(sheetsDescription).lastModified();
        const SkinTest::ProgramRun run = SkinTest::runProgram(
            QString::fromLocal8Bit(artworkTool),
            {QStringLiteral("generate"), QStringLiteral("--images"), images.path(), QStringLiteral("--family"), QStringLiteral("Button")},
            240000);
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
        QCOMPARE(QFileInfo(sheetsDescription).lastModified(), before);
        QStringList written;
        QDirIterator it(images.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            written.append(QDir(images.path()).relativeFilePath(it.next()));
        // This must come before the loop, which would pass on an empty list if nothing had been
        // written. Paths are relative to the output folder, so they can also be looked up under
        // the source tree's Images folder further down.
        QVERIFY(written.contains(QStringLiteral("Button/Button.qrc")));
        for (const QString &file : written)
            QVERIFY2(file.startsWith(QLatin1String("Button/")), qPrintable(file));
        // The iterator above lists files only; this check also catches an empty folder made for
        // another family.
        QCOMPARE(QDir(images.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Button")});
        // Every PNG of the family, and their bytes as committed.
        for (const QString &file : written)
            if (file.endsWith(QLatin1String(".png")))
                QVERIFY2(readBytes(images.filePath(file)) == readBytes(QStringLiteral(CORVETH_SOURCE_DIR) + QStringLiteral("/Images/") + file),
                         qPrintable(file));
    }

    // A symbolic link in the folder written to is refused, not followed.
    void writesNothingThroughALink_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("link");    // made in OUT, pointing into ELSEWHERE
        QTest::addColumn<int>("exitCode");
        QTest::newRow("generate: a family folder that is a link")
            << QStringList{"generate", "--images", "OUT", "--family", "Button"} << "Button" << 1;
        // Here the family folder is real and only a file inside it is a link, so checking the
        // folder alone would miss it.
        QTest::newRow("generate: a picture that is a link")
            << QStringList{"generate", "--images", "OUT", "--family", "Button"} << "Button/Button.png" << 1;
        // The contact sheet reports a refused output file with exit code 2, where generate uses 1.
        QTest::newRow("contact sheet that is a link")
            << QStringList{"contact-sheet", "--family", "Radio", "--out", "OUT/Radio.png"} << "Radio.png" << 2;
    }

    void writesNothingThroughALink()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, link);
        QFETCH(int, exitCode);
        QTemporaryDir out, elsewhere;
        // The target takes the last part of the link's path: "Button/Button.png" points to
        // Button.png in the other folder.
        const QString target = elsewhere.filePath(QFileInfo(link).fileName());
        // The ending decides what the link points to: a file with known contents, or an empty
        // folder. Either exists before the run, so a write through the link would leave a visible
        // change.
        if (link.endsWith(QLatin1String(".png")))
            QVERIFY(writeBytes(target, "kept\n"));
        else
            QVERIFY(QDir().mkpath(target));
        // For "Button/Button.png" this creates the real Button folder; for the other rows the
        // parent is the temporary folder itself and mkpath succeeds without doing anything.
        QVERIFY(QDir().mkpath(QFileInfo(out.filePath(link)).absolutePath()));
        QVERIFY(QFile::link(target, out.filePath(link)));
        arguments.replaceInStrings(QStringLiteral("OUT"), out.path());
        const SkinTest::ProgramRun run = SkinTest::runProgram(QString::fromLocal8Bit(artworkTool), arguments, 240000);
        QCOMPARE(run.exitCode, exitCode);
        // The message must give the link's own path, not its target's, so the user can tell which
        // entry to remove.
        QVERIFY2(run.standardError.contains(out.filePath(link) + QStringLiteral(" is a symbolic link; not writing through it")),
                 qPrintable(run.standardError));
        // The message alone does not prove that nothing was written, so the target is inspected
        // too: same bytes for a file, still empty for a folder.
        if (link.endsWith(QLatin1String(".png")))
            QCOMPARE(readBytes(target), QByteArray("kept\n"));
        else
            QVERIFY(QDir(target).isEmpty());
    }
};

// A core application is enough here: the tools run as their own processes, and loading a QImage
// needs no window system.
QTEST_GUILESS_MAIN(Tools)
#include "tst_tools.moc"
