// The lint: each kind of fault in a sheet is reported at its line with its
// severity, the exit code says whether there was an error (0 none, 1 errors,
// 2 the lint could not run), and the skin's own sheets and images lint
// without an error.

#include "SkinTestSupport.h"
#include "ToolRuns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString fixtures(const QString &folder)
{
    return SkinTest::sourceDir() + QStringLiteral("/tests/lint-fixtures/") + folder;
}

SkinTest::ProgramRun lint(const QStringList &arguments)
{
    return SkinTest::runProgram(QStringLiteral(CORVETH_LINT), arguments, 120000);
}

// "Sheet.qss:LINE: severity: message" lines of a run's output.
QStringList findingLines(const SkinTest::ProgramRun &run)
{
    static const QRegularExpression finding(QStringLiteral("^\\S+:\\d+: (error|warning): "));
    QStringList lines;
    for (const QString &line : run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (finding.match(line).hasMatch())
            lines.append(line);
    return lines;
}

QString summaryLine(const SkinTest::ProgramRun &run)
{
    const QStringList lines = run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

// What the lint must say of the fixtures of tests/lint-fixtures/broken, one
// finding each: a new fixture is a new sheet there and a new line here.
struct ExpectedFinding
{
    const char *row;
    const char *location;  // "Sheet.qss:LINE: severity"
    const char *says;
};

const QVector<ExpectedFinding> &brokenFixtureFindings()
{
    static const QVector<ExpectedFinding> findings{
        {"misspelled toolkit class", "ToolkitClass.qss:7: error",
         "no class QuorGUIToolkit--CPushButon (did you mean QuorGUIToolkit--CPushButton?)"},
        {"unresolved url", "Url.qss:4: error",
         ":/QuorGUIToolkit/Button/Images/Button/ButtonMissing.png resolves in neither collection"},
        {"misspelled family", "Family.qss:4: error", "the skin has no family :/QuorGUIToolkit/Gauge"},
        {"unknown qproperty", "Property.qss:5: error", "has no property m_pmNothing"},
        {"missing brace", "Brace.qss:2: error", "never closed"},
        {"declaration without colon", "Declaration.qss:4: error", "\"color #FFFFFF\": Qt skips it"},
        {"unknown pseudo-state", "PseudoState.qss:7: error", "no pseudo-state :hovered"},
        {"unknown sub-control", "SubControl.qss:7: error", "no sub-control ::indicater"},
        {"unknown property", "CssProperty.qss:5: error", "Qt's style-sheet engine knows no property colour and skips it"},
        {"contrast below 3:1", "Contrast.qss:5: warning", "text #808080 on #707070 has a contrast ratio of"},
        {"rgb with a fourth value", "ProgressBar.qss:6: warning", "Specified color without alpha value but alpha given"},
        // Qt's scanner stops without a word, in four places of a sheet.
        {"backtick between rules", "Backtick.qss:7: error",
         "scanner has no token for a backtick '`' (U+0060) and stops here: Qt's engine reads the sheet as if it ended here"},
        {"control character in a value", "ControlCharacter.qss:6: error",
         "scanner has no token for the control character U+001B and stops here: the sheet then ends inside the rule on "
         "line 3, so Qt's engine drops the whole sheet"},
        {"NUL in a selector", "Nul.qss:7: error", "scanner has no token for NUL (U+0000) and stops here"},
        {"DEL before the first rule", "Delete.qss:1: error", "scanner has no token for DEL (U+007F) and stops here"},
    };
    return findings;
}

// The offsets of a sheet outside its comments where a character can be
// planted: before the first block, after a declaration near the middle, after
// the last rule. A sheet of comments alone takes it at its end.
QVector<int> plantingPlaces(const QString &text)
{
    QVector<int> opens, semicolons, closes;
    for (int i = 0; i < text.size(); ++i) {
        if (text.mid(i, 2) == QLatin1String("/*")) {
            const int end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? text.size() : end + 1;
            continue;
        }
        if (text.at(i) == QLatin1Char('{'))
            opens.append(i);
        else if (text.at(i) == QLatin1Char(';'))
            semicolons.append(i + 1);
        else if (text.at(i) == QLatin1Char('}'))
            closes.append(i + 1);
    }
    if (opens.isEmpty())
        return {int(text.size()), int(text.size()), int(text.size())};
    return {opens.first(), semicolons.value(semicolons.size() / 2, opens.first()), closes.last()};
}

int lineAt(const QString &text, int offset)
{
    return 1 + int(text.left(offset).count(QLatin1Char('\n')));
}

QString readSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

// Qt's engine as the judge of where it stops reading: a rule appended after
// `sheet` reaches the widget it names only if Qt read that far.
const QString sentinelRule = QStringLiteral("\r\nQLabel#lintSentinel { color: #123456; }\r\n");

bool qtReadsToTheEnd(const QString &sheet)
{
    // What Qt says of a broken sheet is the lint's to report.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    bool applied = false;
    {
        QLabel label;
        label.setObjectName(QStringLiteral("lintSentinel"));
        label.setStyleSheet(sheet + sentinelRule);
        label.ensurePolished();
        applied = label.palette().color(QPalette::WindowText) == QColor(0x12, 0x34, 0x56);
    }
    qInstallMessageHandler(previous);
    return applied;
}

} // namespace

class Lint : public QObject
{
    Q_OBJECT

    SkinTest::ProgramRun m_broken;

private slots:
    void initTestCase()
    {
        m_broken = lint({QStringLiteral("--sheets"), fixtures(QStringLiteral("broken"))});
        QVERIFY2(m_broken.standardError.isEmpty(), qPrintable(m_broken.standardError));
    }

    void findings_data()
    {
        QTest::addColumn<QString>("location");  // "Sheet.qss:LINE: severity"
        QTest::addColumn<QString>("says");
        for (const ExpectedFinding &finding : brokenFixtureFindings())
            QTest::newRow(finding.row) << QString::fromLatin1(finding.location) << QString::fromUtf8(finding.says);
    }

    void findings()
    {
        QFETCH(QString, location);
        QFETCH(QString, says);
        const QStringList lines = findingLines(m_broken);
        const QStringList found = lines.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(location + QStringLiteral(": "))));
        QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("%1 reported %2 times in:\n%3")
                                                   .arg(location).arg(found.size()).arg(lines.join(QLatin1Char('\n')))));
        QVERIFY2(found.first().contains(says), qPrintable(found.first()));
    }

    // One finding per fixture, no more: the clean rules around each fault
    // raise nothing.
    void nothingElseInTheFixtures()
    {
        int errors = 0, warnings = 0;
        for (const ExpectedFinding &finding : brokenFixtureFindings())
            (QByteArray(finding.location).endsWith(": error") ? errors : warnings) += 1;
        const int sheets = QDir(fixtures(QStringLiteral("broken"))).entryList({QStringLiteral("*.qss")}, QDir::Files).size();
        QCOMPARE(findingLines(m_broken).size(), brokenFixtureFindings().size());
        QCOMPARE(summaryLine(m_broken), QStringLiteral("%1 errors, %2 warning%3 in %4 sheets")
                                            .arg(errors).arg(warnings).arg(warnings == 1 ? "" : "s").arg(sheets));
        QCOMPARE(m_broken.exitCode, 1);
    }

    // A character Qt's scanner has no token for, planted in every sheet of
    // the skin at one place, is an error at its line in each; the parser
    // would have said nothing.
    void plantedCharacterStopsQt_data()
    {
        QTest::addColumn<QChar>("planted");
        QTest::addColumn<int>("place");  // index into plantingPlaces()
        QTest::addColumn<QString>("named");
        const struct { const char *name; QChar c; const char *named; } characters[] = {
            {"backtick", QLatin1Char('`'), "a backtick '`' (U+0060)"},
            {"SOH", QChar(0x01), "the control character U+0001"},
            {"ESC", QChar(0x1B), "the control character U+001B"},
            {"DEL", QChar(0x7F), "DEL (U+007F)"},
            {"NUL", QChar(0x00), "NUL (U+0000)"},
        };
        const char *const places[] = {"before the first block", "after a declaration", "after the last rule"};
        for (const auto &character : characters)
            for (int place = 0; place < 3; ++place)
                QTest::addRow("%s %s", character.name, places[place])
                    << character.c << place << QString::fromLatin1(character.named);
    }

    void plantedCharacterStopsQt()
    {
        QFETCH(QChar, planted);
        QFETCH(int, place);
        QFETCH(QString, named);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QMap<QString, int> plantedLines;
        for (const SkinTest::ResourceEntry &sheet : SkinTest::sheetInventory()) {
            const QString name = QFileInfo(sheet.sourceFile).fileName();
            QString text = readSheet(sheet.sourceFile);
            const int at = plantingPlaces(text).at(place);
            text.insert(at, planted);
            plantedLines[name] = lineAt(text, at);
            QFile out(folder.filePath(name));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
        }
        const SkinTest::ProgramRun run = lint({QStringLiteral("--sheets"), folder.path()});
        QCOMPARE(run.exitCode, 1);
        const QStringList errors = findingLines(run).filter(QStringLiteral(": error: "));
        for (auto it = plantedLines.cbegin(); it != plantedLines.cend(); ++it) {
            const QStringList found = errors.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(it.key() + ":")));
            QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("%1: %2 errors:\n%3").arg(it.key()).arg(found.size()).arg(errors.join('\n'))));
            const QString expected = QStringLiteral("%1:%2: error: Qt's style-sheet scanner has no token for %3 and stops here")
                                         .arg(it.key()).arg(it.value()).arg(named);
            QVERIFY2(found.first().startsWith(expected), qPrintable(found.first() + QStringLiteral("\nexpected: ") + expected));
        }
    }

    // Mutants of a sheet of the skin, each judged by Qt's engine: where a
    // rule appended after it is lost, Qt stopped reading, and the lint must
    // say so with an error; where the rule is applied, the mutant is clean
    // and the lint says nothing. `cut` is what the row claims of Qt, checked
    // too; `line` and `says` the error expected (line 0: any). Every line
    // the lint prints is one finding or the summary, whatever the mutant
    // holds.
    void qtStopsWhereTheLintSays_data()
    {
        QTest::addColumn<QString>("mutant");  // appended to Widget.qss (CRLF)
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("line");        // counted from the mutant's first line
        QTest::addColumn<QString>("says");
        const QString open = QStringLiteral("a comment opens here and never closes");
        QTest::newRow("open comment at the end") << "/* TODO: paged table\r\n" << true << 1 << open;
        QTest::newRow("open comment between rules")
            << "QLabel#a { color: #FFFFFF; }\r\n/* old rule:\r\nQLabel#b { color: #FFFFFF; }\r\n" << true << 2 << open;
        QTest::newRow("open comment of three characters") << "/*/\r\n" << true << 1 << open;
        QTest::newRow("comment opened inside a comment") << "/* a /* b */\r\n" << false << 0 << "";
        QTest::newRow("closed comment") << "/* paged table */\r\n" << false << 0 << "";
        QTest::newRow("comment opener in a string") << "QLabel#a { font-family: \"/* x\"; }\r\n" << false << 0 << "";
        QTest::newRow("backtick") << "`\r\n" << true << 1 << "no token for a backtick";
        QTest::newRow("NUL") << QString(QChar(0)) + "\r\n" << true << 1 << "no token for NUL";
        QTest::newRow("lone number sign") << "# \r\n" << true << 1 << "cannot finish the token";
        QTest::newRow("rule never closed") << "QLabel#a { color: #FFFFFF;\r\n" << true << 1 << "never closed";
        // The offending token is a line break: shown as \r, on one line.
        QTest::newRow("line break in a selector list") << "QLabel#a ,\r{ color: #FFFFFF; }\r\n" << true << 1
                                                       << "malformed selector at '\\r{'";
        QTest::newRow("line feed in a selector list") << "QLabel#a ,\n{ color: #FFFFFF; }\r\n" << true << 1
                                                      << "malformed selector at '\\n{'";
        QTest::newRow("carriage returns in a rule") << "QLabel#a\r{\rcolor: #FFFFFF;\r}\r\n" << false << 0 << "";
    }

    void qtStopsWhereTheLintSays()
    {
        QFETCH(QString, mutant);
        QFETCH(bool, cut);
        QFETCH(int, line);
        QFETCH(QString, says);
        QString base;
        for (const SkinTest::ResourceEntry &sheet : SkinTest::sheetInventory())
            if (sheet.sourceFile.endsWith(QLatin1String("/Widget.qss")))
                base = readSheet(sheet.sourceFile);
        QVERIFY(qtReadsToTheEnd(base));
        const QString text = base + mutant;
        QCOMPARE(!qtReadsToTheEnd(text), cut);

        // The lint reads what Qt read, the rule after it included.
        QTemporaryDir folder;
        QFile out(folder.filePath(QStringLiteral("Widget.qss")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write((text + sentinelRule).toUtf8());
        out.close();
        const SkinTest::ProgramRun run = lint({QStringLiteral("--sheets"), folder.path()});
        const QStringList printed = run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!printed.isEmpty());
        QVERIFY2(findingLines(run).size() == printed.size() - 1,
                 qPrintable(QStringLiteral("a finding broken over lines:\n") + run.standardOutput));
        const QStringList errors = findingLines(run).filter(QStringLiteral(": error: "));
        QVERIFY2(run.exitCode == (cut ? 1 : 0), qPrintable(run.standardOutput + run.standardError));
        QVERIFY2(errors.isEmpty() != cut, qPrintable(run.standardOutput));
        if (!cut)
            return;
        const int baseLines = int(base.count(QLatin1Char('\n')));
        const QString where = line > 0 ? QStringLiteral("Widget.qss:%1: error: ").arg(baseLines + line) : QStringLiteral("Widget.qss:");
        QVERIFY2(errors.first().startsWith(where) && errors.first().contains(says),
                 qPrintable(errors.join(QLatin1Char('\n')) + QStringLiteral("\nexpected: ") + where + QStringLiteral("... ") + says));
    }

    // A comment left open swallows, as the host joins the sheets, every
    // sheet after it up to the first "*/": the error names them, as the
    // sheets of the skin stand (Slider.qss has no comment, VolumeWidget.qss
    // opens with one; MultiPageTableView.qss, the last, has none).
    void openCommentNamesTheSheetsItSwallows_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("swallows");
        QTest::newRow("ToolBox.qss") << "ToolBox.qss" << "it swallows Slider.qss, VolumeWidget.qss up to line 1";
        QTest::newRow("ScheduleWidget.qss") << "ScheduleWidget.qss" << "it swallows MultiPageTableView.qss";
        QTest::newRow("the last sheet") << "MultiPageTableView.qss" << "";
    }

    void openCommentNamesTheSheetsItSwallows()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, swallows);
        QString text;
        for (const SkinTest::ResourceEntry &entry : SkinTest::sheetInventory())
            if (QFileInfo(entry.sourceFile).fileName() == sheet)
                text = readSheet(entry.sourceFile);
        QVERIFY(!text.isEmpty());
        const int opensAt = 1 + int(text.count(QLatin1Char('\n')));
        QTemporaryDir folder;
        QFile out(folder.filePath(sheet));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write((text + QStringLiteral("/* TODO: paged table\r\n")).toUtf8());
        out.close();
        const SkinTest::ProgramRun run = lint({QStringLiteral("--sheets"), folder.path()});
        QCOMPARE(run.exitCode, 1);
        const QStringList errors = findingLines(run).filter(QStringLiteral(": error: "));
        QCOMPARE(errors.size(), 1);
        const QString expected = QStringLiteral("%1:%2: error: a comment opens here and never closes: Qt's engine skips the rest of the sheet")
                                     .arg(sheet).arg(opensAt);
        QVERIFY2(errors.first().startsWith(expected), qPrintable(errors.first() + QStringLiteral("\nexpected: ") + expected));
        if (swallows.isEmpty())
            QVERIFY2(!errors.first().contains(QLatin1String("swallows")), qPrintable(errors.first()));
        else
            QVERIFY2(errors.first().endsWith(QStringLiteral("joined in the host's order ") + swallows), qPrintable(errors.first()));
    }

    // What Qt reads without a word where it could stop: these characters in
    // a comment or a string, a "#" that starts a colour.
    void readableCharactersPass_data()
    {
        QTest::addColumn<QByteArray>("sheet");
        QTest::newRow("backtick in a comment") << QByteArray("/* ` */\nQWidget { color: #FFFFFF; }\n");
        QTest::newRow("DEL in a comment") << QByteArray("/* \x7f */\nQWidget { color: #FFFFFF; }\n");
        QTest::newRow("backtick in a string") << QByteArray("QWidget { font-family: \"a`b\"; }\n");
    }

    void readableCharactersPass()
    {
        QFETCH(QByteArray, sheet);
        QTemporaryDir folder;
        QFile out(folder.filePath(QStringLiteral("Widget.qss")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(sheet);
        out.close();
        const SkinTest::ProgramRun run = lint({QStringLiteral("--sheets"), folder.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
    }

    // Could not run: exit 2 with one line that says why, and no findings.
    void refusesWhatItCannotRun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("prepare");  // what the run's folder holds
        QTest::addColumn<QString>("reason");
        QTest::newRow("stray argument") << QStringList{"extra"} << "" << "unexpected argument 'extra'";
        QTest::newRow("a sheet named alone") << QStringList{"Widget.qss"} << "" << "unexpected argument 'Widget.qss'; see --help";
        QTest::newRow("unknown option") << QStringList{"--colour"} << "" << "Unknown option 'colour'";
        QTest::newRow("option without its value") << QStringList{"--sheets"} << "" << "Missing value after '--sheets'";
        QTest::newRow("no such folder") << QStringList{"--sheets", "/nonexistent/sheets"} << "" << "no folder /nonexistent/sheets";
        QTest::newRow("no such plugin") << QStringList{"--plugin", "/nonexistent/libSkin.so"} << "" << "no skin plugin";
        QTest::newRow("a folder named like a sheet") << QStringList{"--sheets", "FOLDER"} << "directory" << "/Widget.qss is not a file";
        QTest::newRow("unreadable sheet") << QStringList{"--sheets", "FOLDER"} << "unreadable sheet" << "cannot read FOLDER/Widget.qss";
        QTest::newRow("unreadable folder") << QStringList{"--sheets", "FOLDER"} << "unreadable folder" << "cannot read the folder FOLDER";
    }

    void refusesWhatItCannotRun()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, prepare);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(SkinTest::openToOthers(folder.path()));
        const QString sheet = folder.filePath(QStringLiteral("Widget.qss"));
        if (prepare == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(sheet));
        } else if (!prepare.isEmpty()) {
            QFile file(sheet);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("QWidget { color: #FFFFFF; }\n");
            file.close();
            QVERIFY(QFile::setPermissions(prepare == QLatin1String("unreadable sheet") ? sheet : folder.path(), {}));
        }
        arguments.replaceInStrings(QStringLiteral("FOLDER"), folder.path());
        reason.replace(QStringLiteral("FOLDER"), folder.path());
        const SkinTest::ProgramRun run = SkinTest::runUnprivileged(QStringLiteral(CORVETH_LINT), arguments);
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(run.exitCode == 2, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.standardError)));
        QVERIFY2(run.standardError.contains(reason), qPrintable(run.standardError));
        QCOMPARE(run.standardError.count(QLatin1Char('\n')), 0);
        QVERIFY2(run.standardOutput.isEmpty(), qPrintable(run.standardOutput));
    }

    void collectionFindings_data()
    {
        QTest::addColumn<QString>("file");      // below the repository: the one copied and edited
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("finding");   // "severity: message" as the lint prints it
        QTest::newRow("image size")
            << "inventory/Resources.tsv" << "Images/Button/Button.png\tpng-rgba8\t87x27"
            << "Images/Button/Button.png\tpng-rgba8\t88x27" << "error: Images/Button/Button.png: is 87x27, its line says 88x27";
        QTest::newRow("unused image")
            << "Qss/QuorGUIToolkit/Bar.qss" << "Toolbar/Images/Toolbar/ToolBtnHover.png"
            << "Button/Images/Button/ButtonHover.png"
            << "warning: Images/Toolbar/ToolBtnHover.png: no sheet names it and its line does not say the host loads it";
    }

    // The checks of the collections against the inventory: the skin's own
    // sheets and list, one of them copied and changed.
    void collectionFindings()
    {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, finding);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir sheets(SkinTest::sourceDir() + QStringLiteral("/Qss/QuorGUIToolkit"));
        for (const QString &name : sheets.entryList({QStringLiteral("*.qss")}, QDir::Files))
            QVERIFY(QFile::copy(sheets.filePath(name), folder.filePath(name)));
        const QString inventory = folder.filePath(QStringLiteral("Resources.tsv"));
        QVERIFY(QFile::copy(SkinTest::sourceDir() + QStringLiteral("/inventory/Resources.tsv"), inventory));
        const QStringList arguments = {QStringLiteral("--sheets"), folder.path(), QStringLiteral("--inventory"), inventory};
        const QStringList before = findingLines(lint(arguments));
        const QString changed = file.startsWith(QLatin1String("inventory/")) ? inventory : folder.filePath(QFileInfo(file).fileName());
        QFile edited(changed);
        QVERIFY(edited.open(QIODevice::ReadOnly));
        QByteArray text = edited.readAll();
        edited.close();
        QVERIFY2(text.count(from.toUtf8()) == 1, qPrintable(from));
        text.replace(from.toUtf8(), to.toUtf8());
        QVERIFY(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
        edited.write(text);
        edited.close();

        // Exactly one finding more than the skin's own.
        const SkinTest::ProgramRun run = lint(arguments);
        QStringList added = findingLines(run);
        for (const QString &line : before)
            added.removeOne(line);
        QVERIFY2(added.size() == 1 && added.first().contains(QStringLiteral(": ") + finding),
                 qPrintable(QStringLiteral("expected one new \"%1\", found:\n%2%3").arg(finding, added.join(QLatin1Char('\n')), run.standardError)));
    }

    void cleanSheetExitsZero()
    {
        const SkinTest::ProgramRun run = lint({QStringLiteral("--sheets"), fixtures(QStringLiteral("clean"))});
        QCOMPARE(run.standardOutput, QStringLiteral("0 errors, 0 warnings in 1 sheet\n"));
        QCOMPARE(run.exitCode, 0);
    }

    // The rgb() form is worth a warning, not a failure.
    void warningAloneExitsZero()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile::copy(fixtures(QStringLiteral("broken/ProgressBar.qss")), folder.filePath(QStringLiteral("ProgressBar.qss"))));
        const SkinTest::ProgramRun run = lint({QStringLiteral("--sheets"), folder.path()});
        QCOMPARE(summaryLine(run), QStringLiteral("0 errors, 1 warning in 1 sheet"));
        QCOMPARE(run.exitCode, 0);
    }

    // The built skin: its sheets, the images they name, the collections
    // against the inventory.
    void skinHasNoErrors()
    {
        const SkinTest::ProgramRun run = lint({});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
        QVERIFY2(summaryLine(run).startsWith(QStringLiteral("0 errors, ")), qPrintable(summaryLine(run)));
        const int sheets = SkinTest::sheetInventory().size();
        QVERIFY2(summaryLine(run).endsWith(QStringLiteral(" in %1 sheets").arg(sheets)), qPrintable(summaryLine(run)));
    }

    void pluginOption()
    {
        const SkinTest::ProgramRun run = lint({QStringLiteral("--plugin"), SkinTest::pluginFile()});
        QCOMPARE(run.exitCode, 0);
    }
};

QTEST_MAIN(Lint)
#include "tst_lint.moc"
