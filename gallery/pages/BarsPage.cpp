// Simple and complex scroll bars with each part in each state, the progress
// bar's looks under the two sheets that style it, the play-window tool bar
// and the scroll area.
//
// The gallery applies the whole skin, in which ProgressBar.qss follows
// Bar.qss. The looks the host gets where it applies only one of the two
// sheets, or the two the other way round, are drawn under those sheets alone
// and shown as pictures.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"
#include "ScrollBarParts.h"
#include "SkinHost.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

const QString handleHover = QStringLiteral("handle hover");
const QString handlePressed = QStringLiteral("handle pressed");
const QString addLineHover = QStringLiteral("add-line hover");
const QString addLinePressed = QStringLiteral("add-line pressed");
const QString subLineHover = QStringLiteral("sub-line hover");
const QString subLinePressed = QStringLiteral("sub-line pressed");

const QString horizontal = QStringLiteral("horizontal");
const QString vertical = QStringLiteral("vertical");

const QString toolHover = QStringLiteral("tool button hover");
const QString extendHover = QStringLiteral("extend button hover");
const QString extended = QStringLiteral("extended");

const QString toolbarImages = QStringLiteral(":/QuorGUIToolkit/Toolbar/Images/Toolbar/");

// The scroll-bar part a column's state is given to, and the state.
struct PartState
{
    QStyle::SubControl part;
    QString state;
};

PartState partState(const QString &column)
{
    if (column == handleHover)
        return {QStyle::SC_ScrollBarSlider, hover};
    if (column == handlePressed)
        return {QStyle::SC_ScrollBarSlider, pressed};
    if (column == addLineHover)
        return {QStyle::SC_ScrollBarAddLine, hover};
    if (column == addLinePressed)
        return {QStyle::SC_ScrollBarAddLine, pressed};
    if (column == subLineHover)
        return {QStyle::SC_ScrollBarSubLine, hover};
    if (column == subLinePressed)
        return {QStyle::SC_ScrollBarSubLine, pressed};
    return {QStyle::SC_None, column};
}

QWidget *scrollBar(QScrollBar *bar, const QString &column)
{
    const PartState wanted = partState(column);
    bar->setRange(0, 100);
    bar->setPageStep(25);
    // A held line button keeps stepping: it is held where it can step no
    // further.
    bar->setValue(wanted.part == QStyle::SC_ScrollBarAddLine ? bar->maximum()
                  : wanted.part == QStyle::SC_ScrollBarSubLine ? bar->minimum() : 30);
    bar->setFixedSize(bar->orientation() == Qt::Horizontal ? QSize(140, 16) : QSize(16, 120));
    WidgetStates::applyScrollBarPartState(bar, wanted.part, wanted.state);
    return bar;
}

CProgressBar *progressBar(const QString &orientation)
{
    auto *bar = new CProgressBar;
    bar->setRange(0, 100);
    bar->setValue(40);
    if (orientation == vertical) {
        bar->setOrientation(Qt::Vertical);
        bar->setFixedSize(20, 100);
    } else {
        bar->setFixedSize(160, 20);
    }
    return bar;
}

// The picture of `widget` where the host applies only `sheets`, in that
// order; in the unstyled gallery, unstyled.
QWidget *underSheets(QWidget *widget, const QStringList &sheets)
{
    QScopedPointer<QWidget> owner(widget);
    const QString skin = qApp->styleSheet();
    if (!skin.isEmpty()) {
        QString text;
        for (const QString &sheet : sheets)
            text += SkinHost::readSheet(sheet) + QLatin1Char('\n');
        qApp->setStyleSheet(text);
    }
    auto *picture = new QLabel;
    picture->setPixmap(widget->grab());
    if (!skin.isEmpty())
        qApp->setStyleSheet(skin);
    return picture;
}

QWidget *toolBar(const QString &column)
{
    auto *bar = new CPlayWndToolBar(3, 2);
    // The host's own pictures of the family on the tools.
    bar->setToolIcon(0, Gallery::iconByPath(toolbarImages + QStringLiteral("Backward.png")));
    bar->setToolIcon(1, Gallery::iconByPath(toolbarImages + QStringLiteral("Forward.png")));
    bar->setToolIcon(2, Gallery::iconByPath(toolbarImages + QStringLiteral("MoreTool.png")));
    bar->extendedToolButton(0)->setText(QStringLiteral("x2"));
    bar->extendedToolButton(1)->setText(QStringLiteral("x4"));
    if (column == toolHover)
        WidgetStates::pinHover(bar->toolButton(1));
    else if (column == extendHover)
        WidgetStates::pinHover(bar->extendButton());
    else if (column == extended)
        bar->setExtended(true);
    return bar;
}

