/*
 * Item views, a checkable header and two small widgets built from them, all drawn through the
 * widget style so that style-sheet rules apply. The views remember which item is pressed and their
 * delegate passes that on as a sunken state. The header paints and hit-tests its indicator with
 * the same rectangle, and keeps its own hover, press and check state. In the column picker, header
 * and items update each other through signals, and the equality test in the header's setCheckState
 * ends that exchange. The blank page only lays out a picture over a text.
 */
#include "ItemViews.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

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
    // The base call comes first because it fills in the whole option, and the pressed flag is then
    // added to its state. The index must be valid as well as equal: with nothing pressed,
    // pressedIndex() is invalid and would equal another invalid index.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.isValid() && index == m_view->pressedIndex())
            option->state |= QStyle::State_Sunken;
    }

private:
    CAbstractItemView *m_view;
};

// The toolkit's header in the place of the tree view's own, set up as the
// tree view sets up its own.
CHeaderView *installHeader(QTreeView *view)
{
    auto *header = new CHeaderView(Qt::Horizontal, view);
    // The view takes ownership of the new header and drops its previous one, so the settings that
    // one carried have to be made again here.
    view->setHeader(header);
    header->setSectionsMovable(true);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return header;
}

} // namespace

CAbstractItemView::CAbstractItemView(QWidget *parent)
    : QTreeView(parent)
{
    setItemDelegate(new PressAwareDelegate(this));
}

// The index is stored before the base handler runs, so selection slots called from there already
// see the pressed item. It is kept as a persistent index, which follows the item if rows are
// inserted or removed while the button is held. A press on empty space stores an invalid index.
void CAbstractItemView::mousePressEvent(QMouseEvent *event)
{
    m_pressedIndex = indexAt(event->pos());
    viewport()->update();
    QTreeView::mousePressEvent(event);
}

void CAbstractItemView::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before the base handler, so slots it triggers no longer find a pressed item.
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
    if (checkable == m_checkable)
        return;
    m_checkable = checkable;
    // The sheets test m_bCheckable: its rules are looked up again, as the
    // host has the style re-applied when the property changes.
    style()->unpolish(this);
    style()->polish(this);
    viewport()->update();
}

// Setting the present state again does nothing and emits nothing. Slots that set the state in
// answer to checkStateChanged depend on this to come to rest. The new state is stored before the
// signal, so checkState() is already up to date inside a slot.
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

// The indicator belongs to logical section 0, not to whichever section stands first on screen, so
// it travels with that section when the user moves it or scrolls. Without a checkable header or
// without sections the result is an empty rectangle, which contains no point, so presses then go
// to the base class.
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
    // The base class may leave the painter with another pen, font or clipping; restoring it lets
    // the indicator be drawn from the state the caller passed in.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (!m_checkable || logicalIndex != 0)
        return;
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = indicatorRectIn(rect);
    // initFrom() describes the header as a whole. Hover and focus are taken out here and put back
    // below only when the header is enabled and, for hover, when the pointer is over section 0.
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

