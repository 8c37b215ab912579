// The host's class reference, docs/host-classes.md: it agrees with the
// sheets and the toolkit (the lint regenerates it and names each class whose
// row differs), it has a row for every toolkit class the sheets name and for
// no other (read here with the tests' own sheet reader), and a drift of
// either kind fails with the class named.

#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The source folder comes from a macro joined to the rest of the path at compile time, so the
// tests find the reference and the sheets whatever folder they are started from.
const QString referenceFile = QStringLiteral(CORVETH_SOURCE_DIR "/docs/host-classes.md");
const QString sheetFolder = QStringLiteral(CORVETH_SOURCE_DIR "/Qss/QuorGUIToolkit");

// A file that cannot be opened reads as an empty string, the same as an empty file, so a missing
// sheet shows up as no rules and a missing reference as no rows. The file is opened without text
// mode, so line endings come through as they are stored and a planted copy keeps them.
QString readText(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

// Replaces whatever the file held. The folder must already exist, because QFile does not create
// it. Writing an empty text returns 0 and still counts as success; only a negative result is a
// failed write.
bool writeText(const QString &file, const QString &text)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text.toUtf8()) >= 0;
}

// The callers tell results apart by exit code: 0 when the reference agrees or was written, 1 for a
// drift, 2 for a file that cannot be written. The messages they look for are read from standard
// error.
SkinTest::ProgramRun lint(const QStringList &arguments)
{
    return SkinTest::runProgram(QStringLiteral(CORVETH_LINT), arguments, 120000);
}

// Each toolkit class the sheets' selectors name, with the sheets naming it.
QMap<QString, QSet<QString>> classesInSheets()
{
    // The capture stops at the first character that cannot be part of a name, so
    // "QuorGUIToolkit--CFrame[frameShape="4"]" gives CFrame. A Qt style sheet writes the namespace
    // separator "::" as "--"; the key is stored with "::" again so that it equals the key
    // referenceRows() takes from the reference.
    static const QRegularExpression toolkitClass(QStringLiteral("QuorGUIToolkit--([A-Za-z0-9_]+)"));
    QMap<QString, QSet<QString>> found;
    for (const QString &sheet : SkinHost::sheetOrder()) {
        for (const SkinTest::SheetRule &rule : SkinTest::sheetRules(readText(sheetFolder + QLatin1Char('/') + sheet))) {
            for (const QString &selector : rule.selectors) {
                // One selector can name several toolkit classes, an ancestor and its descendant
                // for example, and each of them counts as named by this sheet.
                auto it = toolkitClass.globalMatch(selector);
                while (it.hasNext())
                    found[QStringLiteral("QuorGUIToolkit::") + it.next().captured(1)].insert(sheet);
            }
        }
    }
    return found;
}

// Each plain Qt class a selector styles outside any toolkit class
// ("QRadioButton::indicator", "QToolTip"; not the QLabel of
// "QuorGUIToolkit--CSelectCutNum QLabel"), with the sheets naming it.
QMap<QString, QSet<QString>> qtClassesInSheets()
{
    // The hyphen belongs to the pattern so that a toolkit name is captured whole, with its "--",
    // for the prefix test below. A compound that starts with "#", "*", "." or ">" does not match
    // and gives an empty name, which neither test accepts.
    static const QRegularExpression typeName(QStringLiteral("^([A-Za-z_][A-Za-z0-9_-]*)"));
    QMap<QString, QSet<QString>> found;
    for (const QString &sheet : SkinHost::sheetOrder()) {
        for (const SkinTest::SheetRule &rule : SkinTest::sheetRules(readText(sheetFolder + QLatin1Char('/') + sheet))) {
            for (const QString &selector : rule.selectors) {
                for (const QString &compound : selector.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    const QString type = typeName.match(compound).captured(1);
                    // This has to come before the test for "Q", because the toolkit's prefix
                    // starts with that letter too. Leaving the loop drops the rest of this
                    // selector only: in "QWidget QuorGUIToolkit--CFrame QLabel" the QWidget is
                    // recorded and the QLabel is not, and the next selector starts afresh.
                    if (type.startsWith(QLatin1String("QuorGUIToolkit--")))
                        break;
                    if (type.startsWith(QLatin1Char('Q')))
                        found[type].insert(sheet);
                }
            }
        }
    }
    return found;
}

