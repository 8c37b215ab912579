#pragma once

// Stand-ins for the host toolkit's widget classes. The skin's sheets select
// them by class name ("QuorGUIToolkit--CPushButton") and reach their parts
// through the Qt class each one stands on, so every stand-in derives from the
// Qt widget whose sub-controls and states its rules use. This file is the one
// record of that choice; the classes add only what the sheets test or set and
// the children the rules reach by object name, spelled as the host spells
// them. Their code lives in one source file per family.

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPersistentModelIndex>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

class QStackedWidget;
class QStandardItemModel;

namespace QuorGUIToolkit {

// ---- Base widgets -------------------------------------------------------

// Separator lines are frames of shape QFrame::HLine (frameShape 4).
class CFrame : public QFrame
{
    Q_OBJECT
public:
    using QFrame::QFrame;
};

// A window's title bar; its title is the QLabel "pTitleLabel".
class CTitleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CTitleWidget(QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_titleLabel; }

private:
    QLabel *m_titleLabel;
};

// The division-count selector: a framed panel of tool buttons and labels, the
// three layout-kind labels named as the host names them.
class CSelectCutNum : public QFrame
{
    Q_OBJECT
public:
    explicit CSelectCutNum(QWidget *parent = nullptr);
    QToolButton *divisionButton(int index) const { return m_buttons.value(index); }
    QLabel *standardLabel() const { return m_standardLabel; }

private:
    QLabel *m_standardLabel;
    QVector<QToolButton *> m_buttons;
};

class CListWidget : public QListWidget
{
    Q_OBJECT
public:
    using QListWidget::QListWidget;
};

// The custom-layout editor: the list of user-defined layouts inside it.
class CCustomLayoutEdit : public QWidget
{
    Q_OBJECT
public:
    explicit CCustomLayoutEdit(QWidget *parent = nullptr);
    CListWidget *layoutList() const { return m_list; }

private:
    CListWidget *m_list;
};

// ---- Buttons ------------------------------------------------------------
// The host's command, secondary, tool and link buttons do not derive from
// CPushButton: each class's rules give its whole look.

class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

class CCommandButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

class CSecondaryButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

class CIconToolButton : public QToolButton
{
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};

class CToolPushButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

class CHyperlinkButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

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

// ---- Check boxes, switches and check indicators ---------------------------

class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

// The switches are check boxes whose indicator is the whole switch picture.
// The middle switch box does not derive from the switch box: each class has
// its own pictures, and a subclass would also match the other's rules.
class CSwitchBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

class CMiddleSwitchBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

// The toolkit's item-view base. It stands on QTreeView, the one Qt view that
// draws items, branches and a header, so that every rule written for the base
// reaches a widget. Qt's item drawing tells the check indicator whether its
// item is checked, hovered and enabled; this view also tells it that the item
// is held down by the pointer, as the toolkit's views do.
class CAbstractItemView : public QTreeView
{
    Q_OBJECT
public:
    explicit CAbstractItemView(QWidget *parent = nullptr);
    // The item the pointer holds down, or an invalid index.
    QModelIndex pressedIndex() const { return m_pressedIndex; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPersistentModelIndex m_pressedIndex;
};

// The header view draws a check indicator of its own in its first section
// while it is checkable (m_bCheckable). The indicator takes the header's
// check state and is hovered while the pointer is over the first section,
// held down while the pointer presses it, and focused with the header; a
// click toggles it between checked and unchecked.
class CHeaderView : public QHeaderView
{
    Q_OBJECT
    Q_PROPERTY(bool m_bCheckable READ isCheckable WRITE setCheckable)
public:
    explicit CHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool checkable);
    Qt::CheckState checkState() const { return m_checkState; }
    void setCheckState(Qt::CheckState state);
    // Where the indicator stands, in the header's coordinates.
    QRect indicatorRect() const;

signals:
    void checkStateChanged(Qt::CheckState state);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect indicatorRectIn(const QRect &sectionRect) const;
    void followPointer(QEvent *event);

