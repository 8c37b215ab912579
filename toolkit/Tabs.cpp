/*
 * Evens out tab widths for the style-drawn tab bar, and lays out, paints and tracks the pointer
 * over the picture-drawn strip. In the strip, geometry comes from one chain: tabWidth() feeds
 * tabRect(), from which closeRect() and tabLineRect() are placed. Painting, hover tracking and
 * clicks ask these same methods, so what is drawn and what reacts stay together. No rectangle is
 * stored; a change of text or picture shows in the next call. Pointer events only change the
 * current, hovered and held-down state and request a repaint, and paintEvent() picks the pictures
 * from that state.
 */
#include "Tabs.h"

#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>

namespace QuorGUIToolkit {

CTabWidget::CTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    // Done in the constructor because QTabWidget requires its bar to be replaced before a tab is
    // added.
    setTabBar(new CTabBar(this));
}

QSize CTabBar::tabSizeHint(int index) const
{
    QSize hint = QTabBar::tabSizeHint(index);
    // initStyleOption() leaves the option unfilled for an index outside the bar, so there would be
    // nothing to measure.
    if (index < 0 || index >= count())
        return hint;
    QStyleOptionTab option;
    initStyleOption(&option, index);
    const QStyle::State own = option.state;
    const bool vertical = shape() == RoundedWest || shape() == RoundedEast || shape() == TriangularWest
                          || shape() == TriangularEast;
    // The contents as the bar measures a tab of text: the text in the bar's
    // font and the style's spacing around it.
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, option.text);
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize contents = vertical ? QSize(fontMetrics().height() + vframe, text.width() + hframe)
                                    : QSize(text.width() + hframe, fontMetrics().height() + vframe);
    // Length along the bar (height for vertical tabs) that the style gives the same contents in
    // `state`. It overwrites option.state, which is why `own` is saved beforehand.
    auto length = [&](QStyle::State state) {
        option.state = state;
        const QSize size = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
        return vertical ? size.height() : size.width();
    };
    const QStyle::State plain = own & ~(QStyle::State_Selected | QStyle::State_MouseOver);
    const int widest = qMax(length(plain), qMax(length(plain | QStyle::State_Selected), length(plain | QStyle::State_MouseOver)));
    // Only the difference is added, so whatever else the base hint includes is kept. If a tab
    // measures 80 plain, 84 hovered and 86 selected, a plain tab gains 6 and a selected one 0, and
    // both keep the same width.
    const int extra = widest - length(own);
    // A tab both selected and hovered is not among the three measured states and may come out
    // longer than them; the hint is never reduced for it.
    if (extra > 0)
        (vertical ? hint.rheight() : hint.rwidth()) += extra;
    return hint;
}

CTabBar *CTabWidget::toolkitTabBar() const
{
    // The cast holds because the constructor installs a CTabBar and QTabWidget::setTabBar() is
    // protected.
    return static_cast<CTabBar *>(tabBar());
}

// ---- Tab view ---------------------------------------------------------------

namespace {

// The strip is as high as the tab and arrow-item pictures.
const int stripHeight = 40;
// Room around a tab's text and its close glyph.
const int textLeftPadding = 14;
const int textToClose = 8;
const int closeRightPadding = 10;
// Used while the tab view has no picture that gives the size.
const QSize defaultCloseSize(12, 12);
const int defaultArrowItemWidth = 16;
const int defaultTabLineWidth = 2;

} // namespace

CTabView::CTabView(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int CTabView::addTab(const QString &text)
{
    m_tabs.append(text);
    // The first tab becomes current without currentChanged() being emitted.
    if (m_current < 0)
        m_current = 0;
    layoutChanged();
    return m_tabs.size() - 1;
}

void CTabView::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_tabs.size() || index == m_current)
        return;
    m_current = index;
    update();
    emit currentChanged(index);
}

void CTabView::setClosePixmap(const QPixmap &pixmap)
{
    // This picture's size enters the tab width, so the layout must be told as well; pictures that
    // affect no size merely call update().
    m_pmClose = pixmap;
    layoutChanged();
}

void CTabView::setArrowItemPixmap(const QPixmap &pixmap)
{
    m_pmUnSelArrowItem = pixmap;
    layoutChanged();
}

void CTabView::setTabLinePixmap(const QPixmap &pixmap)
{
    m_pmTabLine = pixmap;
    layoutChanged();
}

void CTabView::layoutChanged()
{
    updateGeometry();
    update();
}

QSize CTabView::closeSize() const
{
    return m_pmClose.isNull() ? defaultCloseSize : m_pmClose.size();
}

int CTabView::tabLineWidth() const
{
    return m_pmTabLine.isNull() ? defaultTabLineWidth : m_pmTabLine.width();
}

int CTabView::tabWidth(int index) const
{
    // With a 50 px text and the default 12 px close size: 14 + 50 + 8 + 12 + 10 = 94.
    return textLeftPadding + fontMetrics().horizontalAdvance(m_tabs.value(index)) + textToClose
        + closeSize().width() + closeRightPadding;
}

QRect CTabView::tabRect(int index) const
{
    if (index < 0 || index >= m_tabs.size())
        return {};
    int left = 0;
    // Each earlier tab takes its own width plus its separator line, so after a 94 px tab and a 2
    // px line the next starts at 96.
    for (int i = 0; i < index; ++i)
        left += tabWidth(i) + tabLineWidth();
    return QRect(left, 0, tabWidth(index), stripHeight);
}