// The reference's rows, by class: "| `QuorGUIToolkit::CTabBar` | ..." or
// "| `QRadioButton` | ..." split into cells.
QMap<QString, QStringList> referenceRows(const QString &text)
{
    // The last bar of the line is left out of the second capture, so splitting at " | " gives one
    // entry per cell after the name: " - | - | - | - | - | - " becomes six. The first cell keeps a
    // leading space and the last a trailing one, so readers trim or search within a cell and do
    // not compare it whole.
    static const QRegularExpression row(QStringLiteral("^\\| `((?:QuorGUIToolkit::)?[A-Za-z0-9_]+)` \\|(.*)\\|$"));
    QMap<QString, QStringList> rows;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = row.match(line);
        // Lines without a back-quoted class name in the first cell, such as prose, are passed
        // over. If a class had two rows, the later one would replace the earlier.
        if (match.hasMatch())
            rows.insert(match.captured(1), match.captured(2).split(QStringLiteral(" | ")));
    }
    return rows;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, if there is one. The tests share only the scratch folder, which is deleted with the
// object; planted sheets and changed references go there, so the source tree is only read.
class ClassReferenceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_scratch;

    // A copy of the sheet folder with `from` replaced by `to` in `sheet`.
    QString plantedSheets(const QString &sheet, const QString &from, const QString &to)
    {
        // The name is hashed from all three arguments, so each planted change gets a folder of its
        // own and rows that alter the same sheet do not mix.
        const QString folder = m_scratch.filePath(QStringLiteral("sheets-") + QString::number(qHash(sheet + from + to)));
        QDir().mkpath(folder);
        for (const QString &name : QDir(sheetFolder).entryList({QStringLiteral("*.qss")}, QDir::Files)) {
            QString text = readText(sheetFolder + QLatin1Char('/') + name);
            if (name == sheet) {
                // An empty result tells the caller that the text to change is not in the sheet.
                // Without this, a change that altered nothing would be handed to the lint as if it
                // were a drift.
                if (!text.contains(from))
                    return QString();
                // Every occurrence in the sheet is replaced. A rename needs that: one selector
                // left with the old name would still justify the class's row.
                text.replace(from, to);
            }
            if (!writeText(folder + QLatin1Char('/') + name, text))
                return QString();
        }
        return folder;
    }

