// Tab bars above, below and beside their pages, a tab widget, the tab view
// that paints its own strip, and the two tool boxes, each in the states their
// rules know: selected, and under the pointer.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

const QString selectedHover = QStringLiteral("selected + hover");
const QString closeHover = QStringLiteral("close hover");
const QString arrowHover = QStringLiteral("arrow item hover");
const QString arrowHeld = QStringLiteral("arrow item held");

const QStringList tabTitles = {QStringLiteral("Live view"), QStringLiteral("Playback"), QStringLiteral("Events")};

// Tab 0 is the selected one; "hover" rests the pointer on tab 1,
// "selected + hover" on tab 0.
void pinTabHover(QTabBar *bar, const QString &state)
{
    const int tab = state == hover ? 1 : state == selectedHover ? 0 : -1;
    if (tab < 0 || tab >= bar->count())
        return;
    // The skin's tab sizes hold once the bar is polished; the pointer finds
    // its tab only then.
    bar->ensurePolished();
    WidgetStates::pinHoverAt(bar, [bar, tab] { return bar->tabRect(tab).center(); });
}

QWidget *tabBar(QTabBar::Shape shape, int tabs, const QString &state)
{
    auto *bar = new CTabBar;
    bar->setShape(shape);
    bar->setExpanding(false);
    for (int i = 0; i < tabs; ++i)
        bar->addTab(tabTitles[i]);
    pinTabHover(bar, state);
    return bar;
}

QWidget *pageText(const QString &text)
{
    auto *label = new QLabel(text);
    label->setContentsMargins(12, 12, 12, 12);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
    label->setPalette(palette);
    return label;
}

QWidget *tabWidget(const QString &state)
{
    auto *tabs = new CTabWidget;
    for (const QString &title : tabTitles)
        tabs->addTab(pageText(title + QStringLiteral(" page")), title);
    tabs->setFixedSize(380, 120);
    pinTabHover(tabs->tabBar(), state);
    return tabs;
}

QWidget *tabView(const QString &state)
{
    auto *view = new CTabView;
    for (const QString &title : tabTitles)
        view->addTab(title);
    view->setFixedWidth(420);
    if (state == closeHover)
        WidgetStates::pinHoverAt(view, [view] { return view->closeRect(1).center(); });
    else if (state == arrowHover)
        WidgetStates::pinHoverAt(view, [view] { return view->arrowItemRect().center(); });
    else if (state == arrowHeld)
        WidgetStates::pressAt(view, view->arrowItemRect().center());
    return view;
}

// Tab 0 is the open one. Qt's scroll area fills the page it holds; these
// pages do not, so the transparent scroll area shows.
template <typename ToolBox>
QWidget *toolBox(const QString &state)
{
    auto *box = new ToolBox;
    for (const QString &title : tabTitles) {
        QWidget *page = pageText(title + QStringLiteral(" page"));
        box->addItem(page, title);
        page->setAutoFillBackground(false);
    }
    box->setFixedSize(220, 220);
    const int tab = state == hover ? 1 : state == selectedHover ? 0 : -1;
    if (tab >= 0)
        WidgetStates::pinHover(box->tabButton(tab));
    return box;
}

const QString tabImages = QStringLiteral(":/QuorGUIToolkit/Tab/Images/Tab/");
const QString toolBoxImages = QStringLiteral(":/QuorGUIToolkit/ToolBox/Images/ToolBox/");

Gallery::PicturePlate *lightPlate(const QString &path, const QString &text, int indent = 0)
{
    auto *plate = new Gallery::PicturePlate(Gallery::pixmapByPath(path), text);
    plate->setTextColour(QColor(0x33, 0x33, 0x33));
    plate->setLead(QPixmap(), indent);
    plate->setFixedSize(plate->sizeHint());
    return plate;
}

