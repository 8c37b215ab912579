#pragma once

// Stand-ins for the toolkit's item views: the item-view base and the header
// view; the tree, table and tree-table views; the header-show widget that
// picks a view's columns, and the blank page a view shows when it has
// nothing to list.
//
// Every view here is an item-view base (CAbstractItemView, a QTreeView) with
// the toolkit's header view, so the base's rules reach them all: rows and
// branches, hover and selection bands, check indicators. The tree-table view
// is a tree view that lists its items in columns, so the tree view's rules
// reach it too and its own rules refine them.

#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QTreeView>

class QLabel;
class QPushButton;
class QStandardItemModel;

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