// The player's own tool bar, which the host paints itself: PlayerToolbarBg.png
// stretched along the bar as its background, the backward and forward arrows
// and the more-tools drop-down triangle on flat tool buttons.
QWidget *playerToolBar()
{
    auto *bar = new Gallery::PicturePlate(Gallery::pixmapByPath(toolbarImages + QStringLiteral("PlayerToolbarBg.png")));
    bar->setFixedSize(240, 26);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(2);
    const struct { const char *file; QSize size; } tools[] = {
        {"Backward.png", {12, 9}}, {"Forward.png", {12, 9}}, {nullptr, {}}, {"MoreTool.png", {16, 16}}};
    for (const auto &tool : tools) {
        if (!tool.file) {
            layout->addStretch();
            continue;
        }
        auto *button = new QToolButton;
        button->setAutoRaise(true);
        button->setIcon(Gallery::iconByPath(toolbarImages + QLatin1String(tool.file)));
        button->setIconSize(tool.size);
        button->setFixedSize(24, 22);
        layout->addWidget(button);
    }
    return bar;
}

// A scroll area with more content than room, scrolled by simple scroll bars.
QWidget *scrollArea()
{
    auto *area = new CScrollArea;
    area->setHorizontalScrollBar(new CScrollBar(Qt::Horizontal));
    area->setVerticalScrollBar(new CScrollBar(Qt::Vertical));
    auto *content = new QLabel(QStringLiteral("Camera 1\nCamera 2\nCamera 3\nCamera 4\nCamera 5\nCamera 6\n"
                                              "Camera 7\nCamera 8 with a long name"));
    content->setMargin(6);
    area->setWidget(content);
    area->setFixedSize(150, 90);
    return area;
}

QWidget *buildBarsPage()
{
    auto *page = new QWidget;
    new QVBoxLayout(page);

    Gallery::StateGrid simple(Gallery::addSection(page, QStringLiteral("Simple scroll bars: only the handle shows")),
                              {normal, handleHover, handlePressed, disabled});
    simple.addRow(QStringLiteral("CScrollBar horizontal"),
                  [](const QString &s) { return scrollBar(new CScrollBar(Qt::Horizontal), s); });
    simple.addRow(QStringLiteral("CScrollBar vertical"),
                  [](const QString &s) { return scrollBar(new CScrollBar(Qt::Vertical), s); });

    // The horizontal bar's add-line button is at its left end; Qt gives it
    // the right arrow and the sub-line button at the right end the left one.
    Gallery::StateGrid complex(Gallery::addSection(page, QStringLiteral("Complex scroll bars")),
                               {normal, handleHover, handlePressed, addLineHover, addLinePressed, subLineHover,
                                subLinePressed, disabled});
    complex.addRow(QStringLiteral("CComplexHorScrollBar"),
                   [](const QString &s) { return scrollBar(new CComplexHorScrollBar, s); });
    complex.addRow(QStringLiteral("CComplexVerScrollBar"),
                   [](const QString &s) { return scrollBar(new CComplexVerScrollBar, s); });

    // Under the whole skin ProgressBar.qss's pale fill wins; its 1-px frame
    // rule outranks Bar.qss's but Qt draws Bar.qss's groove image in place of
    // its line. Vertical bars get no fill: the chunk rules give a width only.
    Gallery::StateGrid progress(Gallery::addSection(page, QStringLiteral("Progress bars (CProgressBar)")),
                                {horizontal, vertical});
    const QString barSheet = QStringLiteral("Bar.qss"), progressSheet = QStringLiteral("ProgressBar.qss");
    progress.addRow(QStringLiteral("whole skin (ProgressBar.qss after Bar.qss)"),
                    [](const QString &s) { return progressBar(s); });
    const struct { const char *title; QStringList sheets; } alone[] = {
        {"ProgressBar.qss before Bar.qss", {progressSheet, barSheet}},
        {"Bar.qss alone", {barSheet}},
        {"ProgressBar.qss alone", {progressSheet}},
    };
    for (const auto &row : alone)
        progress.addRow(QLatin1String(row.title), [sheets = row.sheets](const QString &s) {
            return underSheets(progressBar(s), sheets);
        });

    Gallery::StateGrid tools(Gallery::addSection(page, QStringLiteral("Play-window tool bar and scroll area")),
                             {normal, toolHover, extendHover, extended});
    // The extend button's icon is the host's own; this stand-in host has none.
    tools.addRow(QStringLiteral("CPlayWndToolBar"), toolBar);
    tools.addRow(QStringLiteral("host-drawn player tool bar"),
                 [](const QString &s) { return s == normal ? playerToolBar() : nullptr; });
    tools.addRow(QStringLiteral("CScrollArea"), [](const QString &s) { return s == normal ? scrollArea() : nullptr; });

    page->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return page;
}

const Gallery::PageRegistration registration(QStringLiteral("Scroll, progress and tool bars"), 90, buildBarsPage);

} // namespace
