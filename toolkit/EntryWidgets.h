#pragma once

// Stand-ins for the host toolkit's text-entry fields, combo boxes, spin boxes,
// date and time editors, drop-down lists, calendars and time pickers. Like the
// classes of QuorGUIToolkit.h, each derives from the Qt widget whose
// sub-controls and states its rules use, and creates the children the rules
// reach by object name, spelled as the host spells them.

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QWidget>

class QStackedWidget;
class QStandardItemModel;

namespace QuorGUIToolkit {

// ---- Text entry ----------------------------------------------------------

class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

// The status-bearing line edits are line edits of the toolkit: the line
// edit's own looks hold for them, and their status only changes the border.
// The host sets LineEditStatus ("1" valid, "2" invalid) and re-polishes the
// field; path pickers that reuse a status line edit set PathComboBoxStatus.
class CStatusLineEdit : public CLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString LineEditStatus READ lineEditStatus WRITE setLineEditStatus)
    Q_PROPERTY(QString PathComboBoxStatus READ pathComboBoxStatus WRITE setPathComboBoxStatus)
public:
    using CLineEdit::CLineEdit;
    QString lineEditStatus() const { return m_lineEditStatus; }
    void setLineEditStatus(const QString &status) { m_lineEditStatus = status; }
    QString pathComboBoxStatus() const { return m_pathComboBoxStatus; }
    void setPathComboBoxStatus(const QString &status) { m_pathComboBoxStatus = status; }

private:
    QString m_lineEditStatus;
    QString m_pathComboBoxStatus;
};

class ValidateStatusEdit : public CLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString LineEditStatus READ lineEditStatus WRITE setLineEditStatus)
public:
    using CLineEdit::CLineEdit;
    QString lineEditStatus() const { return m_lineEditStatus; }
    void setLineEditStatus(const QString &status) { m_lineEditStatus = status; }

private:
    QString m_lineEditStatus;
};

// The fancy edit is not a CLineEdit: its rules give its whole look, and the
// line edit's hover and focus rules would also reach a subclass.
class CFancyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

class CTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;
};

// The search field: a plain QLineEdit filling the widget, and the magnifier,
// a QPushButton sitting inside the line edit's right end, so the field's hover
// and focus frame goes round both.
class CSearchLineEdit : public QWidget
{
    Q_OBJECT
public:
    explicit CSearchLineEdit(QWidget *parent = nullptr);
    QLineEdit *lineEdit() const { return m_lineEdit; }
    QPushButton *searchButton() const { return m_searchButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_lineEdit;
    QPushButton *m_searchButton;
};

// ---- Drop-down lists --------------------------------------------------------
// The combo boxes list their items in these views. Their items are drawn by a
// QStyledItemDelegate: Qt's own combo-box delegates draw items as menu entries
// and never reach a view's ::item rules.

class CListView : public QListView
{
    Q_OBJECT
public:
    using QListView::QListView;
};

class C3ListView : public QListView
{
    Q_OBJECT
public:
    using QListView::QListView;
};

// ---- Combo boxes --------------------------------------------------------
// Each combo box class has its own rules for every part, so none derives from
// another but the status path combo box, which is a path combo box with a
// status border.

class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget *parent = nullptr);
};

class CPathComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CPathComboBox(QWidget *parent = nullptr);
};

class CStatusPathComboBox : public CPathComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString PathComboBoxStatus READ pathComboBoxStatus WRITE setPathComboBoxStatus)
public:
    using CPathComboBox::CPathComboBox;
    QString pathComboBoxStatus() const { return m_status; }
    void setPathComboBoxStatus(const QString &status) { m_status = status; }

private:
    QString m_status;
};

class C3ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit C3ComboBox(QWidget *parent = nullptr);
};

class C3PathComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit C3PathComboBox(QWidget *parent = nullptr);
};

// Only its arrow is the skin's; the field keeps the base style's look.
class CScheduleComBoBox : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

// ---- Spin boxes and date and time editors ---------------------------------

class CSpinBox : public QSpinBox
{
    Q_OBJECT
    Q_PROPERTY(QString LineEditStatus READ lineEditStatus WRITE setLineEditStatus)
public:
    using QSpinBox::QSpinBox;
    QString lineEditStatus() const { return m_lineEditStatus; }
    void setLineEditStatus(const QString &status) { m_lineEditStatus = status; }

private:
    QString m_lineEditStatus;
};

class CDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    using QDoubleSpinBox::QDoubleSpinBox;
};

// Date and time editors with spin buttons.
class CDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    using QDateEdit::QDateEdit;
};

class CTimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    using QTimeEdit::QTimeEdit;
};

// Steps with spin buttons, or, with a calendar pop-up, draws as a combo box:
// Qt's date editors paint themselves through the combo-box sub-controls while
// their calendar pop-up is enabled.
class CDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    using QDateTimeEdit::QDateTimeEdit;
};

// A date editor that always opens a calendar pop-up.
class CYearMonthDayEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit CYearMonthDayEdit(QWidget *parent = nullptr);
};

// The time editor of the automatic time-correction settings: spin buttons,
// and a status border like the status-bearing line edits.
class C3TimeEdit : public QTimeEdit
{
    Q_OBJECT
    Q_PROPERTY(QString LineEditStatus READ lineEditStatus WRITE setLineEditStatus)
public:
    using QTimeEdit::QTimeEdit;
    QString lineEditStatus() const { return m_lineEditStatus; }
    void setLineEditStatus(const QString &status) { m_lineEditStatus = status; }

private:
    QString m_lineEditStatus;
};

// ---- Calendars and time pickers ------------------------------------------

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
