// Check boxes, switches, radio buttons and the check indicators of item and
// header views, rendered under the skin: each indicator is compared with its
// picture drawn by Qt's SVG renderer at the indicator's size.

#include "QuorGUIToolkit.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QPainter>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QtTest>

using namespace QuorGUIToolkit;
using SkinTest::pixel;

namespace {

// The trailing slash is part of the value because the data functions append a bare file name:
// checkBoxImages + "select" + "_nor" + ".svg" gives the select_nor.svg path that the sheet's url()
// also names.
const QString checkBoxImages = QStringLiteral(":/QuorGUIToolkit/CheckBox/Images/CheckBox/");
const QString radioImages = QStringLiteral(":/QuorGUIToolkit/Radio/Images/Radio/");

// How many pixels of `actual` differ from the SVG by more than `tolerance`.
int differingPixels(const QImage &actual, const QString &file, const QColor &under, int tolerance = 6)
{
    // The SVG is asked for at the size of `actual`, so the two images match in size by
    // construction. A wrongly sized indicator can therefore still match its picture, which is why
    // callers check the size separately.
    return SkinTest::differingPixels(actual, SkinTest::svgOver(file, actual.size(), under), tolerance);
}

// This is a macro because QVERIFY2 returns from the function it is expanded in; inside a helper
// function a failure would leave just the helper and the test would carry on. `actual` is named
// three times, so an argument that is a call, such as shown(), can run again for the message.
#define SKIN_COMPARE_PICTURE(actual, file, under)                                                          \
    do {                                                                                                   \
        const int differing_ = differingPixels((actual), (file), (under));                                 \
        QVERIFY2(differing_ == 0, qPrintable(QStringLiteral("%1 of %2 pixels differ from %3")              \
                                                 .arg(differing_).arg((actual).width() * (actual).height()) \
                                                 .arg(file)));                                             \
    } while (false)

// Gives the test the option a check box or radio button draws itself with.
template <typename Button>
struct Probe : Button
{
    using Button::Button;
    // initStyleOption() is protected in Qt's button classes, and deriving from the button is what
    // makes it callable here. The result comes from the style in force, so it follows the sheet's
    // indicator size, and it is in the button's own coordinates.
    QRect indicatorRect() const
    {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        // is_base_of is also true for QRadioButton itself, so Probe<QRadioButton> takes the radio
        // element. The check boxes and both switches fall through to the check box element.
        const auto element = std::is_base_of<QRadioButton, Button>::value ? QStyle::SE_RadioButtonIndicator
                                                                          : QStyle::SE_CheckBoxIndicator;
        return this->style()->subElementRect(element, &option, this);
    }
};

// Applies "hover", "focus", "pressed" and "disabled" (joined by "+") to a
// button in a window, renders it and returns the window's picture and the
// indicator's place in it.
template <typename Button>
QImage renderButton(Button *button, const QString &states, QRect *indicator)
{
    // The window is a local that becomes the button's parent for the length of this call, so
    // ownership passes to it at setParent() and has to be taken back before the function returns.
    QWidget window;
    button->setParent(&window);
    button->move(10, 10);
    button->resize(button->sizeHint());
    // The state string is handed on as it is, an empty one meaning the normal look. The
    // indicator's place is read after rendering and is not shifted by the 10, 10 offset, so
    // callers crop the image as if its origin were the button's top left corner.
    const QImage image = SkinTest::renderInStates(button, states);
    *indicator = button->indicatorRect();
    // Without this the window's destructor would delete its child button, and the caller's
    // QScopedPointer would then delete it a second time.
    button->setParent(nullptr);
    return image;
}

// Gives the readable part of a row's tag; anything that is neither checked nor unchecked counts as
// partial.
QString checkName(Qt::CheckState check)
{
    return check == Qt::Checked ? QStringLiteral("checked")
         : check == Qt::Unchecked ? QStringLiteral("unchecked") : QStringLiteral("partial");
}

// Gives the first part of the picture's file name. The partial state maps to "all", so a partly
// checked box under the mouse is expected to show all_hov.svg.
QString checkPrefix(Qt::CheckState check)
{
    return check == Qt::Checked ? QStringLiteral("select") : check == Qt::Unchecked ? QStringLiteral("notselect")
                                                                                   : QStringLiteral("all");
}

// The options a view draws its items with, from its protected member,
// reached through a pointer to it rather than a cast of the view.
struct ViewOptions : QAbstractItemView
{
    // ViewOptions is never instantiated, and could not be, since it leaves QAbstractItemView's
    // pure virtual functions unimplemented. It exists for its access to protected members.
    static QStyleOptionViewItem of(const QAbstractItemView *view)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        QStyleOptionViewItem option;
        // Naming the member through ViewOptions satisfies the access check, yet the pointer has
        // the type of a QAbstractItemView member because ViewOptions does not redeclare it. It can
        // thus be applied to a plain view, and as the function is virtual the view's own override
        // runs.
        const auto initViewItemOption = &ViewOptions::initViewItemOption;
        (view->*initViewItemOption)(&option);
        return option;
#else
        // Qt 5 has viewOptions(), which returns the option by value, where Qt 6 fills in one
        // passed by pointer. The access works the same way in both branches.
        const auto viewOptions = &ViewOptions::viewOptions;
        return (view->*viewOptions)();
#endif
    }
};

} // namespace

