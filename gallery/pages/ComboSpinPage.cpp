// Combo boxes, calendar date editors, spin boxes, stepping date and time
// editors, drop-down lists and group boxes, each in each of its states.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QStringListModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

// Builds a page of three grids whose rows are functions from a column's name to a new widget in
// that state. Combo boxes and calendar editors share a size and the point where their button is
// hovered; the stepping editors are first given a range and a middle value by their own builders,
// then pass through spin(), which applies the state. A function returns nullptr for a column in
// which its row shows no widget. The open combo box is the exception in shape: its cell holds a
// wrapper with the field and its list, not the combo box alone.
const QString buttonHover = QStringLiteral("button hover");
const QString open = QStringLiteral("pop-up open");
// The quotation marks are part of the column text; combo() turns it into the bare property value 1
// or 2.
const QString status1 = QStringLiteral("\"1\"");
const QString status2 = QStringLiteral("\"2\"");

// Where the pointer rests over a combo box's drop-down button.
QPoint dropDownPoint(QWidget *combo)
{
    // For the 150 x 30 fields built here this is the point (136, 15).
    return QPoint(combo->width() - 14, combo->height() / 2);
}

void fillItems(QComboBox *combo)
{
    combo->addItems({QStringLiteral("Main stream"), QStringLiteral("Sub stream"), QStringLiteral("Third stream"),
                     QStringLiteral("Auto")});
}

// A combo box with its pop-up open, the pop-up shown in the cell right under
// the field: the combo box sees its list container visible, as while its
// list drops down, and draws itself open. One item is hovered, another is
// the current one.
QWidget *openCombo(QComboBox *combo)
{
    auto *cell = new QWidget;
    auto *layout = new QVBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(combo);
    // Asking for the view makes Qt create the list's container, which is the view's parent,
    // although the list has never dropped down.
    QAbstractItemView *view = combo->view();
    QWidget *container = view->parentWidget();
    container->setParent(cell);  // no longer a pop-up window
    // Room for the four items of fillItems(): 4 * 24 + 6 = 102 px. A fifth item would need this
    // height changed too. The width is read from the combo box, so its size must be fixed before
    // this function is called.
    container->setFixedSize(combo->width(), 4 * 24 + 6);
    layout->addWidget(container);
    // Clicks would try to drop the inline list down again.
    combo->setAttribute(Qt::WA_TransparentForMouseEvents);
    combo->setCurrentIndex(1);
    // Dropping the list down would make the view follow the combo box's current item; as that
    // never happens here, the view is set by hand. "Sub stream" is current and "Third stream"
    // hovered.
    view->setCurrentIndex(combo->model()->index(1, 0));
    WidgetStates::pinItemHover(view, combo->model()->index(2, 0));
    return cell;
}

