// Tree, table, tree-table and list views with rows in every state, expanded
// and collapsed branches and a sorted, checkable header; a view with more
// rows and columns than fit, scrolled by the toolkit's simple scroll bars;
// the header-show widget with its confirm button in each state; the blank
// page.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QStringList>
#include <QVBoxLayout>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

// An extra state name beside the toolkit's own. It heads a column in the views grid and is
// compared by showRowStates() and listView(), so all of them use this one constant.
const QString nothingSelected = QStringLiteral("nothing selected");
// Shared by the tree, table and tree-table views. The list view takes only the width and sets its
// own height of 180.
const QSize viewSize(440, 300);

// The rows every view shows, each in the state its last column names.
enum Row { PlainRow, HoveredRow, SelectedRow, CheckedRow, DisabledRow, RowCount };

// Indexed by Row, so the order must match the enum. The array is sized by RowCount: a new Row
// value without a text here still compiles and leaves a null pointer in its place.
const char *const rowStates[RowCount] = {"", "hovered", "selected", "checked", "disabled"};

// Turns a zero-based row into a one-based name: row 0 gives "Camera 1", row 4 gives "Camera 5".
QString rowName(int row)
{
    return QStringLiteral("Camera %1").arg(row + 1);
}

// Builds one row of three cells that nobody owns yet. The caller has to append the list to a model
// or to a parent item, which then takes ownership; a row that is never appended leaks. Only the
// first cell can carry a check box.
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
    // Starts with no rows and three columns. A view does not take ownership of the model set on
    // it, so the model is made a child of the owner, here the view itself, and goes away with it.
    auto *model = new QStandardItemModel(0, 3, owner);
    model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Address"), QStringLiteral("Row")});
    for (int row = 0; row < RowCount; ++row) {
        QList<QStandardItem *> items = makeRow(rowName(row), QStringLiteral("10.0.0.%1").arg(row + 11),
                                               QLatin1String(rowStates[row]), true);
        if (row == CheckedRow)
            items[0]->setCheckState(Qt::Checked);
        // Enabled is a flag of each item and not of the row, so all three cells have to be
        // switched off. With only the first one done, the other two would still look and act
        // enabled.
        if (row == DisabledRow)
            for (QStandardItem *item : items)
                item->setEnabled(false);
        // Rows 0 and 1 pass this test. The channels hang under the first cell because a tree view
        // shows only the children of column 0.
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
    // Needs a view whose model is already set, as both the model and the selection model are read
    // from it. Normal gives a selected and a hovered row, nothingSelected only the hovered one,
    // and disabled keeps the selection but pins no hover.
    QAbstractItemModel *model = view->model();
    // Only the cell in column 0 is named; the Rows flag widens the selection to the whole row.
    if (state != nothingSelected)
        view->selectionModel()->select(model->index(SelectedRow, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // In a view with several columns the hover is pinned at column 1, so for the camera model at
    // index (1, 1). The list has a single column and gets index (1, 0).
    if (state == disabled)
        view->setEnabled(false);
    else
        WidgetStates::pinItemHover(view, model->index(HoveredRow, model->columnCount() > 1 ? 1 : 0));
}

// Builds any of the headed views from the camera model. The test of withChannels happens at run
// time, so header(), headerView() and expand() must compile for every View used here, even for
// CTableView, which is built without channels and never reaches expand().
template <typename View>
QWidget *headedView(const QString &state, bool withChannels)
{
    auto *view = new View;
    view->setModel(cameraModel(view, withChannels));
    view->setFixedSize(viewSize);
    view->header()->setDefaultSectionSize(160);
    // The camera names are already in ascending order, so the arrow on column 0 agrees with the
    // rows as they were appended.
    view->header()->setSortIndicatorShown(true);
    view->header()->setSortIndicator(0, Qt::AscendingOrder);
    view->headerView()->setCheckable(true);
    if (withChannels)
        view->expand(view->model()->index(PlainRow, 0));
    showRowStates(view, state);
    return view;
}

// Gives no widget for the nothing-selected state, and otherwise one column of names. The state
// goes into the item's own text, as there is no third column for it: row 2 reads "Camera 3
// selected".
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

// More rows and wider columns than the view shows: a view scrolls with
// Qt's own scroll bars, drawn by the base style with arrows, until the host
// gives it the toolkit's, which the skin styles.
QWidget *overflowingView(const QString &state)
{
    auto *view = new CTreeView;
    auto *model = new QStandardItemModel(0, 3, view);
    model->setHorizontalHeaderLabels({QStringLiteral("Cameras"), QStringLiteral("Address"), QStringLiteral("Recording")});
    for (int row = 0; row < 24; ++row)
        model->appendRow(makeRow(rowName(row), QStringLiteral("10.0.1.%1").arg(row + 11), QStringLiteral("continuous"), false));
    view->setModel(model);
    // The view takes ownership of each bar it is given and deletes the one it replaces.
    view->setVerticalScrollBar(new CScrollBar(Qt::Vertical));
    view->setHorizontalScrollBar(new CScrollBar(Qt::Horizontal));
    // With stretching off, the last section also keeps the default size. Three sections of 180
    // make 540, wider than the 360 of the view, so there is something to scroll sideways.
    view->header()->setStretchLastSection(false);
    view->header()->setDefaultSectionSize(180);
    view->setFixedSize(360, 240);
    if (state == disabled)
        view->setEnabled(false);
    return view;
}

QWidget *headerShowWidget(const QString &state)
{
    auto *widget = new CHeaderShowWidget;
    // Comes before the tree's model is indexed below, where rows are counted from 0.
    widget->setColumns({QStringLiteral("Name"), QStringLiteral("Address"), QStringLiteral("Status"),
                        QStringLiteral("Model"), QStringLiteral("Channels")});
    // One column left out: the header's check box shows some checked.
    widget->treeView()->model()->setData(widget->treeView()->model()->index(3, 0), Qt::Unchecked,
                                         Qt::CheckStateRole);
    widget->setFixedSize(240, 300);
    WidgetStates::pinItemHover(widget->treeView(), widget->treeView()->model()->index(1, 0));
    // Only the confirm button follows the state. The hovered row and the unchecked column are the
    // same in each cell of the grid.
    WidgetStates::applyState(widget->confirmButton(), state);
    return widget;
}

QWidget *blankPage()
{
    auto *page = new CBlankPage;
    page->setFixedSize(240, 160);
    // No Gallery loader is called for this picture here, so its path is reported separately.
    Gallery::noteLoadedByPath(CBlankPage::noDataPicture);
    return page;
}

// File names are appended directly, so the closing slash has to stay.
const QString treeImages = QStringLiteral(":/QuorGUIToolkit/Tree/Images/Tree/");
const QColor lightText(0x33, 0x33, 0x33);

// An empty file name gives a plate without a picture, instead of trying to load the bare folder
// path. The dark text colour is set here, so a caller that wants another one must set it on the
// returned plate.
Gallery::PicturePlate *plate(const QString &file, const QString &text = QString())
{
    auto *plate = new Gallery::PicturePlate(file.isEmpty() ? QPixmap() : Gallery::pixmapByPath(treeImages + file), text);
    plate->setTextColour(lightText);
    return plate;
}

// The light-theme tree the host paints from the family's pictures: the light
// panel, a header band with its section tiles and sort triangles, and rows
// with the plus and minus expander boxes, one hovered and one selected.
QWidget *lightTree()
{
    Gallery::PicturePlate *panel = plate(QStringLiteral("TreeBg.png"));
    panel->setFixedSize(panel->sizeHint());
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    Gallery::PicturePlate *header = plate(QStringLiteral("HeaderViewBg.png"));
    header->setFixedHeight(31);
    auto *sections = new QHBoxLayout(header);
    // The bottom margin of 1 and the sections' height of 30 add up to the header's 31.
    sections->setContentsMargins(0, 0, 0, 1);
    sections->setSpacing(0);
    const struct { const char *title; const char *arrow; } columns[] = {
        {"Name", "HeaderArrowUp.png"}, {"Type", "HeaderArrowDown.png"}};
    for (const auto &column : columns) {
        Gallery::PicturePlate *section = plate(QString(), QLatin1String(column.title));
        section->setLead(QPixmap(), 8);
        section->setTrail(Gallery::pixmapByPath(treeImages + QLatin1String(column.arrow)));
        section->setFixedHeight(30);
        sections->addWidget(section, 1);
        Gallery::PicturePlate *line = plate(QStringLiteral("HeaderViewLine.png"));
        line->setFixedSize(line->sizeHint());
        sections->addWidget(line);
    }
    layout->addWidget(header);

    // A null bar means a row without a background tile, a null box one without an expander; depth
    // is the level in the tree.
    const struct { const char *text; const char *bar; const char *box; int depth; } rows[] = {
        {"Cameras", nullptr, "TreeUnfold.png", 0},
        {"Entrance (hovered)", "TreeHover.png", nullptr, 1},
        {"Yard (selected)", "TreeSelected.png", nullptr, 1},
        {"Recorders", nullptr, "TreeFold.png", 0},
    };
    for (const auto &row : rows) {
        Gallery::PicturePlate *item = plate(row.bar ? QLatin1String(row.bar) : QString(), QLatin1String(row.text));
        // A row with a tile takes the height the plate asks for; one without has no picture to go
        // by and gets 30.
        item->setFixedHeight(row.bar ? item->sizeHint().height() : 30);
        if (row.bar && QLatin1String(row.bar) == QLatin1String("TreeSelected.png"))
            item->setTextColour(Qt::white);
        // The lead grows by 22 for each level: 6 at depth 0 and 28 at depth 1, which sets the
        // children in under their parent even though they have no box.
        item->setLead(row.box ? Gallery::pixmapByPath(treeImages + QLatin1String(row.box)) : QPixmap(),
                      6 + row.depth * 22);
        layout->addWidget(item);
    }
    layout->addStretch();
    return panel;
}

// A light list whose rows take the two row tiles: at rest, hovered, selected.
QWidget *lightList()
{
    auto *list = new Gallery::PicturePlate(QPixmap());
    list->setFill(QColor(0xF6, 0xF6, 0xF6));
    // Three rows of 31 plus the margin of 1 above and below: 95. The row height set in the loop
    // has to change together with this.
    list->setFixedSize(200, 3 * 31 + 2);
    auto *layout = new QVBoxLayout(list);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    const struct { const char *text; const char *tile; } rows[] = {
        {"Camera 1", nullptr}, {"Camera 2 (hovered)", "TabViewItemHover.png"}, {"Camera 3 (selected)", "TabViewItemSelected.png"}};
    for (const auto &row : rows) {
        Gallery::PicturePlate *item = plate(row.tile ? QLatin1String(row.tile) : QString(), QLatin1String(row.text));
        item->setLead(QPixmap(), 10);
        item->setFixedHeight(31);
        layout->addWidget(item);
    }
    return list;
}

// An empty view showing one of the large pictograms over the item views' own
// background, with its caption.
QWidget *emptyView(const QString &file, const QString &caption)
{
    auto *view = new Gallery::PicturePlate(QPixmap());
    view->setFill(QColor(0x2E, 0x31, 0x36));
    view->setFixedSize(200, 130);
    auto *layout = new QVBoxLayout(view);
    // This stretch and the one at the end share the spare height, which keeps the pictogram and
    // its caption in the middle.
    layout->addStretch();
    layout->addWidget(new Gallery::IconPicture(treeImages + file, QSize(64, 64)), 0, Qt::AlignHCenter);
    auto *text = new Gallery::PicturePlate(QPixmap(), caption);
    text->setTextColour(QColor(0x80, 0x80, 0x80));
    text->setFixedHeight(20);
    layout->addWidget(text);
    layout->addStretch();
    return view;
}

// The filter button's icon: the solid funnel while a filter can be set, the
// outline funnel when it cannot.
QWidget *filterButtons()
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both buttons get the same two paths and differ only in the enabled flag. The order matches
    // the column title, enabled first.
    for (const bool enabled : {true, false}) {
        auto *button = new Gallery::IconPicture(treeImages + QStringLiteral("filter.svg"), QSize(24, 24),
                                                treeImages + QStringLiteral("NoFilter.svg"));
        button->setEnabled(enabled);
        layout->addWidget(button);
    }
    layout->addStretch();
    return box;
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

    Gallery::StateGrid overflowing(Gallery::addSection(page, QStringLiteral("A view with more rows and columns than fit: the toolkit's scroll bars")),
                                   {normal, disabled});
    overflowing.addRow(QStringLiteral("CTreeView with CScrollBar"), overflowingView);

    Gallery::StateGrid others(Gallery::addSection(page, QStringLiteral("Header-show widget (confirm button) and blank page")),
                              {normal, hover, pressed});
    others.addRow(QStringLiteral("CHeaderShowWidget"), headerShowWidget);
    // Only the normal column holds a page; hover and pressed get a null pointer, as in listView().
    others.addRow(QStringLiteral("CBlankPage"), [](const QString &s) { return s == normal ? blankPage() : nullptr; });

    // These column names are not widget states but keys the builder below compares. A name it does
    // not recognise falls through to the filter buttons, so a renamed column must be renamed in
    // both places.
    Gallery::StateGrid light(Gallery::addSection(page, QStringLiteral("Views the host paints from the family's pictures")),
                             {QStringLiteral("light tree"), QStringLiteral("light list"), QStringLiteral("no picture"),
                              QStringLiteral("filter: enabled, disabled")});
    light.addRow(QStringLiteral("host-drawn"), [](const QString &s) -> QWidget * {
        if (s == QLatin1String("light tree"))
            return lightTree();
        if (s == QLatin1String("light list"))
            return lightList();
        if (s == QLatin1String("no picture"))
            return emptyView(QStringLiteral("NoPicture.svg"), QStringLiteral("No picture"));
        return filterButtons();
    });
    // Added after the last section, so that spare height gathers at the bottom of the page.
    layout->addStretch();
    return page;
}

// Constructed during static initialisation, before a QApplication exists. That is why it is handed
// the build function and not a finished page: no widget may be created that early.
const Gallery::PageRegistration registration(QStringLiteral("Item views"), 65, buildItemViewsPage);

} // namespace