    bool m_checkable = false;
    Qt::CheckState m_checkState = Qt::Unchecked;
    bool m_firstSectionHovered = false;
    bool m_indicatorDown = false;
};

// ---- Menus, tool tips and menu bar -------------------------------------

class CMenu : public QMenu
{
    Q_OBJECT
public:
    using QMenu::QMenu;
};

class CMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    using QMenuBar::QMenuBar;
};

// Its context menu is a QMenu parented to the scroll bar, as Qt's own is.
class CScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;
    // The scroll bar's context menu: Qt's scroll commands, parented to the bar.
    QMenu *createContextMenu();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

// A tool label: a label on the dark translucent plate of tool tips.
class CToolLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// The toolkit's checkable actions are shown as the items of a QMenu: the
// sheet gives the picture of such an item by its check state (::item:checked,
// ::item:unchecked), which only a menu's checkable items carry.
class CAction : public QMenu
{
    Q_OBJECT
public:
    using QMenu::QMenu;
};

// A menu row whose icon stands to the right of its text; the host puts it in
// a menu through a QWidgetAction. It is found by its object name,
// "CActionwithRightIcon", and its icon is the push button "m_pBtnIcon".
class CActionwithRightIcon : public QWidget
{
    Q_OBJECT
public:
    explicit CActionwithRightIcon(const QString &text, const QIcon &icon, QWidget *parent = nullptr);
    QLabel *textLabel() const { return m_textLabel; }
    QPushButton *iconButton() const { return m_pBtnIcon; }

protected:
    // A plain QWidget subclass draws its style-sheet background only here.
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_textLabel;
    QPushButton *m_pBtnIcon;
};

// ---- Dialogs -----------------------------------------------------------

class CTitleLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// The base dialog: one body panel holding the title widget (a CTitleLabel
// and the close button "m_pDialogCloseBtn") above the content area. Without a
// bottom bar the panel is "m_pNoBottomWidget".
class CBaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CBaseDialog(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QWidget *panel() const { return m_panel; }
    CTitleWidget *titleWidget() const { return m_titleWidget; }
    CTitleLabel *titleLabel() const { return m_titleLabel; }
    QToolButton *closeButton() const { return m_closeButton; }
    // Where subclasses and users put the dialog's content.
    QWidget *contentArea() const { return m_content; }

private:
    QWidget *m_panel;
    CTitleWidget *m_titleWidget;
    CTitleLabel *m_titleLabel;
    QToolButton *m_closeButton;
    QWidget *m_content;
};

// The base dialog with a bottom button bar: its panel is "m_pWithBottomWidget",
// and the bar holds the left and confirm buttons (main command buttons) and the
// cancel button (a secondary command button).
class CBaseDialogWithBottom : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CBaseDialogWithBottom(QWidget *parent = nullptr);
    CCommandButton *leftButton() const { return m_pLeftBtn; }
    CCommandButton *confirmButton() const { return m_pConfirmBtn; }
    CSecondaryButton *cancelButton() const { return m_pCancelBtn; }

private:
    CCommandButton *m_pLeftBtn;
    CCommandButton *m_pConfirmBtn;
    CSecondaryButton *m_pCancelBtn;
};

// The chase dialog: a translucent wait window; the host draws its animation.
class CChaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CChaseDialog(QWidget *parent = nullptr);
    QLabel *textLabel() const { return m_textLabel; }

private:
    QLabel *m_textLabel;
};

// A warning message box: a base dialog with a bottom bar whose message, the
// label "m_pInfoLabel", scrolls in a scroll area.
class CWarningDlg : public CBaseDialogWithBottom
{
    Q_OBJECT
public:
    explicit CWarningDlg(QWidget *parent = nullptr);
    QLabel *infoLabel() const { return m_pInfoLabel; }
    QScrollArea *scrollArea() const { return m_scrollArea; }

private:
    QScrollArea *m_scrollArea;
    QLabel *m_pInfoLabel;
};