// CheckBox.qss rule by rule, as its table gives it: "selector, selector |
// property: value; ...", one rule a line (27 rules).
const char *const checkBoxSheetRules = R"rules(
QCheckBox | color: #CCCCCC
QuorGUIToolkit--CCheckBox::indicator | width: 24px; height: 24px
QuorGUIToolkit--CCheckBox | color: #CCCCCC
QuorGUIToolkit--CCheckBox::indicator:checked, QuorGUIToolkit--CAbstractItemView::indicator:checked, QuorGUIToolkit--CHeaderView::indicator:checked | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/select_nor.svg)
QuorGUIToolkit--CCheckBox::indicator:checked:hover, QuorGUIToolkit--CCheckBox::indicator:checked:focus, QuorGUIToolkit--CAbstractItemView::indicator:checked:hover, QuorGUIToolkit--CAbstractItemView::indicator:checked:focus, QuorGUIToolkit--CHeaderView::indicator:checked:hover, QuorGUIToolkit--CHeaderView::indicator:checked:focus | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/select_hov.svg)
QuorGUIToolkit--CCheckBox::indicator:checked:disabled, QuorGUIToolkit--CAbstractItemView::indicator:checked:disabled, QuorGUIToolkit--CHeaderView::indicator:checked:disabled | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/select_dis.svg)
QuorGUIToolkit--CCheckBox::indicator:checked:pressed, QuorGUIToolkit--CAbstractItemView::indicator:checked:pressed, QuorGUIToolkit--CHeaderView::indicator:checked:pressed | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/select_down.svg)
QuorGUIToolkit--CCheckBox::indicator:unchecked, QuorGUIToolkit--CAbstractItemView::indicator:unchecked, QuorGUIToolkit--CHeaderView::indicator:unchecked | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/notselect_nor.svg)
QuorGUIToolkit--CCheckBox::indicator:unchecked:hover, QuorGUIToolkit--CCheckBox::indicator:unchecked:focus, QuorGUIToolkit--CAbstractItemView::indicator:unchecked:hover, QuorGUIToolkit--CAbstractItemView::indicator:unchecked:focus, QuorGUIToolkit--CHeaderView::indicator:unchecked:hover, QuorGUIToolkit--CHeaderView::indicator:unchecked:focus | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/notselect_hov.svg)
QuorGUIToolkit--CCheckBox::indicator:unchecked:disabled, QuorGUIToolkit--CAbstractItemView::indicator:unchecked:disabled, QuorGUIToolkit--CHeaderView::indicator:unchecked:disabled | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/notselect_dis.svg)
QuorGUIToolkit--CCheckBox::indicator:unchecked:pressed, QuorGUIToolkit--CAbstractItemView::indicator:unchecked:pressed, QuorGUIToolkit--CHeaderView::indicator:unchecked:pressed | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/notselect_down.svg)
QuorGUIToolkit--CCheckBox::indicator:indeterminate, QuorGUIToolkit--CAbstractItemView::indicator:indeterminate, QuorGUIToolkit--CHeaderView::indicator:indeterminate | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/all_nor.svg)
QuorGUIToolkit--CCheckBox::indicator:indeterminate:hover, QuorGUIToolkit--CCheckBox::indicator:indeterminate:focus, QuorGUIToolkit--CAbstractItemView::indicator:indeterminate:hover, QuorGUIToolkit--CAbstractItemView::indicator:indeterminate:focus, QuorGUIToolkit--CHeaderView::indicator:indeterminate:hover, QuorGUIToolkit--CHeaderView::indicator:indeterminate:focus | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/all_hov.svg)
QuorGUIToolkit--CCheckBox::indicator:indeterminate:disabled, QuorGUIToolkit--CAbstractItemView::indicator:indeterminate:disabled, QuorGUIToolkit--CHeaderView::indicator:indeterminate:disabled | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/all_dis.svg)
QuorGUIToolkit--CCheckBox::indicator:indeterminate:pressed, QuorGUIToolkit--CAbstractItemView::indicator:indeterminate:pressed, QuorGUIToolkit--CHeaderView::indicator:indeterminate:pressed | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/all_down.svg)
QuorGUIToolkit--CSwitchBox | Margin: 0px
QuorGUIToolkit--CSwitchBox::indicator | width: 40px; height: 20px
QuorGUIToolkit--CSwitchBox::indicator:unchecked | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/off_nor.svg)
QuorGUIToolkit--CSwitchBox::indicator:unchecked:disabled | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/off_dis.svg)
QuorGUIToolkit--CSwitchBox::indicator:checked | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/on_nor.svg)
QuorGUIToolkit--CSwitchBox::indicator:checked:disabled | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/on_dis.svg)
QuorGUIToolkit--CMiddleSwitchBox | Margin: 0px
QuorGUIToolkit--CMiddleSwitchBox::indicator | width: 40px; height: 20px
QuorGUIToolkit--CMiddleSwitchBox::indicator:unchecked | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/off_nor_mid.svg)
QuorGUIToolkit--CMiddleSwitchBox::indicator:unchecked:disabled | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/off_dis_mid.svg)
QuorGUIToolkit--CMiddleSwitchBox::indicator:checked | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/on_nor_mid.svg)
QuorGUIToolkit--CMiddleSwitchBox::indicator:checked:disabled | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/on_dis_mid.svg)
)rules";

