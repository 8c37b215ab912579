// The text-entry fields rendered under the skin: the line edit, the fancy and
// multi-line edits, the search field with its magnifier, and the borders the
// status-bearing fields take from their status.

#include "QuorGUIToolkit.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>
#include <QtTest>

// Insets of a rectangle, as a column of a test table.
Q_DECLARE_METATYPE(QMargins)

using namespace QuorGUIToolkit;
using SkinTest::pixel;

namespace {

const QColor white(255, 255, 255);
const QColor resting("#272A2E");
const QColor hovered("#24272B");
const QColor frame("#B3B3B3");
const QColor disabledGrey("#43464A");
const QColor green = SkinColour::validGreen;
const QColor red = SkinColour::accent;

QWidget *makeField(const QString &className, QWidget *parent)
{
    QWidget *field = nullptr;
    if (className == QLatin1String("CLineEdit"))
        field = new CLineEdit(QStringLiteral("Camera 01"), parent);
    else if (className == QLatin1String("CFancyLineEdit"))
        field = new CFancyLineEdit(QStringLiteral("Camera 01"), parent);
    else if (className == QLatin1String("CTextEdit"))
        field = new CTextEdit(QStringLiteral("Camera 01"), parent);
    else if (className == QLatin1String("CStatusLineEdit"))
        field = new CStatusLineEdit(QStringLiteral("D:/Record"), parent);
    else if (className == QLatin1String("ValidateStatusEdit"))
        field = new ValidateStatusEdit(QStringLiteral("10.0.0.1"), parent);
    else if (className == QLatin1String("CSpinBox"))
        field = new CSpinBox(parent);
    else if (className == QLatin1String("C3TimeEdit"))
        field = new C3TimeEdit(parent);
    if (auto *spin = qobject_cast<QSpinBox *>(field)) {
        spin->setRange(0, 100);
        spin->setValue(50);  // clear of both ends of the range
    }
    field->setGeometry(8, 8, 140, className == QLatin1String("CTextEdit") ? 48 : 32);
    return field;
}

// The part of a field that holds its text: the field itself, or the search
// field's inner line edit.
QWidget *makeTextPart(const QString &className, QWidget *parent)
{
    if (className != QLatin1String("CSearchLineEdit"))
        return makeField(className, parent);
    auto *search = new CSearchLineEdit(parent);
    search->setGeometry(8, 8, 180, 30);
    return search->lineEdit();
}

// Renders `widget` (inside a window) in `states`: "hover", "focus",
// "pressed", "disabled", joined by "+".
QImage renderIn(QWidget *widget, const QString &states)
{
    return SkinTest::renderInStates(widget, states);
}

void setStatus(QWidget *field, const char *property, const QString &status)
{
    field->setProperty(property, status);
    // As the host does when a status changes.
    field->style()->unpolish(field);
    field->style()->polish(field);
}

} // namespace

