#pragma once

// Stand-ins for the toolkit's calendars and time pickers.

#include "ComboSpinBoxes.h"

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QModelIndex>
#include <QTableView>
#include <QTableWidget>

class QStackedWidget;
class QStandardItemModel;

namespace QuorGUIToolkit {

// The day grid of one month: six weeks of seven days, Monday first, days of
// the neighbouring months left blank. Days are its items, so hover and
// selection are the item view's own.
class CCalendarView : public QTableView
{
    Q_OBJECT
public:
    explicit CCalendarView(QWidget *parent = nullptr);

    void setMonth(int year, int month);
    int year() const { return m_year; }
    int month() const { return m_month; }
    // The item of `date`, or an invalid index if the month shown lacks it.
    QModelIndex indexOf(const QDate &date) const;
    void selectDate(const QDate &date);
    // Selects the days from `first` to `last` that the month shown holds.
    void selectRange(const QDate &first, const QDate &last);

private:
    QStandardItemModel *m_model;
    int m_year = 0;
    int m_month = 0;
};

// The calendar pop-up. Its day page has the navigation bar "m_pNavBarFrame"
// (year buttons outside, month buttons inside, the year and month labels in
// between), a row of weekday labels and the day grid; its month page has the
// navigation bar "m_pNavBarFrame_2" and the month table "tableWidget".
// A QFrame, so that its own rules paint its surface.
class CCalendarWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CCalendarWidget(QWidget *parent = nullptr);
    // Named before its children exist, as the host's forms name their
    // widgets: rules that name the calendar reach its day grid only if the
    // name is there when the grid first meets the style.
    CCalendarWidget(const QString &objectName, QWidget *parent);

    CCalendarView *calendarView() const { return m_view; }
    QTableWidget *monthTable() const { return m_monthTable; }
    QFrame *navigationBar() const { return m_navBar; }
    void setMonth(int year, int month);
    void showDayPage();
    void showMonthPage();

private:
    void build();
    void updateLabels();
    void stepMonths(int months);

    QStackedWidget *m_pages;
    QFrame *m_navBar;
    QLabel *m_yearLabel;
    QLabel *m_monthLabel;
    QLabel *m_yearLabel2;
    QLabel *m_monthLabel2;
    CCalendarView *m_view;
    QTableWidget *m_monthTable;
};

// Two months side by side for a date range: each half has its header
// ("m_pBeginHeader", "m_pEndHeader") with its month buttons above a calendar
// ("m_pBeginCalendarWidget", "m_pEndCalendarWidget") whose own navigation bar
// is hidden; the divider "line" stands between them and the strip
// "m_BottomWidget" below shows the range.
class CBeginEndCalendarWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CBeginEndCalendarWidget(QWidget *parent = nullptr);

    CCalendarWidget *beginCalendar() const { return m_begin; }
    CCalendarWidget *endCalendar() const { return m_end; }
    // Shows the month of `first` on the left and the next one on the right,
    // and selects the days of the range in both.
    void setRange(const QDate &first, const QDate &last);

private:
    void updateHeaders();

    CCalendarWidget *m_begin;
    CCalendarWidget *m_end;
    QLabel *m_beginTitle;
    QLabel *m_endTitle;
    QLabel *m_rangeLabel;
};

// The time part of a calendar: a label and a time edit on the frame
// "m_pTimeBgFrame".
class CCalendarTimeWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CCalendarTimeWidget(QWidget *parent = nullptr);
    CTimeEdit *timeEdit() const { return m_timeEdit; }

private:
    CTimeEdit *m_timeEdit;
};

// The hour and minute pickers of the time edit: a table of the values.
class CHourTimeEditPopup : public QFrame
{
    Q_OBJECT
public:
    explicit CHourTimeEditPopup(QWidget *parent = nullptr);
    QTableWidget *table() const { return m_table; }
    QModelIndex indexOf(int hour) const;

private:
    QTableWidget *m_table;
};

class CMinuteTimeEditPopup : public QFrame
{
    Q_OBJECT
public:
    explicit CMinuteTimeEditPopup(QWidget *parent = nullptr);
    QTableWidget *table() const { return m_table; }
    QModelIndex indexOf(int minute) const;

private:
    QTableWidget *m_table;
};

} // namespace QuorGUIToolkit
