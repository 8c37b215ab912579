// The gallery as its users run it: screenshots of every page, styled and
// unstyled, and a clear refusal of a file that is not the skin.

#include "GalleryPageTitles.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "ToolRuns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <future>

namespace {

SkinTest::ProgramRun runGallery(const QStringList &arguments)
{
    // QStringLiteral works on a string literal at compile time, so CORVETH_GALLERY has to expand
    // to a quoted path; a variable holding the path would not compile here.
    return SkinTest::runProgram(QStringLiteral(CORVETH_GALLERY), arguments, 120000);
}

QStringList screenshots(const QString &directory)
{
    // Sorted by name, so that two folders can be compared as lists. A folder that does not exist
    // also gives an empty list, so an empty result alone does not prove that the gallery ran; the
    // tests check the exit code first.
    return QDir(directory).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

using SkinTest::readBytes;
using SkinTest::writeBytes;

// The skin's Widget.qss with `line` inserted as its line `number`.
QByteArray widgetSheetWith(int number, const QByteArray &line)
{
    // Splitting at '\n' keeps empty lines and leaves any '\r' at the end of its line, so joining
    // again changes nothing but the inserted line.
    QList<QByteArray> lines = readBytes(SkinTest::sourceDir() + QStringLiteral("/Qss/QuorGUIToolkit/Widget.qss")).split('\n');
    lines.insert(number - 1, line + "\r");
    return lines.join('\n');
}

} // namespace

// Qt Test runs each private slot as a test and pairs it with its rows by name: a slot `x_data`
// feeds `x`, wherever the two stand in the class. Each row runs the gallery as a separate program
// with fresh temporary folders. The exit codes expected throughout are 0 for success, 1 for a
// refused command line or a comparison that found differences, and 2 for a plugin, sheet or output
// path that cannot be used.
class GalleryProgram : public QObject
{
    Q_OBJECT

private slots:
    // The three rows fail at successive stages: no file there, a file that does not load, and a
    // plugin that loads but is a different one. Each reason is a part of the message, not the
    // whole.
    void refusesWhatIsNotTheSkin_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "/nonexistent/libCorvethSkin.so" << "no skin plugin";
        QTest::newRow("not a library") << SkinTest::sourceDir() + "/README.md" << "not a loadable Qt plugin";
        // A real Qt plugin, so only its identifier can give it away. The expected text stops
        // before the closing quote, so that whatever follows the interface name, such as a
        // version, does not matter.
        QTest::newRow("another Qt plugin")
            << QLibraryInfo::location(QLibraryInfo::PluginsPath) + "/platforms/libqoffscreen.so"
            << "libqoffscreen.so is not the skin: its identifier is \"org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface";
    }