private slots:
    void initTestCase()
    {
        // When a check in this slot fails, Qt Test runs none of the test functions, so the others
        // can rely on the folder and the reference being there.
        QVERIFY(m_scratch.isValid());
        QVERIFY2(QFile::exists(referenceFile), qPrintable(referenceFile));
    }

    // The lint builds the reference from the toolkit and the sheets and
    // compares it with the file, row by row.
    void referenceAgreesWithSheetsAndToolkit()
    {
        const SkinTest::ProgramRun run = lint({QStringLiteral("--check-class-reference"), referenceFile});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    }

    // Read without the lint: one row for each class any of the 21 sheets
    // names, none for another, and each row's sheets are those naming it.
    void everySelectedClassHasItsRow_data()
    {
        QTest::addColumn<bool>("toolkit");
        QTest::newRow("toolkit classes") << true;
        QTest::newRow("plain Qt classes") << false;
    }

    void everySelectedClassHasItsRow()
    {
        QFETCH(bool, toolkit);
        const QMap<QString, QSet<QString>> selected = toolkit ? classesInSheets() : qtClassesInSheets();
        // The lower bounds keep the test from passing on nothing: with unreadable sheets the map
        // would be empty and the loop below would check no class.
        QVERIFY(selected.size() > (toolkit ? 80 : 8));
        const QMap<QString, QStringList> rows = referenceRows(readText(referenceFile));
        for (auto it = selected.cbegin(); it != selected.cend(); ++it) {
            QVERIFY2(rows.contains(it.key()), qPrintable(QStringLiteral("no row for %1").arg(it.key())));
            const QStringList cells = rows.value(it.key());
            // The count is checked first because cells.at(1) needs an index that exists.
            QCOMPARE(cells.size(), 6);
            QSet<QString> sheets;
            // An entry such as "Menu.qss: 8" is cut at the colon to "Menu.qss". The numbers after
            // the colon are not compared here, only which sheets are named.
            for (const QString &entry : cells.at(1).split(QStringLiteral("<br>")))
                sheets.insert(entry.trimmed().section(QLatin1Char(':'), 0, 0));
            QVERIFY2(sheets == it.value(),
                     qPrintable(QStringLiteral("%1: the row names %2, the sheets %3")
                                    .arg(it.key(), QStringList(sheets.values()).join(QLatin1Char(' ')),
                                         QStringList(it.value().values()).join(QLatin1Char(' ')))));
        }
        // The opposite direction: a row must have a selector behind it. Each run looks only at
        // rows of its own kind, and the two runs together cover them all.
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            if (it.key().startsWith(QLatin1String("QuorGUIToolkit::")) == toolkit)
                QVERIFY2(selected.contains(it.key()), qPrintable(QStringLiteral("a row for %1, which no sheet names").arg(it.key())));
    }

    // Facts the host needs, each read off its row.
    void rowsHoldWhatTheHostNeeds_data()
    {
        QTest::addColumn<QString>("className");
        // Cells are counted from 0 after the class name; cell 1 is the list of sheets, as in
        // "Menu.qss: 8".
        QTest::addColumn<int>("cell");  // 0 Qt base, 2 names and parts, 3 set, 4 tested, 5 sizes
        QTest::addColumn<QString>("text");
        QTest::newRow("tab bar base") << "QuorGUIToolkit::CTabBar" << 0 << "`QTabBar`";
        QTest::newRow("tab bar base drawn") << "QuorGUIToolkit::CTabBar" << 3 << "`qproperty-drawBase` (bool) = `false`";
        QTest::newRow("tab bar tabs above") << "QuorGUIToolkit::CTabBar" << 4 << "`shape` (QTabBar::Shape) = `\"0\"`";
        QTest::newRow("line edit status") << "QuorGUIToolkit::ValidateStatusEdit" << 4
                                          << "`LineEditStatus` (QString) = `\"2\"`: an invalid entry";
        QTest::newRow("path status") << "QuorGUIToolkit::CStatusPathComboBox" << 4 << "`PathComboBoxStatus`";
        QTest::newRow("separator") << "QuorGUIToolkit::CFrame" << 4 << "`frameShape` (QFrame::Shape) = `\"4\"`";
        QTest::newRow("header check box") << "QuorGUIToolkit::CHeaderView" << 4 << "`m_bCheckable` (bool) = `\"true\"`";
        QTest::newRow("header sections") << "QuorGUIToolkit::CHeaderView" << 5 << "`::section height: 36px`";
        QTest::newRow("volume button name") << "QuorGUIToolkit::CVolumeWidget" << 2 << "m_pVolumnBtn";
        QTest::newRow("tree view base") << "QuorGUIToolkit::CTreeView" << 0 << "`QTreeView` via `CAbstractItemView`";
        QTest::newRow("chart colour") << "QuorGUIToolkit::CMultiChartView" << 3 << "`qproperty-m_colorTopBackground` (QColor) = `rgb(0,0,0)`";
        // The parts whose look comes from a toolkit class of their own, and
        // where the dialog's parts lie.
        QTest::newRow("confirm button's class")
            << "QuorGUIToolkit::CBaseDialogWithBottom" << 2
            << "`QPushButton#m_pConfirmBtn` (Dialog.qss 4-6): a `QuorGUIToolkit::CCommandButton`, whose rules give its look (Button.qss 5-8), inside `QWidget#m_pWithBottomWidget`";
        // Expected texts that quote places, such as "Button.qss 9-12", have to be updated along
        // with the reference when those places move in the sheets.
        QTest::newRow("cancel button's class")
            << "QuorGUIToolkit::CBaseDialogWithBottom" << 2
            << "`QPushButton#m_pCancelBtn` (Dialog.qss 7-9): a `QuorGUIToolkit::CSecondaryButton`, whose rules give its look (Button.qss 9-12)";
        QTest::newRow("title widget in the panel")
            << "QuorGUIToolkit::CBaseDialog" << 2 << "`QuorGUIToolkit::CTitleWidget` (Dialog.qss 11): inside `QWidget#m_pNoBottomWidget`";
        QTest::newRow("close button in the title widget")
            << "QuorGUIToolkit::CBaseDialog" << 2
            << "`QToolButton#m_pDialogCloseBtn` (Dialog.qss 14-16): inside `QWidget#m_pNoBottomWidget` > `QuorGUIToolkit::CTitleWidget`";
        QTest::newRow("header widget's tree") << "QuorGUIToolkit::CHeaderShowWidget" << 2
                                              << "`*#m_pTreeView` (Tree.qss 34-35): a `QuorGUIToolkit::CTreeView`";
        // Plain Qt classes: their own rows, and the toolkit classes they reach.
        QTest::newRow("radio button") << "QRadioButton" << 0 << "`CRadioEditComb`";
        QTest::newRow("radio indicator") << "QRadioButton" << 5 << "`::indicator width: 24px` (Radio.qss 1)";
        QTest::newRow("tool tip") << "QToolTip" << 1 << "Menu.qss: 8";
        QTest::newRow("tool tip reaches nothing") << "QToolTip" << 0 << "- (Qt's engine gives the name to a `QLabel` of its own)";
    }

    // The expected text is a fragment that the cell must contain, so a row may say more than is
    // tested here.
    void rowsHoldWhatTheHostNeeds()
    {
        QFETCH(QString, className);
        QFETCH(int, cell);
        QFETCH(QString, text);
        const QMap<QString, QStringList> rows = referenceRows(readText(referenceFile));
        QVERIFY2(rows.contains(className), qPrintable(className));
        // value() gives an empty string for a cell the row does not have, so a short row fails
        // with this message instead of stopping the program.
        QVERIFY2(rows.value(className).value(cell).contains(text),
                 qPrintable(QStringLiteral("%1: cell %2 reads %3").arg(className).arg(cell).arg(rows.value(className).value(cell))));
    }

    // Each drift the reference must not survive, planted once: the check
    // fails and names the class.
    void driftNamesTheClass_data()
    {
        // A row fills either the first three columns or rowChange. The ones it leaves out are null
        // strings, which driftNamesTheClass() skips through isEmpty().
        QTest::addColumn<QString>("sheet");       // a sheet changed so (empty: none)
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("rowChange");   // or the reference changed so: "old=>new"
        QTest::addColumn<QString>("named");
        // The new selector joins the list of an existing rule, so CFrame keeps its own selector
        // and only DaySelectFrame is new.
        QTest::newRow("a class added to a sheet")
            << "Widget.qss" << "QuorGUIToolkit--CFrame[frameShape=\"4\"]"
            << "QuorGUIToolkit--CFrame[frameShape=\"4\"],\r\nQuorGUIToolkit--DaySelectFrame" << QString()
            << "QuorGUIToolkit::DaySelectFrame: no row";
        QTest::newRow("a class renamed in a sheet")
            << "Tab.qss" << "QuorGUIToolkit--CTabBar" << "QuorGUIToolkit--CTabBars" << QString()
            << "QuorGUIToolkit::CTabBar: a stale row";
        QTest::newRow("a property renamed")
            << "Tab.qss" << "qproperty-drawBase" << "qproperty-drawBases" << QString()
            << "QuorGUIToolkit::CTabBar: the row differs";
        // The replacement ends with the text it replaces, so the CFrame row stays and a new row
        // with six "-" cells is put in front of it.
        QTest::newRow("a row the toolkit lacks")
            << QString() << QString() << QString()
            << "| `QuorGUIToolkit::CFrame` |=>| `QuorGUIToolkit::CFrameGone` | - | - | - | - | - | - |\n| `QuorGUIToolkit::CFrame` |"
            << "QuorGUIToolkit::CFrameGone: a stale row";
        QTest::newRow("a property's type changed")
            << QString() << QString() << QString() << "`qproperty-drawBase` (bool)=>`qproperty-drawBase` (int)"
            << "QuorGUIToolkit::CTabBar: the row differs";
        QTest::newRow("a Qt class renamed in a sheet")
            << "Radio.qss" << "QRadioButton" << "QCheckBox" << QString() << "QRadioButton: a stale row";
        QTest::newRow("a Qt class's row missing")
            << QString() << QString() << QString() << "| `QToolTip` |=>| `QToolTips` |" << "QToolTip: no row";
        // Nothing follows "=>", so the phrase is simply removed from the row.
        QTest::newRow("a part's own class left out")
            << QString() << QString() << QString()
            << "a `QuorGUIToolkit::CSecondaryButton`, whose rules give its look (Button.qss 9-12), =>"
            << "QuorGUIToolkit::CBaseDialogWithBottom: the row differs";
        QTest::newRow("a tested value whose meaning is not recorded")
            << "Widget.qss" << "[frameShape=\"4\"]" << "[frameShape=\"5\"]" << QString()
            << "QuorGUIToolkit--CFrame[frameShape=\"5\"] (Widget.qss 1) tests a value whose meaning";
    }

    void driftNamesTheClass()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, rowChange);
        QFETCH(QString, named);
        QStringList arguments;
        // Without a planted sheet no --sheets option is passed, and only the reference differs.
        if (!sheet.isEmpty()) {
            const QString folder = plantedSheets(sheet, from, to);
            QVERIFY2(!folder.isEmpty(), qPrintable(QStringLiteral("%1 holds no %2").arg(sheet, from)));
            arguments << QStringLiteral("--sheets") << folder;
        }
        QString reference = referenceFile;
        if (!rowChange.isEmpty()) {
            QString text = readText(referenceFile);
            const QString old = rowChange.section(QStringLiteral("=>"), 0, 0);
            // This also guarantees that indexOf() below finds a position.
            QVERIFY2(text.contains(old), qPrintable(old));
            // Only the first occurrence changes, unlike in plantedSheets(). For "| `QToolTip` |=>|
            // `QToolTips` |" the part before "=>" is sought and everything after it is put in its
            // place.
            text.replace(text.indexOf(old), old.size(), rowChange.section(QStringLiteral("=>"), 1));
            reference = m_scratch.filePath(QStringLiteral("host-classes-%1.md").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
            QVERIFY(writeText(reference, text));
        }
        arguments << QStringLiteral("--check-class-reference") << reference;
        const SkinTest::ProgramRun run = lint(arguments);
        // Exactly 1 is required, not just a failure, so a run that stopped for another reason,
        // such as the 2 for an unwritable file, does not pass as a detected drift.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.standardError.contains(named), qPrintable(run.standardError));
        QVERIFY2(run.standardError.contains(QStringLiteral("regenerate it with scripts/lint --write-class-reference")),
                 qPrintable(run.standardError));
    }

    // The command that regenerates the file writes exactly what is committed.
    void writingGivesTheCommittedFile()
    {
        // The output goes to the scratch folder, so the committed file is never overwritten. As
        // both files are read without text mode, a difference in line endings fails the comparison
        // too.
        const QString written = m_scratch.filePath(QStringLiteral("written.md"));
        const SkinTest::ProgramRun run = lint({QStringLiteral("--write-class-reference"), written});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
        QCOMPARE(readText(written), readText(referenceFile));
    }

    // The parent folder does not exist, so the file cannot be created; the lint has to report the
    // path and return 2, apart from the 1 that means drift.
    void unwritableFileIsRefused()
    {
        const SkinTest::ProgramRun run = lint({QStringLiteral("--write-class-reference"), QStringLiteral("/nonexistent/dir/x.md")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.standardError.contains(QStringLiteral("cannot write /nonexistent/dir/x.md")), qPrintable(run.standardError));
    }
};

// Supplies main(). The moc output is included after it because the class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_MAIN(ClassReferenceTest)
#include "tst_classreference.moc"
