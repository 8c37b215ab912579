#pragma once

// The toolkit's views of items: tree, table and tree-table views, the
// header-show widget that picks a view's columns, and the blank page a view
// shows when it has nothing to list.
//
// Every view here is an item-view base (CAbstractItemView, a QTreeView) with
// the toolkit's header view, so the base's rules reach them all: rows and
// branches, hover and selection bands, check indicators. The tree-table view
// is a tree view that lists its items in columns, so the tree view's rules
// reach it too and its own rules refine them.

#include "QuorGUIToolkit.h"

class QLabel;
class QPushButton;

namespace QuorGUIToolkit {

// A tree of items under a horizontal header view.
class CTreeView : public CAbstractItemView
{
    Q_OBJECT
public:
    explicit CTreeView(QWidget *parent = nullptr);
    CHeaderView *headerView() const;
};

// Rows of columns under a horizontal header view. It stands on the item-view
// base, a tree view, whose rows it shows without branches or expansion.
class CTableView : public CAbstractItemView
{
    Q_OBJECT
public:
    explicit CTableView(QWidget *parent = nullptr);
    CHeaderView *headerView() const;
};

// A tree whose items fill several columns.
class CTreeTableView : public CTreeView
{
    Q_OBJECT
public:
    using CTreeView::CTreeView;
};

// Lets the user pick the columns a view shows: on the black content panel
// "contentWidget", the tree view "m_pTreeView" lists the column names as
// checkable items under a checkable header (all or none), and the confirm
// button "m_pBtnConfirm" applies the choice.
class CHeaderShowWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CHeaderShowWidget(QWidget *parent = nullptr);

    void setColumns(const QStringList &names);
    // The names of the columns whose items are checked.
    QStringList shownColumns() const;

    QWidget *contentWidget() const { return m_contentWidget; }
    CTreeView *treeView() const { return m_pTreeView; }
    QPushButton *confirmButton() const { return m_pBtnConfirm; }

signals:
    void confirmed(const QStringList &shownColumns);

private:
    QWidget *m_contentWidget;
    CTreeView *m_pTreeView;
    QPushButton *m_pBtnConfirm;
    QStandardItemModel *m_model;
};

// What a view shows instead of an empty list: the no-data pictogram, loaded
// from the skin by path, over the no-data text "m_pNoDataLabel".
class CBlankPage : public QWidget
{
    Q_OBJECT
public:
    explicit CBlankPage(QWidget *parent = nullptr);
    QLabel *pictureLabel() const { return m_pictureLabel; }
    QLabel *noDataLabel() const { return m_pNoDataLabel; }

    // Where the host finds the pictogram.
    static const QString noDataPicture;

private:
    QLabel *m_pictureLabel;
    QLabel *m_pNoDataLabel;
};

} // namespace QuorGUIToolkit