template <typename Combo>
QWidget *combo(const QString &state, const QString &statusColumn = QString())
{
    auto *widget = new Combo;
    fillItems(widget);
    widget->setFixedSize(150, 30);
    if (!statusColumn.isEmpty()) {
        // A status column starting with the quoted 1 gives the property "1"; any other text that
        // is not empty gives "2".
        widget->setProperty("PathComboBoxStatus", statusColumn.startsWith(status1) ? "1" : "2");
        // A style sheet's property selectors are not evaluated again when a dynamic property
        // changes. Without this pair of calls the widget could keep the look it had before the
        // property was set.
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
    // Returns the wrapper cell, which now owns the combo box; the states below are for a closed
    // one.
    if (state == open)
        return openCombo(widget);
    if (state == buttonHover)
        WidgetStates::pinHoverAt(widget, [widget] { return dropDownPoint(widget); });
    else
        WidgetStates::applyState(widget, state);
    return widget;
}

// A date editor that opens a calendar: it draws as a combo box.
template <typename Edit>
QWidget *calendarEdit(const QString &state)
{
    if (state == open)
        return nullptr;  // Qt's date editors do not report their calendar open
    auto *widget = new Edit;
    // Replaces the up and down buttons with a single drop-down button, the one dropDownPoint()
    // aims at.
    widget->setCalendarPopup(true);
    widget->setDate(QDate(2024, 3, 18));
    widget->setFixedSize(150, 30);
    if (state == buttonHover)
        WidgetStates::pinHoverAt(widget, [widget] { return dropDownPoint(widget); });
    else
        WidgetStates::applyState(widget, state);
    return widget;
}

// Spin-box columns: the field's states, a hovered or held button, and the
// value at either end of its range.
const QString upHover = QStringLiteral("up hover");
const QString downPressed = QStringLiteral("down pressed");
const QString focusHover = QStringLiteral("focus + hover");
const QString atMaximum = QStringLiteral("at maximum");
const QString atMaximumUpHover = QStringLiteral("at maximum,\nup hover");
const QString atMinimum = QStringLiteral("at minimum");

QWidget *spin(QAbstractSpinBox *widget, const QString &state)
{
    // Date and time together need more room than either alone, hence 50 px more for a
    // CDateTimeEdit.
    widget->setFixedSize(qobject_cast<CDateTimeEdit *>(widget) ? 180 : 130, 30);
    if (state == upHover || state == atMaximumUpHover) {
        WidgetStates::pinHoverAt(widget, [widget] { return WidgetStates::spinButtonRect(widget, true).center(); });
    } else if (state == downPressed) {
        // The press steps once; the held button never repeats.
        WidgetStates::holdSpinButton(widget, false);
    } else if (state == focusHover) {
        WidgetStates::markFocus(widget);
        WidgetStates::pinHover(widget);
    } else {
        WidgetStates::applyState(widget, state);
    }
    // Kept apart from the chain above because "at maximum, up hover" needs both: the pinned hover
    // there and the value here. The callers must have set the range already; for intSpin() its
    // ends are 0 and 99999.
    if (state == atMaximum || state == atMaximumUpHover)
        WidgetStates::setToRangeEnd(widget, true);
    else if (state == atMinimum)
        WidgetStates::setToRangeEnd(widget, false);
    return widget;
}

QWidget *intSpin(const QString &state)
{
    auto *box = new CSpinBox;
    // The range comes before the value, since a value outside the range in force is clamped to it.
    box->setRange(0, 99999);
    box->setValue(25);
    return spin(box, state);
}

QWidget *doubleSpin(const QString &state)
{
    auto *box = new CDoubleSpinBox;
    box->setRange(0.0, 99999.0);
    box->setValue(2.5);
    return spin(box, state);
}

template <typename Edit>
QWidget *dateTimeSpin(const QString &state, const QString &format)
{
    auto *edit = new Edit;
    edit->setDisplayFormat(format);
    // The moment set next, 18 March 2024 at 08:30, lies well inside this range, so the ordinary
    // columns do not show a range end.
    edit->setDateTimeRange(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59)));
    edit->setDateTime(QDateTime(QDate(2024, 3, 18), QTime(8, 30, 0)));
    return spin(edit, state);
}

// A drop-down list on its own, one item hovered and one selected.
template <typename View>
QWidget *dropDownList()
{
    auto *view = new View;
    // The model belongs to the view and is deleted with it.
    auto *model = new QStringListModel({QStringLiteral("normal item"), QStringLiteral("hovered item"),
                                        QStringLiteral("selected item"), QStringLiteral("normal item")},
                                       view);
    // Setting the model gives the view a new selection model, so the selection and the hover below
    // have to follow it. Their rows, 2 and 1, match the item texts.
    view->setModel(model);
    view->setFixedSize(150, 4 * 24 + 6);
    view->setItemDelegate(new QStyledItemDelegate(view));
    view->selectionModel()->select(model->index(2, 0), QItemSelectionModel::Select);
    WidgetStates::pinItemHover(view, model->index(1, 0));
    return view;
}

