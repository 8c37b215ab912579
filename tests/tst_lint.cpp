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

// A sheet's bytes from a literal, NULs and all.
template <std::size_t N>
QByteArray bytes(const char (&text)[N])
{
    // N counts the literal's closing NUL, so it is taken off: "a\0b" has N = 4 and gives 3 bytes.
    // Passing the length keeps bytes after an embedded NUL; without it the array would end at the
    // first one, and the row with "QLa\0bel" would test a cut sheet.
    return QByteArray(text, int(N) - 1);
}

// Runs the lint as a separate process and hands back its output and exit code.
// refusesWhatItCannotRun() does not come through here, because it needs a run without privileges.
SkinTest::ProgramRun lint(const QStringList &arguments)
{
    return SkinTest::runProgram(QStringLiteral(CORVETH_LINT), arguments, 120000);
}

// "Sheet.qss:LINE: severity: message" lines of a run's output.
QStringList findingLines(const SkinTest::ProgramRun &run)
{
    // A finding about a whole file has no line.
    static const QRegularExpression finding(QStringLiteral("^\\S+?(:\\d+)?: (error|warning): "));
    // The pattern allows no blank before the severity and makes the line number optional, so both
    // "Sheet.qss:3: error: ..." and "Resources.tsv: error: ..." count. The summary, such as "1
    // error, 0 warnings in 1 sheet", has no ": error: " and is left out.
    QStringList lines;
    for (const QString &line : run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (finding.match(line).hasMatch())
            lines.append(line);
    return lines;
}

// The last non-empty line of the output, which relies on the lint printing its summary after the
// findings. A run that printed nothing gives an empty string, so the caller's comparison fails
// instead of last() being called on an empty list.
QString summaryLine(const SkinTest::ProgramRun &run)
{
    const QStringList lines = run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

// What Qt's style-sheet engine reads, transcribed from its sources
// (qstylesheetstyle.cpp's knownPseudoElements and knownStyleHints,
// qcssparser.cpp's pseudos) of Qt 5.15 and 6.4.
const char *const qtSubControls[] = {
    "add-line", "add-page", "branch", "chunk", "close-button", "contexthelp-button", "corner",
    "down-arrow", "down-button", "drop-down", "first", "float-button", "groove", "handle", "icon",
    "indicator", "item", "last", "left-arrow", "left-corner", "maximize-button", "menu-arrow",
    "menu-button", "menu-indicator", "minimize-button", "normal-button", "pane", "right-arrow",
    "right-corner", "scroller", "section", "separator", "shade-button", "sub-line", "sub-page",
    "sys-menu", "tab", "tab-bar", "tear", "tearoff", "text", "tick-mark", "title",
    "unshade-button", "up-arrow", "up-button",
};
// The parser knows these two as pseudo-states first, so "::first" never
// names the scroll bar's sub-control.
const char *const qtSubControlsReadAsPseudoStates[] = {"first", "last"};

// "first" and "last" stand here as well as among the sub-controls; everythingQtReads() writes them
// with one colon only, from this table.
const char *const qtPseudoStates[] = {
    "active", "adjoins-item", "alternate", "bottom", "checked", "closable", "closed", "default",
    "disabled", "edit-focus", "editable", "enabled", "exclusive", "first", "flat", "floatable",
    "focus", "has-children", "has-siblings", "horizontal", "hover", "indeterminate", "last", "left",
    "maximized", "middle", "minimized", "movable", "next-selected", "no-frame", "non-exclusive",
    "off", "on", "only-one", "open", "pressed", "previous-selected", "read-only", "right",
    "selected", "top", "unchecked", "vertical", "window",
};

// Names ending in "-icon" are given an image by everythingQtReads() and the others a number, so a
// new entry needs no further change there if it follows that split.
const char *const qt5StyleHints[] = {
    "activate-on-singleclick", "alignment", "arrow-keys-navigate-into-children", "backward-icon",
    "button-layout", "cd-icon", "combobox-list-mousetracking", "combobox-popup", "computer-icon",
    "desktop-icon", "dialog-apply-icon", "dialog-cancel-icon", "dialog-close-icon",
    "dialog-discard-icon", "dialog-help-icon", "dialog-no-icon", "dialog-ok-icon",
    "dialog-open-icon", "dialog-reset-icon", "dialog-save-icon", "dialog-yes-icon",
    "dialogbuttonbox-buttons-have-icons", "directory-closed-icon", "directory-icon",
    "directory-link-icon", "directory-open-icon", "dither-disable-text", "dockwidget-close-icon",
    "downarrow-icon", "dvd-icon", "etch-disabled-text", "file-icon", "file-link-icon",
    "filedialog-backward-icon", "filedialog-contentsview-icon", "filedialog-detailedview-icon",
    "filedialog-end-icon", "filedialog-infoview-icon", "filedialog-listview-icon",
    "filedialog-new-directory-icon", "filedialog-parent-directory-icon", "filedialog-start-icon",
    "floppy-icon", "forward-icon", "gridline-color", "harddisk-icon", "home-icon", "icon-size",
    "leftarrow-icon", "lineedit-password-character", "lineedit-password-mask-delay",
    "mdi-fill-space-on-maximize", "menu-scrollable", "menubar-altkey-navigation",
    "menubar-separator", "messagebox-critical-icon", "messagebox-information-icon",
    "messagebox-question-icon", "messagebox-text-interaction-flags", "messagebox-warning-icon",
    "mouse-tracking", "network-icon", "opacity", "paint-alternating-row-colors-for-empty-area",
    "rightarrow-icon", "scrollbar-contextmenu", "scrollbar-leftclick-absolute-position",
    "scrollbar-middleclick-absolute-position", "scrollbar-roll-between-buttons",
    "scrollbar-scroll-when-pointer-leaves-control", "scrollview-frame-around-contents",
    "show-decoration-selected", "spinbox-click-autorepeat-rate", "spincontrol-disable-on-bounds",
    "tabbar-elide-mode", "tabbar-prefer-no-arrows", "titlebar-close-icon",
    "titlebar-contexthelp-icon", "titlebar-maximize-icon", "titlebar-menu-icon",
    "titlebar-minimize-icon", "titlebar-normal-icon", "titlebar-shade-icon",
    "titlebar-show-tooltips-on-buttons", "titlebar-unshade-icon", "toolbutton-popup-delay",
    "trash-icon", "uparrow-icon", "widget-animation-duration",
};
// What Qt 6.4 reads besides.
const char *const qt64StyleHints[] = {"lineedit-clear-button-icon"};

// The hints the Qt of this build reads. The version test is the counterpart of the one around the
// row "style hint of Qt 6.4" in sheetFindings_data(): below 6.4 the name is left out here and
// expected as an unknown property there.
QStringList styleHintsOfThisQt()
{
    QStringList hints;
    for (const char *hint : qt5StyleHints)
        hints.append(QLatin1String(hint));
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0)
    for (const char *hint : qt64StyleHints)
        hints.append(QLatin1String(hint));
#endif
    return hints;
}

// A sheet that names every sub-control, pseudo-state and style hint Qt
// reads, and each kind of image reference the skin makes: the lint must
// find nothing in it.
QByteArray everythingQtReads()
{
    QByteArray sheet = "/* Every name Qt's engine reads, each written right */\n";
    QByteArrayList selectors;
    // "first" and "last" are passed over, since "::first" draws the warning that it is a
    // pseudo-state and this sheet must give no finding. The others become selectors such as
    // "QWidget::add-line". qstrcmp compares the text; comparing the pointers would not do, as the
    // two tables hold separate literals.
    for (const char *name : qtSubControls)
        if (std::none_of(std::begin(qtSubControlsReadAsPseudoStates), std::end(qtSubControlsReadAsPseudoStates),
                         [&](const char *pseudo) { return qstrcmp(pseudo, name) == 0; }))
            selectors.append(QByteArray("QWidget::") + name);
    // One rule takes the whole list, one selector to a line. The list must not end in a comma,
    // which join() sees to, because a selector has to follow each comma.
    sheet += selectors.join(",\n") + "\n{\n    width: 16px;\n}\n\n";
    selectors.clear();
    for (const char *name : qtPseudoStates)
        selectors.append(QByteArray("QWidget:") + name);
    // Two forms the loop does not make: a negated state, and a sub-control followed by two states.
    // The sub-control has to come first; the reverse order is an error of its own in
    // sheetFindings_data().
    selectors.append("QWidget:!hover");
    selectors.append("QComboBox::drop-down:hover:!pressed");
    sheet += selectors.join(",\n") + "\n{\n    color: #FFFFFF;\n}\n\n";
    sheet += "QWidget\n{\n";
    // The suffix decides the value: "cd-icon" gets a url that the collections serve, while
    // "icon-size" does not end in "-icon" and gets 0.
    for (const QString &hint : styleHintsOfThisQt())
        sheet += "    " + hint.toLatin1()
                 + (hint.endsWith(QLatin1String("-icon")) ? ": url(:/QuorGUIToolkit/Button/Images/Button/Button.png);\n"
                                                          : ": 0;\n");
    sheet += "}\n\n";
    // The qproperty stands in the rule without a pseudo-state, because in a rule that has only
    // such selectors it would draw a warning. White on #078DF5 has a contrast of about 3.4:1, so
    // these colours pass the 3:1 limit as well.
    sheet += "QuorGUIToolkit--CPushButton\n{\n    color: #FFFFFF;\n    background-color: #078DF5;\n"
             "    qproperty-iconSize: 16px 16px;\n}\n\n"
             "QuorGUIToolkit--CPushButton:hover,\nQuorGUIToolkit--CPushButton:!enabled\n{\n"
             "    border-image: url(:/QuorGUIToolkit/Button/Images/Button/ButtonHover.png) 4;\n    border-width: 4;\n}\n\n"
             "QuorGUIToolkit--CCheckBox::indicator:checked\n{\n"
             "    image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/select_nor.svg);\n}\n\n"
             "QuorGUIToolkit--CSelectCutNum QLabel#m_pWideLabel\n{\n    padding-left: 5px;\n}\n\n"
             "QToolTip\n{\n    opacity: 245;\n}\n\n"
             "/* The two references the host satisfies itself */\n"
             "QuorGUIToolkit--CPushButton#m_pMoreBtn\n{\n"
             "    image: url(:/Pendrake/Toolbar/Images/Public/Control/Toolbar/More_nor.svg);\n}\n\n"
             "QuorGUIToolkit--CPushButton#m_pZoomBtn\n{\n"
             "    background-image: url(res/Skin/QuorGuiPluginRedStyle/Timeslider/zoom_hover.png);\n}\n\n"
             "/* Just above 3:1: 3.03:1 */\nQuorGUIToolkit--CPushButton#m_pDimBtn\n{\n"
             "    background-color: #222222;\n    color: #6C6C6C;\n}\n";
    return sheet;
}

// The offsets of a sheet outside its comments where a character can be
// planted: before the first block, after a declaration near the middle, after
// the last rule. A sheet of comments alone takes it at its end.
QVector<int> plantingPlaces(const QString &text)
{
    // Offsets are gathered in one pass. For '{' the offset of the brace itself is kept, so a
    // character inserted there lands between the selector and the block; for ';' and '}' it is the
    // offset just after, so the character follows them.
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
    // Three equal offsets keep the result indexable by place 0 to 2 for a sheet without rules too.
    if (opens.isEmpty())
        return {int(text.size()), int(text.size()), int(text.size())};
    // With 5 semicolons the index is 2, the third one; with none, value() falls back to the first
    // '{'. The sheet must have a '}' once it has a '{', since last() needs an element. The order
    // of the three matches the names in plantedCharacterStopsQt_data().
    return {opens.first(), semicolons.value(semicolons.size() / 2, opens.first()), closes.last()};
}

int lineAt(const QString &text, int offset)
{
    return 1 + int(text.left(offset).count(QLatin1Char('\n')));
}

// The file is opened without text translation, so the CRLF line ends come through and are written
// back unchanged in the mutated copies. A file that cannot be opened gives an empty string, the
// same as an empty file.
QString readSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The size goes along so that the conversion does not depend on where a NUL stands.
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
    // Stays false both when Qt stops before the appended rule and when it drops the whole sheet:
    // in either case the label never gets the colour.
    bool applied = false;
    {
        // The label lives in a scope of its own, so that it is gone before the message handler is
        // put back and anything Qt says while it exists stays quiet.
        QLabel label;
        label.setObjectName(QStringLiteral("lintSentinel"));
        // The appended rule selects by object name and comes last, so it outranks a plain QLabel
        // rule in the sheet under test. The colour read back can then only be missing because the
        // rule was not read.
        label.setStyleSheet(sheet + sentinelRule);
        // Style sheets are applied when a widget is polished, which normally happens as it is
        // shown. This forces it, so the palette can be read without a window.
        label.ensurePolished();
        applied = label.palette().color(QPalette::WindowText) == QColor(0x12, 0x34, 0x56);
    }
    // The handler holds for the whole process. Without this the messages of the tests that run
    // later would be swallowed too, so there must be no return between the two calls.
    qInstallMessageHandler(previous);
    return applied;
}

} // namespace