// Edit.qss rule by rule, as its table gives it: "selector, selector |
// property: value; ...", one rule a line (17 rules).
const char *const editSheetRules = R"rules(
QuorGUIToolkit--CLineEdit | font: 12px Microsoft YaHei; padding: 0 8px; color: #E6E6E6; background-color: #272A2E; border: 1px solid #272A2E; border-radius: 2px
QuorGUIToolkit--CLineEdit:hover | background-color: #24272B; border: 1px solid #B3B3B3
QuorGUIToolkit--CLineEdit:focus | background-color: #24272B; border: 1px solid #B3B3B3; color: #ffffff
QuorGUIToolkit--CLineEdit:disabled | color: #999999; background-color: #43464A; border: 1px solid #43464A
QuorGUIToolkit--CSpinBox[LineEditStatus="1"], QuorGUIToolkit--CStatusLineEdit[LineEditStatus="1"], QuorGUIToolkit--ValidateStatusEdit[LineEditStatus="1"], QuorGUIToolkit--C3TimeEdit[LineEditStatus="1"], QuorGUIToolkit--CSpinBox[LineEditStatus="1"]:hover, QuorGUIToolkit--CStatusLineEdit[LineEditStatus="1"]:hover, QuorGUIToolkit--ValidateStatusEdit[LineEditStatus="1"]:hover, QuorGUIToolkit--C3TimeEdit[LineEditStatus="1"]:hover | border: 1px solid #01ad0d
QuorGUIToolkit--CSpinBox[LineEditStatus="2"], QuorGUIToolkit--CSpinBox[LineEditStatus="2"]:hover, QuorGUIToolkit--CStatusLineEdit[LineEditStatus="2"], QuorGUIToolkit--CStatusLineEdit[LineEditStatus="2"]:hover, QuorGUIToolkit--ValidateStatusEdit[LineEditStatus="2"], QuorGUIToolkit--ValidateStatusEdit[LineEditStatus="2"]:hover, QuorGUIToolkit--C3TimeEdit[LineEditStatus="2"], QuorGUIToolkit--C3TimeEdit[LineEditStatus="2"]:hover | border: 1px solid #f5252c
QuorGUIToolkit--CFancyLineEdit, QuorGUIToolkit--CTextEdit | padding: 5px 5px 5px 5px; background-color: #292E36; font-family: Microsoft YaHei; font-size: 12px; color: #E7F2FF; border: 1px solid rgba(158,178,202,0.30); border-radius: 2px
QuorGUIToolkit--CFancyLineEdit:hover, QuorGUIToolkit--CTextEdit:hover | background-color: #2E3136; border-radius: 2px; border: 1px solid #9EB2CA; font-family: Microsoft YaHei; font-size: 12px; color: #E7F2FF
QuorGUIToolkit--CFancyLineEdit:focus, QuorGUIToolkit--CTextEdit:focus | background-color: #24272B; border-radius: 2px; border: 1px solid #078DF5; font-family: Microsoft YaHei; font-size: 12px; color: #ffffff
QuorGUIToolkit--CFancyLineEdit:disabled, QuorGUIToolkit--CTextEdit:disabled | background-color: #4B5562; border: 1px solid rgba(158,178,202,0.30); font-family: Microsoft YaHei; font-size: 12px; color: #4B5562
QuorGUIToolkit--CSearchLineEdit QLineEdit | background-color: #272A2E; font-family: MicrosoftYaHei; font-size: 12px; color: #E6E6E6; border: none; border-radius: 2px; padding: 0 8px
QuorGUIToolkit--CSearchLineEdit QLineEdit:focus, QuorGUIToolkit--CSearchLineEdit QLineEdit:hover | border: 1px solid #B3B3B3; border-radius: 2px; background-color: #24272B; font-family: MicrosoftYaHei; font-size: 12px; color: #FFFFFF
QuorGUIToolkit--CSearchLineEdit QLineEdit:disabled | background-color: #43464A; border: none; font-family: MicrosoftYaHei; font-size: 12px; color: #999999
QuorGUIToolkit--CSearchLineEdit QPushButton, QuorGUIToolkit--CSearchLineEdit QPushButton:focus | border: none; background: transparent; image: url(:/QuorGUIToolkit/LineEdit/Images/LineEdit/Search.svg)
QuorGUIToolkit--CSearchLineEdit QPushButton:hover | border: none; background: transparent; image: url(:/QuorGUIToolkit/LineEdit/Images/LineEdit/Search.svg)
QuorGUIToolkit--CSearchLineEdit QPushButton:pressed | border: none; background: transparent; image: url(:/QuorGUIToolkit/LineEdit/Images/LineEdit/Search.svg)
QuorGUIToolkit--CSearchLineEdit QPushButton:disabled | border: none; background: transparent; image: url(:/QuorGUIToolkit/LineEdit/Images/LineEdit/Search_dis.svg)
)rules";

