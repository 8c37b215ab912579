// Calendars and time pickers: the calendar pop-up's days hovered and
// selected, its month page, the begin-end calendar with a range, the time part
// of a calendar, the hour and minute pickers and the two time editors.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

// Fills a gallery page with grids of calendar and time widgets, each fixed in one look. A grid row
// pairs a title with a function that takes a column's name and returns a new widget put into that
// state. The name constants do double duty: they title the columns and pick the branch in the
// functions, so a column and its branch must use the same constant. Dates and times are fixed
// values, which keeps the page from changing with the current day. The registration object at the
// end passes the page's builder to the gallery.
const QDate shownDay(2024, 3, 12);

// Calendar pop-up columns.
const QString dayHovered = QStringLiteral("day hovered");
const QString daySelected = QStringLiteral("day selected");
const QString selectedHovered = QStringLiteral("selected day hovered");
const QString monthPage = QStringLiteral("month page, month hovered");

QWidget *calendar(const QString &state)
{
    auto *widget = new CCalendarWidget;
    widget->setMonth(shownDay.year(), shownDay.month());
    CCalendarView *view = widget->calendarView();
    if (state == monthPage) {
        widget->showMonthPage();
        QTableWidget *months = widget->monthTable();
        // Leaves the table without a current cell, so that the hovered month in the first row,
        // third column, is not seen beside a current one.
        months->setCurrentCell(-1, -1);
        WidgetStates::pinItemHover(months, months->model()->index(0, 2));
        return widget;
    }
    if (state == daySelected || state == selectedHovered)
        view->selectDate(shownDay);
    // The plain hover goes to 14 March, two days after shownDay, and nothing is selected; the
    // combined state hovers 12 March itself, selected just above.
    if (state == dayHovered)
        WidgetStates::pinItemHover(view, view->indexOf(shownDay.addDays(2)));
    else if (state == selectedHovered)
        WidgetStates::pinItemHover(view, view->indexOf(shownDay));
    return widget;
}

// Begin-end calendar columns.
const QString range = QStringLiteral("range selected");
const QString rangeHovered = QStringLiteral("range, a selected day hovered");

QWidget *beginEndCalendar(const QString &state)
{
    auto *widget = new CBeginEndCalendarWidget;
    // The range crosses a month end, six days in March and five in April, so that both months have
    // selected days. The day hovered below, 28 March, lies inside it and not at an end.
    widget->setRange(QDate(2024, 3, 26), QDate(2024, 4, 5));
    if (state == rangeHovered) {
        CCalendarView *view = widget->beginCalendar()->calendarView();
        WidgetStates::pinItemHover(view, view->indexOf(QDate(2024, 3, 28)));
    }
    return widget;
}

// Time editors.
const QString focusHover = QStringLiteral("focus + hover");
const QString upHover = QStringLiteral("up hover");
const QString downPressed = QStringLiteral("down pressed");

template <typename Edit>
QWidget *timeEdit(const QString &state)
{
    auto *edit = new Edit;
    edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    edit->setTime(QTime(8, 30, 0));
    edit->setFixedWidth(130);
    if (state == upHover) {
        // The point is passed as a function, so the button's rectangle is worked out when the
        // helper calls it and not at this moment.
        WidgetStates::pinHoverAt(edit, [edit] { return WidgetStates::spinButtonRect(edit, true).center(); });
    } else if (state == downPressed) {
        // The press steps once; the held button never repeats.
        WidgetStates::holdSpinButton(edit, false);
    } else if (state == focusHover) {
        // Two states at once take two calls, as applyState is given a single state name.
        WidgetStates::markFocus(edit);
        WidgetStates::pinHover(edit);
    } else {
        WidgetStates::applyState(edit, state);
    }
    return edit;
}

// A picker with one value selected and another hovered.
template <typename Popup>
QWidget *picker(int selected, int hovered)
{
    auto *popup = new Popup;
    QTableWidget *table = popup->table();
    // Selects through the selection model, which marks the one cell without making it the current
    // one.
    table->selectionModel()->select(popup->indexOf(selected), QItemSelectionModel::ClearAndSelect);
    WidgetStates::pinItemHover(table, popup->indexOf(hovered));
    return popup;
}

QWidget *buildCalendarsPage()
{
    auto *page = new QWidget;
    new QVBoxLayout(page);

    Gallery::StateGrid pop(Gallery::addSection(page, QStringLiteral("Calendar pop-up (CCalendarWidget, CCalendarView)")),
                           {dayHovered, daySelected, selectedHovered, monthPage});
    pop.addRow(QStringLiteral("CCalendarWidget"), calendar);

    Gallery::StateGrid pair(Gallery::addSection(page, QStringLiteral("Begin-end calendar")), {range, rangeHovered});
    pair.addRow(QStringLiteral("CBeginEndCalendarWidget"), beginEndCalendar);

    const QString hour = QStringLiteral("09 selected, 14 hovered");
    const QString minute = QStringLiteral("30 selected, 45 hovered");
    const QString time = QStringLiteral("time part");
    const QString timeHovered = QStringLiteral("time part, hovered");
    Gallery::StateGrid pickers(Gallery::addSection(page, QStringLiteral("Time pickers")), {time, timeHovered, hour, minute});
    pickers.addRow(QStringLiteral("pickers"), [=](const QString &s) -> QWidget * {
        if (s == time)
            return new CCalendarTimeWidget;
        if (s == timeHovered) {
            auto *part = new CCalendarTimeWidget;
            WidgetStates::pinHover(part->timeEdit());
            return part;
        }
        if (s == hour)
            return picker<CHourTimeEditPopup>(9, 14);
        // Taken for the minute column, but also for any column added without a branch of its own.
        // The numbers must match those in the column titles.
        return picker<CMinuteTimeEditPopup>(30, 45);
    });

    Gallery::StateGrid edits(Gallery::addSection(page, QStringLiteral("Time editors")),
                             {normal, hover, focus, focusHover, upHover, downPressed, disabled});
    edits.addRow(QStringLiteral("CTimeEdit"), timeEdit<CTimeEdit>);
    edits.addRow(QStringLiteral("C3TimeEdit"), timeEdit<C3TimeEdit>);
    // Takes up the spare height below the sections. It relies on the layout installed on the page
    // at the start of this function.
    page->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return page;
}

const Gallery::PageRegistration registration(QStringLiteral("Calendars and time pickers"), 50, buildCalendarsPage);

} // namespace