    void refusesWhatIsNotTheSkin()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, reason);
        QTemporaryDir out;
        const SkinTest::ProgramRun run = runGallery({QStringLiteral("--plugin"), plugin, QStringLiteral("--screenshot"), out.path()});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.standardError.contains(reason), qPrintable(run.standardError));
        // No newline at all in the captured text means a single line: a second message beside the
        // refusal fails here.
        QCOMPARE(run.standardError.count(QLatin1Char('\n')), 0);
        QVERIFY(screenshots(out.path()).isEmpty());
    }

    // A plugin named relative to the current folder is that file, not a name
    // to look up in Qt's plugin folders.
    void takesAPluginByRelativePath()
    {
        QTemporaryDir out;
        const QString relative = QDir::current().relativeFilePath(SkinTest::pluginFile());
        // Guards the test itself: with an absolute path the run below would pass without trying
        // what this test is about.
        QVERIFY(QDir::isRelativePath(relative));
        // The relative path was worked out from this process's current folder, so it names the
        // plugin only if the gallery starts in that same folder. One page is enough to show that
        // the plugin was taken.
        const SkinTest::ProgramRun run = runGallery({QStringLiteral("--plugin"), relative, QStringLiteral("--screenshot"), out.path(),
                                                     QStringLiteral("--page"), QStringLiteral("02-buttons")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
        QVERIFY(!screenshots(out.path()).isEmpty());
    }

    void refusesStrayArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("positional") << QStringList{QStringLiteral("extra")} << "unexpected argument 'extra'";
        // The search for the reason is case-sensitive, and the two kinds of message differ: a
        // one-dash option is refused as "unknown option" and quoted with its dash, while
        // `--colour` below is refused as "Unknown option" and named without dashes.
        QTest::newRow("one-dash plugin") << QStringList{QStringLiteral("-plugin"), SkinTest::pluginFile()}
                                         << "unknown option '-plugin'";
        QTest::newRow("one-dash plugin=") << QStringList{QStringLiteral("-plugin=") + SkinTest::pluginFile()}
                                          << "unknown option '-plugin=";
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--colour")} << "Unknown option 'colour'";
        QTest::newRow("other gallery without --compare")
            << QStringList{QStringLiteral("--compare-gallery"), QStringLiteral(CORVETH_GALLERY)}
            << "--compare-gallery goes with --compare";
        // Here --compare is present and the README exists, so the only thing left to refuse is
        // that the file cannot be run as a gallery.
        QTest::newRow("other gallery not a program")
            << QStringList{QStringLiteral("--compare"), SkinTest::pluginFile(), QStringLiteral("--compare-gallery"),
                           SkinTest::sourceDir() + QStringLiteral("/README.md")}
            << "is not a program";
        QTest::newRow("reduce without --compare") << QStringList{QStringLiteral("--reduce"), QStringLiteral("4")}
                                                  << "--reduce goes with --compare";
        QTest::newRow("bound without --compare") << QStringList{QStringLiteral("--bound"), QStringLiteral("40")}
                                                 << "--bound goes with --compare";
        // One below the lowest box edge allowed. A valid --compare goes with it, or the run would
        // stop at the rule of the two rows above instead of at the range.
        QTest::newRow("reduce 0") << QStringList{QStringLiteral("--compare"), SkinTest::pluginFile(), QStringLiteral("--reduce"),
                                                 QStringLiteral("0")}
                                  << "--reduce takes a box edge from 1 to 16 device pixels, not '0'";
        // One above the highest channel difference allowed, again with a valid --compare so that
        // only the range is wrong.
        QTest::newRow("bound 256") << QStringList{QStringLiteral("--compare"), SkinTest::pluginFile(), QStringLiteral("--bound"),
                                                  QStringLiteral("256")}
                                   << "--bound takes a channel difference from 0 to 255, not '256'";
        // The number belongs to a real page, 02-buttons, but the name does not: a page is chosen
        // by its whole name. The expected text holds only the start of the list, so later pages
        // can change without touching this row.
        QTest::newRow("unknown page") << QStringList{QStringLiteral("--page"), QStringLiteral("02-gauges")}
                                      << "--page: no page '02-gauges'; the pages are 01-base-widgets, 02-buttons, ";
    }

    // A mistyped command line stops with one clear line, before any page.
    void refusesStrayArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        QTemporaryDir out;
        // The screenshot folder comes after the row's arguments, so a row must not end in an
        // option still waiting for its value, which would swallow "--screenshot". With the folder
        // given, the check for no pictures shows that the run stopped before drawing.
        const SkinTest::ProgramRun run = runGallery(arguments + QStringList{QStringLiteral("--screenshot"), out.path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.standardError.contains(reason), qPrintable(run.standardError));
        QVERIFY(screenshots(out.path()).isEmpty());
    }

    // Screenshots of sheets that Qt would not apply as they stand are not
    // taken: the run fails with the sheet named, before any page.
    void sheetsThatQtDropsFailTheScreenshots_data()
    {
        QTest::addColumn<QString>("prepare");  // what becomes of Widget.qss or the folder
        QTest::addColumn<QByteArray>("widgetSheet");
        QTest::addColumn<QString>("reason");
        QTest::newRow("backtick alone on line 42") << "sheet" << widgetSheetWith(42, "`")
                                                   << "Widget.qss:42: error: Qt's style-sheet scanner has no token for a backtick";
        QTest::newRow("control character") << "sheet" << widgetSheetWith(10, "\x1b")
                                           << "Widget.qss:10: error: Qt's style-sheet scanner has no token for the control character U+001B";
        // Built by length, because a plain string literal would end at the NUL and insert an empty
        // line instead.
        QTest::newRow("NUL") << "sheet" << widgetSheetWith(3, QByteArray(1, '\0'))
                             << "Widget.qss:3: error: Qt's style-sheet scanner has no token for NUL (U+0000)";
        QTest::newRow("DEL") << "sheet" << widgetSheetWith(50, "\x7f")
                             << "Widget.qss:50: error: Qt's style-sheet scanner has no token for DEL (U+007F)";
        // This text replaces the whole sheet rather than adding a line to it. Its characters are
        // all ordinary but the brace is never closed, so the parser and not the scanner has to
        // refuse it, and the message carries no line number.
        QTest::newRow("rejected by Qt") << "sheet" << QByteArray("QWidget { color: #FFFFFF;\n")
                                        << "Widget.qss: error: Qt's style-sheet parser rejects the sheet";
        QTest::newRow("a folder named Widget.qss") << "directory" << QByteArray() << "Widget.qss: not a file";
        // The sheet is well formed here and in the next row, so that only the permissions can stop
        // the run.
        QTest::newRow("unreadable sheet") << "unreadable sheet" << QByteArray("QWidget { color: #FFFFFF; }\n")
                                          << "Widget.qss: cannot read it";
        QTest::newRow("unreadable folder") << "unreadable folder" << QByteArray("QWidget { color: #FFFFFF; }\n")
                                           << "cannot read the folder";
    }

    void sheetsThatQtDropsFailTheScreenshots()
    {
        QFETCH(QString, prepare);
        QFETCH(QByteArray, widgetSheet);
        QFETCH(QString, reason);
        QTemporaryDir sheets, out;
        // QTemporaryDir makes a folder that only its owner can enter, while the gallery below runs
        // as another user. Without this every row would fail for want of access, whatever its
        // sheet held.
        QVERIFY(SkinTest::openToOthers(sheets.path()));
        // Writable to the other user too, so that only the sheets stop the run.
        QVERIFY(QFile::setPermissions(out.path(), QFile::Permissions(0x7777)));
        const QString sheet = sheets.filePath(QStringLiteral("Widget.qss"));
        // A folder takes the sheet's name, so the name exists but cannot be read as a file; the
        // row's empty sheet is not used.
        if (prepare == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(sheet));
        else
            QVERIFY(writeBytes(sheet, widgetSheet));
        if (prepare == QLatin1String("unreadable sheet"))
            QVERIFY(QFile::setPermissions(sheet, {}));
        // This has to follow the writing of the sheet: once the folder has no permissions left, an
        // ordinary user can no longer create a file in it.
        if (prepare == QLatin1String("unreadable folder"))
            QVERIFY(QFile::setPermissions(sheets.path(), {}));
        // Run without privileges because the superuser reads files whatever their permission bits
        // say, and the two unreadable rows would then find nothing wrong.
        const SkinTest::ProgramRun run = SkinTest::runUnprivileged(
            QStringLiteral(CORVETH_GALLERY), {QStringLiteral("--sheets"), sheets.path(), QStringLiteral("--screenshot"), out.path()});
        // Gives the owner access again so that QTemporaryDir can remove the folder. It stands
        // before the checks because a failing QVERIFY2 returns from the function at once and would
        // skip it.
        QFile::setPermissions(sheets.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(run.exitCode == 2, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.standardError)));
        QVERIFY2(run.standardError.contains(reason), qPrintable(run.standardError));
        QVERIFY2(run.standardError.contains(QLatin1String("no screenshots")), qPrintable(run.standardError));
        QVERIFY(screenshots(out.path()).isEmpty());
    }

    // Only device pixel ratios a screen has, or near them; each refusal is
    // one line and exit 1.
    void refusesAScaleBeyondScreens_data()
    {
        QTest::addColumn<QString>("scale");
        // "nan" and "inf" can be read as numbers, so a check that the text is numeric does not
        // stop them; nan is neither below 0.5 nor above 4, so a test for being outside the range
        // misses it too. 0.49 and 4.01 lie just beyond the two ends, and "2x" starts with a valid
        // number.
        for (const char *scale : {"nan", "inf", "-inf", "0", "-1", "0.01", "0.49", "4.01", "8", "16", "1000", "abc", "2x"})
            QTest::newRow(scale) << QString::fromLatin1(scale);
    }

    void refusesAScaleBeyondScreens()
    {
        QFETCH(QString, scale);
        QTemporaryDir out;
        const SkinTest::ProgramRun run = runGallery({QStringLiteral("--scale"), scale, QStringLiteral("--screenshot"), out.path()});
        QCOMPARE(run.exitCode, 1);
        // The whole text is compared, so a further line fails, and the value must be quoted as it
        // was typed. For "-1" this also shows that the value was taken as the scale and not as an
        // option of its own.
        QCOMPARE(run.standardError, QStringLiteral("corveth-gallery: --scale takes a device pixel ratio from 0.5 to 4 "
                                                   "(such as 1.5 or 2), not '%1'").arg(scale));
        QVERIFY(screenshots(out.path()).isEmpty());
    }

    void takesTheScalesOfScreens_data()
    {
        QTest::addColumn<QString>("scale");
        // Both ends of the range, 0.5 and 4, are themselves accepted.
        for (const char *scale : {"0.5", "1", "1.25", "1.5", "2", "3", "4"})
            QTest::newRow(scale) << QString::fromLatin1(scale);
    }

    // The skin's 21 sheets in the host's order, each as the repository
    // holds it, and nothing else.
    void writesEverySheet()
    {
        QTemporaryDir sheets;
        const SkinTest::ProgramRun run = runGallery({QStringLiteral("--write-sheets"), sheets.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
        const QStringList order = SkinHost::sheetOrder();
        // The list comes from the host's code, which this test shares; the fixed count makes a
        // sheet added or dropped there show up here.
        QCOMPARE(order.size(), 21);
        QStringList written;
        for (const QString &name : order)
            written.append(QDir(sheets.path()).filePath(name));
        // The gallery prints the path of each sheet it writes, one to a line, and the order of the
        // lines is checked as well as the names.
        const QString difference = SkinTest::listDifference(run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts), written);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QStringList sorted = order;
        sorted.sort();
        // Folders and hidden files are listed too, so that anything left beside the sheets fails.
        // The folder is read in name order, hence the sorted copy of the expected list.
        QCOMPARE(QDir(sheets.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), sorted);
        for (const QString &name : order) {
            const QString sourceFile = SkinTest::sourceDir() + QStringLiteral("/Qss/QuorGUIToolkit/") + name;
            QVERIFY2(QFileInfo(sourceFile).isFile(), qPrintable(sourceFile));
            const QByteArray source = readBytes(sourceFile);
            QVERIFY2(readBytes(QDir(sheets.path()).filePath(name)) == source, qPrintable(name + QStringLiteral(" differs from its source")));
        }
    }

    // Checked before anything is drawn: writing the sheets is enough.
    void takesTheScalesOfScreens()
    {
        QFETCH(QString, scale);
        QTemporaryDir out;
        const SkinTest::ProgramRun run = runGallery({QStringLiteral("--scale"), scale, QStringLiteral("--write-sheets"), out.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    }

    // The gallery writes into the folder it was given and nowhere else: a
    // symbolic link there is refused, not written through, and the
    // comparison leaves what the folder held alone.
    void writesNothingThroughALink()
    {
        QTemporaryDir sheets, elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("keep.qss"));
        QVERIFY(writeBytes(victim, "kept\n"));
        // The link carries the name of a sheet the gallery is about to write, and its target lies
        // in another folder. QFile::link is called on the target and takes the link's name second.
        QVERIFY(QFile::link(victim, sheets.filePath(QStringLiteral("Widget.qss"))));
        const SkinTest::ProgramRun run = runGallery({QStringLiteral("--write-sheets"), sheets.path()});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.standardError.contains(sheets.filePath(QStringLiteral("Widget.qss")) + QStringLiteral(" is a symbolic link; not writing through it")),
                 qPrintable(run.standardError));
        QCOMPARE(readBytes(victim), QByteArray("kept\n"));
    }

    void compareKeepsToItsFolder()
    {
        QTemporaryDir out, elsewhere;
        // What earlier runs or the user left: a link named pages-a into
        // another folder, a folder pages-b with a file of the user's.
        QVERIFY(writeBytes(elsewhere.filePath(QStringLiteral("notes.txt")), "mine\n"));
        QVERIFY(QFile::link(elsewhere.path(), out.filePath(QStringLiteral("pages-a"))));
        QVERIFY(QDir().mkpath(out.filePath(QStringLiteral("pages-b"))));
        QVERIFY(writeBytes(out.filePath(QStringLiteral("pages-b/notes.txt")), "mine too\n"));
        // And a link where a picture of the comparison goes.
        const QString victim = elsewhere.filePath(QStringLiteral("picture.png"));
        QVERIFY(writeBytes(victim, "not a picture\n"));
        // The link blocks the picture of the second page asked for, so the first page's picture
        // can be written before the run stops; the last check of this test depends on that order.
        QVERIFY(QFile::link(victim, out.filePath(QStringLiteral("02-buttons-diff.png"))));
        // The two pages that show it are enough.
        const SkinTest::ProgramRun run = runGallery({QStringLiteral("--plugin"), SkinTest::pluginFile(), QStringLiteral("--compare"),
                                                     SkinTest::pluginFile(), QStringLiteral("--screenshot"), out.path(),
                                                     QStringLiteral("--page"), QStringLiteral("01-base-widgets"),
                                                     QStringLiteral("--page"), QStringLiteral("02-buttons")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.standardError.contains(QStringLiteral("02-buttons-diff.png is a symbolic link; not writing through it")),
                 qPrintable(run.standardError));
        QCOMPARE(readBytes(victim), QByteArray("not a picture\n"));
        QCOMPARE(readBytes(elsewhere.filePath(QStringLiteral("notes.txt"))), QByteArray("mine\n"));
        QCOMPARE(readBytes(out.filePath(QStringLiteral("pages-b/notes.txt"))), QByteArray("mine too\n"));
        // The link itself must still be there, not replaced by a folder of the same name.
        QVERIFY(QFileInfo(out.filePath(QStringLiteral("pages-a"))).isSymLink());
        // The pages before it were written.
        QVERIFY(QFileInfo::exists(out.filePath(QStringLiteral("01-base-widgets-diff.png"))));
    }

    // The skin compared with itself: every page named, none differing.
    void compareWithItself()
    {
        QTemporaryDir out;
        const SkinTest::ProgramRun run = runGallery({QStringLiteral("--plugin"), SkinTest::pluginFile(), QStringLiteral("--compare"),
                                                     SkinTest::pluginFile(), QStringLiteral("--screenshot"), out.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError + run.standardOutput));
        const QStringList lines = run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Naming one page keeps the loop below from passing on empty output.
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
        // Shows that the sheets start out equal to the skin's own, so any difference found later
        // comes from the one edit below.
        QCOMPARE(text, source.readAll());
        const QByteArray rule = "border: 1px solid #999999;";
        // replace() does nothing when the text is not found, and the comparison would then fail
        // for a reason hard to see; this names the cause.
        QVERIFY(text.contains(rule));
        text.replace(rule, "border: 1px solid #00FF00;");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closing writes out what is still buffered, so the gallery started next reads the whole
        // edited sheet.
        file.close();

        // A page that shows buttons and one that does not.
        const SkinTest::ProgramRun run = runGallery({QStringLiteral("--plugin"), SkinTest::pluginFile(), QStringLiteral("--sheets"), sheets.path(),
                                                     QStringLiteral("--compare"), SkinTest::pluginFile(), QStringLiteral("--screenshot"), out.path(),
                                                     QStringLiteral("--page"), QStringLiteral("01-base-widgets"),
                                                     QStringLiteral("--page"), QStringLiteral("02-buttons")});
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.contains(QStringLiteral("01-base-widgets: 0 pixels differ")), qPrintable(run.standardOutput));
        // value(0) gives an empty string when no line matches, so the check below reports the
        // output instead of reading past the end of a list.
        const QString buttons = lines.filter(QStringLiteral("02-buttons: ")).value(0);
        QVERIFY2(!buttons.isEmpty() && !buttons.startsWith(QLatin1String("02-buttons: 0 ")), qPrintable(run.standardOutput));
        const QImage marked(QDir(out.path()).filePath(QStringLiteral("02-buttons-diff.png")));
        // Differing pixels are marked in pure magenta, matched here with no tolerance. A picture
        // that is missing or cannot be read has no pixels to count, so it fails as well.
        QVERIFY(SkinTest::countNear(marked, QColor(255, 0, 255), 0) > 0);
    }

    // At a device pixel ratio of 2 every page is twice as wide and as high.
    void highDensityScreenshots()
    {
        QTemporaryDir normal, dense;
        // The two galleries at once.
        auto twice = std::async(std::launch::async, [&dense] {
            return runGallery({QStringLiteral("--scale"), QStringLiteral("2"), QStringLiteral("--screenshot"), dense.path()});
        });
        const SkinTest::ProgramRun once = runGallery({QStringLiteral("--screenshot"), normal.path()});
        // Waits for the second gallery before any check can return. On an early exit the future's
        // destructor would wait too, and as it is declared after the folders it goes first, so
        // `dense` outlives the thread that uses it.
        const SkinTest::ProgramRun run = twice.get();
        QVERIFY2(once.exitCode == 0, qPrintable(once.standardError));
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
        QVERIFY(!screenshots(normal.path()).isEmpty());
        for (const QString &page : screenshots(normal.path())) {
            const QImage one(QDir(normal.path()).filePath(page));
            const QImage two(QDir(dense.path()).filePath(page));
            // QImage sizes are in device pixels: a page of 800 by 600 must come out as 1600 by
            // 1200. A page missing from the dense folder loads as an empty image and fails here.
            QCOMPARE(two.size(), one.size() * 2);
        }
    }

    // One picture per page, styled by the skin unless asked not to be.
    void screenshotsOfEveryPage()
    {
        QTemporaryDir styled, unstyled;
        // The two galleries at once.
        auto plain = std::async(std::launch::async, [&unstyled] {
            return runGallery({QStringLiteral("--screenshot"), unstyled.path(), QStringLiteral("--unstyled")});
        });
        const SkinTest::ProgramRun first = runGallery({QStringLiteral("--plugin"), SkinTest::pluginFile(), QStringLiteral("--screenshot"), styled.path()});
        const SkinTest::ProgramRun second = plain.get();
        QVERIFY2(first.exitCode == 0, qPrintable(first.standardError));
        QVERIFY2(second.exitCode == 0, qPrintable(second.standardError));

        // Every page of the list, and none besides.
        QStringList expected;
        // The number is taken from the list before the name is appended, so the first title gets
        // 1, the second 2, and so on in the order of the titles.
        for (const QString &title : SkinTest::galleryPageTitles())
            expected.append(SkinTest::galleryScreenshotName(expected.size() + 1, title));
        const QStringList pages = screenshots(styled.path());
        const QString difference = SkinTest::listDifference(pages, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(screenshots(unstyled.path()), pages);
        for (const QString &page : pages) {
            const QImage picture(QDir(styled.path()).filePath(page));
            QVERIFY2(picture.width() > 200 && picture.height() > 100, qPrintable(page));
            // The same page with and without the skin must differ somewhere; equal pictures mean
            // that the skin did not reach that page.
            QVERIFY2(picture != QImage(QDir(unstyled.path()).filePath(page)), qPrintable(page + " looks unstyled"));
        }
    }
};

// No GUI application is needed here: the widgets are drawn in the gallery's own process, and this
// one only loads and compares images.
QTEST_GUILESS_MAIN(GalleryProgram)
#include "tst_gallery.moc"
