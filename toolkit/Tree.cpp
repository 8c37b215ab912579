/*
 * Builds views that carry the toolkit's header, a picker for the columns to show, and a page for
 * empty lists. Each view replaces its tree view's header during construction, and the accessors'
 * casts rest on that. In the picker a one-column model holds the choice as check marks; signals
 * run both ways between its items and the header's check box, and the confirm button reads the
 * model when clicked.
 */
#include "Tree.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace QuorGUIToolkit {

namespace {

// The toolkit's header in the place of the tree view's own, set up as the
// tree view sets up its own.
CHeaderView *installHeader(QTreeView *view)
{
    // setHeader() deletes the header the view had before, so no pointer to that one may be kept;
    // the new one belongs to the view.
    auto *header = new CHeaderView(Qt::Horizontal, view);
    view->setHeader(header);
    header->setSectionsMovable(true);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return header;
}

} // namespace

CTreeView::CTreeView(QWidget *parent)
    : CAbstractItemView(parent)
{
    installHeader(this);
}

CHeaderView *CTreeView::headerView() const
{
    return static_cast<CHeaderView *>(header());
}

CTableView::CTableView(QWidget *parent)
    : CAbstractItemView(parent)
{
    // As a table's header: it marks the columns the selection touches.
    CHeaderView *header = installHeader(this);
    // QHeaderView paints the highlight of selected sections just while they are clickable, so both
    // settings are needed.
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
        // A mixed state comes from the items themselves; writing it back would lose which of them
        // are checked.
        if (state == Qt::PartiallyChecked)
            return;
        // Each item that changes runs the itemChanged handler below at once, so the header can
        // turn mixed halfway; the loop goes on with its own copy of the state.
        for (int row = 0; row < m_model->rowCount(); ++row)
            m_model->item(row)->setCheckState(state);
    });
    connect(m_model, &QStandardItemModel::itemChanged, this, [this] {
        // Zero is tested first, so an empty model gives Unchecked although 0 also equals its row
        // count. With 3 rows, 2 checked items give PartiallyChecked.
        const int shown = shownColumns().size();
        m_pTreeView->headerView()->setCheckState(shown == 0 ? Qt::Unchecked
                                                 : shown == m_model->rowCount() ? Qt::Checked
                                                                                : Qt::PartiallyChecked);
    });
    connect(m_pBtnConfirm, &QPushButton::clicked, this, [this] { emit confirmed(shownColumns()); });
}

void CHeaderShowWidget::setColumns(const QStringList &names)
{
    // removeRows() keeps the column's label, which clear() would drop.
    m_model->removeRows(0, m_model->rowCount());
    for (const QString &name : names) {
        // The item is set up before the model takes ownership of it, so its check state raises no
        // itemChanged.
        auto *item = new QStandardItem(name);
        item->setCheckable(true);
        item->setCheckState(Qt::Checked);
        item->setEditable(false);
        m_model->appendRow(item);
    }
    // No itemChanged has told the header about the new rows, so it is set here.
    m_pTreeView->headerView()->setCheckState(names.isEmpty() ? Qt::Unchecked : Qt::Checked);
}

QStringList CHeaderShowWidget::shownColumns() const
{
    QStringList shown;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->item(row)->checkState() == Qt::Checked)
            shown.append(m_model->item(row)->text());
    return shown;
}

// If no picture can be loaded from this path, the pixmap is null and the page shows its text
// alone.
const QString CBlankPage::noDataPicture = QStringLiteral(":/QuorGUIToolkit/Tree/Images/Tree/NoData.svg");

CBlankPage::CBlankPage(QWidget *parent)
    : QWidget(parent)
    , m_pictureLabel(new QLabel(this))
    , m_pNoDataLabel(new QLabel(tr("No data"), this))
{
    m_pNoDataLabel->setObjectName(QStringLiteral("m_pNoDataLabel"));
    m_pNoDataLabel->setAlignment(Qt::AlignCenter);
    m_pictureLabel->setAlignment(Qt::AlignCenter);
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