// Radio.qss rule by rule, as its table gives it: "selector, selector |
// property: value; ...", one rule a line (10 rules).
const char *const radioSheetRules = R"rules(
QRadioButton::indicator | width: 24px; height: 24px
QRadioButton | color: #CCCCCC
QRadioButton::indicator::checked | image: url(:/QuorGUIToolkit/Radio/Images/Radio/select_nor.svg)
QRadioButton::indicator:checked:hover, QRadioButton::indicator:checked:focus | image: url(:/QuorGUIToolkit/Radio/Images/Radio/select_hov.svg)
QRadioButton::indicator:checked:pressed | image: url(:/QuorGUIToolkit/Radio/Images/Radio/notselect_down.svg)
QRadioButton::indicator::checked:disabled | image: url(:/QuorGUIToolkit/Radio/Images/Radio/select_dis.svg)
QRadioButton::indicator::unchecked | image: url(:/QuorGUIToolkit/Radio/Images/Radio/notselect_nor.svg)
QRadioButton::indicator:unchecked:hover, QRadioButton::indicator:unchecked:focus | image: url(:/QuorGUIToolkit/Radio/Images/Radio/notselect_hov.svg)
QRadioButton::indicator:unchecked:pressed | image: url(:/QuorGUIToolkit/Radio/Images/Radio/select_down.svg)
QRadioButton::indicator::unchecked:disabled | image: url(:/QuorGUIToolkit/Radio/Images/Radio/notselect_dis.svg)
)rules";

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills a
// table first, and the slot of the same name then runs once for each row, fetching the columns by
// name. The application's style sheet is shared by all the tests, so a test that replaces it has
// to put the skin back.
class Choices : public QObject
{
    Q_OBJECT

private slots:
    // Each sheet holds the rules of its table in their order (a font
    // family's own quotation marks aside, as the tables drop them).
    void sheetRulesAsTabled_data()
    {
        // A column's name and type must agree with the QFETCH in the test itself; the same holds
        // for the other _data slots.
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("table");
        QTest::newRow("CheckBox.qss") << QStringLiteral("CheckBox.qss") << QString::fromLatin1(checkBoxSheetRules);
        QTest::newRow("Radio.qss") << QStringLiteral("Radio.qss") << QString::fromLatin1(radioSheetRules);
    }

