#include "ItemViews.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QStyledItemDelegate>

namespace QuorGUIToolkit {

namespace {

// Tells an item's check indicator that the item is held down.
class PressAwareDelegate : public QStyledItemDelegate
{
public:
    explicit PressAwareDelegate(CAbstractItemView *view)
        : QStyledItemDelegate(view), m_view(view)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.isValid() && index == m_view->pressedIndex())
            option->state |= QStyle::State_Sunken;
    }

private:
    CAbstractItemView *m_view;
};

} // namespace

CAbstractItemView::CAbstractItemView(QWidget *parent)
    : QTreeView(parent)
{
    setItemDelegate(new PressAwareDelegate(this));
}

void CAbstractItemView::mousePressEvent(QMouseEvent *event)
{
    m_pressedIndex = indexAt(event->pos());
    viewport()->update();
    QTreeView::mousePressEvent(event);
}

void CAbstractItemView::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressedIndex = QPersistentModelIndex();
    viewport()->update();
    QTreeView::mouseReleaseEvent(event);
}

CHeaderView::CHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    setAttribute(Qt::WA_Hover, true);
}

void CHeaderView::setCheckable(bool checkable)
{
    m_checkable = checkable;
    viewport()->update();
}

void CHeaderView::setCheckState(Qt::CheckState state)
{
    if (state == m_checkState)
        return;
    m_checkState = state;
    viewport()->update();
    emit checkStateChanged(state);
}

QRect CHeaderView::indicatorRectIn(const QRect &sectionRect) const
{
    // The style places the indicator in the section as in a check box, so
    // the indicator's own size and position rules apply.
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = sectionRect;
    return style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
}

QRect CHeaderView::indicatorRect() const
{
    if (!m_checkable || count() == 0)
        return {};
    const QRect section = orientation() == Qt::Horizontal
        ? QRect(sectionViewportPosition(0), 0, sectionSize(0), height())
        : QRect(0, sectionViewportPosition(0), width(), sectionSize(0));
    return indicatorRectIn(section);
}

void CHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (!m_checkable || logicalIndex != 0)
        return;
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = indicatorRectIn(rect);
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    switch (m_checkState) {
    case Qt::Unchecked:
        option.state |= QStyle::State_Off;
        break;
    case Qt::PartiallyChecked:
        option.state |= QStyle::State_NoChange;
        break;
    case Qt::Checked:
        option.state |= QStyle::State_On;
        break;
    }
    if (isEnabled()) {
        if (m_firstSectionHovered && underMouse())
            option.state |= QStyle::State_MouseOver;
        if (hasFocus())
            option.state |= QStyle::State_HasFocus;
        if (m_indicatorDown)
            option.state |= QStyle::State_Sunken;
    }
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
}

void CHeaderView::followPointer(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::HoverEnter: {
        const QPoint pos = event->type() == QEvent::MouseMove ? static_cast<QMouseEvent *>(event)->pos()
                                                               : static_cast<QHoverEvent *>(event)->pos();
        const bool hovered = logicalIndexAt(pos) == 0;
        if (hovered != m_firstSectionHovered) {
            m_firstSectionHovered = hovered;
            viewport()->update();
        }
        break;
    }
    case QEvent::Leave:
    case QEvent::HoverLeave:
        m_firstSectionHovered = false;
        viewport()->update();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        viewport()->update();
        break;
    default:
        break;
    }
}

bool CHeaderView::event(QEvent *event)
{
    followPointer(event);
    return QHeaderView::event(event);
}

bool CHeaderView::viewportEvent(QEvent *event)
{
    followPointer(event);
    return QHeaderView::viewportEvent(event);
}

void CHeaderView::mousePressEvent(QMouseEvent *event)
{
    if (m_checkable && event->button() == Qt::LeftButton && indicatorRect().contains(event->pos())) {
        m_indicatorDown = true;
        viewport()->update();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void CHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_indicatorDown) {
        m_indicatorDown = false;
        if (indicatorRect().contains(event->pos()))
            setCheckState(m_checkState == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        viewport()->update();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

} // namespace QuorGUIToolkit
