// Menus in their five contexts, checkable actions, the row with a right-hand
// icon, tool tips, tool labels and the menu bar's items.
//
// Menus and tool tips are pop-up windows, which a page grab would not show:
// each is popped up, put in the wanted state, grabbed and shown as a picture.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

#include <QActionGroup>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QToolTip>
#include <QWidgetAction>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

const QString selected = QStringLiteral("hover / selected");

const char *const addIcon = ":/QuorGUIToolkit/Icon/Images/Icon/Add.png";

QLabel *picture(const QPixmap &pixmap)
{
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("galleryPicture"));
    label->setPixmap(pixmap);
    return label;
}

// The picture of `menu` as it pops up, with `active` (if any) highlighted. The
// menu is laid out and drawn without opening a pop-up window.
QPixmap menuPicture(QMenu *menu, QAction *active = nullptr)
{
    menu->ensurePolished();
    menu->resize(menu->sizeHint());
    if (active)
        menu->setActiveAction(active);
    return menu->grab();
}

// A toolkit menu with every kind of row: plain, disabled, a separator, a
// sub-menu, an exclusive group with its checked item, a checked item of no
// group, and the row with an icon on the right.
struct SampleMenu
{
    CMenu *menu = new CMenu;
    QMenu *subMenu = nullptr;
    QAction *copy = nullptr;
    QAction *rightIconRow = nullptr;
    CActionwithRightIcon *row = nullptr;

    SampleMenu()
    {
        copy = menu->addAction(QStringLiteral("Copy"));
        menu->addAction(QStringLiteral("Paste"))->setEnabled(false);
        menu->addSeparator();
        subMenu = new QMenu(QStringLiteral("Layout"), menu);
        subMenu->addAction(QStringLiteral("1 x 1"));
        subMenu->addAction(QStringLiteral("2 x 2"));
        subMenu->addSeparator();
        subMenu->addAction(QStringLiteral("Custom..."))->setEnabled(false);
        menu->addMenu(subMenu);
        menu->addSeparator();
        auto *group = new QActionGroup(menu);
        group->setExclusive(true);
        for (const char *text : {"Main stream", "Sub stream"}) {
            QAction *action = menu->addAction(QLatin1String(text));
            action->setCheckable(true);
            group->addAction(action);
        }
        group->actions().first()->setChecked(true);
        QAction *loose = menu->addAction(QStringLiteral("Show OSD (no group)"));
        loose->setCheckable(true);
        loose->setChecked(true);
        menu->addSeparator();
        auto *widgetAction = new QWidgetAction(menu);
        row = new CActionwithRightIcon(QStringLiteral("Add to view"), QIcon(QLatin1String(addIcon)));
        widgetAction->setDefaultWidget(row);
        menu->addAction(widgetAction);
        rightIconRow = widgetAction;
    }
    ~SampleMenu() { delete menu; }
};

QWidget *toolkitMenu(const QString &state)
{
    SampleMenu sample;
    if (state == normal)
        return picture(menuPicture(sample.menu));
    if (state == selected) {
        WidgetStates::pinHover(sample.row);
        return picture(menuPicture(sample.menu, sample.copy));
    }
    return nullptr;
}

QWidget *subMenu(const QString &state)
{
    if (state != normal && state != selected)
        return nullptr;
    SampleMenu sample;
    return picture(menuPicture(sample.subMenu, state == selected ? sample.subMenu->actions().first() : nullptr));
}

// The context menus of the text-entry widgets and the scroll bar, which Qt
// parents to the widget they belong to.
QWidget *contextMenu(const QString &kind, const QString &state)
{
    if (state != normal && state != selected)
        return nullptr;
    QScopedPointer<QWidget> owner;
    QMenu *menu = nullptr;
    if (kind == QLatin1String("CLineEdit")) {
        auto *edit = new CLineEdit;
        edit->setText(QStringLiteral("192.168.1.20"));
        owner.reset(edit);
        menu = edit->createStandardContextMenu();
    } else if (kind == QLatin1String("CTextEdit")) {
        auto *edit = new CTextEdit;
        edit->setPlainText(QStringLiteral("Notes"));
        owner.reset(edit);
        menu = edit->createStandardContextMenu();
    } else {
        auto *bar = new CScrollBar(Qt::Vertical);
        owner.reset(bar);
        menu = bar->createContextMenu();
    }
    QAction *active = nullptr;
    if (state == selected)
        for (QAction *action : menu->actions())
            if (action->isEnabled() && !action->isSeparator()) {
                active = action;
                break;
            }
    return picture(menuPicture(menu, active));
}