QRect CTabView::closeRect(int index) const
{
    const QRect tab = tabRect(index);
    if (tab.isNull())
        return {};
    const QSize size = closeSize();
    // QRect::right() is the last pixel inside, hence the + 1. For a tab 94 px wide at 0, a 12 px
    // glyph starts at 93 + 1 - 10 - 12 = 72, 14 px from the top.
    return QRect(QPoint(tab.right() + 1 - closeRightPadding - size.width(), (stripHeight - size.height()) / 2), size);
}

QRect CTabView::tabLineRect(int index) const
{
    const QRect tab = tabRect(index);
    if (tab.isNull())
        return {};
    const int lineHeight = m_pmTabLine.isNull() ? stripHeight : m_pmTabLine.height();
    return QRect(tab.right() + 1, (stripHeight - lineHeight) / 2, tabLineWidth(), lineHeight);
}

QRect CTabView::arrowItemRect() const
{
    // The normal picture sets the width in every state, so the item keeps its place when hovered
    // or held down.
    const int width = m_pmUnSelArrowItem.isNull() ? defaultArrowItemWidth : m_pmUnSelArrowItem.width();
    return QRect(this->width() - width, 0, width, stripHeight);
}

QSize CTabView::sizeHint() const
{
    // With no tabs the index is -1, the rectangle is null and only the arrow item counts.
    const QRect last = tabLineRect(m_tabs.size() - 1);
    const int tabs = last.isNull() ? 0 : last.right() + 1;
    return QSize(tabs + arrowItemRect().width(), stripHeight);
}

QSize CTabView::minimumSizeHint() const
{
    // The strip may shrink to the arrow item alone, which then covers the tabs beneath it.
    return QSize(arrowItemRect().width(), stripHeight);
}

void CTabView::followPointer(const QPoint &pos)
{
    int close = -1;
    for (int i = 0; i < m_tabs.size(); ++i)
        if (closeRect(i).contains(pos))
            close = i;
    const bool arrow = arrowItemRect().contains(pos);
    if (arrow)
        close = -1;  // the arrow item lies over the tabs it hides
    // Repaints only when the hovered part changes, not on each pointer move.
    if (close != m_hoveredClose || arrow != m_arrowHovered) {
        m_hoveredClose = close;
        m_arrowHovered = arrow;
        update();
    }
}

bool CTabView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        followPointer(static_cast<QHoverEvent *>(event)->pos());
        break;
    case QEvent::MouseMove:
        followPointer(static_cast<QMouseEvent *>(event)->pos());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        // A point outside every part clears both hover states.
        followPointer(QPoint(-1, -1));
        break;
    default:
        break;
    }
    // The base class must still see the event: it dispatches presses, releases and painting to
    // their handlers.
    return QWidget::event(event);
}

void CTabView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Tested before the tabs because the arrow item lies over them; a press there must not select
    // a hidden tab.
    if (arrowItemRect().contains(event->pos())) {
        m_arrowDown = true;
        update();
        return;
    }
    // A press on a close glyph leaves the current tab alone; the glyph acts on release.
    for (int i = 0; i < m_tabs.size(); ++i)
        if (tabRect(i).contains(event->pos()) && !closeRect(i).contains(event->pos()))
            setCurrentIndex(i);
}

void CTabView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // A press that began on the arrow item ends here wherever it is released, so it cannot close a
    // tab. Moving off before releasing cancels the click.
    if (m_arrowDown) {
        m_arrowDown = false;
        update();
        if (arrowItemRect().contains(event->pos()))
            emit arrowItemClicked();
        return;
    }
    // Only the request is emitted; the tab stays in m_tabs.
    for (int i = 0; i < m_tabs.size(); ++i)
        if (closeRect(i).contains(event->pos()))
            emit tabCloseRequested(i);
}

void CTabView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_pmBackground.isNull())
        painter.drawTiledPixmap(rect(), m_pmBackground);
    for (int i = 0; i < m_tabs.size(); ++i) {
        const QRect tab = tabRect(i);
        // Tab pictures are stretched along the tab; they are alike across it.
        const QPixmap &face = i == m_current ? m_pmSel : m_pmUnSel;
        if (!face.isNull())
            painter.drawPixmap(tab, face);
        painter.setPen(m_colorTabText);
        // The width works out to the text's own: in the 94 px tab, 72 - 8 - 0 - 14 = 50.
        const QRect text(tab.left() + textLeftPadding, 0, closeRect(i).left() - textToClose - tab.left() - textLeftPadding,
                         stripHeight);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, m_tabs[i]);
        const QPixmap &close = i == m_hoveredClose && !m_pmCloseHover.isNull() ? m_pmCloseHover : m_pmClose;
        if (!close.isNull())
            painter.drawPixmap(closeRect(i), close);
        if (!m_pmTabLine.isNull())
            painter.drawPixmap(tabLineRect(i), m_pmTabLine);
    }
    // Painted last to cover tabs that reach under it. Held down takes precedence over hovered, and
    // a state without a picture draws nothing.
    const QPixmap &arrow = m_arrowDown ? m_pmSelArrowItem : m_arrowHovered ? m_pmHoverArrowItem : m_pmUnSelArrowItem;
    if (!arrow.isNull())
        painter.drawPixmap(arrowItemRect(), arrow);
}

} // namespace QuorGUIToolkit
