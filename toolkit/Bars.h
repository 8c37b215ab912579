#pragma once

// Scroll areas, progress bars, the complex scroll bars and the tool bar the
// host lays over a video play window. (The simple scroll bar, CScrollBar,
// stands with the menus: its context menu is what the menu rules style.)

#include <QFrame>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVector>

namespace QuorGUIToolkit {

class CScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;
};

class CProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    using QProgressBar::QProgressBar;
};

// The complex bars derive from QScrollBar, not from CScrollBar: the simple
// bar's rules (its margins, zero-length line buttons and thin handle) would
// reach a subclass too. Each has one orientation.
class CComplexHorScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit CComplexHorScrollBar(QWidget *parent = nullptr);
};

class CComplexVerScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit CComplexVerScrollBar(QWidget *parent = nullptr);
};

// The tool bar over a play window: a row of tool buttons in the frame
// "m_pFrameToolBtns", the extend button "m_pBtnExtend" beside it, and below
// them the extension frame "m_pFrameExtend" with the tools that do not fit
// the row, shown while the extend button is checked. Tool buttons are the
// size of the skin's hover tile.
class CPlayWndToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit CPlayWndToolBar(int toolCount = 4, int extendedToolCount = 2, QWidget *parent = nullptr);

    static QSize toolButtonSize() { return QSize(28, 26); }

    QFrame *toolButtonFrame() const { return m_pFrameToolBtns; }
    QToolButton *toolButton(int index) const { return m_tools.value(index); }
    // Gives a tool its icon, shown at the picture's own size (HostPictures.h).
    void setToolIcon(int index, const QIcon &icon);
    QToolButton *extendButton() const { return m_pBtnExtend; }
    QFrame *extendFrame() const { return m_pFrameExtend; }
    QToolButton *extendedToolButton(int index) const { return m_extendedTools.value(index); }
    void setExtended(bool extended);

private:
    QFrame *m_pFrameToolBtns;
    QToolButton *m_pBtnExtend;
    QFrame *m_pFrameExtend;
    QVector<QToolButton *> m_tools;
    QVector<QToolButton *> m_extendedTools;
};

} // namespace QuorGUIToolkit