// Checkable actions: a checked and an unchecked one; with the pointer over
// the menu the unchecked one takes its hover picture.
QWidget *checkableActions(const QString &state)
{
    if (state != normal && state != selected)
        return nullptr;
    // The host shows its checkable actions in its menus: inside a toolkit menu
    // the items take the menu's item box, and only then draw a picture.
    CMenu owner;
    CAction menu(QStringLiteral("Actions"), &owner);
    owner.addMenu(&menu);
    QAction *checked = menu.addAction(QStringLiteral("Record"));
    checked->setCheckable(true);
    checked->setChecked(true);
    QAction *unchecked = menu.addAction(QStringLiteral("Alarm"));
    unchecked->setCheckable(true);
    if (state == selected)
        WidgetStates::pinHover(&menu);
    return picture(menuPicture(&menu, state == selected ? unchecked : nullptr));
}

QWidget *rightIconRow(const QString &state)
{
    if (state != normal && state != selected)
        return nullptr;
    auto *row = new CActionwithRightIcon(QStringLiteral("Add to view"), QIcon(QLatin1String(addIcon)));
    row->setFixedWidth(180);
    if (state == selected)
        WidgetStates::pinHover(row);
    return row;
}

QWidget *toolTip(const QString &state)
{
    if (state != normal)
        return nullptr;
    QToolTip::showText(QPoint(60, 60), QStringLiteral("Start recording"));
    QCoreApplication::processEvents();
    QPixmap grabbed;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            grabbed = widget->grab();
    QToolTip::hideText();
    QCoreApplication::processEvents();
    return picture(grabbed);
}

QWidget *toolLabel(const QString &state)
{
    if (state != normal)
        return nullptr;
    auto *label = new CToolLabel(QStringLiteral("Recording"));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(100, 26);
    return label;
}

// A menu bar of three menus; the middle one shows the column's state.
CMenuBar *menuBar()
{
    auto *bar = new CMenuBar;
    for (const char *title : {"File", "Edit", "View"}) {
        QMenu *menu = bar->addMenu(QLatin1String(title));
        menu->addAction(QStringLiteral("Item"));
    }
    bar->setFixedSize(bar->sizeHint());
    return bar;
}

QWidget *menuBarItems(const QString &state)
{
    if (state == normal)
        return menuBar();
    if (state == selected) {
        CMenuBar *bar = menuBar();
        WidgetStates::pinHover(bar);  // the pointer rests on the middle item
        return bar;
    }
    if (state == pressed) {
        // Pressed is the item whose menu is open: open it, grab the bar.
        QScopedPointer<CMenuBar> bar(menuBar());
        bar->show();
        QCoreApplication::processEvents();
        QAction *edit = bar->actions().at(1);
        bar->setActiveAction(edit);
        QCoreApplication::processEvents();
        const QPixmap grabbed = bar->grab();
        edit->menu()->hide();
        QCoreApplication::processEvents();
        return picture(grabbed);
    }
    return nullptr;
}

QWidget *buildMenusPage()
{
    auto *page = new QWidget;
    Gallery::StateGrid grid(page, {normal, selected, pressed});
    grid.addRow(QStringLiteral("CMenu"), toolkitMenu);
    grid.addRow(QStringLiteral("CMenu sub-menu"), subMenu);
    for (const char *kind : {"CLineEdit", "CTextEdit", "CScrollBar"})
        grid.addRow(QLatin1String(kind) + QStringLiteral(" context menu"),
                    [kind](const QString &state) { return contextMenu(QLatin1String(kind), state); });
    grid.addRow(QStringLiteral("CAction"), checkableActions);
    grid.addRow(QStringLiteral("CActionwithRightIcon"), rightIconRow);
    grid.addRow(QStringLiteral("QToolTip"), toolTip);
    grid.addRow(QStringLiteral("CToolLabel"), toolLabel);
    grid.addRow(QStringLiteral("CMenuBar"), menuBarItems);
    for (QLabel *label : page->findChildren<QLabel *>(QStringLiteral("galleryPicture")))
        grid.layout()->setAlignment(label, Qt::AlignLeft | Qt::AlignTop);
    return page;
}

const Gallery::PageRegistration registration(QStringLiteral("Menus and tool tips"), 70, buildMenusPage);

} // namespace