// The children both information windows share: the picture, its path, the
// page label and the four page buttons inside the content widget "widget".
struct InformationParts
{
    QWidget *widget = nullptr;
    QLabel *m_pLabelPic = nullptr;
    QTextBrowser *m_pLabelPath = nullptr;
    QLabel *m_pLabelPage = nullptr;
    QPushButton *pHomePageBtn = nullptr;
    QPushButton *pPreviousBtn = nullptr;
    QPushButton *pNextBtn = nullptr;
    QPushButton *pLastPageBtn = nullptr;
};

// The snapshot information window, "CUiSnapshotInfoWnd" unless the host
// names it otherwise; it adds the open-folder button and the check box
// "m_pChkPSWTipHide".
class CInformationDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CInformationDlg(QWidget *parent = nullptr);
    const InformationParts &parts() const { return m_parts; }
    QPushButton *openFolderButton() const { return m_pOpenFolder; }
    QCheckBox *tipHideCheckBox() const { return m_pChkPSWTipHide; }

private:
    InformationParts m_parts;
    QPushButton *m_pOpenFolder;
    QCheckBox *m_pChkPSWTipHide;
};

// The information window at the bottom right of the screen,
// "CUiRightBottomInfoWnd".
class CRightBottomInformationDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CRightBottomInformationDlg(QWidget *parent = nullptr);
    const InformationParts &parts() const { return m_parts; }

private:
    InformationParts m_parts;
};

// Print and capture: a base dialog with a bottom bar around the text edit
// "m_pTextEdit".
class CPrintCaptureDialog : public CBaseDialogWithBottom
{
    Q_OBJECT
public:
    explicit CPrintCaptureDialog(QWidget *parent = nullptr);
    QTextEdit *textEdit() const { return m_pTextEdit; }

private:
    QTextEdit *m_pTextEdit;
};

// The tip dialog: inside the framed "frame", the title "tittleLabel" (as the
// host spells it), the text "textLabel", the close button "closeBtn" and the
// "okBtn" and "cancelBtn" push buttons.
class TipDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TipDialog(QWidget *parent = nullptr);
    QFrame *frame() const { return m_frame; }
    QLabel *titleLabel() const { return m_tittleLabel; }
    QLabel *textLabel() const { return m_textLabel; }
    QPushButton *closeButton() const { return m_closeBtn; }
    QPushButton *okButton() const { return m_okBtn; }
    QPushButton *cancelButton() const { return m_cancelBtn; }

private:
    QFrame *m_frame;
    QLabel *m_tittleLabel;
    QLabel *m_textLabel;
    QPushButton *m_closeBtn;
    QPushButton *m_okBtn;
    QPushButton *m_cancelBtn;
};

// The tip without buttons: the text "m_textLabel" and the close button
// "m_closeBtn".
class TipDialogWithoutButton : public QDialog
{
    Q_OBJECT
public:
    explicit TipDialogWithoutButton(QWidget *parent = nullptr);
    QLabel *textLabel() const { return m_textLabel; }
    QPushButton *closeButton() const { return m_closeBtn; }

private:
    QLabel *m_textLabel;
    QPushButton *m_closeBtn;
};

// A wait window with the progress bar "m_pProgressBar" and the close button
// "m_pCloseBtn". It draws its message itself, in its own font and text
// colour: style sheets do not hand those on to child labels.
class ProgressDialogWithClose : public QDialog
{
    Q_OBJECT
public:
    explicit ProgressDialogWithClose(QWidget *parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QProgressBar *progressBar() const { return m_pProgressBar; }
    QToolButton *closeButton() const { return m_pCloseBtn; }
    // Where the message is drawn.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QProgressBar *m_pProgressBar;
    QToolButton *m_pCloseBtn;
};

} // namespace QuorGUIToolkit

// ---- Families declared in headers of their own ---------------------------

#include "Tree.h"
