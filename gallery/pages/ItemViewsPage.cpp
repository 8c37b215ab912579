// Tree, table, tree-table and list views with rows in every state, expanded
// and collapsed branches and a sorted, checkable header; the header-show
// widget with its confirm button in each state; the blank page.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

#include <QStandardItemModel>
#include <QStringList>
#include <QVBoxLayout>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

const QString nothingSelected = QStringLiteral("nothing selected");
const QSize viewSize(440, 300);

// The rows every view shows, each in the state its last column names.
enum Row { PlainRow, HoveredRow, SelectedRow, CheckedRow, DisabledRow, RowCount };

const char *const rowStates[RowCount] = {"", "hovered", "selected", "checked", "disabled"};

QString rowName(int row)
{
    return QStringLiteral("Camera %1").arg(row + 1);
}

QList<QStandardItem *> makeRow(const QString &name, const QString &address, const QString &status, bool checkable)
{
    QList<QStandardItem *> row{new QStandardItem(name), new QStandardItem(address), new QStandardItem(status)};
    for (QStandardItem *item : row)
        item->setEditable(false);
    if (checkable) {
        row[0]->setCheckable(true);
        row[0]->setCheckState(Qt::Unchecked);
    }
    return row;
}

// Three columns; in a tree the first two rows hold channels, the first one
// expanded and the second collapsed.
QStandardItemModel *cameraModel(QObject *owner, bool withChannels)
{
    auto *model = new QStandardItemModel(0, 3, owner);
    model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Address"), QStringLiteral("Row")});
    for (int row = 0; row < RowCount; ++row) {
        QList<QStandardItem *> items = makeRow(rowName(row), QStringLiteral("10.0.0.%1").arg(row + 11),
                                               QLatin1String(rowStates[row]), true);
        if (row == CheckedRow)
            items[0]->setCheckState(Qt::Checked);
        if (row == DisabledRow)
            for (QStandardItem *item : items)
                item->setEnabled(false);
        if (withChannels && row <= HoveredRow)
            for (const char *channel : {"Channel A", "Channel B"})
                items[0]->appendRow(makeRow(QLatin1String(channel), QStringLiteral("-"), QString(), false));
        model->appendRow(items);
    }
    return model;
}

// Hover, selection and the sorted column, set once the view has its model.
void showRowStates(QAbstractItemView *view, const QString &state)
{
    QAbstractItemModel *model = view->model();
    if (state != nothingSelected)
        view->selectionModel()->select(model->index(SelectedRow, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (state == disabled)
        view->setEnabled(false);
    else
        WidgetStates::pinItemHover(view, model->index(HoveredRow, model->columnCount() > 1 ? 1 : 0));
}

template <typename View>
QWidget *headedView(const QString &state, bool withChannels)
{
    auto *view = new View;
    view->setModel(cameraModel(view, withChannels));
    view->setFixedSize(viewSize);
    view->header()->setDefaultSectionSize(160);
    view->header()->setSortIndicatorShown(true);
    view->header()->setSortIndicator(0, Qt::AscendingOrder);
    view->headerView()->setCheckable(true);
    if (withChannels)
        view->expand(view->model()->index(PlainRow, 0));
    showRowStates(view, state);
    return view;
}

QWidget *listView(const QString &state)
{
    if (state == nothingSelected)
        return nullptr;
    auto *view = new CListView;
    auto *model = new QStandardItemModel(view);
    for (int row = 0; row < RowCount; ++row) {
        auto *item = new QStandardItem(QStringLiteral("%1 %2").arg(rowName(row), QLatin1String(rowStates[row])));
        item->setEditable(false);
        model->appendRow(item);
    }
    model->item(DisabledRow)->setEnabled(false);
    view->setModel(model);
    view->setFixedSize(viewSize.width(), 180);
    showRowStates(view, state);
    return view;
}

QWidget *headerShowWidget(const QString &state)
{
    auto *widget = new CHeaderShowWidget;
    widget->setColumns({QStringLiteral("Name"), QStringLiteral("Address"), QStringLiteral("Status"),
                        QStringLiteral("Model"), QStringLiteral("Channels")});
    // One column left out: the header's check box shows some checked.
    widget->treeView()->model()->setData(widget->treeView()->model()->index(3, 0), Qt::Unchecked,
                                         Qt::CheckStateRole);
    widget->setFixedSize(240, 300);
    WidgetStates::pinItemHover(widget->treeView(), widget->treeView()->model()->index(1, 0));
    WidgetStates::applyState(widget->confirmButton(), state);
    return widget;
}

QWidget *blankPage()
{
    auto *page = new CBlankPage;
    page->setFixedSize(240, 160);
    return page;
}

QWidget *buildItemViewsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    Gallery::StateGrid views(Gallery::addSection(page, QStringLiteral("Views: hovered, selected, checked and disabled rows")),
                             {normal, nothingSelected, disabled});
    views.addRow(QStringLiteral("CTreeView"), [](const QString &s) { return headedView<CTreeView>(s, true); });
    views.addRow(QStringLiteral("CTableView"), [](const QString &s) { return headedView<CTableView>(s, false); });
    views.addRow(QStringLiteral("CTreeTableView"), [](const QString &s) { return headedView<CTreeTableView>(s, true); });
    views.addRow(QStringLiteral("CListView"), listView);

    Gallery::StateGrid others(Gallery::addSection(page, QStringLiteral("Header-show widget (confirm button) and blank page")),
                              {normal, hover, pressed});
    others.addRow(QStringLiteral("CHeaderShowWidget"), headerShowWidget);
    others.addRow(QStringLiteral("CBlankPage"), [](const QString &s) { return s == normal ? blankPage() : nullptr; });
    layout->addStretch();
    return page;
}

const Gallery::PageRegistration registration(QStringLiteral("Item views"), 65, buildItemViewsPage);

} // namespace
