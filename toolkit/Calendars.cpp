/*
 * Builds the calendar and time pickers out of fixed-size tables whose cells are addressed by plain
 * row and column arithmetic. CCalendarView holds the shown year and month; the widgets around it
 * keep no copy, but read them back from the view to label themselves and to work out the next
 * month to show. Navigation buttons therefore lead to a setMonth() call followed by a refresh of
 * the labels. Changing the month also clears the view's selection, so a range has to be selected
 * after the month is set. The hour and minute popups share the table set-up and the numbering from
 * zero.
 */
#include "Calendars.h"

#include "HostPictures.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLocale>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

namespace QuorGUIToolkit {

namespace {

// A navigation button whose icon the sheet gives (`qproperty-icon`, set when
// the style polishes it): once polished it shows a PNG icon at the picture's
// own size, so that a high-density build's twin keeps ratio 2 (HostPictures.h).
// An SVG icon has no picture size and keeps the 16 x 16 it is drawn at.
class SheetIconToolButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    bool event(QEvent *event) override
    {
        // The base class must run first: handling Polish is what lets the style apply the sheet's
        // icon, so icon() read earlier would still give the old one. StyleChange is handled as
        // well because another sheet may bring a picture of another size.
        const bool handled = QToolButton::event(event);
        if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
            const QSize size = pictureSize(icon());
            setIconSize(size.isEmpty() ? QSize(16, 16) : size);
        }
        return handled;
    }
};

QToolButton *namedToolButton(const char *name, QWidget *parent)
{
    auto *button = new SheetIconToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    // The starting size until the first polish, when the button measures its real icon. The fixed
    // 24 x 24 below keeps the bar's layout the same whichever icon arrives.
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(24, 24);
    return button;
}

QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A value table of the time pickers and the month page: fixed cells, no
// headers, no grid, one selected cell at a time.
void setUpPickerTable(QTableWidget *table, int rows, int columns, int cellWidth, int cellHeight)
{
    table->setRowCount(rows);
    table->setColumnCount(columns);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    // Cells narrower than the font would have them.
    table->horizontalHeader()->setMinimumSectionSize(1);
    // Section sizes below the header's minimum are raised to it, so the minimum has to drop before
    // the default sizes are set.
    table->verticalHeader()->setMinimumSectionSize(1);
    table->horizontalHeader()->setDefaultSectionSize(cellWidth);
    table->verticalHeader()->setDefaultSectionSize(cellHeight);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setMouseTracking(true);
    // The size is exactly that of the cells, which works because headers, frame and scroll bars
    // are all off. The hour table, 4 rows by 6 columns of 30 x 24, becomes 180 x 96.
    table->setFixedSize(columns * cellWidth, rows * cellHeight);
}

void fillPickerTable(QTableWidget *table, int count, int columns)
{
    // Fills row by row with numbers from 0, padded to two digits: 7 reads "07", and 23 in six
    // columns lands in row 3, column 5. The popups' indexOf() methods repeat this division, so the
    // column count must agree in both places. The caller sizes the table first, and the table
    // takes ownership of the items.
    for (int value = 0; value < count; ++value) {
        auto *item = new QTableWidgetItem(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(value / columns, value % columns, item);
    }
}

// The day view, the weekday labels above it and the month table all take their sizes from these
// two values, so the columns stay aligned when they change. Seven columns and six rows make 238 x
// 156.
const int calendarCellWidth = 34;
const int calendarCellHeight = 26;

} // namespace

