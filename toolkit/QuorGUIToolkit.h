#pragma once

// Stand-ins for the host toolkit's widget classes. The skin's sheets select
// them by class name ("QuorGUIToolkit--CPushButton") and reach their parts
// through the Qt class each one stands on, so every stand-in derives from the
// Qt widget whose sub-controls and states its rules use. This file is the one
// record of that choice; the classes add only what the sheets test or set.

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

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

} // namespace QuorGUIToolkit