// QtTest calls each private slot as a test and, where a slot of the same name with "_data" exists,
// runs it once for every row that one adds. The tests share no members: each runs the lint as a
// process, most on sheets in a temporary folder of their own, and judges it by exit code and
// printed text. Where Qt's own behaviour is claimed, qtReadsToTheEnd() checks it inside this
// process.
class Lint : public QObject
{
    Q_OBJECT

    // A folder holding one sheet, Sheet.qss, with these bytes.
    static bool writeSheet(const QTemporaryDir &folder, const QByteArray &bytes)
    {
        // Stands outside the private slots, as QtTest would otherwise take it for a test. A folder
        // that could not be made gives false before its path is used, and the caller's QVERIFY
        // then fails the row.
        return folder.isValid() && SkinTest::writeBytes(folder.filePath(QStringLiteral("Sheet.qss")), bytes);
    }

private slots:
    // Each finding the lint can give of a sheet, from a sheet that gives
    // exactly it: its line, its severity and its whole message. A row's
    // sheet is clean but for its one fault.
    void sheetFindings_data()
    {
        // The column types must be exactly those the test fetches with QFETCH, and the values of a
        // row must come in this order.
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<QStringList>("findings");  // whole lines, as printed
        // Puts the file name before the finding: "5: error: ..." becomes "Sheet.qss:5: error:
        // ...", in a list of one because the test compares the whole list of findings.
        const auto row = [](const char *name, const QByteArray &sheet, const QString &finding) {
            QTest::newRow(name) << sheet << QStringList{QStringLiteral("Sheet.qss:") + finding};
        };
        // What Qt's scanner and parser make of the text.
        row("backtick between rules",
            bytes("QWidget\n{\n    color: #FFFFFF;\n}\n`\nQLabel\n{\n    color: #FFFFFF;\n}\n"),
            "5: error: Qt's style-sheet scanner has no token for a backtick '`' (U+0060) and stops here: Qt's engine "
            "reads the sheet as if it ended here, and drops the rest of it and every sheet joined after it");
        // The same kind of stop as in the row before, but inside a block: there the rules already
        // read survive, here the unfinished rule costs the whole sheet, and the message has to say
        // which. The hex escape ends at '#', which is no hex digit.
        row("control character in a value",
            bytes("QWidget\n{\n    color: #FFFFFF;\n    background-color: \x1b#202020;\n}\n"),
            "4: error: Qt's style-sheet scanner has no token for the control character U+001B and stops here: the "
            "sheet then ends inside the rule on line 1, so Qt's engine drops the whole sheet, and every sheet joined with it");
        // The stop comes in a selector, before any '{'. The rule counts as begun all the same, so
        // the message is the one for a sheet that ends inside a rule. bytes() is needed here to
        // carry the NUL.
        row("NUL in a selector", bytes("QWidget\n{\n    color: #FFFFFF;\n}\n\nQLa\0bel\n{\n    color: #FFFFFF;\n}\n"),
            "6: error: Qt's style-sheet scanner has no token for NUL (U+0000) and stops here: the sheet then ends "
            "inside the rule on line 6, so Qt's engine drops the whole sheet, and every sheet joined with it");
        // Nothing has begun before the character, so the message is the one for a stop between
        // rules even though no rule at all is read.
        row("DEL before the first rule", bytes("\x7fQWidget\n{\n    color: #FFFFFF;\n}\n"),
            "1: error: Qt's style-sheet scanner has no token for DEL (U+007F) and stops here: Qt's engine reads the "
            "sheet as if it ended here, and drops the rest of it and every sheet joined after it");
        // The backslash is the last byte and has nothing to escape. Here the scanner fails on a
        // token it has started, not on a character it does not know, hence the other wording.
        row("unfinished escape at the end", bytes("QWidget { color: #FFFFFF; }\n\\"),
            "2: error: Qt's style-sheet scanner cannot finish the token that starts with \"\\\" and stops here: Qt's "
            "engine reads the sheet as if it ended here, and drops the rest of it and every sheet joined after it");
        row("missing brace",
            bytes("QWidget\n{\n    color: #FFFFFF;\n\nQLabel\n{\n    color: #CCCCCC;\n}\n\nQFrame\n{\n    color: #FFFFFF;\n"),
            "1: error: the rule that starts here is never closed: its '}' is missing; Qt's engine drops the whole sheet");
        // The first rule is complete, yet the whole sheet is lost: this is a parser failure,
        // unlike a scanner stop between rules, which keeps what came before.
        row("a brace too many", bytes("QWidget\n{\n    color: #FFFFFF;\n}\n}\n"),
            "5: error: unexpected '}'; Qt's engine drops the whole sheet");
        row("at-rule never closed", bytes("QWidget { color: #FFFFFF; }\n@foo {\n    color: #FFFFFF;\n"),
            "2: error: '@foo' is never closed by '}'; Qt's engine drops the whole sheet");
        // The attribute test has an '=' and no value, so the token the parser trips over, and the
        // message quotes, is the ']'.
        row("malformed selector", bytes("QWidget[x=]\n{\n    color: #FFFFFF;\n}\n"),
            "1: error: malformed selector at ']'; Qt's engine drops the whole sheet");
        row("no block after the selector", bytes("QWidget QLabel ;\n{\n    color: #FFFFFF;\n}\n"),
            "1: error: '{' expected after the selectors, found ';'; Qt's engine drops the whole sheet");
        row("missing semicolon", bytes("QWidget\n{\n    color: #FFFFFF;\n    background: #000000\n    border: none;\n}\n"),
            "5: error: ';' or '}' expected, found ':'; Qt's engine drops the whole sheet");
        // Only this declaration is lost and the next one is read. It is still an error, so the
        // exit code is 1 as for a sheet that is dropped whole.
        row("declaration without colon", bytes("QWidget\n{\n    color #FFFFFF;\n    background-color: #078DF5;\n}\n"),
            "3: error: malformed declaration \"color #FFFFFF\": Qt skips it");
        // G is no hex digit. The finding carries Qt's own message inside it, so this row depends
        // on Qt's wording as well as on the lint's.
        row("colour Qt cannot read", bytes("QWidget\n{\n    color: #12345G;\n}\n"),
            "3: error: malformed declaration \"color: #12345G\" (Qt says \"QCssParser::parseHexColor: Unknown color "
            "name '#12345G'\"): Qt skips it");
        row("string never closed", bytes("QWidget\n{\n    font-family: \"Sans;\n}\n"),
            "3: error: malformed declaration \"font-family: \"Sans;\": Qt drops everything from here to the '}' on line 4");

        // What the selectors name.
        row("misspelled toolkit class", bytes("QuorGUIToolkit--CPushButon:hover\n{\n    color: #CCCCCC;\n}\n"),
            "1: error: the toolkit has no class QuorGUIToolkit--CPushButon (did you mean QuorGUIToolkit--CPushButton?)");
        // No class has a name close to this one, so the message ends without the "did you mean" of
        // the row before.
        row("toolkit class like none", bytes("QuorGUIToolkit--Xyzzy\n{\n    color: #FFFFFF;\n}\n"),
            "1: error: the toolkit has no class QuorGUIToolkit--Xyzzy");
        // In a style sheet "--" stands for the "::" of C++, so the part before it is read as a
        // namespace.
        row("foreign namespace", bytes("Foo--Bar\n{\n    color: #FFFFFF;\n}\n"),
            "1: error: Foo--Bar names a class of the namespace Foo, which is neither the toolkit's nor Qt's");
        row("unknown Qt class", bytes("QWidgte\n{\n    color: #FFFFFF;\n}\n"),
            "1: error: Qt has no widget class QWidgte");
        row("unknown pseudo-state", bytes("QPushButton:hover\n{\n    color: #FFFFFF;\n}\n\nQPushButton:hovered\n{\n    color: #CCCCCC;\n}\n"),
            "6: error: Qt knows no pseudo-state :hovered");
        // The pseudo-state after the misspelled sub-control is a valid one and must not add a
        // second finding.
        row("unknown sub-control", bytes("QCheckBox::indicator\n{\n    width: 16px;\n}\n\nQCheckBox::indicater:checked\n{\n    width: 16px;\n}\n"),
            "6: error: Qt knows no sub-control ::indicater");
        // An error, where the next rows with a wrong number of colons are warnings: here the
        // selector matches nothing, there Qt still reads what was meant.
        row("sub-control after a pseudo-state", bytes("QComboBox:hover::drop-down\n{\n    width: 16px;\n}\n"),
            "1: error: the sub-control ::drop-down comes after a pseudo-state: Qt reads it as an unknown pseudo-state "
            "and the selector matches nothing");
        row("sub-control with one colon", bytes("QComboBox:drop-down\n{\n    width: 16px;\n}\n"),
            "1: warning: :drop-down is a sub-control: Qt reads it as \"::drop-down\"");
        row("pseudo-state with two colons", bytes("QPushButton::hover\n{\n    color: #FFFFFF;\n}\n"),
            "1: warning: ::hover is a pseudo-state: Qt reads it as \":hover\"");
        // The case the table qtSubControlsReadAsPseudoStates exists for, and the reason
        // everythingQtReads() leaves the two names out.
        row("scroll bar's first read as a pseudo-state", bytes("QScrollBar::first\n{\n    width: 16px;\n}\n"),
            "1: warning: ::first is a pseudo-state: Qt reads it as \":first\"");
        row("pseudo-state on an ancestor class", bytes("QWidget:hover QLabel\n{\n    color: #FFFFFF;\n}\n"),
            "1: warning: :hover stands on QWidget, which is not the selector's last part: Qt never tests it");
        // The ancestor names no class here, so the message says "an ancestor" where the row before
        // names QWidget.
        row("pseudo-state on any ancestor", bytes(":hover QLabel\n{\n    color: #FFFFFF;\n}\n"),
            "1: warning: :hover stands on an ancestor, which is not the selector's last part: Qt never tests it");

        // What the declarations say.
        row("unknown property", bytes("QWidget\n{\n    color: #FFFFFF;\n    colour: #FFFFFF;\n}\n"),
            "4: error: Qt's style-sheet engine knows no property colour and skips it");
#if QT_VERSION < QT_VERSION_CHECK(6, 4, 0)
        // Compiled only where this Qt does not read the hint; from 6.4 on everythingQtReads() uses
        // the same name as a correct one.
        row("style hint of Qt 6.4", bytes("QLineEdit\n{\n    lineedit-clear-button-icon: url(:/QuorGUIToolkit/Button/Images/Button/Button.png);\n}\n"),
            "3: error: Qt's style-sheet engine knows no property lineedit-clear-button-icon and skips it");
#endif
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        row("property of Qt 6", bytes("QLabel\n{\n    text-decoration-color: #FFFFFF;\n}\n"),
            "3: error: Qt's style-sheet engine knows no property text-decoration-color and skips it");
#endif
        // rgba() with three values is an error; the row after it, rgb() with four, is a warning.
        // Qt's remark shows the call in its own form, 'rgba 1, 2, 3'.
        row("value Qt remarks on", bytes("QWidget\n{\n    color: rgba(1, 2, 3);\n}\n"),
            "3: error: Qt says \"QCssParser::parseColorValue: Specified color with alpha value but no alpha given: "
            "'rgba 1, 2, 3'\"");
        row("rgb with a fourth value",
            bytes("/* rgb() with a fourth value */\r\nQProgressBar:horizontal\r\n{\r\n    text-align: center;\r\n"
                  "    border: 1px solid rgb(91, 159, 236);\r\n    background: rgb(255, 255, 255, 150);\r\n}\r\n"),
            "6: warning: rgb() with a fourth value: Qt says \"QCssParser::parseColorValue: Specified color without "
            "alpha value but alpha given: 'rgb 255, 255, 255, 150'\" and "
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
            "drops the declaration (rgba() gives the colour its alpha)"
#else
            "takes the fourth value as the alpha (rgba() says so without the remark)"
#endif
        );
        row("unknown qproperty",
            bytes("QuorGUIToolkit--CPushButton\n{\n    qproperty-iconSize: 16px 16px;\n"
                  "    qproperty-m_pmNothing: url(:/QuorGUIToolkit/Button/Images/Button/Button.png);\n}\n"),
            "4: error: QuorGUIToolkit--CPushButton has no property m_pmNothing for qproperty-m_pmNothing");
        // The property exists but has no setter, a different finding from a property that is
        // missing.
        row("read-only qproperty", bytes("QWidget\n{\n    qproperty-minimized: 1;\n}\n"),
            "3: error: the property minimized of QWidget is read-only");
        // This one can be written from code, but Qt's engine sets only designable properties from
        // a sheet.
        row("qproperty not designable", bytes("QPushButton\n{\n    qproperty-down: 1;\n}\n"),
            "3: error: the property down of QPushButton is not designable, so Qt does not set it");
        // The property itself is fine; the selector is at fault. Every selector of the rule has to
        // carry a state or sub-control for this, so one plain selector in the list is enough to
        // avoid it.
        row("qproperty Qt never sets", bytes("QPushButton:hover\n{\n    qproperty-flat: 1;\n}\n"),
            "3: warning: qproperty-flat stands in a rule whose selectors all have a pseudo-state or sub-control: Qt never sets it");
        // Just below 3:1; everythingQtReads() holds #6C6C6C just above it.
        row("contrast just below 3:1", bytes("QLabel\n{\n    background: #222222;\n    color: #6B6B6B;\n}\n"),
            "4: warning: text #6B6B6B on #222222 has a contrast ratio of 2.99:1, below 3:1");
        row("selected text below 3:1", bytes("QListView\n{\n    selection-color: #666666;\n    selection-background-color: #222222;\n}\n"),
            "3: warning: selected text #666666 on #222222 has a contrast ratio of 2.77:1, below 3:1");

        // What the urls name.
        row("unresolved url",
            bytes("QPushButton\n{\n    border-image: url(:/QuorGUIToolkit/Button/Images/Button/ButtonMissing.png) 4;\n"
                  "    border-width: 4;\n}\n"),
            "3: error: :/QuorGUIToolkit/Button/Images/Button/ButtonMissing.png resolves in neither collection");
        // No resource of the skin lies below .../Gauge, so the message adds the family. In the row
        // before the family Button exists and only the file is missing, and the addition is
        // absent.
        row("misspelled family", bytes("QPushButton\n{\n    image: url(:/QuorGUIToolkit/Gauge/Images/Gauge/Needle.png);\n}\n"),
            "3: error: :/QuorGUIToolkit/Gauge/Images/Gauge/Needle.png resolves in neither collection: the skin has no "
            "family :/QuorGUIToolkit/Gauge");
        // Without ":/" the url is no resource path. The file path in everythingQtReads() passes
        // because it is one of the two references the host satisfies.
        row("file path", bytes("QWidget\n{\n    image: url(Images/Button/Button.png);\n}\n"),
            "3: error: Images/Button/Button.png is a file path, which Qt resolves against the host's working directory; "
            "no collection serves it");
        // The prefix is Qt's own; the lint reports where the path points, outside the collections,
        // and does not say that a picture is missing.
        row("resource of Qt's own", bytes("QWidget\n{\n    image: url(:/qt-project.org/styles/commonstyle/images/up-16.png);\n}\n"),
            "3: error: :/qt-project.org/styles/commonstyle/images/up-16.png resolves outside the skin's collections");
        // A listed exception: the url resolves nowhere, as in the error rows above, but this one
        // is only a warning and the run still exits with 0.
        row("known gap", bytes("QTabBar::tab\n{\n    image: url(:/QuorGUIToolkit/Tab/Images/Tab/TabUnselected.png);\n}\n"),
            "3: warning: :/QuorGUIToolkit/Tab/Images/Tab/TabUnselected.png resolves nowhere: the tab view's "
            "unselected-tab picture, which no collection holds; the property gets a null pixmap");
    }