CCalendarView::CCalendarView(QWidget *parent)
    : QTableView(parent)
    , m_model(new QStandardItemModel(6, 7, this))
{
    // The model must be in place before the rest: setMonth() fills it, and the selection model
    // that selectRange() uses is created along with it.
    setModel(m_model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(calendarCellWidth);
    verticalHeader()->setDefaultSectionSize(calendarCellHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    setFixedSize(7 * calendarCellWidth, 6 * calendarCellHeight);
    const QDate today = QDate::currentDate();
    // A new view shows the current month, so year() and month() have values before any caller sets
    // them.
    setMonth(today.year(), today.month());
}

void CCalendarView::setMonth(int year, int month)
{
    m_year = year;
    m_month = month;
    // A selection belongs to cell positions, not to dates. Left alone, it would mark unrelated
    // days of the new month.
    clearSelection();
    const QDate first(year, month, 1);
    const int lead = first.dayOfWeek() - 1;  // Monday first
    // The first of the month can have at most 6 blank cells before it, and 6 + 31 = 37, so 42
    // cells hold any month. If the first is a Thursday, lead is 3: cell 0 gives day -2 and stays
    // blank, and cell 3 gives day 1. A year and month that form no valid date have 0 days, which
    // leaves the whole grid blank.
    for (int cell = 0; cell < 42; ++cell) {
        const int day = cell - lead + 1;
        auto *item = new QStandardItem;
        item->setTextAlignment(Qt::AlignCenter);
        if (day >= 1 && day <= first.daysInMonth()) {
            item->setText(QString::number(day));
        } else {
            // Without flags the cell can be neither selected nor enabled, so dragging a selection
            // across it picks up no blank.
            item->setFlags(Qt::NoItemFlags);  // a blank cell of another month
        }
        // The model owns its items and deletes the one replaced here, so pointers to items do not
        // survive a change of month.
        m_model->setItem(cell / 7, cell % 7, item);
    }
}

QModelIndex CCalendarView::indexOf(const QDate &date) const
{
    // Dates of another month have no cell, even where the grid has blanks beside the month. The
    // invalid index returned is what selectRange() relies on to skip them.
    if (date.year() != m_year || date.month() != m_month)
        return {};
    // The inverse of the layout in setMonth(). With the first on a Thursday, the 15th is cell 3 +
    // 14 = 17, which is row 2, column 3.
    const int cell = QDate(m_year, m_month, 1).dayOfWeek() - 1 + date.day() - 1;
    return m_model->index(cell / 7, cell % 7);
}

void CCalendarView::selectDate(const QDate &date)
{
    selectRange(date, date);
}

void CCalendarView::selectRange(const QDate &first, const QDate &last)
{
    QItemSelection selection;
    // Both ends are included. Days outside the shown month are passed over, so a caller may hand
    // over a range that only partly overlaps it.
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        const QModelIndex index = indexOf(date);
        if (index.isValid())
            selection.select(index, index);
    }
    // Replaces the old selection even when nothing matched: a range wholly in another month, or
    // one whose last day precedes its first, leaves the view with no selection.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

CCalendarWidget::CCalendarWidget(QWidget *parent)
    : QFrame(parent)
{
    build();
}

CCalendarWidget::CCalendarWidget(const QString &objectName, QWidget *parent)
    : QFrame(parent)
{
    // CBeginEndCalendarWidget uses this constructor to give its two calendars different names.
    setObjectName(objectName);
    build();
}

void CCalendarWidget::build()
{
    // The day page is added first and the month page second; showDayPage() and showMonthPage()
    // depend on that order, as they switch by index.
    m_pages = new QStackedWidget(this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_pages);

    // Day page.
    auto *dayPage = new QWidget(m_pages);
    auto *dayLayout = new QVBoxLayout(dayPage);
    dayLayout->setContentsMargins(8, 4, 8, 8);
    dayLayout->setSpacing(4);
    m_navBar = new QFrame(dayPage);
    m_navBar->setObjectName(QStringLiteral("m_pNavBarFrame"));
    auto *nav = new QHBoxLayout(m_navBar);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(0);
    QToolButton *prevYear = namedToolButton("m_pPrevYear", m_navBar);
    QToolButton *prevMonth = namedToolButton("m_pPrevMonth", m_navBar);
    m_yearLabel = namedLabel("m_pYearLabel", m_navBar);
    m_monthLabel = namedLabel("m_pMonthLabel", m_navBar);
    QToolButton *nextMonth = namedToolButton("m_pNextMonth", m_navBar);
    QToolButton *nextYear = namedToolButton("m_pNextYear", m_navBar);
    nav->addWidget(prevYear);
    nav->addWidget(prevMonth);
    nav->addStretch();
    nav->addWidget(m_yearLabel);
    nav->addSpacing(6);
    nav->addWidget(m_monthLabel);
    nav->addStretch();
    nav->addWidget(nextMonth);
    nav->addWidget(nextYear);
    dayLayout->addWidget(m_navBar);

    auto *weekdays = new QHBoxLayout;
    weekdays->setSpacing(0);
    const QLocale locale;
    // Qt numbers the days Monday = 1 to Sunday = 7, as QLocale expects, which gives the same
    // Monday-first order as the view. Names are cut to two characters to suit the narrow columns.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        auto *label = new QLabel(locale.dayName(day, QLocale::ShortFormat).left(2), dayPage);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedWidth(calendarCellWidth);
        weekdays->addWidget(label);
    }
    dayLayout->addLayout(weekdays);
    m_view = new CCalendarView(dayPage);
    dayLayout->addWidget(m_view);
    m_pages->addWidget(dayPage);

    // Month page.
    auto *monthPage = new QWidget(m_pages);
    auto *monthLayout = new QVBoxLayout(monthPage);
    monthLayout->setContentsMargins(8, 4, 8, 8);
    monthLayout->setSpacing(4);
    auto *navBar2 = new QFrame(monthPage);
    navBar2->setObjectName(QStringLiteral("m_pNavBarFrame_2"));
    auto *nav2 = new QHBoxLayout(navBar2);
    nav2->setContentsMargins(0, 0, 0, 0);
    nav2->setSpacing(0);
    QToolButton *prevMonth2 = namedToolButton("m_pPrevMonth_2", navBar2);
    m_yearLabel2 = namedLabel("m_pYearLabel_2", navBar2);
    m_monthLabel2 = namedLabel("m_pMonthLabel_2", navBar2);
    QToolButton *nextMonth2 = namedToolButton("m_pNextMonth_2", navBar2);
    nav2->addWidget(prevMonth2);
    nav2->addStretch();
    nav2->addWidget(m_yearLabel2);
    nav2->addSpacing(6);
    nav2->addWidget(m_monthLabel2);
    nav2->addStretch();
    nav2->addWidget(nextMonth2);
    monthLayout->addWidget(navBar2);
    m_monthTable = new QTableWidget(monthPage);
    m_monthTable->setObjectName(QStringLiteral("tableWidget"));
    // Sized to take the place of the day grid: the integer division gives cells of 59 x 52, so the
    // table is 236 x 156 against the grid's 238 x 156.
    setUpPickerTable(m_monthTable, 3, 4, 7 * calendarCellWidth / 4, 6 * calendarCellHeight / 3);
    for (int month = 1; month <= 12; ++month) {
        auto *item = new QTableWidgetItem(locale.monthName(month, QLocale::ShortFormat));
        item->setTextAlignment(Qt::AlignCenter);
        // Four months to a row: July, month 7, goes to row 1, column 2. The click handler below
        // turns the cell back into 1 * 4 + 2 + 1 = 7, so both must keep the same column count.
        m_monthTable->setItem((month - 1) / 4, (month - 1) % 4, item);
    }
    monthLayout->addWidget(m_monthTable);
    monthLayout->addStretch();
    m_pages->addWidget(monthPage);

    connect(prevYear, &QToolButton::clicked, this, [this] { stepMonths(-12); });
    connect(nextYear, &QToolButton::clicked, this, [this] { stepMonths(12); });
    connect(prevMonth, &QToolButton::clicked, this, [this] { stepMonths(-1); });
    connect(nextMonth, &QToolButton::clicked, this, [this] { stepMonths(1); });
    // Despite their names, the month page's two buttons move by a whole year, since that page
    // shows all twelve months at once.
    connect(prevMonth2, &QToolButton::clicked, this, [this] { stepMonths(-12); });
    connect(nextMonth2, &QToolButton::clicked, this, [this] { stepMonths(12); });
    connect(m_monthTable, &QTableWidget::cellClicked, this, [this](int row, int column) {
        setMonth(m_view->year(), row * 4 + column + 1);
        showDayPage();
    });
    // Comes last because it reads the view and writes all four labels, which must exist by then.
    updateLabels();
}

void CCalendarWidget::setMonth(int year, int month)
{
    // The view has to change first, as updateLabels() takes its text from it.
    m_view->setMonth(year, month);
    updateLabels();
}

void CCalendarWidget::showDayPage()
{
    m_pages->setCurrentIndex(0);
}

void CCalendarWidget::showMonthPage()
{
    m_pages->setCurrentIndex(1);
}

void CCalendarWidget::updateLabels()
{
    const QString year = QString::number(m_view->year());
    const QString month = QLocale().monthName(m_view->month());
    m_yearLabel->setText(year);
    m_monthLabel->setText(month);
    m_yearLabel2->setText(year);
    m_monthLabel2->setText(month);
}

void CCalendarWidget::stepMonths(int months)
{
    // Counting from the first of the month gives a day that every month has, and QDate carries
    // over the year: one month back from January 2024 is December 2023.
    const QDate shown = QDate(m_view->year(), m_view->month(), 1).addMonths(months);
    setMonth(shown.year(), shown.month());
}

CBeginEndCalendarWidget::CBeginEndCalendarWidget(QWidget *parent)
    : QFrame(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *months = new QHBoxLayout;
    months->setSpacing(0);

    // Builds one half, a header over a calendar, and hands the new title label and calendar back
    // through the two double pointers. These point at members of this object, so they stay good
    // after the lambda returns.
    auto half = [this](const char *headerName, const char *prevName, const char *nextName,
                       const char *calendarName, QLabel **title, CCalendarWidget **calendar) {
        auto *column = new QVBoxLayout;
        column->setSpacing(0);
        auto *header = new QWidget(this);
        header->setObjectName(QLatin1String(headerName));
        auto *headerLayout = new QHBoxLayout(header);
        headerLayout->setContentsMargins(8, 4, 8, 0);
        QToolButton *prev = namedToolButton(prevName, header);
        *title = new QLabel(header);
        (*title)->setAlignment(Qt::AlignCenter);
        QToolButton *next = namedToolButton(nextName, header);
        headerLayout->addWidget(prev);
        headerLayout->addWidget(*title, 1);
        headerLayout->addWidget(next);
        column->addWidget(header);
        *calendar = new CCalendarWidget(QLatin1String(calendarName), this);
        (*calendar)->navigationBar()->hide();
        column->addWidget(*calendar);
        // The click handlers copy the pointer to the member, not the calendar itself, and follow
        // it at each click. Each half steps on its own, so the two months need not stay adjacent.
        connect(prev, &QToolButton::clicked, this, [this, calendar] {
            const QDate shown = QDate((*calendar)->calendarView()->year(), (*calendar)->calendarView()->month(), 1).addMonths(-1);
            (*calendar)->setMonth(shown.year(), shown.month());
            updateHeaders();
        });
        connect(next, &QToolButton::clicked, this, [this, calendar] {
            const QDate shown = QDate((*calendar)->calendarView()->year(), (*calendar)->calendarView()->month(), 1).addMonths(1);
            (*calendar)->setMonth(shown.year(), shown.month());
            updateHeaders();
        });
        return column;
    };
    months->addLayout(half("m_pBeginHeader", "m_pPrevMonthBegin", "m_pNextMonthBegin", "m_pBeginCalendarWidget",
                           &m_beginTitle, &m_begin));
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedWidth(1);
    months->addWidget(line);
    months->addLayout(half("m_pEndHeader", "m_pPrevMonthEnd", "m_pNextMonthEnd", "m_pEndCalendarWidget",
                           &m_endTitle, &m_end));
    outer->addLayout(months);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("m_BottomWidget"));
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(8, 6, 8, 6);
    m_rangeLabel = new QLabel(bottom);
    bottomLayout->addWidget(m_rangeLabel);
    bottomLayout->addStretch();
    outer->addWidget(bottom);

    const QDate today = QDate::currentDate();
    // Needs both calendars, both titles and the range label, so it can only run once everything
    // above is built.
    setRange(today, today);
}

