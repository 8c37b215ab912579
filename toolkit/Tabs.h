#pragma once

// The toolkit's tabbed widgets: the tab bar and tab widget, drawn by Qt's
// QTabBar tabs and QTabWidget pane, and the tab view, which paints its tab
// strip itself from pictures and a text colour its style sheet hands it.

#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace QuorGUIToolkit {

// Each tab is as wide as the widest of its states needs, so that it keeps
// its width when selected or hovered. Qt 6's style-sheet engine measures a
// tab's text in the font of the rule of the tab's state (the skin's selected
// and hovered tabs are bold), where Qt 5 measures it in the bar's font
// whatever the state; without this a selected tab grows under Qt 6 and the
// bar scrolls.
class CTabBar : public QTabBar
{
    Q_OBJECT
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
};

// Its tabs are a CTabBar.
class CTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit CTabWidget(QWidget *parent = nullptr);
    CTabBar *toolkitTabBar() const;
};

// A strip of tabs painted from pictures: the background tile repeated along
// the strip, the selected tab's picture stretched under the selected tab and
// the unselected tab's picture under the others (when it has one; without it
// they stand on the background), a separator line after every tab, a close
// glyph at each tab's right end (its hover form under the pointer) and, at
// the strip's right end, the arrow item that lists every tab: normal, under
// the pointer, or selected while it is held down.
class CTabView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground READ backgroundPixmap WRITE setBackgroundPixmap)
    Q_PROPERTY(QPixmap m_pmSel READ selectedTabPixmap WRITE setSelectedTabPixmap)
    Q_PROPERTY(QPixmap m_pmUnSel READ unselectedTabPixmap WRITE setUnselectedTabPixmap)
    Q_PROPERTY(QPixmap m_pmClose READ closePixmap WRITE setClosePixmap)
    Q_PROPERTY(QPixmap m_pmCloseHover READ closeHoverPixmap WRITE setCloseHoverPixmap)
    Q_PROPERTY(QPixmap m_pmSelArrowItem READ selectedArrowItemPixmap WRITE setSelectedArrowItemPixmap)
    Q_PROPERTY(QPixmap m_pmHoverArrowItem READ hoverArrowItemPixmap WRITE setHoverArrowItemPixmap)
    Q_PROPERTY(QPixmap m_pmUnSelArrowItem READ arrowItemPixmap WRITE setArrowItemPixmap)
    Q_PROPERTY(QPixmap m_pmTabLine READ tabLinePixmap WRITE setTabLinePixmap)
    Q_PROPERTY(QColor m_colorTabText READ tabTextColor WRITE setTabTextColor)
public:
    explicit CTabView(QWidget *parent = nullptr);

    int addTab(const QString &text);
    int count() const { return m_tabs.size(); }
    QString tabText(int index) const { return m_tabs.value(index); }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);

    // Where the strip draws its parts.
    QRect tabRect(int index) const;
    QRect closeRect(int index) const;
    QRect tabLineRect(int index) const;  // the line after tab `index`
    QRect arrowItemRect() const;
    // The tab whose close glyph is under the pointer, or -1.
    int hoveredClose() const { return m_hoveredClose; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QPixmap backgroundPixmap() const { return m_pmBackground; }
    void setBackgroundPixmap(const QPixmap &pixmap) { m_pmBackground = pixmap; update(); }
    QPixmap selectedTabPixmap() const { return m_pmSel; }
    void setSelectedTabPixmap(const QPixmap &pixmap) { m_pmSel = pixmap; update(); }
    QPixmap unselectedTabPixmap() const { return m_pmUnSel; }
    void setUnselectedTabPixmap(const QPixmap &pixmap) { m_pmUnSel = pixmap; update(); }
    QPixmap closePixmap() const { return m_pmClose; }
    void setClosePixmap(const QPixmap &pixmap);
    QPixmap closeHoverPixmap() const { return m_pmCloseHover; }
    void setCloseHoverPixmap(const QPixmap &pixmap) { m_pmCloseHover = pixmap; update(); }
    QPixmap selectedArrowItemPixmap() const { return m_pmSelArrowItem; }
    void setSelectedArrowItemPixmap(const QPixmap &pixmap) { m_pmSelArrowItem = pixmap; update(); }
    QPixmap hoverArrowItemPixmap() const { return m_pmHoverArrowItem; }
    void setHoverArrowItemPixmap(const QPixmap &pixmap) { m_pmHoverArrowItem = pixmap; update(); }
    QPixmap arrowItemPixmap() const { return m_pmUnSelArrowItem; }
    void setArrowItemPixmap(const QPixmap &pixmap);
    QPixmap tabLinePixmap() const { return m_pmTabLine; }
    void setTabLinePixmap(const QPixmap &pixmap);
    QColor tabTextColor() const { return m_colorTabText; }
    void setTabTextColor(const QColor &color) { m_colorTabText = color; update(); }

signals:
    void currentChanged(int index);
    void tabCloseRequested(int index);
    void arrowItemClicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int tabWidth(int index) const;
    QSize closeSize() const;
    int tabLineWidth() const;
    void followPointer(const QPoint &pos);
    void layoutChanged();

    QStringList m_tabs;
    int m_current = -1;
    int m_hoveredClose = -1;
    bool m_arrowHovered = false;
    bool m_arrowDown = false;

    // The tab view's own pictures until its style sheet hands it others:
    // none, and black text.
    QPixmap m_pmBackground;
    QPixmap m_pmSel;
    QPixmap m_pmUnSel;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    QPixmap m_pmSelArrowItem;
    QPixmap m_pmHoverArrowItem;
    QPixmap m_pmUnSelArrowItem;
    QPixmap m_pmTabLine;
    QColor m_colorTabText = Qt::black;
};

} // namespace QuorGUIToolkit
