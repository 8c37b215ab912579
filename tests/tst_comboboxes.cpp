// Combo boxes, calendar date editors, spin boxes, stepping date and time
// editors, drop-down lists and group boxes rendered under the skin.

#include "QuorGUIToolkit.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QGroupBox>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QSvgRenderer>
#include <QtTest>

using namespace QuorGUIToolkit;
using SkinTest::pixel;

namespace {

// These constants restate the sheet's colours, so a change of colour in ComboBox.qss has to be
// made here and in comboBoxSheetRules as well.
const QColor white(255, 255, 255);
const QColor comboField("#25282B");
const QColor entryField("#272A2E");
// Shared by two groups of rules: the spin boxes' hover and focus fill, and the C3 combo boxes'
// focus and open fill. It differs from comboField by one step in red and one in green (#24272B
// against #25282B), so a loose colour tolerance could not tell the two apart.
const QColor hovered("#24272B");
const QColor frame("#B3B3B3");
const QColor disabledGrey("#43464A");
const QColor listSurface("#191C1F");
const QColor listItemLit("#3B3D40");
// The item views' sheet, applied later, gives CListView's lit items its band.
const QColor itemViewLit("#232629");

// Works by suffix so that it takes both the bare name used by dropDownLists and the qualified name
// a meta-object reports: "CListView" and "QuorGUIToolkit::CListView" both give itemViewLit, while
// "C3ListView" ends in "3ListView" and gives listItemLit.
QColor litItemOf(const QString &viewClass)
{
    return viewClass.endsWith(QLatin1String("CListView")) ? itemViewLit : listItemLit;
}

// A light mat under the widgets, so that rounded corners show.
const QColor mat(240, 240, 240);

// Gives the colour to expect where the sheet paints rgba(255, 255, 255, 16) on a button. The alpha
// is 16/255, about 6 %, so the result depends on the field below: the red channel of comboField,
// 37, rises to roughly 37 + 218 * 16 / 255, about 51.
QColor washOver(const QColor &under)
{
    return SkinTest::composite(QColor(255, 255, 255, 16), under);
}

const char *const images = ":/QuorGUIToolkit/";

// The family name stands twice in a resource path, hence the repeated %2: picture("ComboBox",
// "down_arrow.svg") gives ":/QuorGUIToolkit/ComboBox/Images/ComboBox/down_arrow.svg".
QString picture(const char *family, const char *file)
{
    return QStringLiteral("%1%2/Images/%2/%3").arg(QLatin1String(images), QLatin1String(family), QLatin1String(file));
}

// A window with a light mat; widgets are put on the mat.
class MatWindow
{
public:
    MatWindow()
        : m_mat(new QWidget(&m_window))
    {
        QPalette palette = m_mat->palette();
        palette.setColor(QPalette::Window, mat);
        m_mat->setPalette(palette);
        // Without this a plain child widget does not paint its palette's window colour, and the
        // corner checks would read whatever lies behind the mat.
        m_mat->setAutoFillBackground(true);
        m_mat->setGeometry(4, 4, 400, 200);
        m_window.resize(410, 210);
    }
    // Parent for the widgets under test. Their geometry counts from the mat's corner, which itself
    // lies at (4, 4) in the window, so a widget at (8, 8) starts at (12, 12) in a grab of the
    // window.
    QWidget *surface() const { return m_mat; }

private:
    // Has to be declared before m_mat, because members are initialised in order of declaration and
    // the mat takes this window as its parent. The window also deletes the mat, and with it the
    // widgets placed on it, when a test's MatWindow goes out of scope.
    QWidget m_window;
    QWidget *m_mat;
};

// Builds the widget that a data row names and gives it items and a size. The name must be one of
// those compared below: widget starts out null and is used unconditionally at the end, so a new
// class needs its own branch before a row may name it.
QWidget *makeCombo(const QString &className, QWidget *parent)
{
    QWidget *widget = nullptr;
    if (className == QLatin1String("CComboBox"))
        widget = new CComboBox(parent);
    else if (className == QLatin1String("CPathComboBox"))
        widget = new CPathComboBox(parent);
    else if (className == QLatin1String("CStatusPathComboBox"))
        widget = new CStatusPathComboBox(parent);
    else if (className == QLatin1String("C3ComboBox"))
        widget = new C3ComboBox(parent);
    else if (className == QLatin1String("C3PathComboBox"))
        widget = new C3PathComboBox(parent);
    else if (className == QLatin1String("CScheduleComBoBox"))
        widget = new CScheduleComBoBox(parent);
    else if (className == QLatin1String("CYearMonthDayEdit"))
        widget = new CYearMonthDayEdit(parent);
    else if (className == QLatin1String("CDateTimeEdit")) {
        auto *edit = new CDateTimeEdit(parent);
        // With the calendar pop-up on, QDateTimeEdit draws itself as a combo box with a drop-down
        // button. makeSpin leaves it off, so the same class is covered there in its stepping form.
        edit->setCalendarPopup(true);
        widget = edit;
    }
    // The two date editors are not combo boxes and pass through without items. For the others the
    // first item, "Main stream", becomes the current text, and comboFields looks up the drawn
    // colour by exactly that string.
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->addItems({QStringLiteral("Main stream"), QStringLiteral("Sub stream"), QStringLiteral("Auto")});
    // The C3 set's drop-down button is 24 px high between margins of 4.
    widget->setGeometry(8, 8, 160, className.startsWith(QLatin1String("C3")) ? 32 : 30);
    return widget;
}

// Builds a stepping editor whose number or date lies inside its range, so that the tests can start
// from the resting look and drive it to an end themselves. A name that matches no branch yields a
// CDateTimeEdit, so a misspelt class name would not be noticed here.
QAbstractSpinBox *makeSpin(const QString &className, QWidget *parent)
{
    QAbstractSpinBox *spin = nullptr;
    if (className == QLatin1String("CSpinBox")) {
        auto *box = new CSpinBox(parent);
        box->setRange(0, 100);
        box->setValue(50);
        spin = box;
    } else if (className == QLatin1String("CDoubleSpinBox")) {
        auto *box = new CDoubleSpinBox(parent);
        box->setRange(0.0, 100.0);
        box->setValue(50.0);
        spin = box;
    } else {
        QDateTimeEdit *edit = nullptr;
        if (className == QLatin1String("CDateEdit"))
            edit = new CDateEdit(parent);
        else if (className == QLatin1String("CTimeEdit"))
            edit = new CTimeEdit(parent);
        else
            edit = new CDateTimeEdit(parent);
        // The finite range gives the "maximum" and "minimum" rows of spinButtons ends to go to,
        // and the date set next lies well inside it.
        edit->setDateTimeRange(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QDateTime(QDate(2030, 12, 31), QTime(23, 59, 59)));
        edit->setDateTime(QDateTime(QDate(2024, 3, 18), QTime(8, 30)));
        spin = edit;
    }
    // The height of 32 px is what the sheet's buttons add up to: a 4 px margin, two buttons of 12
    // px and another 4 px margin. spinButtonPlaces relies on that sum.
    spin->setGeometry(8, 8, 160, 32);
    return spin;
}

// Renders `widget` in `states` ("hover", "focus", "disabled", "open",
// joined by "+").
QImage renderIn(QWidget *widget, const QString &states)
{
    // Focus and an open pop-up are not handed to applyState like the other states; they choose how
    // the picture is taken at the end. "hover+focus" therefore pins the hover in the loop and then
    // goes through renderFocused. If both "open" and "focus" were given, "open" would win, since
    // its branch returns first.
    bool focus = false;
    bool open = false;
    for (const QString &state : states.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        if (state == QLatin1String("focus"))
            focus = true;
        else if (state == QLatin1String("open"))
            open = true;
        else
            WidgetStates::applyState(widget, state);
    }
    if (open) {
        SkinTest::render(widget);
        // "open" is meant for combo boxes: the cast result is used without a check, which is why
        // the data functions give the date editors no "open" row.
        auto *combo = qobject_cast<QComboBox *>(widget);
        combo->showPopup();
        QCoreApplication::processEvents();
        // A pop-up that fails to show is only logged here. The picture is still taken, and the
        // caller's colour checks then decide the result.
        if (!combo->view()->isVisible())
            qWarning("the pop-up did not open");
        // Grabbed while the list is open; the list itself has the focus.
        QWidget *window = widget->window();
        QCoreApplication::processEvents();
        // The window is grabbed instead of the widget so that the mat shows through rounded
        // corners. The rectangle is the widget's own area in window coordinates, so pixel (0, 0)
        // of the result is the widget's top left corner. The list is a window of its own and does
        // not appear in the picture.
        return window->grab(QRect(widget->mapTo(window, QPoint()), widget->size())).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    return focus ? SkinTest::renderFocused(widget) : SkinTest::render(widget);
}

// Asks the widget's style where the drop-down button lies, in the widget's own coordinates.
// Passing the widget lets the sheet's ::drop-down margins and sizes count. It serves the date
// editors too, because QDateTimeEdit with a calendar pop-up is drawn as a combo box control.
QRect dropDownRect(QWidget *widget)
{
    QStyleOptionComboBox option;
    option.initFrom(widget);
    option.subControls = QStyle::SC_All;
    return widget->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, widget);
}

// Where the pointer rests over a spin button.
QPoint spinButtonCentre(QAbstractSpinBox *spin, bool up)
{
    // The rectangle depends on the sheet's margins, so callers render the spin box once before
    // they ask for it.
    return WidgetStates::spinButtonRect(spin, up).center();
}

// Where a spin button's background is read: in its left part, clear of the
// glyph.
QPoint spinButtonBackground(QAbstractSpinBox *spin, bool up)
{
    const QRect button = WidgetStates::spinButtonRect(spin, up);
    return QPoint(button.left() + 2, button.center().y());
}

// Where `part` lies in `image` with the least error, comparing the pixels
// of `part` that are opaque; the error is the largest channel difference.
struct Match
{
    QPoint at;
    // One more than the largest possible channel difference of 255, so the first position tried is
    // accepted whatever its error. If the part is larger than the image no position is tried, the
    // value stays at 256 and the callers' limit of 24 rejects it.
    int error = 256;
};

// Tries the positions from top to bottom and left to right and keeps the one with the smallest
// error. For a 20 x 12 part in a 160 x 32 image that is 141 * 21 = 2961 positions, so the inner
// loops give up on a position as soon as it is no better than the best so far.
Match bestMatch(const QImage &image, const QImage &part)
{
    Match best;
    for (int y = 0; y + part.height() <= image.height(); ++y)
        for (int x = 0; x + part.width() <= image.width(); ++x) {
            int error = 0;
            for (int py = 0; py < part.height() && error < best.error; ++py)
                for (int px = 0; px < part.width() && error < best.error; ++px) {
                    const QRgb p = part.pixel(px, py);
                    // Pixels that are not fully opaque have no fixed colour to compare and are
                    // left out. A part with no opaque pixel would match at (0, 0) with error 0, so
                    // callers lay the glyph over the field's colour first.
                    if (qAlpha(p) != 255)
                        continue;
                    const QRgb q = image.pixel(x + px, y + py);
                    // The error is a maximum, not a sum, so one badly wrong pixel spoils a
                    // position however large the part is. For example, (230, 230, 230) against
                    // (220, 226, 230) counts as 10.
                    error = qMax(error, qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
                }
            // The strict comparison keeps the first of several equally good positions, the topmost
            // and then the leftmost.
            if (error < best.error) {
                best.error = error;
                best.at = QPoint(x, y);
            }
        }
    return best;
}

} // namespace

// ComboBox.qss rule by rule, as its table gives it: "selector, selector |
// property: value; ...", one rule a line (44 rules).
const char *const comboBoxSheetRules = R"rules(
QuorGUIToolkit--CComboBox::down-arrow | image: url(:/QuorGUIToolkit/ComboBox/Images/ComboBox/down_arrow.svg)
QuorGUIToolkit--CComboBox::down-arrow:disabled, QuorGUIToolkit--CComboBox::down-arrow:off | image: url(:/QuorGUIToolkit/ComboBox/Images/ComboBox/down_arrow_dis.svg)
QuorGUIToolkit--CStatusPathComboBox::down-arrow, QuorGUIToolkit--CPathComboBox::down-arrow | image: url(:/QuorGUIToolkit/ComboBox/Images/ComboBox/pathBtn_nor.svg)
QuorGUIToolkit--CStatusPathComboBox::down-arrow:disabled, QuorGUIToolkit--CStatusPathComboBox::down-arrow:off, QuorGUIToolkit--CPathComboBox::down-arrow:disabled, QuorGUIToolkit--CPathComboBox::down-arrow:off | image: url(:/QuorGUIToolkit/ComboBox/Images/ComboBox/pathBtn_dis.svg)
QuorGUIToolkit--CDateTimeEdit::down-arrow, QuorGUIToolkit--CYearMonthDayEdit::down-arrow | image: url(:/QuorGUIToolkit/ComboBox/Images/ComboBox/Calendar.svg); width: 24px; height: 24px
QuorGUIToolkit--CDateTimeEdit::down-arrow:disabled, QuorGUIToolkit--CDateTimeEdit::down-arrow:off, QuorGUIToolkit--CYearMonthDayEdit::down-arrow:disabled, QuorGUIToolkit--CYearMonthDayEdit::down-arrow:off | image: url(:/QuorGUIToolkit/ComboBox/Images/ComboBox/Calendar_dis.svg)
QuorGUIToolkit--CScheduleComBoBox::down-arrow | image: url(:/QuorGUIToolkit/ComboBox/Images/ComboBox/ScheduleBox.png); width: 18px; height: 18px
QuorGUIToolkit--CScheduleComBoBox::down-arrow:disabled, QuorGUIToolkit--CScheduleComBoBox::down-arrow:off | image: url(:/QuorGUIToolkit/ComboBox/Images/ComboBox/ScheduleBoxDis.png)
QuorGUIToolkit--CComboBox, QuorGUIToolkit--CPathComboBox, QuorGUIToolkit--CStatusPathComboBox, QuorGUIToolkit--CDateTimeEdit, QuorGUIToolkit--CYearMonthDayEdit | color: #ffffff; padding: 0 8px; background-color: #25282b; border: none
QuorGUIToolkit--CStatusPathComboBox, QuorGUIToolkit--CPathComboBox | padding-left: 8px; padding-right: 8px
QuorGUIToolkit--CComboBox:hover, QuorGUIToolkit--CPathComboBox:hover, QuorGUIToolkit--CStatusPathComboBox:hover, QuorGUIToolkit--CDateTimeEdit:hover, QuorGUIToolkit--CYearMonthDayEdit:hover | color: #FFFFFF; background-color: #25282b; border: 1px solid #B3B3B3; border-radius: 2px
QuorGUIToolkit--CStatusPathComboBox[PathComboBoxStatus="1"], QuorGUIToolkit--CStatusLineEdit[PathComboBoxStatus="1"]:hover | border: 1px solid #01ad0d
QuorGUIToolkit--CStatusPathComboBox[PathComboBoxStatus="2"], QuorGUIToolkit--CStatusLineEdit[PathComboBoxStatus="2"]:hover | border: 1px solid #f5252c
QuorGUIToolkit--CComboBox:on, QuorGUIToolkit--CComboBox:focus, QuorGUIToolkit--CPathComboBox:on, QuorGUIToolkit--CPathComboBox:focus, QuorGUIToolkit--CStatusPathComboBox:on, QuorGUIToolkit--CStatusPathComboBox:focus, QuorGUIToolkit--CDateTimeEdit:on, QuorGUIToolkit--CDateTimeEdit:focus, QuorGUIToolkit--CYearMonthDayEdit:on, QuorGUIToolkit--CYearMonthDayEdit:focus | color: #FFFFFF; background-color: #25282b; border: 1px solid #B3B3B3; border-radius: 2px
QuorGUIToolkit--CSpinBox:disabled, QuorGUIToolkit--CComboBox:disabled, QuorGUIToolkit--CPathComboBox:disabled, QuorGUIToolkit--CStatusPathComboBox:disabled, QuorGUIToolkit--CDateTimeEdit:disabled, QuorGUIToolkit--CYearMonthDayEdit:disabled | color: #999999; background-color: #43464A; border: none; border-radius: 2px
QuorGUIToolkit--CComboBox::drop-down, QuorGUIToolkit--CPathComboBox::drop-down, QuorGUIToolkit--CStatusPathComboBox::drop-down, QuorGUIToolkit--CDateTimeEdit::drop-down, QuorGUIToolkit--CYearMonthDayEdit::drop-down | margin-top: 2px; margin-right: 2px; margin-bottom: 2px; border: none; width: 24px; height: 24px
QuorGUIToolkit--CComboBox::drop-down:hover, QuorGUIToolkit--CComboBox::drop-down:pressed, QuorGUIToolkit--CPathComboBox::drop-down:hover, QuorGUIToolkit--CPathComboBox::drop-down:pressed, QuorGUIToolkit--CStatusPathComboBox::drop-down:hover, QuorGUIToolkit--CStatusPathComboBox::drop-down:pressed, QuorGUIToolkit--CDateTimeEdit::drop-down:hover, QuorGUIToolkit--CDateTimeEdit::drop-down:pressed, QuorGUIToolkit--CYearMonthDayEdit::drop-down:hover, QuorGUIToolkit--CYearMonthDayEdit::drop-down:pressed | margin-top: 2px; margin-right: 2px; margin-bottom: 2px; background-color: rgba(255, 255, 255, 16); border: none
QuorGUIToolkit--CListView | border-top: 1px solid #B3B3B3; padding-left: 3px; padding-right: 3px; color: #E6E6E6; background-color: #191C1F; border-bottom: none; border-left: none; border-right: none; border-radius: 2px
QuorGUIToolkit--CListView::item | padding-left: 3px; padding-right: 3px; color: #E6E6E6; background-color: #191C1F; border: none
QuorGUIToolkit--CListView::item:selected, QuorGUIToolkit--CListView::item:hover | padding-left: 3px; padding-right: 3px; font-size: 12px; color: #E6E6E6; background-color: #3B3D40; border: none
QuorGUIToolkit--CDoubleSpinBox::up-button, QuorGUIToolkit--CSpinBox::up-button, QuorGUIToolkit--CDateTimeEdit::up-button, QuorGUIToolkit--CDateEdit::up-button, QuorGUIToolkit--CTimeEdit::up-button | margin-top: 4px; margin-right: 4px; margin-bottom: 0px; min-width: 24px; min-height: 12px; border: none; image: url(:/QuorGUIToolkit/Calendar/Images/Calendar/up_arrow.svg)
QuorGUIToolkit--CDoubleSpinBox::up-button:hover, QuorGUIToolkit--CSpinBox::up-button:hover, QuorGUIToolkit--CDateTimeEdit::up-button:hover, QuorGUIToolkit--CDateEdit::up-button:hover, QuorGUIToolkit--CTimeEdit::up-button:hover | background-color: rgba(255, 255, 255, 16)
QuorGUIToolkit--CDoubleSpinBox::up-button:pressed, QuorGUIToolkit--CSpinBox::up-button:pressed, QuorGUIToolkit--CDateTimeEdit::up-button:pressed, QuorGUIToolkit--CDateEdit::up-button:pressed, QuorGUIToolkit--CTimeEdit::up-button:pressed | background-color: rgba(255, 255, 255, 16)
QuorGUIToolkit--CDoubleSpinBox::up-button:disabled, QuorGUIToolkit--CSpinBox::up-button:disabled, QuorGUIToolkit--CSpinBox::up-button:off, QuorGUIToolkit--CDateTimeEdit::up-button:disabled, QuorGUIToolkit--CDateTimeEdit::up-button:off, QuorGUIToolkit--CDateEdit::up-button:disabled, QuorGUIToolkit--CDateEdit::up-button:off, QuorGUIToolkit--CTimeEdit::up-button:disabled, QuorGUIToolkit--CTimeEdit::up-button:off | background-color: #43464A
QuorGUIToolkit--CDoubleSpinBox::down-button, QuorGUIToolkit--CSpinBox::down-button, QuorGUIToolkit--CDateTimeEdit::down-button, QuorGUIToolkit--CDateEdit::down-button, QuorGUIToolkit--CTimeEdit::down-button | margin-top: 0px; margin-right: 4px; margin-bottom: 4px; min-width: 24px; min-height: 12px; border: none; image: url(:/QuorGUIToolkit/Calendar/Images/Calendar/down_arrow.svg)
QuorGUIToolkit--CDoubleSpinBox::down-button:hover, QuorGUIToolkit--CSpinBox::down-button:hover, QuorGUIToolkit--CDateTimeEdit::down-button:hover, QuorGUIToolkit--CDateEdit::down-button:hover, QuorGUIToolkit--CTimeEdit::down-button:hover | background-color: rgba(255, 255, 255, 16)
QuorGUIToolkit--CDoubleSpinBox::down-button:pressed, QuorGUIToolkit--CSpinBox::down-button:pressed, QuorGUIToolkit--CDateTimeEdit::down-button:pressed, QuorGUIToolkit--CDateEdit::down-button:pressed, QuorGUIToolkit--CTimeEdit::down-button:pressed | background-color: rgba(255, 255, 255, 16)
QuorGUIToolkit--CDoubleSpinBox::down-button:disabled, QuorGUIToolkit--CSpinBox::down-button:disabled, QuorGUIToolkit--CSpinBox::down-button:off, QuorGUIToolkit--CDateTimeEdit::down-button:disabled, QuorGUIToolkit--CDateTimeEdit::down-button:off, QuorGUIToolkit--CDateEdit::down-button:disabled, QuorGUIToolkit--CDateEdit::down-button:off, QuorGUIToolkit--CTimeEdit::down-button:disabled, QuorGUIToolkit--CTimeEdit::down-button:off | background-color: #43464A
QuorGUIToolkit--CDoubleSpinBox, QuorGUIToolkit--CSpinBox, QuorGUIToolkit--CDateEdit, QuorGUIToolkit--CTimeEdit | border: none; background-color: #272A2E; color: #E6E6E6; border-radius: 2px
QuorGUIToolkit--CDoubleSpinBox:hover, QuorGUIToolkit--CSpinBox:hover, QuorGUIToolkit--CDateEdit:hover, QuorGUIToolkit--CTimeEdit:hover | background-color: #24272B; border: none
QuorGUIToolkit--CDoubleSpinBox:focus, QuorGUIToolkit--CSpinBox:focus, QuorGUIToolkit--CDateEdit:focus, QuorGUIToolkit--CTimeEdit:focus | background-color: #24272B; border: 1px solid #B3B3B3
QuorGUIToolkit--C3ComboBox, QuorGUIToolkit--C3PathComboBox | color: #CCCCCC; padding: 0 8px; background-color: #25282b; border: none; border-radius: 2px
QuorGUIToolkit--C3PathComboBox | padding-left: 2px; padding-right: 8px
QuorGUIToolkit--C3PathComboBox:hover, QuorGUIToolkit--C3ComboBox:hover | color: #FFFFFF; background-color: #25282b; border: 1px solid #B3B3B3; border-radius: 2px
QuorGUIToolkit--C3PathComboBox:disabled, QuorGUIToolkit--C3ComboBox:disabled | color: #999999; background-color: #43464A; border: none; border-radius: 2px
QuorGUIToolkit--C3PathComboBox:on, QuorGUIToolkit--C3PathComboBox:focus, QuorGUIToolkit--C3ComboBox:on, QuorGUIToolkit--C3ComboBox:focus | color: #FFFFFF; background-color: #24272B; border: 1px solid #B3B3B3; border-radius: 2px
QuorGUIToolkit--C3ComboBox::drop-down | margin-top: 4px; margin-right: 4px; margin-bottom: 4px; border: none; width: 24px; height: 24px; image: url(:/QuorGUIToolkit/ComboBox/Images/ComboBox/down_arrow.svg)
QuorGUIToolkit--C3ComboBox::drop-down:hover, QuorGUIToolkit--C3ComboBox::drop-down:pressed | margin-top: 4px; margin-right: 4px; margin-bottom: 4px; background-color: rgba(255, 255, 255, 16); border: none; image: url(:/QuorGUIToolkit/ComboBox/Images/ComboBox/down_arrow.svg)
QuorGUIToolkit--C3PathComboBox::drop-down | margin-top: 4px; margin-right: 4px; margin-bottom: 4px; border: none; width: 24px; height: 24px; image: url(:/QuorGUIToolkit/ComboBox/Images/ComboBox/pathBtn_nor.svg)
QuorGUIToolkit--C3PathComboBox::drop-down:hover, QuorGUIToolkit--C3PathComboBox::drop-down:pressed | margin-top: 3px; margin-right: 4px; margin-bottom: 3px; background-color: rgba(255, 255, 255, 16); border: none; image: url(:/QuorGUIToolkit/ComboBox/Images/ComboBox/pathBtn_nor.svg)
QuorGUIToolkit--C3ListView | border-top: 1px solid #B3B3B3; padding-left: 3px; padding-right: 3px; color: #E6E6E6; background-color: #191C1F; border-bottom: none; border-left: none; border-right: none; border-radius: 2px
QuorGUIToolkit--C3ListView::item | padding-left: 3px; padding-right: 3px; color: #E6E6E6; background-color: #191C1F; border: none
QuorGUIToolkit--C3ListView::item:selected, QuorGUIToolkit--C3ListView::item:hover | padding-left: 3px; padding-right: 3px; font-size: 12px; color: #E6E6E6; background-color: #3B3D40; border: none
QGroupBox | color: #CCCCCC
)rules";