    // A rule that is added, removed or moved in one of the sheets needs the same change in its
    // table above, or this comparison fails.
    void sheetRulesAsTabled()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, table);
        // Both sides are turned into rules before they are compared. Font family quotation marks
        // are taken off the sheet's side alone, since the tables are written without them.
        SKIN_COMPARE_RULES(SkinTest::withFontFamiliesUnquoted(SkinTest::sheetRules(SkinHost::readSheet(sheet))),
                           SkinTest::ruleTable(table));
    }

    // Qt Test calls this slot once before the first test, although it is declared after one. The
    // recorder installed here is what textColour() reads from, and the indicator tests depend on
    // the skin being applied.
    void initTestCase()
    {
        SkinTest::installTextColourRecorder();
        SkinTest::applySkin();
    }

    void checkBoxIndicator_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("picture");
        // The combined rows check the order of the sheet's rules. ":checked:hover" and
        // ":checked:pressed" are equally specific, so the later rule wins, and the sheet lists
        // pressed after hover and focus. Moving the pressed rule up would break "pressed+hover"
        // and "pressed+focus".
        const struct { const char *states; const char *suffix; } rows[] = {
            {"", "_nor"},
            {"hover", "_hov"},
            {"focus", "_hov"},
            {"pressed", "_down"},
            {"pressed+hover", "_down"},
            {"pressed+focus", "_down"},
            {"disabled", "_dis"},
        };
        // Three check states times seven rows make 21 cases. For Qt::Unchecked and "pressed" the
        // parts join to notselect_down.svg, and an empty state string is shown as "normal" in the
        // tag.
        for (Qt::CheckState check : {Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked})
            for (const auto &row : rows)
                QTest::addRow("%s %s", qPrintable(checkName(check)), *row.states ? row.states : "normal")
                    << int(check) << QString::fromLatin1(row.states)
                    << checkBoxImages + checkPrefix(check) + QLatin1String(row.suffix) + QStringLiteral(".svg");
    }

    // The 24 x 24 px indicator shows the state's picture; hover and focus
    // share one, pressed wins over both.
    void checkBoxIndicator()
    {
        QFETCH(int, check);
        QFETCH(QString, states);
        QFETCH(QString, picture);
        auto *box = new Probe<CCheckBox>(QStringLiteral("Record"));
        // The box has no parent before or after renderButton(), so this pointer is its owner and
        // frees it even when a failed check returns early.
        QScopedPointer<QWidget> owner(box);
        // Tristate is switched on for the partial rows alone, so the checked and unchecked rows
        // draw an ordinary two-state box.
        box->setTristate(check == Qt::PartiallyChecked);
        box->setCheckState(Qt::CheckState(check));
        QRect indicator;
        const QImage image = renderButton(box, states, &indicator);
        // The reference picture is scaled to whatever size the crop has, so a sheet that lost its
        // width or height could still pass the picture comparison. This line is what holds the
        // size to 24 x 24.
        QCOMPARE(indicator.size(), QSize(24, 24));
        SKIN_COMPARE_PICTURE(image.copy(indicator), picture, SkinTest::backdrop);
    }

    void textColour_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("enabled");
        // Each kind gets an enabled and a disabled row, six in all, and every one of them expects
        // the same colour.
        for (const char *kind : {"CCheckBox", "QCheckBox", "QRadioButton"}) {
            QTest::addRow("%s", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s disabled", kind) << QString::fromLatin1(kind) << false;
        }
    }

    // Light grey text in every state, disabled included.
    void textColour()
    {
        QFETCH(QString, kind);
        QFETCH(bool, enabled);
        // The conditional operator needs a common pointer type. The cast in the middle branch
        // provides it, because QCheckBox and QRadioButton pointers do not convert to each other.
        QScopedPointer<QAbstractButton> button(kind == QLatin1String("CCheckBox") ? new CCheckBox
                                               : kind == QLatin1String("QCheckBox") ? static_cast<QAbstractButton *>(new QCheckBox)
                                                                                     : new QRadioButton);
        button->setText(QStringLiteral("WWWW"));
        button->setEnabled(enabled);
        // All rows use the same label, so without clearing first, lastTextColour() could answer
        // with the colour recorded for an earlier row.
        SkinTest::clearTextColours();
        const QImage image = SkinTest::render(button.data());
        // The colour the engine drew the label in, exactly; and glyphs of
        // about that colour.
        const QColor drawn = SkinTest::lastTextColour(QStringLiteral("WWWW"));
        // QColor's comparison includes the alpha value, so a label in a half transparent #CCCCCC
        // fails too. The message prints the colour with its alpha first, hence the leading FF.
        QVERIFY2(drawn == QColor("#CCCCCC"), qPrintable(QStringLiteral("the label is drawn in %1, not #FFCCCCCC")
                                                            .arg(drawn.name(QColor::HexArgb).toUpper())));
        // Antialiased glyph edges blend into the background, so only some of the pixels reach the
        // full colour. Ten within a distance of 4 are enough to show that the text really was
        // painted.
        QVERIFY2(SkinTest::countNear(image, QColor("#CCCCCC"), 4) >= 10, "no #CCCCCC text");
    }

    // A plain check box keeps the base style's indicator: only the toolkit's
    // check box takes the pictures.
    void plainCheckBoxKeepsItsIndicator()
    {
        // Renders a checked plain QCheckBox under whichever sheet is in force when it is called,
        // and returns the indicator alone. A new box is built each time, so nothing carries over
        // from the first sheet to the second.
        auto render = [] {
            auto *box = new Probe<QCheckBox>(QStringLiteral("Plain"));
            QScopedPointer<QWidget> owner(box);
            box->setChecked(true);
            QRect indicator;
            const QImage image = renderButton(box, QString(), &indicator);
            return image.copy(indicator);
        };
        const QImage skinned = render();
        // The reference sheet keeps just the skin's text colour rule for QCheckBox. If the two
        // indicators differ, some other rule of the skin has reached the plain check box.
        SkinTest::applyStyleSheet(QStringLiteral("QCheckBox { color: #CCCCCC; }"));
        const QImage textColourOnly = render();
        // The skin goes back on before the checks, because a failed QCOMPARE returns at once and
        // would leave the later tests running under the reduced sheet.
        SkinTest::applySkin();
        QCOMPARE(skinned, textColourOnly);
        // Equal pictures are not the whole proof: this also makes sure that the toolkit check
        // box's 24 x 24 size has not been taken on.
        QVERIFY(skinned.size() != QSize(24, 24));
    }

    void radioIndicator_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("picture");
        // File names are written out in full here, since the pressed pictures cross over: a
        // selected button held down expects notselect_down and an unselected one select_down, as
        // the rules in Radio.qss have it.
        const struct { bool selected; const char *states; const char *file; } rows[] = {
            {true, "", "select_nor"},
            {true, "hover", "select_hov"},
            {true, "focus", "select_hov"},
            {true, "pressed", "notselect_down"},
            {true, "pressed+hover", "notselect_down"},
            {true, "disabled", "select_dis"},
            {false, "", "notselect_nor"},
            {false, "hover", "notselect_hov"},
            {false, "focus", "notselect_hov"},
            {false, "pressed", "select_down"},
            {false, "pressed+focus", "select_down"},
            {false, "disabled", "notselect_dis"},
        };
        for (const auto &row : rows)
            QTest::addRow("%s %s", row.selected ? "selected" : "not selected", *row.states ? row.states : "normal")
                << row.selected << QString::fromLatin1(row.states) << radioImages + QLatin1String(row.file) + QStringLiteral(".svg");
    }

    // Held down, a radio button shows the picture of the other selection state.
    void radioIndicator()
    {
        QFETCH(bool, selected);
        QFETCH(QString, states);
        QFETCH(QString, picture);
        auto *radio = new Probe<QRadioButton>(QStringLiteral("Stream"));
        QScopedPointer<QWidget> owner(radio);
        // Radio buttons are exclusive among siblings, but this one is alone in its window, so the
        // state set here is the one that gets drawn.
        radio->setChecked(selected);
        QRect indicator;
        const QImage image = renderButton(radio, states, &indicator);
        // As with the check box, the size needs its own check because the reference SVG is scaled
        // to fit the crop.
        QCOMPARE(indicator.size(), QSize(24, 24));
        SKIN_COMPARE_PICTURE(image.copy(indicator), picture, SkinTest::backdrop);
    }

    // After a click the indicator shows the state the button then has.
    void radioReleaseShowsNewState()
    {
        QWidget window;
        // Here the window stays the button's parent to the end and deletes it, so no scoped
        // pointer is used.
        auto *radio = new Probe<QRadioButton>(QStringLiteral("Stream"), &window);
        radio->move(10, 10);
        radio->resize(radio->sizeHint());
        SkinTest::render(radio);
        // Two coordinate systems are in play: `centre` is in the button's coordinates for the
        // mouse events, while `indicator` is moved by the button's position, 10, 10, because the
        // window is what gets grabbed.
        const QPoint centre = radio->indicatorRect().center();
        const QRect indicator = radio->indicatorRect().translated(radio->pos());
        // Each call grabs the window afresh, so it shows the button as it is at that moment. The
        // conversion gives the image a known pixel format for the comparison.
        auto shown = [&window, &indicator] {
            return window.grab(indicator).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        // Press and release are sent separately so that the held-down look can be grabbed in
        // between. The button is still unselected here, hence select_down.svg.
        QTest::mousePress(radio, Qt::LeftButton, Qt::NoModifier, centre);
        SKIN_COMPARE_PICTURE(shown(), radioImages + QStringLiteral("select_down.svg"), SkinTest::backdrop);
        QTest::mouseRelease(radio, Qt::LeftButton, Qt::NoModifier, centre);
        QVERIFY(radio->isChecked());
        // The click gave it the focus: the selected picture, focused.
        QVERIFY(radio->hasFocus());
        SKIN_COMPARE_PICTURE(shown(), radioImages + QStringLiteral("select_hov.svg"), SkinTest::backdrop);
    }

    void switches_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("picture");
        for (const char *kind : {"CSwitchBox", "CMiddleSwitchBox"}) {
            // The size part comes last in the file name, after the state: "on" + "_nor" + "_mid"
            // gives on_nor_mid.svg, while the larger switch adds nothing.
            const QString size = QLatin1String(kind) == QLatin1String("CSwitchBox") ? QString() : QStringLiteral("_mid");
            for (bool on : {true, false}) {
                // Each switch in each position gets five rows, four that expect the _nor picture
                // and one for _dis, which makes 20 rows over both kinds.
                const QString base = checkBoxImages + (on ? QStringLiteral("on") : QStringLiteral("off"));
                // No hover, focus or pressed look.
                for (const char *states : {"", "hover", "focus", "pressed"})
                    QTest::addRow("%s %s %s", kind, on ? "on" : "off", *states ? states : "normal")
                        << QString::fromLatin1(kind) << on << QString::fromLatin1(states)
                        << base + QStringLiteral("_nor") + size + QStringLiteral(".svg");
                QTest::addRow("%s %s disabled", kind, on ? "on" : "off")
                    << QString::fromLatin1(kind) << on << QStringLiteral("disabled")
                    << base + QStringLiteral("_dis") + size + QStringLiteral(".svg");
            }
        }
    }

    // Both switches are 40 x 20 px: the small pictures are scaled up to it.
    void switches()
    {
        QFETCH(QString, kind);
        QFETCH(bool, on);
        QFETCH(QString, states);
        QFETCH(QString, picture);
        // A kind other than "CSwitchBox" makes the middle switch. The pointer is held as a
        // QCheckBox so that the shared steps below need no second branch.
        QCheckBox *box = kind == QLatin1String("CSwitchBox") ? static_cast<QCheckBox *>(new Probe<CSwitchBox>)
                                                             : new Probe<CMiddleSwitchBox>;
        QScopedPointer<QWidget> owner(box);
        box->setChecked(on);
        QRect indicator;
        // renderButton() needs the Probe type for indicatorRect(), so the pointer is cast back.
        // The test on `kind` must stay the same as the one that created the box, or the cast would
        // name the wrong class.
        const QImage image = kind == QLatin1String("CSwitchBox")
            ? renderButton(static_cast<Probe<CSwitchBox> *>(box), states, &indicator)
            : renderButton(static_cast<Probe<CMiddleSwitchBox> *>(box), states, &indicator);
        QCOMPARE(indicator.size(), QSize(40, 20));
        SKIN_COMPARE_PICTURE(image.copy(indicator), picture, SkinTest::backdrop);
        QCOMPARE(box->contentsMargins(), QMargins());
    }

    // A disabled switch is the same switch at 30 % opacity; off, its capsule
    // is #CCCCCC rather than #B3B3B3.
    void disabledSwitchLook()
    {
        // A new switch is unchecked, so this is the "off" look without any call to setChecked().
        auto *box = new Probe<CSwitchBox>;
        QScopedPointer<QWidget> owner(box);
        QRect indicator;
        // The image is cropped to the 40 x 20 indicator at once, so the pixel positions below
        // count from the indicator's own corner.
        const QImage image = renderButton(box, QStringLiteral("disabled"), &indicator).copy(indicator);
        // Right of the knob, in the middle row of the capsule.
        const QColor capsule = pixel(image, 32, 10);
        // 30 % of 255 is 76.5, rounded up to the alpha of 77. The expected colour is that
        // translucent grey laid over the backdrop.
        SKIN_COMPARE_COLOUR(capsule, SkinTest::composite(QColor(0xCC, 0xCC, 0xCC, 77), SkinTest::backdrop), SkinTest::blendedOverPage);
        // The knob at the left: white at 30 % over the backdrop, with no
        // capsule under it to brighten it.
        SKIN_COMPARE_COLOUR(pixel(image, 10, 10), SkinTest::composite(QColor(255, 255, 255, 77), SkinTest::backdrop), SkinTest::blendedOverPage);
    }

    void itemViewIndicator_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("picture");
        // Qt's item drawing takes the focus state off the indicator, so the
        // item indicator has no focus look.
        const struct { const char *state; const char *suffix; } rows[] = {
            {"", "_nor"}, {"hover", "_hov"}, {"pressed", "_down"}, {"disabled", "_dis"},
        };
        // Three check states times four rows make 12 cases, named and joined as for the check box.
        for (Qt::CheckState check : {Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked})
            for (const auto &row : rows)
                QTest::addRow("%s %s", qPrintable(checkName(check)), *row.state ? row.state : "normal")
                    << int(check) << QString::fromLatin1(row.state)
                    << checkBoxImages + checkPrefix(check) + QLatin1String(row.suffix) + QStringLiteral(".svg");
    }

    void itemViewIndicator()
    {
        QFETCH(int, check);
        QFETCH(QString, state);
        QFETCH(QString, picture);
        CAbstractItemView view;
        QStandardItemModel model;
        // The model takes ownership of the item in appendRow(), so it is not deleted here. The
        // view does not own the model, which is a local of this function.
        auto *item = new QStandardItem(QStringLiteral("Camera 1"));
        item->setCheckable(true);
        item->setUserTristate(check == Qt::PartiallyChecked);
        item->setCheckState(Qt::CheckState(check));
        model.appendRow(item);
        view.setModel(&model);
        // With the header and the root decoration off, the item's row is not pushed down by a
        // header or indented for a branch arrow.
        view.setHeaderHidden(true);
        view.setRootIsDecorated(false);
        view.setFixedSize(160, 60);
        const QModelIndex index = model.index(0, 0);
        // Hover and disabled are set before the view is rendered. The press has to come after it,
        // because it needs the laid-out row to aim at. It lands in the middle of the row, not on
        // the indicator, and is not released, so the grab below catches the pressed look.
        if (state == QLatin1String("hover"))
            WidgetStates::pinItemHover(&view, index);
        if (state == QLatin1String("disabled"))
            view.setEnabled(false);
        SkinTest::render(&view);
        if (state == QLatin1String("pressed"))
            QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(index).center());

        // Where the style puts the indicator of this item, drawn with the
        // view's own options.
        QStyleOptionViewItem option = ViewOptions::of(&view);
        // The view's own options know nothing of a particular item, so the row's rectangle, the
        // check feature and the state are filled in by hand. Without HasCheckIndicator the style's
        // layout would reserve no room for an indicator.
        option.rect = view.visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.checkState = Qt::CheckState(check);
        const QRect indicator = view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
        // QImage::copy() with a null rectangle copies the whole image, so a missing indicator has
        // to stop the test here rather than reach the comparison.
        QVERIFY(!indicator.isEmpty());
        // The viewport is grabbed rather than the view, since visualRect() and therefore
        // `indicator` are in viewport coordinates.
        const QImage image = view.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // What lies under the picture: the item's background beside it.
        const QColor under = pixel(image, indicator.left() - 1, indicator.center().y());
        SKIN_COMPARE_PICTURE(image.copy(indicator), picture, under);
    }

    void headerIndicator_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("picture");
        // Unlike the item views, the header has a focus row, which shares the hover picture; that
        // makes 15 cases.
        const struct { const char *state; const char *suffix; } rows[] = {
            {"", "_nor"}, {"hover", "_hov"}, {"focus", "_hov"}, {"pressed", "_down"}, {"disabled", "_dis"},
        };
        for (Qt::CheckState check : {Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked})
            for (const auto &row : rows)
                QTest::addRow("%s %s", qPrintable(checkName(check)), *row.state ? row.state : "normal")
                    << int(check) << QString::fromLatin1(row.state)
                    << checkBoxImages + checkPrefix(check) + QLatin1String(row.suffix) + QStringLiteral(".svg");
    }

    void headerIndicator()
    {
        QFETCH(int, check);
        QFETCH(QString, state);
        QFETCH(QString, picture);
        QWidget window;
        // The window owns the header. The header does not own the model, so both the model and the
        // window live until the test ends.
        auto *header = new CHeaderView(Qt::Horizontal, &window);
        QStandardItemModel model(0, 1);
        model.setHorizontalHeaderLabels({QStringLiteral("Name")});
        header->setModel(&model);
        // One section of 160 px fills the header's whole width, so no empty area is left beside
        // it.
        header->setDefaultSectionSize(160);
        // Tall enough for the whole picture: the item views' sheet moves it
        // up from the middle of the header.
        header->setGeometry(10, 10, 160, 48);
        header->setCheckable(true);
        header->setCheckState(Qt::CheckState(check));
        if (state == QLatin1String("hover"))
            WidgetStates::pinHover(header);
        if (state == QLatin1String("disabled"))
            header->setEnabled(false);
        // The focus row goes through a renderer of its own; the remaining rows, the pressed one
        // included, start from a plain rendering.
        QImage image = state == QLatin1String("focus") ? SkinTest::renderFocused(header) : SkinTest::render(header);
        const QRect box = header->indicatorRect();
        QVERIFY(!box.isEmpty());
        // The item views' sheet pads the indicator's box at its top and left
        // only: the 24 x 24 px picture fills the box's bottom-right corner.
        const QRect indicator(box.right() - 23, box.bottom() - 23, 24, 24);
        // The press needs the indicator's place, which is known only after the first rendering.
        // That image shows the header before the press, so it is replaced with a new grab while
        // the button is held.
        if (state == QLatin1String("pressed")) {
            QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, indicator.center());
            image = header->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        }
        // The background is sampled two pixels to the right of the picture, which ends flush with
        // the box on that side. As with the item views, it is read from the image because the
        // section can have its own colour.
        const QColor under = pixel(image, indicator.right() + 2, indicator.center().y());
        SKIN_COMPARE_PICTURE(image.copy(indicator), picture, under);
    }

    // A click on the header's indicator toggles it.
    void headerIndicatorToggles()
    {
        CHeaderView header(Qt::Horizontal);
        QStandardItemModel model(0, 1);
        header.setModel(&model);
        header.setFixedSize(160, 36);
        header.setCheckable(true);
        // The header is rendered first so that its section and indicator are laid out before
        // indicatorRect() is used to aim the click.
        SkinTest::render(&header);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier, header.indicatorRect().center());
        QCOMPARE(header.checkState(), Qt::Checked);
    }
};

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc file is
// included after it because the Q_OBJECT class is defined in this source file, and its meta-object
// code has to be compiled where the class is visible.
QTEST_MAIN(Choices)
#include "tst_choices.moc"