// The light-theme tabs the host paints from the family's pictures: a row of
// tabs (selected, hovered, at rest) and a column of side tabs (the first
// selected).
QWidget *lightTabs()
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(lightPlate(tabImages + QStringLiteral("TabSel.png"), tabTitles[0]));
    row->addWidget(lightPlate(tabImages + QStringLiteral("TabHover.png"), tabTitles[1]));
    row->addWidget(lightPlate(tabImages + QStringLiteral("Tab.png"), tabTitles[2]));
    layout->addLayout(row);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    const char *const sideFiles[] = {"SideTabSel.png", "SideTab.png", "SideTab.png"};
    for (int i = 0; i < 3; ++i) {
        Gallery::PicturePlate *tab = lightPlate(tabImages + QLatin1String(sideFiles[i]), tabTitles[i]);
        tab->setVertical(true);
        column->addWidget(tab);
    }
    layout->addLayout(column);
    layout->addStretch();
    return box;
}

// The light-theme tool box the host paints from the ToolBox pictures: an open
// group (chevron up) with its two sub-items, a closed group (chevron down)
// and a group without a chevron.
QWidget *lightToolBox()
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lightPlate(toolBoxImages + QStringLiteral("ToolBoxCollapse.png"), QStringLiteral("Devices"), 10));
    layout->addWidget(lightPlate(toolBoxImages + QStringLiteral("ToolBoxSub.png"), QStringLiteral("Camera 1"), 24));
    layout->addWidget(lightPlate(toolBoxImages + QStringLiteral("ToolBoxSub.png"), QStringLiteral("Camera 2"), 24));
    layout->addWidget(lightPlate(toolBoxImages + QStringLiteral("ToolBoxExpand.png"), QStringLiteral("Groups"), 10));
    layout->addWidget(lightPlate(toolBoxImages + QStringLiteral("ToolBox.png"), QStringLiteral("Favourites"), 10));
    return box;
}

QWidget *buildTabsPage()
{
    auto *page = new QWidget;
    new QVBoxLayout(page);

    Gallery::StateGrid bars(Gallery::addSection(page, QStringLiteral("Tab bars and tab widgets (the first tab selected)")),
                            {normal, hover, selectedHover});
    bars.addRow(QStringLiteral("CTabBar above the pages"),
                [](const QString &s) { return tabBar(QTabBar::RoundedNorth, 3, s); });
    bars.addRow(QStringLiteral("CTabBar, two tabs"), [](const QString &s) { return tabBar(QTabBar::RoundedNorth, 2, s); });
    bars.addRow(QStringLiteral("CTabBar, one tab"), [](const QString &s) { return tabBar(QTabBar::RoundedNorth, 1, s); });
    bars.addRow(QStringLiteral("CTabBar below the pages"),
                [](const QString &s) { return tabBar(QTabBar::RoundedSouth, 3, s); });
    bars.addRow(QStringLiteral("CTabBar beside the pages"),
                [](const QString &s) { return tabBar(QTabBar::RoundedWest, 3, s); });
    bars.addRow(QStringLiteral("CTabWidget"), [](const QString &s) { return tabWidget(s); });

    Gallery::StateGrid views(Gallery::addSection(page, QStringLiteral("Tab view (the first tab selected)")),
                             {normal, closeHover, arrowHover, arrowHeld});
    views.addRow(QStringLiteral("CTabView"), [](const QString &s) { return tabView(s); });

    Gallery::StateGrid boxes(Gallery::addSection(page, QStringLiteral("Tool boxes (the first page open)")),
                             {normal, hover, selectedHover});
    boxes.addRow(QStringLiteral("CToolBox"), [](const QString &s) { return toolBox<CToolBox>(s); });
    boxes.addRow(QStringLiteral("CCustomToolBox"), [](const QString &s) { return toolBox<CCustomToolBox>(s); });

    Gallery::StateGrid light(Gallery::addSection(page, QStringLiteral("Light-theme tabs and tool box the host paints from pictures")),
                             {QStringLiteral("tabs and side tabs"), QStringLiteral("tool box")});
    light.addRow(QStringLiteral("host-drawn"), [](const QString &s) -> QWidget * {
        return s == QLatin1String("tool box") ? lightToolBox() : lightTabs();
    });
    return page;
}

const Gallery::PageRegistration registration(QStringLiteral("Tabs and tool boxes"), 110, buildTabsPage);

} // namespace
