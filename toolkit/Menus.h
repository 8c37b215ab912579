#pragma once

// Stand-ins for the toolkit's menus, tool tips and menu bar, and the scroll
// bar whose context menu the menu rules style.

#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

namespace QuorGUIToolkit {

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

} // namespace QuorGUIToolkit