void CBeginEndCalendarWidget::setRange(const QDate &first, const QDate &last)
{
    // The right half starts at the month after the first day's month, whatever the last day is.
    // For 28 January to 3 February, the left half marks 28 to 31 and the right half 1 to 3. Days
    // beyond the second month are not marked until their month is shown and the range set again.
    const QDate next = QDate(first.year(), first.month(), 1).addMonths(1);
    m_begin->setMonth(first.year(), first.month());
    m_end->setMonth(next.year(), next.month());
    // Selecting follows both setMonth() calls, which would clear the selection, and each view
    // keeps just the days of its own month.
    m_begin->calendarView()->selectRange(first, last);
    m_end->calendarView()->selectRange(first, last);
    m_rangeLabel->setText(QStringLiteral("%1  -  %2").arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate)));
    updateHeaders();
}

void CBeginEndCalendarWidget::updateHeaders()
{
    // The title is read from the view, so it is right only if this runs after each change of
    // month; setRange() and the step buttons all end with it.
    auto title = [](CCalendarWidget *calendar) {
        const CCalendarView *view = calendar->calendarView();
        return QStringLiteral("%1 %2").arg(QLocale().monthName(view->month())).arg(view->year());
    };
    m_beginTitle->setText(title(m_begin));
    m_endTitle->setText(title(m_end));
}

