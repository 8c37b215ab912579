#pragma once

// Stand-ins for the toolkit's drop-down lists, combo boxes, spin boxes and
// date and time editors.

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QListView>
#include <QSpinBox>
#include <QString>
#include <QTimeEdit>

namespace QuorGUIToolkit {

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

} // namespace QuorGUIToolkit