    // Checks a row from three sides: the finding lines, the summary's counts and the exit code.
    // The last two are derived from the expected findings, so a new row needs only its sheet and
    // its finding.
    void sheetFindings()
    {
        QFETCH(QByteArray, sheet);
        QFETCH(QStringList, findings);
        QTemporaryDir folder;
        QVERIFY(writeSheet(folder, sheet));
        const SkinTest::ProgramRun run = lint({QStringLiteral("--sheets"), folder.path()});
        // Checked before the findings, so that a lint that could not run fails with its own reason
        // and not with an empty list.
        QVERIFY2(run.standardError.isEmpty(), qPrintable(run.standardError));
        const QStringList found = findingLines(run);
        // The lists must be equal, so a second finding from the same sheet fails the row just as a
        // missing one does.
        QVERIFY2(found == findings, qPrintable(QStringLiteral("found:\n%1\nexpected:\n%2")
                                                   .arg(found.join(QLatin1Char('\n')), findings.join(QLatin1Char('\n')))));
        // A finding that is no error must be a warning, as findingLines() lets no third severity
        // through.
        const int errors = findings.filter(QStringLiteral(": error: ")).size();
        const int warnings = findings.size() - errors;
        // The count 1 takes the singular and 0 the plural: one error gives "1 error, 0 warnings in
        // 1 sheet", one warning "0 errors, 1 warning in 1 sheet".
        QCOMPARE(summaryLine(run), QStringLiteral("%1 error%2, %3 warning%4 in 1 sheet")
                                       .arg(errors).arg(errors == 1 ? "" : "s").arg(warnings).arg(warnings == 1 ? "" : "s"));
        // A warning alone passes; an error fails.
        QCOMPARE(run.exitCode, errors > 0 ? 1 : 0);
    }