class TextEntry : public QObject
{
    Q_OBJECT

private slots:
    // Each sheet holds the rules of its table in their order (a font
    // family's own quotation marks aside, as the tables drop them).
    void sheetRulesAsTabled_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("table");
        QTest::newRow("Edit.qss") << QStringLiteral("Edit.qss") << QString::fromLatin1(editSheetRules);
    }

    void sheetRulesAsTabled()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, table);
        SKIN_COMPARE_RULES(SkinTest::withFontFamiliesUnquoted(SkinTest::sheetRules(SkinHost::readSheet(sheet))),
                           SkinTest::ruleTable(table));
    }

    void initTestCase()
    {
        SkinTest::applySkin();
    }

    void fieldStates_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QColor>("text");

        const QColor fancyFrame(158, 178, 202, 77);
        struct Row { const char *className; const char *states; QColor background, border, text; };
        const Row rows[] = {
            // The resting frame is drawn in the fill colour: no visible frame.
            {"CLineEdit", "", resting, resting, QColor("#E6E6E6")},
            {"CLineEdit", "hover", hovered, frame, QColor("#E6E6E6")},
            {"CLineEdit", "focus", hovered, frame, white},
            // Focus stands after hover in the sheet.
            {"CLineEdit", "hover+focus", hovered, frame, white},
            {"CLineEdit", "disabled", disabledGrey, disabledGrey, QColor("#999999")},
            // Disabled stands after both.
            {"CLineEdit", "hover+disabled", disabledGrey, disabledGrey, QColor("#999999")},

            {"CFancyLineEdit", "", QColor("#292E36"), fancyFrame, QColor("#E7F2FF")},
            {"CFancyLineEdit", "hover", QColor("#2E3136"), QColor("#9EB2CA"), QColor("#E7F2FF")},
            {"CFancyLineEdit", "focus", hovered, SkinColour::primaryBlue, white},
            {"CFancyLineEdit", "hover+focus", hovered, SkinColour::primaryBlue, white},
            // The text takes the background's colour: nothing shows.
            {"CFancyLineEdit", "disabled", QColor("#4B5562"), fancyFrame, QColor()},

            {"CTextEdit", "", QColor("#292E36"), fancyFrame, QColor("#E7F2FF")},
            {"CTextEdit", "hover", QColor("#2E3136"), QColor("#9EB2CA"), QColor("#E7F2FF")},
            {"CTextEdit", "hover+focus", hovered, SkinColour::primaryBlue, white},
            {"CTextEdit", "disabled", QColor("#4B5562"), fancyFrame, QColor()},
        };
        for (const Row &row : rows)
            QTest::addRow("%s %s", row.className, *row.states ? row.states : "normal")
                << QString::fromLatin1(row.className) << QString::fromLatin1(row.states) << row.background
                << row.border << row.text;
    }

    void fieldStates()
    {
        QFETCH(QString, className);
        QFETCH(QString, states);
        QFETCH(QColor, background);
        QFETCH(QColor, border);
        QFETCH(QColor, text);
        QWidget window;
        QWidget *field = makeField(className, &window);
        const QImage image = renderIn(field, states);
        for (const QPoint &edge : {QPoint(0, image.height() / 2), QPoint(image.width() / 2, image.height() - 1)}) {
            const QColor seen = pixel(image, edge.x(), edge.y());
            if (border.alpha() == 255) {
                SKIN_COMPARE_COLOUR(seen, border);
                continue;
            }
            // A translucent frame: Qt's engine lays it over the rounded fill
            // and the backdrop, partly each, so it shows between the two.
            const QColor overBackdrop = SkinTest::composite(border, SkinTest::backdrop);
            const QColor overFill = SkinTest::composite(border, background);
            auto between = [](int value, int a, int b) { return value >= qMin(a, b) - 2 && value <= qMax(a, b) + 2; };
            QVERIFY2(between(seen.red(), overBackdrop.red(), overFill.red())
                         && between(seen.green(), overBackdrop.green(), overFill.green())
                         && between(seen.blue(), overBackdrop.blue(), overFill.blue())
                         && seen.blue() > seen.red(),
                     qPrintable(QStringLiteral("frame %1").arg(SkinTest::describe(seen))));
        }
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 4, image.height() / 2), background);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 4, 2), background);
        if (text.isValid()) {
            // The text colour the engine gave the polished field for this
            // state, exactly (a line edit draws its text in its palette's
            // Text role); and glyphs of about that colour. Focus is the
            // shown window's and gone from the palette once the picture is
            // taken (the engine re-polishes the field as it leaves), so a
            // focused field's colour is read from the pen it is drawn with.
            if (qobject_cast<QLineEdit *>(field) && !states.contains(QLatin1String("focus"))) {
                const QColor given = field->palette().color(field->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
                QVERIFY2(given == text, qPrintable(QStringLiteral("the field's text colour is %1, not %2")
                                                       .arg(given.name(QColor::HexArgb).toUpper(), text.name(QColor::HexArgb).toUpper())));
            }
            // The pen the text is drawn with while the field stands in the
            // state, focus included, exactly.
            SkinTest::clearTextColours();
            SkinTest::recordTextsDrawn(field);
            const QColor drawn = SkinTest::lastTextColour(QStringLiteral("Camera 01"));
            QVERIFY2(drawn == text, qPrintable(QStringLiteral("%1 text drawn in %2, not %3")
                                                   .arg(QString::fromLatin1(QTest::currentDataTag()),
                                                        drawn.name(QColor::HexArgb).toUpper(),
                                                        text.name(QColor::HexArgb).toUpper())));
            QVERIFY2(SkinTest::countNear(image, text, 6) >= 8, qPrintable(QStringLiteral("no text in %1").arg(text.name())));
        } else {
            // Only the frame and the fill: no glyph shows.
            const QImage inside = image.copy(image.rect().adjusted(2, 2, -2, -2));
            QCOMPARE(SkinTest::countNear(inside, background, 3), inside.width() * inside.height());
        }
        // The 2 px radius leaves the corner pixel partly clear, where the
        // frame stands out from the backdrop enough to tell.
        if (border.alpha() == 255 && !SkinTest::near(border, SkinTest::backdrop, 30))
            QVERIFY(!SkinTest::near(pixel(image, 0, 0), border, 8));
    }

    // Hover and focus frame the line edit alike; only focus whitens the text.
    void lineEditHoverKeepsTextColour()
    {
        QWidget window;
        QWidget *field = makeField(QStringLiteral("CLineEdit"), &window);
        const QImage image = renderIn(field, QStringLiteral("hover"));
        QCOMPARE(SkinTest::countNear(image, white, 6), 0);
    }

    void searchFieldText_data()
    {
        QTest::addColumn<QString>("states");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("edge");  // invalid: no border, the fill reaches the edge
        QTest::addColumn<QColor>("text");
        QTest::newRow("normal") << "" << resting << QColor() << QColor("#E6E6E6");
        // Hover alone already turns the text white.
        QTest::newRow("hover") << "hover" << hovered << frame << white;
        QTest::newRow("focus") << "focus" << hovered << frame << white;
        QTest::newRow("disabled") << "disabled" << disabledGrey << QColor() << QColor("#999999");
    }

    void searchFieldText()
    {
        QFETCH(QString, states);
        QFETCH(QColor, background);
        QFETCH(QColor, edge);
        QFETCH(QColor, text);
        QWidget window;
        auto *search = new CSearchLineEdit(&window);
        search->lineEdit()->setText(QStringLiteral("Camera"));
        search->setGeometry(8, 8, 180, 30);
        const QImage image = renderIn(search->lineEdit(), states);
        SKIN_COMPARE_COLOUR(pixel(image, 0, image.height() / 2), edge.isValid() ? edge : background);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, 0), edge.isValid() ? edge : background);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, 2), background);
        // The pen the text is drawn with in the state, exactly.
        SkinTest::clearTextColours();
        SkinTest::recordTextsDrawn(search->lineEdit());
        const QColor drawn = SkinTest::lastTextColour(QStringLiteral("Camera"));
        QVERIFY2(drawn == text, qPrintable(QStringLiteral("search field %1 text drawn in %2, not %3")
                                               .arg(QString::fromLatin1(QTest::currentDataTag()),
                                                    drawn.name(QColor::HexArgb).toUpper(),
                                                    text.name(QColor::HexArgb).toUpper())));
        // Pixels of "Camera" in the full text colour: Qt 5 draws 8, Qt 6
        // (measured on 6.4) 7, its glyphs placed a fraction of a pixel apart
        // from Qt 5's.
        const int solidTextPixels = QT_VERSION_MAJOR >= 6 ? /* Qt 6 */ 7 : /* Qt 5 */ 8;
        QVERIFY2(SkinTest::countNear(image, text, 6) >= solidTextPixels,
                 qPrintable(QStringLiteral("no text in %1").arg(text.name())));
    }

    void magnifier_data()
    {
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QColor>("under");  // the text part's fill behind the button
        const QString normal = QStringLiteral(":/QuorGUIToolkit/LineEdit/Images/LineEdit/Search.svg");
        QTest::newRow("normal") << "" << normal << resting;
        QTest::newRow("hover") << "hover" << normal << resting;
        QTest::newRow("pressed") << "pressed" << normal << resting;
        QTest::newRow("disabled") << "disabled" << QStringLiteral(":/QuorGUIToolkit/LineEdit/Images/LineEdit/Search_dis.svg")
                                  << disabledGrey;
    }

    // The borderless, transparent magnifier button shows its picture filling
    // its 24 x 24 box over the text part.
    void magnifier()
    {
        QFETCH(QString, states);
        QFETCH(QString, picture);
        QFETCH(QColor, under);
        QWidget window;
        auto *search = new CSearchLineEdit(&window);
        search->setGeometry(8, 8, 180, 30);
        QPushButton *button = search->searchButton();
        if (states == QLatin1String("disabled"))
            search->setEnabled(false);
        else
            renderIn(button, states);
        const QImage image = SkinTest::render(button);
        QCOMPARE(image.size(), QSize(24, 24));
        QVERIFY2(SkinTest::largestDifference(image, SkinTest::svgOver(picture, image.size(), under)) <= 24,
                 "the button does not show its picture");
    }

    void statusBorders_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QColor>("edge");  // the outermost pixel column

        const char *const lineEditStatus = "LineEditStatus";
        struct Ordinary { const char *className; QColor rest, hover, focus, disabled; };
        // Without a status each class keeps its own border; the spin box and
        // the time editor have none, so their fill reaches the edge.
        const Ordinary classes[] = {
            {"CStatusLineEdit", resting, frame, frame, disabledGrey},
            {"ValidateStatusEdit", resting, frame, frame, disabledGrey},
            {"CSpinBox", resting, hovered, frame, disabledGrey},
            {"C3TimeEdit", QColor("#292C30"), hovered, frame, disabledGrey},
        };
        for (const Ordinary &c : classes) {
            for (const char *status : {"1", "2"}) {
                const QColor colour = QByteArray(status) == "1" ? green : red;
                QTest::addRow("%s %s normal", c.className, status) << c.className << lineEditStatus << status << "" << colour;
                // The status rules name :hover themselves: they outrank every
                // plain hover rule.
                QTest::addRow("%s %s hover", c.className, status) << c.className << lineEditStatus << status << "hover" << colour;
            }
            QTest::addRow("%s 0 normal", c.className) << c.className << lineEditStatus << "0" << "" << c.rest;
            QTest::addRow("%s 0 hover", c.className) << c.className << lineEditStatus << "0" << "hover" << c.hover;
            QTest::addRow("%s unset hover", c.className) << c.className << lineEditStatus << "" << "hover" << c.hover;
        }
        // Focus and disabled against the status: within the text-entry sheet
        // the status comes later and wins; the spin box's and the time
        // editor's focus and disabled rules stand in sheets applied later.
        QTest::newRow("CStatusLineEdit 1 focus") << "CStatusLineEdit" << lineEditStatus << "1" << "focus" << green;
        QTest::newRow("CStatusLineEdit 2 disabled") << "CStatusLineEdit" << lineEditStatus << "2" << "disabled" << red;
        QTest::newRow("CSpinBox 1 focus") << "CSpinBox" << lineEditStatus << "1" << "focus" << frame;
        QTest::newRow("CSpinBox 1 hover+focus") << "CSpinBox" << lineEditStatus << "1" << "hover+focus" << green;
        QTest::newRow("CSpinBox 2 disabled") << "CSpinBox" << lineEditStatus << "2" << "disabled" << disabledGrey;
        QTest::newRow("C3TimeEdit 1 focus") << "C3TimeEdit" << lineEditStatus << "1" << "focus" << frame;
        QTest::newRow("C3TimeEdit 2 disabled") << "C3TimeEdit" << lineEditStatus << "2" << "disabled" << disabledGrey;
        // A status line edit carrying the path combo box's status shows it
        // only under the pointer.
        QTest::newRow("PathComboBoxStatus 1 normal") << "CStatusLineEdit" << "PathComboBoxStatus" << "1" << "" << resting;
        QTest::newRow("PathComboBoxStatus 1 hover") << "CStatusLineEdit" << "PathComboBoxStatus" << "1" << "hover" << green;
        QTest::newRow("PathComboBoxStatus 2 hover") << "CStatusLineEdit" << "PathComboBoxStatus" << "2" << "hover" << red;
        QTest::newRow("PathComboBoxStatus 2 focus") << "CStatusLineEdit" << "PathComboBoxStatus" << "2" << "focus" << frame;
    }

    void statusBorders()
    {
        QFETCH(QString, className);
        QFETCH(QString, property);
        QFETCH(QString, status);
        QFETCH(QString, states);
        QFETCH(QColor, edge);
        QWidget window;
        QWidget *field = makeField(className, &window);
        if (!status.isEmpty())
            setStatus(field, qPrintable(property), status);
        const QImage image = renderIn(field, states);
        SKIN_COMPARE_COLOUR(pixel(image, 0, image.height() / 2), edge);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, 0), edge);
    }

    // A status change shows once the style is re-applied, not before.
    void statusChangeNeedsRepolish()
    {
        QWidget window;
        QWidget *field = makeField(QStringLiteral("CStatusLineEdit"), &window);
        setStatus(field, "LineEditStatus", QStringLiteral("1"));
        SKIN_COMPARE_COLOUR(pixel(SkinTest::render(field), 0, 16), green);

        field->setProperty("LineEditStatus", QStringLiteral("2"));
        field->update();
        SKIN_COMPARE_COLOUR(pixel(SkinTest::render(field), 0, 16), green);

        setStatus(field, "LineEditStatus", QStringLiteral("2"));
        SKIN_COMPARE_COLOUR(pixel(SkinTest::render(field), 0, 16), red);
        setStatus(field, "LineEditStatus", QStringLiteral("0"));
        SKIN_COMPARE_COLOUR(pixel(SkinTest::render(field), 0, 16), resting);
    }

    void textContents_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QMargins>("inset");  // border + padding on each side

        // 1 px border and "0 8px" padding in every state.
        const QMargins lineEdit(9, 1, 9, 1);
        for (const char *states : {"", "hover", "focus", "disabled"})
            QTest::addRow("CLineEdit %s", *states ? states : "normal") << "CLineEdit" << states << "" << lineEdit;
        // The status rules change the border's colour, not its width.
        QTest::newRow("CStatusLineEdit normal") << "CStatusLineEdit" << "" << "" << lineEdit;
        QTest::newRow("CStatusLineEdit 2 hover") << "CStatusLineEdit" << "hover" << "2" << lineEdit;
        QTest::newRow("ValidateStatusEdit 1") << "ValidateStatusEdit" << "" << "1" << lineEdit;
        // 1 px border and 5 px padding on every side.
        const QMargins fancy(6, 6, 6, 6);
        for (const char *states : {"", "hover", "focus", "disabled"})
            QTest::addRow("CFancyLineEdit %s", *states ? states : "normal") << "CFancyLineEdit" << states << "" << fancy;
        // The search field's text has no border at rest and when disabled,
        // a 1 px one when hovered or focused; "0 8px" padding throughout.
        QTest::newRow("search normal") << "CSearchLineEdit" << "" << "" << QMargins(8, 0, 8, 0);
        QTest::newRow("search hover") << "CSearchLineEdit" << "hover" << "" << QMargins(9, 1, 9, 1);
        QTest::newRow("search focus") << "CSearchLineEdit" << "focus" << "" << QMargins(9, 1, 9, 1);
        QTest::newRow("search disabled") << "CSearchLineEdit" << "disabled" << "" << QMargins(8, 0, 8, 0);
    }

    // Where a line edit lays out its text: the contents rectangle its style
    // gives it, inside the border and the padding of the rules that apply.
    void textContents()
    {
        QFETCH(QString, className);
        QFETCH(QString, states);
        QFETCH(QString, status);
        QFETCH(QMargins, inset);
        QWidget window;
        auto *edit = static_cast<QLineEdit *>(makeTextPart(className, &window));
        if (!status.isEmpty())
            setStatus(edit, "LineEditStatus", status);
        renderIn(edit, states);
        // The state as the line edit hands it to its style when it paints.
        QStyleOptionFrame option;
        option.initFrom(edit);
        QCOMPARE(bool(option.state & QStyle::State_MouseOver), states.contains(QLatin1String("hover")));
        QCOMPARE(bool(option.state & QStyle::State_HasFocus), states.contains(QLatin1String("focus")));
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        QCOMPARE(contents, edit->rect().marginsRemoved(inset));
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("family");
        QTest::newRow("line edit") << "CLineEdit" << "Microsoft YaHei";
        QTest::newRow("fancy edit") << "CFancyLineEdit" << "Microsoft YaHei";
        QTest::newRow("text edit") << "CTextEdit" << "Microsoft YaHei";
        // The search field's sheet writes the family as one word.
        QTest::newRow("search field") << "CSearchLineEdit" << "MicrosoftYaHei";
    }

    void fonts()
    {
        QFETCH(QString, className);
        QFETCH(QString, family);
        QWidget window;
        QWidget *field = makeTextPart(className, &window);
        SkinTest::render(field);
        QCOMPARE(field->font().family(), family);
        QCOMPARE(field->font().pixelSize(), 12);
    }
};

QTEST_MAIN(TextEntry)
#include "tst_textentry.moc"