QWidget *buildComboSpinPage()
{
    auto *page = new QWidget;
    new QVBoxLayout(page);

    Gallery::StateGrid combos(Gallery::addSection(page, QStringLiteral("Combo boxes and calendar date editors")),
                              {normal, hover, buttonHover, focus, open, disabled});
    // The lambda is needed because combo() has a second, defaulted parameter, and a pointer to it
    // could not be called with the column alone; calendarEdit() has one parameter and is passed
    // directly.
    combos.addRow(QStringLiteral("CComboBox"), [](const QString &s) { return combo<CComboBox>(s); });
    combos.addRow(QStringLiteral("CPathComboBox"), [](const QString &s) { return combo<CPathComboBox>(s); });
    combos.addRow(QStringLiteral("CStatusPathComboBox"), [](const QString &s) { return combo<CStatusPathComboBox>(s); });
    combos.addRow(QStringLiteral("CStatusPathComboBox \"1\""), [](const QString &s) { return combo<CStatusPathComboBox>(s, status1); });
    combos.addRow(QStringLiteral("CStatusPathComboBox \"2\""), [](const QString &s) { return combo<CStatusPathComboBox>(s, status2); });
    combos.addRow(QStringLiteral("CDateTimeEdit (calendar)"), calendarEdit<CDateTimeEdit>);
    combos.addRow(QStringLiteral("CYearMonthDayEdit"), calendarEdit<CYearMonthDayEdit>);
    combos.addRow(QStringLiteral("C3ComboBox"), [](const QString &s) { return combo<C3ComboBox>(s); });
    combos.addRow(QStringLiteral("C3PathComboBox"), [](const QString &s) { return combo<C3PathComboBox>(s); });
    // Shown in two states only; the other columns get no widget.
    combos.addRow(QStringLiteral("CScheduleComBoBox"), [](const QString &s) -> QWidget * {
        return s == normal || s == disabled ? combo<CScheduleComBoBox>(s) : nullptr;
    });

    Gallery::StateGrid spins(Gallery::addSection(page, QStringLiteral("Spin boxes and stepping date and time editors")),
                             {normal, hover, focus, focusHover, upHover, downPressed, atMaximum, atMaximumUpHover,
                              atMinimum, disabled});
    spins.addRow(QStringLiteral("CSpinBox"), intSpin);
    spins.addRow(QStringLiteral("CDoubleSpinBox"), doubleSpin);
    spins.addRow(QStringLiteral("CDateEdit"), [](const QString &s) { return dateTimeSpin<CDateEdit>(s, QStringLiteral("yyyy-MM-dd")); });
    spins.addRow(QStringLiteral("CTimeEdit"), [](const QString &s) { return dateTimeSpin<CTimeEdit>(s, QStringLiteral("HH:mm:ss")); });
    spins.addRow(QStringLiteral("CDateTimeEdit (stepping)"), [](const QString &s) {
        return dateTimeSpin<CDateTimeEdit>(s, QStringLiteral("yyyy-MM-dd HH:mm"));
    });

    const QString lists = QStringLiteral("drop-down list");
    Gallery::StateGrid others(Gallery::addSection(page, QStringLiteral("Drop-down lists and group boxes")),
                              {lists, normal, disabled});
    others.addRow(QStringLiteral("CListView"), [lists](const QString &s) { return s == lists ? dropDownList<CListView>() : nullptr; });
    others.addRow(QStringLiteral("C3ListView"), [lists](const QString &s) { return s == lists ? dropDownList<C3ListView>() : nullptr; });
    others.addRow(QStringLiteral("QGroupBox"), [lists](const QString &s) -> QWidget * {
        if (s == lists)
            return nullptr;
        auto *box = new QGroupBox(QStringLiteral("Recording"));
        box->setFixedSize(150, 50);
        // Only the normal and disabled columns get this far, so the comparison is enough to tell
        // them apart.
        box->setEnabled(s != disabled);
        return box;
    });
    page->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return page;
}

const Gallery::PageRegistration registration(QStringLiteral("Combo and spin boxes"), 40, buildComboSpinPage);

} // namespace