    // Every sub-control, pseudo-state and style hint Qt reads, and every
    // kind of reference the skin makes, written right: nothing to report.
    void everythingQtReadsIsClean()
    {
        QTemporaryDir folder;
        QVERIFY(writeSheet(folder, everythingQtReads()));
        const SkinTest::ProgramRun run = lint({QStringLiteral("--sheets"), folder.path()});
        // The whole output is compared, not only the findings, so a stray line of any other form
        // fails the test too.
        QVERIFY2(run.standardOutput == QStringLiteral("0 errors, 0 warnings in 1 sheet\n"),
                 qPrintable(run.standardOutput + run.standardError));
        QCOMPARE(run.exitCode, 0);
    }

    // A character Qt's scanner has no token for, planted in every sheet of
    // the skin at one place, is an error at its line in each; the parser
    // would have said nothing.
    void plantedCharacterStopsQt_data()
    {
        QTest::addColumn<QChar>("planted");
        QTest::addColumn<int>("place");  // index into plantingPlaces()
        QTest::addColumn<QString>("named");
        // `named` is the lint's wording for the character: DEL and NUL go by name, other control
        // characters by their code, and the printable backtick is quoted.
        const struct { const char *name; QChar c; const char *named; } characters[] = {
            {"backtick", QLatin1Char('`'), "a backtick '`' (U+0060)"},
            {"SOH", QChar(0x01), "the control character U+0001"},
            {"ESC", QChar(0x1B), "the control character U+001B"},
            {"DEL", QChar(0x7F), "DEL (U+007F)"},
            {"NUL", QChar(0x00), "NUL (U+0000)"},
        };
        // The order must be that of the offsets plantingPlaces() returns, since the index of a
        // name here is the `place` the test uses.
        const char *const places[] = {"before the first block", "after a declaration", "after the last rule"};
        // Five characters at three places make 15 rows, named like "ESC after a declaration".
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
        // File name to the line the character stands on, filled while the sheets are written and
        // read back once the lint has run over all of them together.
        QMap<QString, int> plantedLines;
        for (const SkinTest::ResourceEntry &sheet : SkinTest::sheetInventory()) {
            const QString name = QFileInfo(sheet.sourceFile).fileName();
            QString text = readSheet(sheet.sourceFile);
            const int at = plantingPlaces(text).at(place);
            text.insert(at, planted);
            // Counting after the insertion gives the same line as before it: only the text in
            // front of the offset counts, and that has not changed.
            plantedLines[name] = lineAt(text, at);
            // The file is local to the loop body, so it is flushed and closed at the end of each
            // round, before the lint starts.
            QFile out(folder.filePath(name));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
        }
        const SkinTest::ProgramRun run = lint({QStringLiteral("--sheets"), folder.path()});
        QCOMPARE(run.exitCode, 1);
        // Only errors are looked at, as the skin's sheets may draw warnings that have nothing to
        // do with the planted character.
        const QStringList errors = findingLines(run).filter(QStringLiteral(": error: "));
        for (auto it = plantedLines.cbegin(); it != plantedLines.cend(); ++it) {
            // Anchored at the start, so that the findings of a sheet whose name merely ends in the
            // same letters are not counted for this one. The escaping keeps the '.' in the name
            // literal.
            const QStringList found = errors.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(it.key() + ":")));
            QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("%1: %2 errors:\n%3").arg(it.key()).arg(found.size()).arg(errors.join('\n'))));
            // Only the start of the message is fixed. What follows depends on whether the
            // character landed inside a rule or between rules, which changes with the place and
            // the sheet.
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
        // Shared by the three rows with an open comment; the test looks for this text within the
        // message and does not compare the whole.
        const QString open = QStringLiteral("a comment opens here and never closes");
        QTest::newRow("open comment at the end") << "/* TODO: paged table\r\n" << true << 1 << open;
        QTest::newRow("open comment between rules")
            << "QLabel#a { color: #FFFFFF; }\r\n/* old rule:\r\nQLabel#b { color: #FFFFFF; }\r\n" << true << 2 << open;
        QTest::newRow("open comment of three characters") << "/*/\r\n" << true << 1 << open;
        QTest::newRow("comment opened inside a comment") << "/* a /* b */\r\n" << false << 0 << "";
        QTest::newRow("closed comment") << "/* paged table */\r\n" << false << 0 << "";
        QTest::newRow("comment opener in a string") << "QLabel#a { font-family: \"/* x\"; }\r\n" << false << 0 << "";
        QTest::newRow("backtick") << "`\r\n" << true << 1 << "no token for a backtick";
        // Built from a QChar because a plain literal would end at its NUL and the mutant would
        // hold only the line break.
        QTest::newRow("NUL") << QString(QChar(0)) + "\r\n" << true << 1 << "no token for NUL";
        // A '#' needs a name or a colour's digits straight after it; with a blank there the token
        // cannot be finished.
        QTest::newRow("lone number sign") << "# \r\n" << true << 1 << "cannot finish the token";
        QTest::newRow("rule never closed") << "QLabel#a { color: #FFFFFF;\r\n" << true << 1 << "never closed";
        // The offending token is a line break: shown as \r, on one line.
        QTest::newRow("line break in a selector list") << "QLabel#a ,\r{ color: #FFFFFF; }\r\n" << true << 1
                                                       << "malformed selector at '\\r{'";
        // The same as the row above with the other line break; the doubled backslash in the
        // expected text means that the lint prints the two characters \n and no real line feed.
        QTest::newRow("line feed in a selector list") << "QLabel#a ,\n{ color: #FFFFFF; }\r\n" << true << 1
                                                      << "malformed selector at '\\n{'";
        // Carriage returns are accepted around the selector and inside the block; it is after the
        // comma of a selector list that a line break stops the parser.
        QTest::newRow("carriage returns in a rule") << "QLabel#a\r{\rcolor: #FFFFFF;\r}\r\n" << false << 0 << "";
    }

    void qtStopsWhereTheLintSays()
    {
        QFETCH(QString, mutant);
        QFETCH(bool, cut);
        QFETCH(int, line);
        QFETCH(QString, says);
        QString base;
        // The slash is part of the match, so that ScheduleWidget.qss and VolumeWidget.qss, which
        // end in the same letters, are not taken.
        for (const SkinTest::ResourceEntry &sheet : SkinTest::sheetInventory())
            if (sheet.sourceFile.endsWith(QLatin1String("/Widget.qss")))
                base = readSheet(sheet.sourceFile);
        // The control: the sheet must be read to its end without a mutant, or a loss of the
        // appended rule could not be laid to the mutant.
        QVERIFY(qtReadsToTheEnd(base));
        const QString text = base + mutant;
        // The row's claim is checked against this Qt before the lint is asked, so a change in Qt
        // shows up here and not as a fault of the lint.
        QCOMPARE(!qtReadsToTheEnd(text), cut);

        // The lint reads what Qt read, the rule after it included.
        QTemporaryDir folder;
        QFile out(folder.filePath(QStringLiteral("Widget.qss")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write((text + sentinelRule).toUtf8());
        // Closed by hand because the object lives on to the end of the test, and the lint would
        // otherwise meet data still in the buffer.
        out.close();
        const SkinTest::ProgramRun run = lint({QStringLiteral("--sheets"), folder.path()});
        const QStringList printed = run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!printed.isEmpty());
        // Every printed line but the summary must have the form of a finding. If a message carried
        // a raw line break from the mutant, its second half would not match and the counts would
        // differ.
        QVERIFY2(findingLines(run).size() == printed.size() - 1,
                 qPrintable(QStringLiteral("a finding broken over lines:\n") + run.standardOutput));
        const QStringList errors = findingLines(run).filter(QStringLiteral(": error: "));
        QVERIFY2(run.exitCode == (cut ? 1 : 0), qPrintable(run.standardOutput + run.standardError));
        // Reads both ways: with `cut` true there must be an error, with `cut` false there must be
        // none.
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
        // No sheet follows the last one, so there is nothing to name; the empty string makes the
        // test demand that the word "swallows" is absent.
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
        // Catches a row whose sheet is not in the inventory, which would otherwise be tested as an
        // empty text.
        QVERIFY(!text.isEmpty());
        // The opener is added at the very end, so its line is one more than the line feeds before
        // it.
        const int opensAt = 1 + int(text.count(QLatin1Char('\n')));
        QTemporaryDir folder;
        QFile out(folder.filePath(sheet));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write((text + QStringLiteral("/* TODO: paged table\r\n")).toUtf8());
        out.close();
        // The folder holds only the one sheet, yet the message must name others, so the lint
        // cannot take those from the folder it is given.
        const SkinTest::ProgramRun run = lint({QStringLiteral("--sheets"), folder.path()});
        QCOMPARE(run.exitCode, 1);
        const QStringList errors = findingLines(run).filter(QStringLiteral(": error: "));
        QCOMPARE(errors.size(), 1);
        const QString expected = QStringLiteral("%1:%2: error: a comment opens here and never closes: Qt's engine skips the rest of the sheet")
                                     .arg(sheet).arg(opensAt);
        QVERIFY2(errors.first().startsWith(expected), qPrintable(errors.first() + QStringLiteral("\nexpected: ") + expected));
        // Matching the end of the message fixes the list completely: a further sheet named after
        // the expected ones would fail it.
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
        // The first two rows put the character in a comment, the third in a string. Outside of
        // these the same two characters are the errors of sheetFindings_data().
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
        // Exit code 0 rules out errors only; a warning would not fail this test.
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
    }

    // Could not run: exit 2 with one line that says why, and no findings.
    void refusesWhatItCannotRun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Empty for the rows that fail on their arguments alone. "directory" puts a folder in the
        // sheet's place; the two "unreadable" values name what loses its permissions.
        QTest::addColumn<QString>("prepare");  // what the run's folder holds
        QTest::addColumn<QString>("reason");
        QTest::newRow("stray argument") << QStringList{"extra"} << "" << "unexpected argument 'extra'";
        QTest::newRow("a sheet named alone") << QStringList{"Widget.qss"} << "" << "unexpected argument 'Widget.qss'; see --help";
        QTest::newRow("unknown option") << QStringList{"--colour"} << "" << "Unknown option 'colour'";
        QTest::newRow("option without its value") << QStringList{"--sheets"} << "" << "Missing value after '--sheets'";
        QTest::newRow("no such folder") << QStringList{"--sheets", "/nonexistent/sheets"} << "" << "no folder /nonexistent/sheets";
        QTest::newRow("no such plugin") << QStringList{"--plugin", "/nonexistent/libSkin.so"} << "" << "no skin plugin";
        // FOLDER stands for the temporary folder, whose path is known only when the row runs; the
        // test replaces it in the arguments and in the reason.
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
        // QTemporaryDir makes a folder that only its owner can enter, while the lint is run
        // without privileges below. Done before anything is prepared, so that the permissions a
        // row takes away afterwards stay away.
        QVERIFY(SkinTest::openToOthers(folder.path()));
        const QString sheet = folder.filePath(QStringLiteral("Widget.qss"));
        if (prepare == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(sheet));
        } else if (!prepare.isEmpty()) {
            // The sheet itself is a valid one in both unreadable cases, so only the permissions
            // can be the cause of the refusal.
            QFile file(sheet);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("QWidget { color: #FFFFFF; }\n");
            file.close();
            // An empty set of flags takes away all permissions, from the sheet or from the folder
            // around it. The sheet has to be written and closed first, as the folder could not be
            // entered afterwards.
            QVERIFY(QFile::setPermissions(prepare == QLatin1String("unreadable sheet") ? sheet : folder.path(), {}));
        }
        arguments.replaceInStrings(QStringLiteral("FOLDER"), folder.path());
        reason.replace(QStringLiteral("FOLDER"), folder.path());
        // Permission bits do not hold back a superuser, so under such an account an ordinary run
        // would read the files and the last two rows would fail.
        const SkinTest::ProgramRun run = SkinTest::runUnprivileged(QStringLiteral(CORVETH_LINT), arguments);
        // Given back before the first check, because a failing QVERIFY returns at once and
        // QTemporaryDir could not then remove what is in the folder.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(run.exitCode == 2, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.standardError)));
        QVERIFY2(run.standardError.contains(reason), qPrintable(run.standardError));
        // The reason is a single line: the captured text may hold no line break at all.
        QCOMPARE(run.standardError.count(QLatin1Char('\n')), 0);
        // Findings and the summary go to standard output, so a refused run must leave it empty.
        QVERIFY2(run.standardOutput.isEmpty(), qPrintable(run.standardOutput));
    }

    // Each finding the lint gives of the collections against the
    // inventory, from the skin's own sheets and list with one edit: the
    // finding whole, at the line of the inventory it names.
    void collectionFindings_data()
    {
        QTest::addColumn<QString>("file");     // below the repository: the one copied and edited
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("lineOf");   // the resource whose inventory line the finding names; "" none
        QTest::addColumn<QString>("finding");  // "severity: message" as the lint prints it
        QTest::addColumn<QString>("twinFinding");  // what a high-density build says besides, of the whole file
        const QString button = QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/Button.png");
        // A whole line of the inventory with its line break, so that replacing it by nothing
        // leaves no empty line behind. The last field says who uses the image.
        const QString buttonLine = button + QStringLiteral("\tImages/Button/Button.png\tpng-rgba8\t87x27\t-\trecipe\thost\n");
        const QString hover = QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/ButtonHover.png");
        const QString calendar = QStringLiteral(":/QuorGUIToolkit/Calendar/Images/Calendar/CalendarNextMonth.svg");
        const QString inventory = QStringLiteral("inventory/Resources.tsv");
        // The twin is held to twice the listed size: 88 doubled is 176, while the picture is 2 x
        // 87 = 174 wide.
        QTest::newRow("image width") << inventory << "Images/Button/Button.png\tpng-rgba8\t87x27"
                                     << "Images/Button/Button.png\tpng-rgba8\t88x27" << button
                                     << "error: Images/Button/Button.png: is 87x27, its line says 88x27"
                                     << "error: Images/Button/Button@2x.png: is 174x54, its line says 176x54";
        // The same for the height: 2 x 28 = 56 is expected of a twin that is 2 x 27 = 54 high.
        QTest::newRow("image height") << inventory << "Images/Button/Button.png\tpng-rgba8\t87x27"
                                      << "Images/Button/Button.png\tpng-rgba8\t87x28" << button
                                      << "error: Images/Button/Button.png: is 87x27, its line says 87x28"
                                      << "error: Images/Button/Button@2x.png: is 174x54, its line says 174x56";
        // Only a listed PNG accounts for an @2x twin. Once the line says SVG, the twin that is
        // served belongs to no line and is reported as well.
        QTest::newRow("PNG listed as SVG") << inventory << "Images/Button/Button.png\tpng-rgba8\t87x27\t-"
                                           << "Images/Button/Button.png\tsvg\t87x27\t0 0 87 27" << button
                                           << "error: Images/Button/Button.png: does not load as SVG"
                                           << "error: the built collections serve :/QuorGUIToolkit/Button/Images/Button/Button@2x.png, which has no line";
        // An SVG has no twin, so a high-density build adds nothing to this row.
        QTest::newRow("SVG listed as PNG") << inventory << "Images/Calendar/CalendarNextMonth.svg\tsvg\t24x24\t0 0 24 24"
                                           << "Images/Calendar/CalendarNextMonth.svg\tpng-rgba8\t24x24\t-" << calendar
                                           << "error: Images/Calendar/CalendarNextMonth.svg: is not a PNG file" << "";
        // The line is kept and a changed copy put after it, with the new name in both the resource
        // and the file field. The copy is made through QString because replace() works in place
        // and would change buttonLine itself.
        QTest::newRow("listed, not served")
            << inventory << buttonLine << buttonLine + QString(buttonLine).replace(QStringLiteral("Button.png"), QStringLiteral("ButtonGone.png"))
            << ":/QuorGUIToolkit/Button/Images/Button/ButtonGone.png"
            << "error: :/QuorGUIToolkit/Button/Images/Button/ButtonGone.png is listed but the built collections do not serve it"
            << "error: :/QuorGUIToolkit/Button/Images/Button/ButtonGone@2x.png, the @2x twin of a listed PNG, is not served beside the others";
        // With the line gone there is no line to point to, so `lineOf` is empty and the finding
        // names the inventory as a whole.
        QTest::newRow("served, no line") << inventory << buttonLine << QString() << QString()
                                         << "error: the built collections serve " + button + ", which has no line"
                                         << "error: the built collections serve :/QuorGUIToolkit/Button/Images/Button/Button@2x.png, which has no line";
        // The edit is in a sheet, not in the inventory: the sheet names another picture instead,
        // and ToolBtnHover.png is left with no sheet that names it.
        QTest::newRow("unused image")
            << "Qss/QuorGUIToolkit/Bar.qss" << "Toolbar/Images/Toolbar/ToolBtnHover.png"
            << "Button/Images/Button/ButtonHover.png" << ":/QuorGUIToolkit/Toolbar/Images/Toolbar/ToolBtnHover.png"
            << "warning: Images/Toolbar/ToolBtnHover.png: no sheet names it and its line does not say the host loads it" << "";
        // A warning only, as the picture is served and listed correctly; just the field for its
        // use is wrong. The row after it is the opposite case.
        QTest::newRow("said to be named by a sheet") << inventory << buttonLine
                                                     << QString(buttonLine).replace(QStringLiteral("\thost\n"), QStringLiteral("\tsheet+host\n"))
                                                     << button << "warning: Images/Button/Button.png: its line says a sheet names it, but none does" << "";
        QTest::newRow("named, said to be the host's")
            << inventory << hover + QStringLiteral("\tImages/Button/ButtonHover.png\tpng-rgba8\t87x27\t-\trecipe\tsheet\n")
            << hover + QStringLiteral("\tImages/Button/ButtonHover.png\tpng-rgba8\t87x27\t-\trecipe\thost\n") << hover
            << "warning: Images/Button/ButtonHover.png: a sheet names it, but its line's used-by says only \"host\"" << "";
    }

    void collectionFindings()
    {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, lineOf);
        QFETCH(QString, finding);
        QFETCH(QString, twinFinding);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir sheets(SkinTest::sourceDir() + QStringLiteral("/Qss/QuorGUIToolkit"));
        // The sheets are all copied, not just the edited one, because a folder with fewer would
        // leave images unnamed and bring findings of its own.
        for (const QString &name : sheets.entryList({QStringLiteral("*.qss")}, QDir::Files))
            QVERIFY(QFile::copy(sheets.filePath(name), folder.filePath(name)));
        const QString inventory = folder.filePath(QStringLiteral("Resources.tsv"));
        QVERIFY(QFile::copy(SkinTest::sourceDir() + QStringLiteral("/inventory/Resources.tsv"), inventory));
        const QStringList arguments = {QStringLiteral("--sheets"), folder.path(), QStringLiteral("--inventory"), inventory};
        // What the lint says of the untouched copies. It has to run on the same paths as the later
        // run, since the paths are part of the lines compared.
        const QStringList before = findingLines(lint(arguments));
        // The edit goes to the copy, never to the repository's own file. A sheet's copy lies in
        // the folder by its bare name, without the directories the row gives.
        const QString changed = file.startsWith(QLatin1String("inventory/")) ? inventory : folder.filePath(QFileInfo(file).fileName());
        QByteArray text = SkinTest::readBytes(changed);
        // The text to replace must occur exactly once; otherwise the row would make no edit or
        // more than one, and its single expected finding would mean nothing.
        QVERIFY2(text.count(from.toUtf8()) == 1, qPrintable(from));
        text.replace(from.toUtf8(), to.toUtf8());
        QVERIFY(SkinTest::writeBytes(changed, text));

        // Where the finding stands: the edited inventory's line of the
        // resource, or the file alone.
        QString location = QDir(SkinTest::sourceDir()).relativeFilePath(inventory);
        if (!lineOf.isEmpty()) {
            // Read after the edit, because a row that inserts a line needs the number in the file
            // the lint will see.
            const QStringList lines = QString::fromUtf8(SkinTest::readBytes(inventory)).split(QLatin1Char('\n'));
            // The tab after the name ends the first field, so a longer name with the same start
            // does not match, and the anchor keeps out lines that hold the name further on.
            const QStringList matching = lines.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(lineOf + QLatin1Char('\t'))));
            QCOMPARE(matching.size(), 1);
            // indexOf() counts from 0 and the lint from 1.
            location += QStringLiteral(":%1").arg(lines.indexOf(matching.first()) + 1);
        }
        QStringList expected{location + QStringLiteral(": ") + finding};
        // Builds that serve the @2x twins check them too and report the second finding, without a
        // line number. Other builds expect the first finding alone.
        if (CORVETH_HIGH_DENSITY && !twinFinding.isEmpty())
            expected.append(QDir(SkinTest::sourceDir()).relativeFilePath(inventory) + QStringLiteral(": ") + twinFinding);
        // Both lists are sorted before the comparison, so the order in which the lint prints its
        // findings is not tested here.
        expected.sort();

        // Exactly the expected findings more than the skin's own, whole.
        const SkinTest::ProgramRun run = lint(arguments);
        // removeOne() takes away one copy for each line of the first run, so a finding printed
        // once before and twice now still shows as new.
        QStringList added = findingLines(run);
        for (const QString &line : before)
            added.removeOne(line);
        added.sort();
        QVERIFY2(added == expected, qPrintable(QStringLiteral("expected as new\n%1\nfound:\n%2%3")
                                                   .arg(expected.join(QLatin1Char('\n')), added.join(QLatin1Char('\n')), run.standardError)));
        // The edit's own finding decides the exit code, which supposes that the untouched skin has
        // no error; skinHasNoErrors() checks that. The rows with a second finding all have an
        // error as their first.
        QCOMPARE(run.exitCode, finding.startsWith(QLatin1String("error: ")) ? 1 : 0);
    }

    // The built skin: its sheets, the images they name, the collections
    // against the inventory.
    void skinHasNoErrors()
    {
        // Without arguments the lint picks the sheets, plugin and inventory itself.
        const SkinTest::ProgramRun run = lint({});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
        // Warnings are allowed: only the count of errors is fixed.
        QVERIFY2(summaryLine(run).startsWith(QStringLiteral("0 errors, ")), qPrintable(summaryLine(run)));
        // The number of sheets must be that of the inventory, so a run that read fewer sheets, and
        // for that reason found nothing, does not pass.
        const int sheets = SkinTest::sheetInventory().size();
        QVERIFY2(summaryLine(run).endsWith(QStringLiteral(" in %1 sheets").arg(sheets)), qPrintable(summaryLine(run)));
    }

    void pluginOption()
    {
        // Names an existing plugin explicitly and must pass; the row "no such plugin" of
        // refusesWhatItCannotRun_data() covers a path that is not there.
        const SkinTest::ProgramRun run = lint({QStringLiteral("--plugin"), SkinTest::pluginFile()});
        QCOMPARE(run.exitCode, 0);
    }
};

// Supplies the application object, without which qtReadsToTheEnd() could not create its QLabel.
QTEST_MAIN(Lint)
#include "tst_lint.moc"