// Only watches events and never consumes them; both callers still hand the event to the base
// class. It is fed from event() for the header itself and from viewportEvent() for the viewport,
// since pointer events reach the latter and focus events the former.
void CHeaderView::followPointer(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::HoverEnter: {
        const QPoint pos = event->type() == QEvent::MouseMove ? static_cast<QMouseEvent *>(event)->pos()
                                                               : static_cast<QHoverEvent *>(event)->pos();
        // Beyond the last section logicalIndexAt() gives -1, which counts as not hovered. A
        // repaint is requested only when the answer changes, not on every move.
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

// A left press on the indicator stays here, so the base class does not also begin to select, move
// or resize a section.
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
        // Letting go outside the indicator cancels the click. Inside, both unchecked and partially
        // checked become checked, and only checked becomes unchecked.
        if (indicatorRect().contains(event->pos()))
            setCheckState(m_checkState == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        viewport()->update();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

CTreeView::CTreeView(QWidget *parent)
    : CAbstractItemView(parent)
{
    installHeader(this);
}

CHeaderView *CTreeView::headerView() const
{
    // The cast relies on the constructor having installed a CHeaderView; setting a header of
    // another class on this view would break it.
    return static_cast<CHeaderView *>(header());
}

CTableView::CTableView(QWidget *parent)
    : CAbstractItemView(parent)
{
    // As a table's header: it marks the columns the selection touches.
    CHeaderView *header = installHeader(this);
    // QHeaderView highlights sections only while they are clickable, so the two settings belong
    // together.
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
}

CHeaderView *CTableView::headerView() const
{
    return static_cast<CHeaderView *>(header());
}

CHeaderShowWidget::CHeaderShowWidget(QWidget *parent)
    : QWidget(parent)
    , m_contentWidget(new QWidget(this))
    , m_pTreeView(new CTreeView(m_contentWidget))
    , m_pBtnConfirm(new QPushButton(tr("OK"), m_contentWidget))
    , m_model(new QStandardItemModel(0, 1, this))
{
    m_contentWidget->setObjectName(QStringLiteral("contentWidget"));
    m_pTreeView->setObjectName(QStringLiteral("m_pTreeView"));
    m_pBtnConfirm->setObjectName(QStringLiteral("m_pBtnConfirm"));

    m_model->setHorizontalHeaderLabels({tr("Columns")});
    m_pTreeView->setModel(m_model);
    m_pTreeView->setRootIsDecorated(false);
    m_pTreeView->headerView()->setCheckable(true);
    m_pBtnConfirm->setFixedSize(80, 32);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pBtnConfirm);
    auto *content = new QVBoxLayout(m_contentWidget);
    content->setContentsMargins(8, 8, 8, 8);
    content->setSpacing(8);
    content->addWidget(m_pTreeView);
    content->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_contentWidget);

    // The header's check box checks or clears every column; the items tell
    // the header whether all, some or none of them are checked.
    connect(m_pTreeView->headerView(), &CHeaderView::checkStateChanged, this, [this](Qt::CheckState state) {
        // The partial state comes from a mix of items; writing it back would overwrite that mix.
        if (state == Qt::PartiallyChecked)
            return;
        // Each change reports back through itemChanged. Checking three clear items takes the
        // header to partial after the first and second, then to checked after the third; that last
        // step emits again, but the repeated loop finds nothing to change.
        for (int row = 0; row < m_model->rowCount(); ++row)
            m_model->item(row)->setCheckState(state);
    });
    connect(m_model, &QStandardItemModel::itemChanged, this, [this] {
        const int shown = shownColumns().size();
        // With three columns, two checked items give partial, three give checked and none gives
        // unchecked.
        m_pTreeView->headerView()->setCheckState(shown == 0 ? Qt::Unchecked
                                                 : shown == m_model->rowCount() ? Qt::Checked
                                                                                : Qt::PartiallyChecked);
    });
    connect(m_pBtnConfirm, &QPushButton::clicked, this, [this] { emit confirmed(shownColumns()); });
}

// Replaces the whole list, with every column checked at first. Each item gets its state before it
// joins the model, so itemChanged does not report it and the header is set explicitly at the end.
void CHeaderShowWidget::setColumns(const QStringList &names)
{
    m_model->removeRows(0, m_model->rowCount());
    for (const QString &name : names) {
        auto *item = new QStandardItem(name);
        item->setCheckable(true);
        item->setCheckState(Qt::Checked);
        item->setEditable(false);
        m_model->appendRow(item);
    }
    m_pTreeView->headerView()->setCheckState(names.isEmpty() ? Qt::Unchecked : Qt::Checked);
}

// Names come in row order, and equal names are each listed.
QStringList CHeaderShowWidget::shownColumns() const
{
    QStringList shown;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->item(row)->checkState() == Qt::Checked)
            shown.append(m_model->item(row)->text());
    return shown;
}

const QString CBlankPage::noDataPicture = QStringLiteral(":/QuorGUIToolkit/Tree/Images/Tree/NoData.svg");

CBlankPage::CBlankPage(QWidget *parent)
    : QWidget(parent)
    , m_pictureLabel(new QLabel(this))
    , m_pNoDataLabel(new QLabel(tr("No data"), this))
{
    m_pNoDataLabel->setObjectName(QStringLiteral("m_pNoDataLabel"));
    m_pNoDataLabel->setAlignment(Qt::AlignCenter);
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    // The picture is loaded here and not statically, because a QPixmap needs the application
    // object to exist. If the path cannot be loaded the pixmap is null and only the text shows.
    m_pictureLabel->setPixmap(QPixmap(noDataPicture));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addStretch();
    layout->addWidget(m_pictureLabel);
    layout->addWidget(m_pNoDataLabel);
    layout->addStretch();
}

} // namespace QuorGUIToolkit
