#pragma once

// Stand-ins for the toolkit's base widgets: separator lines, title bars, the
// division-count selector and the custom-layout editor with its list.

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVector>
#include <QWidget>

namespace QuorGUIToolkit {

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

protected:
    bool event(QEvent *event) override;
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

} // namespace QuorGUIToolkit