// Pairs each test with a _data function whose rows name a widget class, its states and the colours
// to expect. The test builds the widget, mostly on a fresh MatWindow, renders it under the skin
// and reads single pixels at places chosen to show the edge, the fill, a corner or a button. The
// expectations follow from the cascade: rules of equal specificity are settled by their order in
// the sheet, so moving a rule can break rows here although no value has changed.
class ComboBoxes : public QObject
{
    Q_OBJECT

private slots:
    // Each sheet holds the rules of its table in their order (a font
    // family's own quotation marks aside, as the tables drop them).
    void sheetRulesAsTabled_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("table");
        QTest::newRow("ComboBox.qss") << QStringLiteral("ComboBox.qss") << QString::fromLatin1(comboBoxSheetRules);
    }

    void sheetRulesAsTabled()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, table);
        // Compares the sheet's text and needs no widget. The order counts as much as the values,
        // because many of the sheet's rules overlap and the later one wins.
        SKIN_COMPARE_RULES(SkinTest::withFontFamiliesUnquoted(SkinTest::sheetRules(SkinHost::readSheet(sheet))),
                           SkinTest::ruleTable(table));
    }

    // Qt Test calls this before the other tests, wherever it is declared, so the skin is in place
    // for all of them.
    void initTestCase()
    {
        // comboFields asks the recorder which colour a text was drawn in, so it has to be
        // listening before the first widget is painted.
        SkinTest::installTextColourRecorder();
        SkinTest::applySkin();
    }

    void comboFields_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("edge");  // the fill itself where there is no border
        QTest::addColumn<bool>("squareCorners");
        QTest::addColumn<QColor>("text");

        const QColor grey("#999999");
        const QColor lightGrey("#CCCCCC");
        for (const char *className : {"CComboBox", "CPathComboBox", "CStatusPathComboBox", "CYearMonthDayEdit", "CDateTimeEdit"}) {
            // At rest the sheet gives these fields neither a border nor a radius, so the edge is
            // expected in the fill's colour and the corners are square. The hover, focus, open and
            // disabled rules bring the 2 px radius.
            QTest::addRow("%s normal", className) << className << "" << comboField << comboField << true << white;
            // Hover, focus and an open pop-up look the same.
            QTest::addRow("%s hover", className) << className << "hover" << comboField << frame << false << white;
            QTest::addRow("%s focus", className) << className << "focus" << comboField << frame << false << white;
            if (QByteArray(className).endsWith("ComboBox"))
                QTest::addRow("%s open", className) << className << "open" << comboField << frame << false << white;
            // The disabled rule stands after the hover, open and focus rules and removes the
            // border, so the edge takes the grey fill. That is also why "hover+disabled" expects
            // no light frame.
            QTest::addRow("%s disabled", className) << className << "disabled" << disabledGrey << disabledGrey << false << grey;
            QTest::addRow("%s hover+disabled", className) << className << "hover+disabled" << disabledGrey << disabledGrey << false << grey;
        }
        // The C3 set is rounded in every state, light grey at rest, and
        // darkens only when focused or open.
        for (const char *className : {"C3ComboBox", "C3PathComboBox"}) {
            QTest::addRow("%s normal", className) << className << "" << comboField << comboField << false << lightGrey;
            QTest::addRow("%s hover", className) << className << "hover" << comboField << frame << false << white;
            QTest::addRow("%s focus", className) << className << "focus" << hovered << frame << false << white;
            QTest::addRow("%s open", className) << className << "open" << hovered << frame << false << white;
            // Both rules match here and set different fills, #25282B for hover and #24272B for
            // focus. The focus rule is the later one, so its fill is expected.
            QTest::addRow("%s hover+focus", className) << className << "hover+focus" << hovered << frame << false << white;
            QTest::addRow("%s disabled", className) << className << "disabled" << disabledGrey << disabledGrey << false << grey;
        }
    }

    void comboFields()
    {
        QFETCH(QString, className);
        QFETCH(QString, states);
        QFETCH(QColor, background);
        QFETCH(QColor, edge);
        QFETCH(bool, squareCorners);
        QFETCH(QColor, text);
        MatWindow window;
        QWidget *combo = makeCombo(className, window.surface());
        // Forgets the texts drawn by earlier rows. Otherwise the colour of an earlier "Main
        // stream" could answer for this row if the current text were not drawn at all.
        SkinTest::clearTextColours();
        const QImage image = renderIn(combo, states);
        // A combo box's current text: the colour the engine drew it in,
        // exactly. (The date editors' text is their line edit's own.)
        if (qobject_cast<QComboBox *>(combo)) {
            const QColor drawn = SkinTest::lastTextColour(QStringLiteral("Main stream"));
            QVERIFY2(drawn == text, qPrintable(QStringLiteral("the current text is drawn in %1, not %2")
                                                   .arg(drawn.name(QColor::HexArgb).toUpper(), text.name(QColor::HexArgb).toUpper())));
        }
        // Column 0 at half height lies on the 1 px border where there is one, and on the fill
        // where there is none. The next check does the same for the bottom edge.
        SKIN_COMPARE_COLOUR(pixel(image, 0, image.height() / 2), edge);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, image.height() - 1), edge);
        // Row 3 lies inside the 1 px border and near the top of the field, so it shows the fill
        // and not the text, which is centred vertically.
        SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, 3), background);
        if (squareCorners)
            SKIN_COMPARE_COLOUR(pixel(image, 0, 0), edge);
        else
            QVERIFY2(!SkinTest::near(pixel(image, 0, 0), edge, 8), "square corners");
        // Smoothed glyph edges are blends of text and field, and only the cores of the strokes
        // reach the full colour. A small minimum count is therefore asked for instead of a
        // particular pixel.
        QVERIFY2(SkinTest::countNear(image, text, 6) >= 8, qPrintable(QStringLiteral("no text in %1").arg(text.name())));
    }

    // The [PathComboBoxStatus] selectors weigh as much as a single pseudo-state, so the place of a
    // rule decides. The status rules stand after hover, which keeps the green or red edge under
    // the pointer, and before open, focus and disabled, which replace it.
    void statusPathComboBox_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QColor>("edge");
        const QColor green = SkinColour::validGreen;
        const QColor red = SkinColour::accent;
        QTest::newRow("1 normal") << "1" << "" << green;
        QTest::newRow("1 hover") << "1" << "hover" << green;
        // Open and focus stand after the status rules; disabled after all.
        QTest::newRow("1 focus") << "1" << "focus" << frame;
        QTest::newRow("1 open") << "1" << "open" << frame;
        // The disabled rule says border: none, so no status colour is left and the edge shows the
        // grey fill.
        QTest::newRow("1 disabled") << "1" << "disabled" << disabledGrey;
        QTest::newRow("2 normal") << "2" << "" << red;
        QTest::newRow("2 hover") << "2" << "hover" << red;
        QTest::newRow("2 focus") << "2" << "focus" << frame;
        QTest::newRow("2 disabled") << "2" << "disabled" << disabledGrey;
        // No rule names status 0, so this combo box looks like one without the property: no border
        // at rest and the light frame under the pointer.
        QTest::newRow("0 normal") << "0" << "" << comboField;
        QTest::newRow("0 hover") << "0" << "hover" << frame;
    }

    void statusPathComboBox()
    {
        QFETCH(QString, status);
        QFETCH(QString, states);
        QFETCH(QColor, edge);
        MatWindow window;
        QWidget *combo = makeCombo(QStringLiteral("CStatusPathComboBox"), window.surface());
        // Set as a string, as the sheet's selectors write it: "1" or "2".
        combo->setProperty("PathComboBoxStatus", status);
        // A style sheet matches property selectors when it polishes a widget and does not watch
        // the property afterwards. Unpolishing and polishing makes it choose the rules again with
        // the status just set.
        combo->style()->unpolish(combo);
        combo->style()->polish(combo);
        const QImage image = renderIn(combo, states);
        SKIN_COMPARE_COLOUR(pixel(image, 0, image.height() / 2), edge);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, 0), edge);
    }

    // The status follows the property once the style is re-applied.
    void statusChangeNeedsRepolish()
    {
        MatWindow window;
        QWidget *combo = makeCombo(QStringLiteral("CStatusPathComboBox"), window.surface());
        // Renders afresh on each call, so every comparison below sees the combo box as it is at
        // that moment. At half height, column 0 is either the border or, without one, the fill.
        auto edge = [combo] { return pixel(SkinTest::render(combo), 0, combo->height() / 2); };
        SKIN_COMPARE_COLOUR(edge(), comboField);
        combo->setProperty("PathComboBoxStatus", QStringLiteral("2"));
        // A repaint alone draws with the rules already chosen, so the edge is expected to keep its
        // resting colour although the property now says "2".
        combo->update();
        SKIN_COMPARE_COLOUR(edge(), comboField);
        combo->style()->unpolish(combo);
        combo->style()->polish(combo);
        SKIN_COMPARE_COLOUR(edge(), SkinColour::accent);
        // Going from "2" to "1" shows that a new polish also drops a status rule that was in
        // force, not just that it adds one to a plain combo box.
        combo->setProperty("PathComboBoxStatus", QStringLiteral("1"));
        combo->style()->unpolish(combo);
        combo->style()->polish(combo);
        SKIN_COMPARE_COLOUR(edge(), SkinColour::validGreen);
    }

    void dropDownButton_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QColor>("background");
        for (const char *className : {"CComboBox", "CPathComboBox", "CYearMonthDayEdit"}) {
            QTest::addRow("%s normal", className) << className << "" << comboField;
            // "button" is this test's own word for the pointer resting on the drop-down button,
            // not a state renderIn knows. The field is hovered as well then, but its hover fill is
            // still #25282B, so the wash is laid over comboField.
            QTest::addRow("%s button hover", className) << className << "button" << washOver(comboField);
        }
        QTest::newRow("C3ComboBox normal") << "C3ComboBox" << "" << comboField;
        QTest::newRow("C3ComboBox button hover") << "C3ComboBox" << "button" << washOver(comboField);
        QTest::newRow("C3PathComboBox button hover") << "C3PathComboBox" << "button" << washOver(comboField);
    }

    // No background at rest, the faint white wash under the pointer; never a
    // border.
    void dropDownButton()
    {
        QFETCH(QString, className);
        QFETCH(QString, states);
        QFETCH(QColor, background);
        MatWindow window;
        QWidget *combo = makeCombo(className, window.surface());
        // A first render lets the skin's rules settle the layout before the button's place is
        // asked for. The rectangle is then copied into the hover callback, and the second render
        // shows the result.
        SkinTest::render(combo);
        const QRect button = dropDownRect(combo);
        if (states == QLatin1String("button"))
            WidgetStates::pinHoverAt(combo, [button] { return button.center(); });
        const QImage image = SkinTest::render(combo);
        // Inside the drop-down's margins, left of its glyph.
        const QPoint inside(button.left() + 2, button.center().y());
        SKIN_COMPARE_COLOUR(pixel(image, inside.x(), inside.y()), background);
    }

    // The last column is the colour beneath the glyph. It is needed because the expected picture
    // is the glyph drawn over that colour, with its smoothed edges blended into it.
    void arrows_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QColor>("under");
        QTest::newRow("CComboBox") << "CComboBox" << false << picture("ComboBox", "down_arrow.svg") << comboField;
        QTest::newRow("CComboBox disabled") << "CComboBox" << true << picture("ComboBox", "down_arrow_dis.svg") << disabledGrey;
        QTest::newRow("CPathComboBox") << "CPathComboBox" << false << picture("ComboBox", "pathBtn_nor.svg") << comboField;
        QTest::newRow("CPathComboBox disabled") << "CPathComboBox" << true << picture("ComboBox", "pathBtn_dis.svg") << disabledGrey;
        QTest::newRow("CStatusPathComboBox disabled") << "CStatusPathComboBox" << true << picture("ComboBox", "pathBtn_dis.svg") << disabledGrey;
        QTest::newRow("CYearMonthDayEdit") << "CYearMonthDayEdit" << false << picture("ComboBox", "Calendar.svg") << comboField;
        QTest::newRow("CYearMonthDayEdit disabled") << "CYearMonthDayEdit" << true << picture("ComboBox", "Calendar_dis.svg") << disabledGrey;
        QTest::newRow("CDateTimeEdit disabled") << "CDateTimeEdit" << true << picture("ComboBox", "Calendar_dis.svg") << disabledGrey;
        // The C3 set keeps its light glyph when disabled.
        QTest::newRow("C3ComboBox") << "C3ComboBox" << false << picture("ComboBox", "down_arrow.svg") << comboField;
        // The sheet sets the C3 glyphs on ::drop-down and has no disabled rule for that part, so
        // the normal picture stays while the field behind it turns grey.
        QTest::newRow("C3ComboBox disabled") << "C3ComboBox" << true << picture("ComboBox", "down_arrow.svg") << disabledGrey;
        QTest::newRow("C3PathComboBox disabled") << "C3PathComboBox" << true << picture("ComboBox", "pathBtn_nor.svg") << disabledGrey;
    }

    // Each glyph is drawn whole at 24 x 24 px in the drop-down button.
    void arrows()
    {
        QFETCH(QString, className);
        QFETCH(bool, disabled);
        QFETCH(QString, svg);
        QFETCH(QColor, under);
        MatWindow window;
        QWidget *combo = makeCombo(className, window.surface());
        combo->setEnabled(!disabled);
        const QImage image = SkinTest::render(combo);
        const Match match = bestMatch(image, SkinTest::svgOver(svg, QSize(24, 24), under));
        // An allowance of 24 out of 255 on the worst channel leaves room for small differences in
        // smoothing.
        QVERIFY2(match.error <= 24, qPrintable(QStringLiteral("glyph not found (error %1)").arg(match.error)));
        // The match is searched for in the whole field, so its centre, 12 px in from the corner of
        // the 24 x 24 picture, must also fall within the drop-down button.
        QVERIFY(dropDownRect(combo).contains(match.at + QPoint(12, 12)));
    }

    void schedulePicture_data()
    {
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QString>("png");
        QTest::newRow("normal") << false << picture("ComboBox", "ScheduleBox.png");
        QTest::newRow("disabled") << true << picture("ComboBox", "ScheduleBoxDis.png");
    }

    // The picture is only ever shrunk, keeping its shape, to fit the box it
    // is drawn in. Qt's engine honours the arrow's 18 x 18 px only where a
    // ::drop-down rule draws the button; this combo box has none, so the
    // base style's arrow area, the drop-down button less 3 px all round,
    // is the box (13 x 24 px on a 30 px field): the 17 x 20 picture shows
    // 13 x 15, centred.
    void schedulePicture()
    {
        QFETCH(bool, disabled);
        QFETCH(QString, png);
        MatWindow window;
        QWidget *combo = makeCombo(QStringLiteral("CScheduleComBoBox"), window.surface());
        combo->setEnabled(!disabled);
        // The picture's place is found by difference: the combo box is rendered with its arrow and
        // again without, and the pixels that changed belong to the arrow.
        const QImage image = SkinTest::render(combo);
        // The same combo box with its arrow drawn empty.
        combo->setStyleSheet(QStringLiteral("QuorGUIToolkit--CScheduleComBoBox::down-arrow { image: none; }"));
        const QImage empty = SkinTest::render(combo);
        // Starts as a null rectangle and grows to the bounding box of the changed pixels, since
        // uniting with a null rectangle gives the other one. Differences up to the tolerance of 12
        // are ignored, so faint smoothing does not widen the box.
        QRect drawn;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!SkinTest::near(pixel(image, x, y), pixel(empty, x, y), 12))
                    drawn |= QRect(x, y, 1, 1);
        const QRect box = dropDownRect(combo).adjusted(3, 3, -3, -3);
        // Fitting 17 x 20 into 13 x 24 is limited by the width: the height becomes 20 * 13 / 17 =
        // 15.3, cut to 15.
        const QSize fitted = QImage(png).size().scaled(box.size(), Qt::KeepAspectRatio);
        // Pins the computed size to fixed numbers. Without it a changed drop-down area would shift
        // the expected and the drawn size together and go unnoticed.
        QCOMPARE(fitted, QSize(13, 15));
        QCOMPARE(drawn.size(), fitted);
        // One pixel of play, because QRect::center() rounds to whole pixels and an odd amount of
        // spare space cannot be split evenly.
        QVERIFY(qAbs(drawn.center().x() - box.center().x()) <= 1);
        QVERIFY(qAbs(drawn.center().y() - box.center().y()) <= 1);
        // Its red hand shows only in the normal picture.
        const int reddish = SkinTest::countNear(image.copy(drawn), QColor(0xF0, 0x50, 0x50), 60);
        // Checks both ways in one line: some red must be found in the normal picture and none in
        // the disabled one.
        QCOMPARE(reddish > 0, !disabled);
    }

    void spinFields_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("edge");
        QTest::addColumn<bool>("squareCorners");
        for (const char *className : {"CSpinBox", "CDoubleSpinBox", "CDateEdit", "CTimeEdit"}) {
            QTest::addRow("%s normal", className) << className << "" << entryField << entryField << false;
            // Hover changes the fill but sets border: none, so the edge is the hovered fill
            // itself. The light frame comes with focus.
            QTest::addRow("%s hover", className) << className << "hover" << hovered << hovered << false;
            QTest::addRow("%s focus", className) << className << "focus" << hovered << frame << false;
            // Focus stands after hover.
            QTest::addRow("%s hover+focus", className) << className << "hover+focus" << hovered << frame << false;
        }
        // Only the integer spin box has a disabled field.
        QTest::newRow("CSpinBox disabled") << "CSpinBox" << "disabled" << disabledGrey << disabledGrey << false;
        // The sheet's disabled rule lists the integer spin box and the date-time editor but not
        // these three, so their fields keep the resting fill. Their buttons do turn grey, which
        // spinButtons checks.
        for (const char *className : {"CDoubleSpinBox", "CDateEdit", "CTimeEdit"})
            QTest::addRow("%s disabled", className) << className << "disabled" << entryField << entryField << false;
        // The stepping date-time editor takes the combo boxes' field, square
        // at rest.
        QTest::newRow("CDateTimeEdit normal") << "CDateTimeEdit" << "" << comboField << comboField << true;
        QTest::newRow("CDateTimeEdit hover") << "CDateTimeEdit" << "hover" << comboField << frame << false;
        QTest::newRow("CDateTimeEdit disabled") << "CDateTimeEdit" << "disabled" << disabledGrey << disabledGrey << false;
    }

    void spinFields()
    {
        QFETCH(QString, className);
        QFETCH(QString, states);
        QFETCH(QColor, background);
        QFETCH(QColor, edge);
        QFETCH(bool, squareCorners);
        MatWindow window;
        QAbstractSpinBox *spin = makeSpin(className, window.surface());
        const QImage image = renderIn(spin, states);
        SKIN_COMPARE_COLOUR(pixel(image, 0, image.height() / 2), edge);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, 0), edge);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, 3), background);
        if (squareCorners)
            SKIN_COMPARE_COLOUR(pixel(image, 0, 0), edge);
        else
            QVERIFY2(!SkinTest::near(pixel(image, 0, 0), edge, 8), "square corners");
        // The text is #999999 in the disabled integer spin box and #E6E6E6 in the others. The
        // date-time editor is excused because the combo boxes' rules colour its text, white at
        // rest and grey when disabled.
        QVERIFY2(SkinTest::countNear(image, QColor(className == QLatin1String("CSpinBox") && states == QLatin1String("disabled")
                                                       ? "#999999" : "#E6E6E6"), 6) >= 8
                     || className == QLatin1String("CDateTimeEdit"),
                 "no text in the field's colour");
    }

    // The time editor's corner radius is contested: the calendar sheet
    // gives it 1 px, this family's sheet 2 px, and the later sheet wins.
    void timeEditRadius()
    {
        MatWindow window;
        QAbstractSpinBox *time = makeSpin(QStringLiteral("CTimeEdit"), window.surface());
        // Serves as the measure: this spin box has the same fill and a 2 px radius that the sheet
        // gives it directly. If the time editor also ends up with 2 px, the corner pixels of both
        // come out the same over the same mat.
        QAbstractSpinBox *spin = makeSpin(QStringLiteral("CSpinBox"), window.surface());
        // Moves it clear of the time editor, which covers rows 8 to 39 at the same place, so that
        // neither is painted over the other.
        spin->move(8, 60);
        const QImage timeImage = SkinTest::render(time);
        const QImage spinImage = SkinTest::render(spin);
        for (const QPoint &corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)})
            QCOMPARE(pixel(timeImage, corner.x(), corner.y()), pixel(spinImage, corner.x(), corner.y()));
        // Equal corners alone would also pass if both were square. The corner must therefore
        // differ from pixel (2, 2), which lies inside the fill.
        QVERIFY(pixel(timeImage, 0, 0) != pixel(timeImage, 2, 2));
    }

    void spinButtons_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QColor>("up");
        QTest::addColumn<QColor>("down");

        for (const char *className : {"CSpinBox", "CDoubleSpinBox", "CDateEdit", "CTimeEdit", "CDateTimeEdit"}) {
            const bool dateTime = QByteArray(className) == "CDateTimeEdit";
            const bool floating = QByteArray(className) == "CDoubleSpinBox";
            const QColor field = dateTime ? comboField : entryField;
            // Pointing at a button hovers the field too, so even the button without the pointer is
            // expected on the hovered fill. The date-time editor follows the combo boxes, whose
            // fill does not change on hover.
            const QColor fieldHovered = dateTime ? comboField : hovered;
            QTest::addRow("%s normal", className) << className << "" << field << field;
            QTest::addRow("%s up hover", className) << className << "up hover" << washOver(fieldHovered) << fieldHovered;
            QTest::addRow("%s down hover", className) << className << "down hover" << fieldHovered << washOver(fieldHovered);
            // The button is pressed without a pinned hover, so the wash is expected over the
            // resting fill.
            QTest::addRow("%s up pressed", className) << className << "up pressed" << washOver(field) << field;
            // At an end of its range a button is off: grey, also under the
            // pointer; the floating-point spin box has no off look.
            QTest::addRow("%s at maximum", className) << className << "maximum" << (floating ? field : disabledGrey) << field;
            // The :off rule stands after the :hover rule and replaces the wash with plain grey.
            // The floating-point spin box has no :off selector and shows the wash even at its
            // maximum.
            QTest::addRow("%s at maximum, up hover", className)
                << className << "maximum+up hover" << (floating ? washOver(fieldHovered) : disabledGrey) << fieldHovered;
            QTest::addRow("%s at minimum", className) << className << "minimum" << field << (floating ? field : disabledGrey);
            // Both buttons are grey in all five classes, since the sheet has a disabled rule for
            // each class's buttons, including those whose field keeps its resting fill.
            QTest::addRow("%s disabled", className) << className << "disabled" << disabledGrey << disabledGrey;
        }
    }

    void spinButtons()
    {
        QFETCH(QString, className);
        QFETCH(QString, condition);
        QFETCH(QColor, up);
        QFETCH(QColor, down);
        MatWindow window;
        QAbstractSpinBox *spin = makeSpin(className, window.surface());
        SkinTest::render(spin);
        // A condition may join several parts, as in "maximum+up hover", which are applied from
        // left to right. "up pressed" matches no branch of the loop and is dealt with after it,
        // because it needs a picture taken during the press.
        const QStringList parts = condition.split(QLatin1Char('+'), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            if (part == QLatin1String("maximum") || part == QLatin1String("minimum"))
                WidgetStates::setToRangeEnd(spin, part == QLatin1String("maximum"));
            else if (part == QLatin1String("disabled"))
                spin->setEnabled(false);
            else if (part == QLatin1String("up hover") || part == QLatin1String("down hover")) {
                const bool isUp = part.startsWith(QLatin1String("up"));
                // The place is passed as a function and not as a point, so the button's centre can
                // be worked out again from the current layout whenever it is asked for.
                WidgetStates::pinHoverAt(spin, [spin, isUp] { return spinButtonCentre(spin, isUp); });
            }
        }
        QImage image;
        if (parts.contains(QStringLiteral("up pressed"))) {
            SkinTest::render(spin);
            WidgetStates::pressAt(spin, spinButtonCentre(spin, true));
            QWidget *window = spin->window();
            // Taken between press and release, as the pressed look lasts no longer than that. The
            // release afterwards ends the press, so the button does not go on stepping.
            image = window->grab(QRect(spin->mapTo(window, QPoint()), spin->size())).toImage().convertToFormat(QImage::Format_ARGB32);
            WidgetStates::releaseAt(spin, spinButtonCentre(spin, true));
        } else {
            image = SkinTest::render(spin);
        }
        // The button's colour is read near its left end, two pixels in, where the background shows
        // beside the triangle.
        const QPoint upAt = spinButtonBackground(spin, true);
        const QPoint downAt = spinButtonBackground(spin, false);
        SKIN_COMPARE_COLOUR(pixel(image, upAt.x(), upAt.y()), up);
        SKIN_COMPARE_COLOUR(pixel(image, downAt.x(), downAt.y()), down);
    }

    // Held down as the gallery holds it: one step, and no more however long
    // a picture takes (a held button repeats once the style's threshold has
    // passed), the button drawn pressed all along.
    void heldSpinButtonStepsOnce()
    {
        MatWindow window;
        // makeSpin returns the common base class. The cast holds because "CSpinBox" selects its
        // integer branch, and it is needed to read value().
        auto *spin = static_cast<QSpinBox *>(makeSpin(QStringLiteral("CSpinBox"), window.surface()));
        SkinTest::render(spin);
        WidgetStates::holdSpinButton(spin, false);
        QCoreApplication::processEvents();
        // The value starts at 50, so 49 shows that the hold made exactly one step down.
        QCOMPARE(spin->value(), 49);
        const int threshold = spin->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, spin);
        const int rate = spin->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, spin);
        // Waits past the threshold and three repeat intervals while events are processed: with a
        // threshold of 500 ms and a rate of 150 ms, for instance, 950 ms. A button that repeated
        // would have stepped below 49 by then.
        QTest::qWait(threshold + 3 * rate);
        QCOMPARE(spin->value(), 49);
        QWidget *shown = spin->window();
        const QImage image =
            shown->grab(QRect(spin->mapTo(shown, QPoint()), spin->size())).toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint upAt = spinButtonBackground(spin, true);
        const QPoint downAt = spinButtonBackground(spin, false);
        // The up button shows the resting fill, not the hovered one, so the hold must not leave
        // the field hovered. The wash on the down button shows that it is still drawn pressed.
        SKIN_COMPARE_COLOUR(pixel(image, upAt.x(), upAt.y()), entryField);
        SKIN_COMPARE_COLOUR(pixel(image, downAt.x(), downAt.y()), washOver(entryField));
    }

    // The buttons stand at the right end, 4 px from the top or bottom and
    // from the right edge, meeting in the middle. Qt's engine counts the
    // right margin into the 24 px minimum width, so a button shows 20 x 12 px
    // on a 32 px field.
    void spinButtonPlaces_data()
    {
        QTest::addColumn<bool>("up");
        QTest::newRow("up") << true;
        QTest::newRow("down") << false;
    }

    void spinButtonPlaces()
    {
        QFETCH(bool, up);
        MatWindow window;
        QAbstractSpinBox *spin = makeSpin(QStringLiteral("CSpinBox"), window.surface());
        SkinTest::render(spin);
        // The button has no background of its own at rest, so it is hovered to make its area
        // visible as the wash.
        WidgetStates::pinHoverAt(spin, [spin, up] { return spinButtonCentre(spin, up); });
        const QImage image = SkinTest::render(spin);
        // Collects the bounding box of the washed pixels in this button's half of the field. The
        // triangle inside has other colours, but the wash around it still stretches the box to the
        // full button.
        QRect lit;
        // The right half: Qt 6 (6.4, measured) blends the edges of the
        // field's text "50" to the same colour, which Qt 5 does not.
        for (int y = 0; y < image.height(); ++y)
            for (int x = image.width() / 2; x < image.width(); ++x)
                // The other button's glyph edges may blend to the same colour.
                if (SkinTest::near(pixel(image, x, y), washOver(hovered), 1) && (y < image.height() / 2) == up)
                    lit |= QRect(x, y, 1, 1);
        const int w = image.width(), h = image.height();
        // On the 160 x 32 field the up button is expected at (136, 4) and the down button at (136,
        // 16), both 20 x 12. The right edge, 156, is 4 px from the field's end, the two meet at
        // row 16, and the lower one ends at 28, 4 px from the bottom.
        QCOMPARE(lit, up ? QRect(w - 24, 4, 20, 12) : QRect(w - 24, h / 2, 20, 12));
    }

    // The spin buttons show the calendar family's light triangles in every
    // state, the disabled ones on grey.
    void spinButtonGlyphs_data()
    {
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QColor>("under");
        QTest::newRow("normal") << false << entryField;
        QTest::newRow("disabled") << true << disabledGrey;
    }

    void spinButtonGlyphs()
    {
        QFETCH(bool, disabled);
        QFETCH(QColor, under);
        MatWindow window;
        QAbstractSpinBox *spin = makeSpin(QStringLiteral("CSpinBox"), window.surface());
        spin->setEnabled(!disabled);
        const QImage image = SkinTest::render(spin);
        for (const char *file : {"up_arrow.svg", "down_arrow.svg"}) {
            // The 24 x 12 picture fitted to the 20 x 12 button (see
            // spinButtonPlaces): 20 x 10, centred.
            QImage drawn(20, 12, QImage::Format_ARGB32);
            // Filling with the colour behind the glyph makes the picture opaque, so bestMatch
            // compares the whole button area, blended edges included.
            drawn.fill(under);
            QPainter painter(&drawn);
            // Keeping its shape, the 24 x 12 picture at a width of 20 is 12 * 20 / 24 = 10 high,
            // which leaves one empty row above and one below in the 12 px button.
            QSvgRenderer(picture("Calendar", file)).render(&painter, QRectF(0, 1, 20, 10));
            painter.end();
            const Match match = bestMatch(image, drawn);
            QVERIFY2(match.error <= 24, qPrintable(QStringLiteral("%1 not found (error %2)").arg(QLatin1String(file)).arg(match.error)));
            // The expected picture is as wide as the button, so its left edge must be the
            // button's: 24 px from the right end, or column 136 here.
            QCOMPARE(match.at.x(), image.width() - 24);
        }
    }

    void dropDownLists_data()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("CListView") << "CListView";
        QTest::newRow("C3ListView") << "C3ListView";
    }

    // The view: dark, a light top edge and no other border, 3 px padding at
    // the sides and 3 more in each item; hovered and selected items alike.
    void dropDownLists()
    {
        QFETCH(QString, className);
        QWidget window;
        QListView *view = className == QLatin1String("CListView") ? static_cast<QListView *>(new CListView(&window))
                                                                  : new C3ListView(&window);
        auto *model = new QStringListModel({QStringLiteral("normal"), QStringLiteral("hovered"), QStringLiteral("selected")}, view);
        view->setModel(model);
        // QStyledItemDelegate draws items through the widget's style, which lets the sheet's
        // ::item rules take effect.
        view->setItemDelegate(new QStyledItemDelegate(view));
        view->setGeometry(8, 8, 150, 100);
        // The rows are named for the state they are put in: row 0 stays plain, row 1 gets the
        // pinned hover below, and row 2 is selected without becoming the current item.
        view->selectionModel()->select(model->index(2, 0), QItemSelectionModel::Select);
        WidgetStates::pinItemHover(view, model->index(1, 0));
        const QImage image = SkinTest::render(view);
        // Reads the middle of the top edge, where the border is, and then the left, bottom and
        // right edges of the 150 x 100 view, where the surface must reach the last pixel because
        // those sides have no border.
        SKIN_COMPARE_COLOUR(pixel(image, 75, 0), frame);
        SKIN_COMPARE_COLOUR(pixel(image, 0, 95), listSurface);
        SKIN_COMPARE_COLOUR(pixel(image, 75, 99), listSurface);
        SKIN_COMPARE_COLOUR(pixel(image, 149, 95), listSurface);
        // visualRect answers in the viewport's coordinates, while the picture is of the whole
        // view. The offset joins the two; its x is the 3 px side padding alone, since there is no
        // left border.
        const QPoint offset = view->viewport()->mapTo(view, QPoint());
        QCOMPARE(offset.x(), 3);
        for (int row = 0; row < 3; ++row) {
            const QRect item = view->visualRect(model->index(row, 0)).translated(offset);
            const QColor expected = row == 0 ? listSurface : litItemOf(className);
            SKIN_COMPARE_COLOUR(pixel(image, item.left() + 1, item.center().y()), expected);
            SKIN_COMPARE_COLOUR(pixel(image, item.right() - 1, item.top() + 1), expected);
            // One pixel left of the item lies in the view's own padding, so a lit band must stop
            // at the item and not run to the view's edge.
            SKIN_COMPARE_COLOUR(pixel(image, item.left() - 1, item.center().y()), listSurface);
            QVERIFY2(SkinTest::countNear(image.copy(item), QColor("#E6E6E6"), 6) >= 8, "no item text");
        }
    }

    // The combo boxes drop their items down in these lists.
    void openPopupShowsTheDropDownList_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("viewClass");
        // A meta-object reports the class name with its namespace, so the expected names are
        // written in full; litItemOf copes with that form.
        QTest::newRow("CComboBox") << "CComboBox" << "QuorGUIToolkit::CListView";
        QTest::newRow("C3ComboBox") << "C3ComboBox" << "QuorGUIToolkit::C3ListView";
    }

    void openPopupShowsTheDropDownList()
    {
        QFETCH(QString, className);
        QFETCH(QString, viewClass);
        MatWindow window;
        auto *combo = qobject_cast<QComboBox *>(makeCombo(className, window.surface()));
        // Done before opening, because the list comes up with the current item highlighted. The
        // second item is used so that the first can serve as the plain one.
        combo->setCurrentIndex(1);
        // Called for its effect, which is to leave the pop-up open; the returned picture of the
        // field is not needed here.
        renderIn(combo, QStringLiteral("open"));
        QAbstractItemView *view = combo->view();
        QCOMPARE(QString::fromLatin1(view->metaObject()->className()), viewClass);
        // The viewport itself is grabbed, so the rectangles from visualRect fit the picture
        // without the offset that dropDownLists has to add.
        const QImage list = view->viewport()->grab().toImage();
        const QRect current = view->visualRect(combo->model()->index(1, 0));
        const QRect other = view->visualRect(combo->model()->index(0, 0));
        SKIN_COMPARE_COLOUR(pixel(list, current.left() + 1, current.center().y()), litItemOf(viewClass));
        SKIN_COMPARE_COLOUR(pixel(list, other.left() + 1, other.center().y()), listSurface);
        // renderIn leaves the list open, so it is closed here before the window and its combo box
        // are destroyed.
        combo->hidePopup();
    }

    void groupBoxTitle()
    {
        // Stands alone without a mat, since only the colour of its title is checked. The sheet's
        // QGroupBox rule is written for Qt's own class, so a plain QGroupBox picks it up.
        QGroupBox box(QStringLiteral("Recording"));
        box.resize(160, 60);
        const QImage image = SkinTest::render(&box);
        QVERIFY(SkinTest::countNear(image, QColor("#CCCCCC"), 6) >= 8);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need before they can be constructed.
QTEST_MAIN(ComboBoxes)
#include "tst_comboboxes.moc"
