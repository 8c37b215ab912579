#pragma once

// The host's own toolkit classes, one for each kind of widget this example
// shows, named and based as docs/host-classes.md gives them. A sheet selects
// a class by its namespace and name with "::" written "--"
// (QuorGUIToolkit--CPushButton), which Qt's style-sheet engine finds in the
// class's meta-object: each class needs Q_OBJECT, and the Qt base class whose
// sub-controls and states its rules use.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTreeView>

namespace QuorGUIToolkit {

class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

// The primary action: a blue face.
class CCommandButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

// A horizontal line (frameShape 4) is the skin's engraved separator.
class CFrame : public QFrame
{
    Q_OBJECT
public:
    using QFrame::QFrame;
};

class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

// A line edit whose border tells a valid entry ("1", green) from an invalid
// one ("2", red): the sheets test LineEditStatus on this class (and a few
// others), never on CLineEdit itself, whose rules it takes as well.
class CStatusLineEdit : public CLineEdit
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

// The stepping date editor, with up and down buttons (the pop-up one is
// CYearMonthDayEdit, which this example does not show).
class CDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    using QDateEdit::QDateEdit;
};

// The item views stand on QTreeView, the table too (a tree without
// branches); the sheets style their rows through CAbstractItemView and their
// headers through CHeaderView.
class CAbstractItemView : public QTreeView
{
    Q_OBJECT
public:
    using QTreeView::QTreeView;
};

class CTreeView : public CAbstractItemView
{
    Q_OBJECT
public:
    using CAbstractItemView::CAbstractItemView;
};

class CTableView : public CAbstractItemView
{
    Q_OBJECT
public:
    using CAbstractItemView::CAbstractItemView;
};

class CHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    using QHeaderView::QHeaderView;
};

class CTabBar : public QTabBar
{
    Q_OBJECT
public:
    using QTabBar::QTabBar;
};

class CSlider : public QSlider
{
    Q_OBJECT
public:
    using QSlider::QSlider;
};

class CProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    using QProgressBar::QProgressBar;
};

class CScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;
};

class CMenu : public QMenu
{
    Q_OBJECT
public:
    using QMenu::QMenu;
};

} // namespace QuorGUIToolkit