CCalendarTimeWidget::CCalendarTimeWidget(QWidget *parent)
    : QFrame(parent)
    , m_timeEdit(nullptr)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("m_pTimeBgFrame"));
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(new QLabel(tr("Time"), frame));
    // Created here and not in the initializer list, because its parent is the frame made just
    // above.
    m_timeEdit = new CTimeEdit(frame);
    m_timeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    row->addWidget(m_timeEdit, 1);
    layout->addWidget(frame);
}

CHourTimeEditPopup::CHourTimeEditPopup(QWidget *parent)
    : QFrame(parent)
    , m_table(new QTableWidget(this))
{
    setUpPickerTable(m_table, 4, 6, 30, 24);
    fillPickerTable(m_table, 24, 6);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
}

QModelIndex CHourTimeEditPopup::indexOf(int hour) const
{
    // Hour 17 is row 2, column 5. An hour outside 0 to 23 falls off the table and gives an invalid
    // index.
    return m_table->model()->index(hour / 6, hour % 6);
}

CMinuteTimeEditPopup::CMinuteTimeEditPopup(QWidget *parent)
    : QFrame(parent)
    , m_table(new QTableWidget(this))
{
    // Six rows of ten put the tens digit in the row and the units in the column, so minute 45 is
    // at row 4, column 5.
    setUpPickerTable(m_table, 6, 10, 30, 24);
    fillPickerTable(m_table, 60, 10);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
}

QModelIndex CMinuteTimeEditPopup::indexOf(int minute) const
{
    return m_table->model()->index(minute / 10, minute % 10);
}

} // namespace QuorGUIToolkit
