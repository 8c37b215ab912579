#pragma once

// Stand-ins for the toolkit's item-view base and header view.

#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QTreeView>

namespace QuorGUIToolkit {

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

} // namespace QuorGUIToolkit
