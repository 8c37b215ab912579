// Tab bars, tab widgets, the tab view and the two tool boxes under the skin:
// the sheets as written, the tabs' looks by state and position, the pane, the
// pictures and colour handed to the tab view, and the tool-box tabs.

#include "QuorGUIToolkit.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QLabel>
#include <QToolButton>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

using namespace QuorGUIToolkit;
using SkinTest::pixel;

namespace {

const QString tabImages = QStringLiteral(":/QuorGUIToolkit/Tab/Images/Tab/");

const QColor barBackground(0x2E, 0x31, 0x36);
const QColor paneBackground(0x36, 0x39, 0x3E);
const QColor paneBorder(0, 0, 0, 41);  // black at 16 %
const QColor red = SkinColour::accent;
const QColor greyText(0x99, 0x99, 0x99);
const QColor lightText(0xE6, 0xE6, 0xE6);
const QColor toolBoxTab(0x2E, 0x31, 0x36);
const QColor toolBoxTabHover(0x1D, 0x20, 0x24);

// ---- The sheets as text -------------------------------------------------------

const QVector<SkinTest::SheetRule> tabSheetRules = {
    {{"QuorGUIToolkit--CTabView"},
     {{"qproperty-m_pmBackground", "url(:/QuorGUIToolkit/Tab/Images/Tab/TabBg.png)"},
      {"qproperty-m_pmSel", "url(:/QuorGUIToolkit/Tab/Images/Tab/TabSelected.png)"},
      {"qproperty-m_pmUnSel", "url(:/QuorGUIToolkit/Tab/Images/Tab/TabUnselected.png)"},
      {"qproperty-m_pmClose", "url(:/QuorGUIToolkit/Tab/Images/Tab/TabClose.png)"},
      {"qproperty-m_pmCloseHover", "url(:/QuorGUIToolkit/Tab/Images/Tab/TabCloseHover.png)"},
      {"qproperty-m_pmSelArrowItem", "url(:/QuorGUIToolkit/Tab/Images/Tab/TabMoreButtonSelected.png)"},
      {"qproperty-m_pmHoverArrowItem", "url(:/QuorGUIToolkit/Tab/Images/Tab/TabMoreButtonHover.png)"},
      {"qproperty-m_pmUnSelArrowItem", "url(:/QuorGUIToolkit/Tab/Images/Tab/TabMoreButton.png)"},
      {"qproperty-m_pmTabLine", "url(:/QuorGUIToolkit/Tab/Images/Tab/TabLine.png)"},
      {"qproperty-m_colorTabText", "rgb(255,255,255)"}}},
    {{"QuorGUIToolkit--CTabWidget::pane"},
     {{"border", "2px solid rgba(0,0,0,0.16)"}, {"background-color", "#36393E"}, {"top", "-1px"}}},
    {{"QuorGUIToolkit--CTabBar"}, {{"qproperty-drawBase", "false"}, {"background-color", "#2E3136"}}},
    {{"QuorGUIToolkit--CTabBar::tab[shape=\"0\"]"},
     {{"border", "1px rgba(255,255,255,0.16)"}, {"min-width", "83px"}, {"height", "40px"}, {"color", "#999999"}, {"font-size", "14px"}}},
    {{"QuorGUIToolkit--CTabBar::tab:selected[shape=\"0\"]"},
     {{"border-top", "none"}, {"border-bottom", "2px solid #F5252C"}, {"color", "#E6E6E6"}, {"font-weight", "bold"}, {"font-size", "14px"}}},
    {{"QuorGUIToolkit--CTabBar::tab:hover:!selected[shape=\"0\"]"},
     {{"border", "none"}, {"color", "#E6E6E6"}, {"font-weight", "bold"}, {"font-size", "14px"}}},
    {{"QuorGUIToolkit--CTabBar::tab:first"}, {{"margin-left", "15px"}, {"margin-right", "10px"}}},
    {{"QuorGUIToolkit--CTabBar::tab:middle"}, {{"margin-right", "10px"}, {"margin-left", "10px"}}},
    {{"QuorGUIToolkit--CTabBar::tab:last"}, {{"margin-left", "10px"}}},
};

const QVector<SkinTest::SheetRule> toolBoxSheetRules = {
    {{"QuorGUIToolkit--CToolBox::tab", "QuorGUIToolkit--CCustomToolBox::tab"},
     {{"background-color", "#2e3136"}, {"color", "#E6E6E6"}, {"border-width", "0px 22px 0px 0px"}}},
    {{"QuorGUIToolkit--CToolBox::tab:selected", "QuorGUIToolkit--CCustomToolBox::tab:selected"},
     {{"background-color", "#2e3136"}, {"color", "#E6E6E6"}}},
    {{"QuorGUIToolkit--CToolBox::tab:hover", "QuorGUIToolkit--CCustomToolBox::tab:hover"},
     {{"background-color", "#1d2024"}, {"color", "#E6E6E6"}}},
    {{"QuorGUIToolkit--CToolBox QToolBoxButton", "QuorGUIToolkit--CCustomToolBox QuorGUIToolkit--CToolBoxButton"},
     {{"min-height", "40px"}}},
    {{"QuorGUIToolkit--CToolBox QScrollArea", "QuorGUIToolkit--CCustomToolBox QScrollArea"},
     {{"background-color", "transparent"}, {"border", "none"}}},
};

// ---- Tab bars -------------------------------------------------------------------

// Margins a tab takes by its place in the bar.
struct TabMargins
{
    int left;
    int right;
};

TabMargins marginsAt(int index, int count)
{
    if (count == 1)
        return {0, 0};
    if (index == 0)
        return {15, 10};
    if (index == count - 1)
        return {10, 0};
    return {10, 10};
}

// Gives the test the size a tab asks for.
class ProbeTabBar : public CTabBar
{
public:
    using CTabBar::CTabBar;
    QSize sizeHintOf(int index) const { return tabSizeHint(index); }
};

// A tab bar in a window, its tabs as wide as they ask to be.
struct TabStrip
{
    QWidget window;
    ProbeTabBar *bar;

    explicit TabStrip(const QStringList &texts, QTabBar::Shape shape = QTabBar::RoundedNorth)
        : bar(new ProbeTabBar(&window))
    {
        bar->setShape(shape);
        bar->setExpanding(false);
        for (const QString &text : texts)
            bar->addTab(text);
        // The sizes the skin gives the tabs are known once the bar is
        // polished; a pointer placed on a tab finds it only then.
        bar->ensurePolished();
        bar->resize(bar->sizeHint());
    }

    // Sized as it asks once shown: Qt 6 (measured on 6.4) lays the tabs out
    // with the skin's sizes only when the bar is first shown, and asked
    // before, answers the unstyled size (356 x 32 for three tabs where the
    // skin makes 383 x 42); Qt 5 knows them from the polish on.
    QImage render()
    {
        SkinTest::render(bar);
        bar->resize(bar->sizeHint());
        return SkinTest::render(bar);
    }

    void hoverTab(int index)
    {
        WidgetStates::pinHoverAt(bar, [this, index] { return bar->tabRect(index).center(); });
    }

    // The part of tab `index` inside its margins.
    QRect contentRect(int index) const
    {
        const TabMargins margins = marginsAt(index, bar->count());
        return bar->tabRect(index).adjusted(margins.left, 0, -margins.right, 0);
    }
};

// Pixels that are not the bar's background: text, and lines.
int inkPixels(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += !SkinTest::near(pixel(image, x, y), barBackground, 30);
    return ink;
}

// The lightest pixel: the full colour of light text on the dark bar.
QColor brightest(const QImage &image)
{
    QColor lightest = pixel(image, 0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = pixel(image, x, y);
            if (c.red() + c.green() + c.blue() > lightest.red() + lightest.green() + lightest.blue())
                lightest = c;
        }
    return lightest;
}

// Columns of row `y` in the colour `c`: the first and last, or (-1, -1).
QPair<int, int> runOf(const QImage &image, int y, const QColor &c)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (SkinTest::near(pixel(image, x, y), c, 3)) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}

// ---- Tab view ----------------------------------------------------------------

QImage argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage picture(const QString &file)
{
    return QImage(tabImages + file).convertToFormat(QImage::Format_ARGB32);
}

QPixmap propertyPixmap(const QObject &object, const char *name)
{
    return object.property(name).value<QPixmap>();
}

// A tab view of two tabs, the first selected, 400 px wide.
struct TabViewWindow
{
    CTabView view;

    TabViewWindow()
    {
        view.addTab(QStringLiteral("Live view"));
        view.addTab(QStringLiteral("Playback"));
        view.resize(400, view.sizeHint().height());
    }

    QImage render() { return SkinTest::render(&view); }
};

// What the tab view shows in `area` when it draws `top` there over its
// background tile, which repeats from the view's corner.
QImage overBackground(const QRect &area, const QImage &top)
{
    QImage expected(area.size(), QImage::Format_ARGB32);
    QPainter painter(&expected);
    painter.drawTiledPixmap(expected.rect(), QPixmap(tabImages + QStringLiteral("TabBg.png")), area.topLeft());
    if (!top.isNull())
        painter.drawImage(0, 0, top);
    painter.end();
    return expected;
}

// ---- Tool boxes ------------------------------------------------------------------

// A tool box of either class with two pages, the first one open. Qt's scroll
// area fills the page it holds with the palette's colour; the pages here do
// not, so what the scroll area itself paints shows.
struct ToolBoxWindow
{
    QScopedPointer<QWidget> toolBox;

    ToolBoxWindow(const QString &kind, const QStringList &titles)
    {
        if (kind == QLatin1String("CToolBox")) {
            auto *box = new CToolBox;
            for (const QString &title : titles)
                box->addItem(new QWidget, title);
            toolBox.reset(box);
        } else {
            auto *box = new CCustomToolBox;
            for (const QString &title : titles)
                box->addItem(new QWidget, title);
            toolBox.reset(box);
        }
        for (int i = 0; i < titles.size(); ++i)
            page(i)->setAutoFillBackground(false);
        toolBox->resize(220, 240);
    }

    QAbstractButton *tab(int index) const
    {
        if (auto *box = qobject_cast<CToolBox *>(toolBox.data()))
            return box->tabButton(index);
        return static_cast<CCustomToolBox *>(toolBox.data())->tabButton(index);
    }

    QScrollArea *scrollArea(int index) const
    {
        if (auto *box = qobject_cast<CToolBox *>(toolBox.data()))
            return qobject_cast<QScrollArea *>(box->widget(index)->parentWidget()->parentWidget());
        return static_cast<CCustomToolBox *>(toolBox.data())->scrollArea(index);
    }

    QWidget *page(int index) const { return scrollArea(index)->widget(); }

    QImage render() { return SkinTest::render(toolBox.data()); }

    QImage tabImage(int index)
    {
        const QImage whole = render();
        return whole.copy(tab(index)->geometry());
    }
};

} // namespace

Q_DECLARE_METATYPE(QVector<SkinTest::SheetRule>)

class Tabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SkinTest::installTextColourRecorder();
    }

    void init()
    {
        SkinTest::applySkin();
    }

    void cleanup()
    {
        SkinTest::applyStyleSheet(QString());
    }

    // ---- The sheets ----------------------------------------------------------

    void sheetRules_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QVector<SkinTest::SheetRule>>("expected");
        QTest::newRow("Tab.qss") << QStringLiteral("Tab.qss") << tabSheetRules;
        QTest::newRow("ToolBox.qss") << QStringLiteral("ToolBox.qss") << toolBoxSheetRules;
    }

    // Rule for rule, selector for selector, declaration for declaration; the
    // tab view's picture for unselected tabs stays named although the
    // collection has no such file.
    void sheetRules()
    {
        QFETCH(QString, sheet);
        QFETCH(QVector<SkinTest::SheetRule>, expected);
        SKIN_COMPARE_RULES(SkinTest::sheetRules(SkinHost::readSheet(sheet)), expected);
    }

    void toolBoxSheetHasNoComments()
    {
        QVERIFY(!SkinHost::readSheet(QStringLiteral("ToolBox.qss")).contains(QLatin1String("/*")));
    }

    // ---- Tab bars -------------------------------------------------------------

    void tabLooks_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("redLine");
        // Tab 0 is the selected one.
        QTest::newRow("unselected") << 1 << false << greyText << false << false;
        QTest::newRow("unselected, hovered") << 1 << true << lightText << true << false;
        QTest::newRow("selected") << 0 << false << lightText << true << true;
        // The hover rule leaves selected tabs out: the selected rule stands.
        QTest::newRow("selected, hovered") << 0 << true << lightText << true << true;
    }

    // Grey or light text, normal or bold, and the red 2-px line under the
    // selected tab only; no other line in any state.
    void tabLooks()
    {
        QFETCH(int, tab);
        QFETCH(bool, hovered);
        QFETCH(QColor, text);
        QFETCH(bool, bold);
        QFETCH(bool, redLine);
        TabStrip strip({QStringLiteral("Playback"), QStringLiteral("Playback"), QStringLiteral("Playback")});
        if (hovered)
            strip.hoverTab(tab);
        SkinTest::clearTextColours();
        const QImage bar = strip.render();
        const QImage content = bar.copy(strip.contentRect(tab));
        // The colour the engine drew this tab's label in, exactly; and glyphs
        // of that colour in the picture.
        const QColor drawn = SkinTest::lastTextColourIn(QStringLiteral("Playback"), strip.bar->tabRect(tab));
        QVERIFY2(drawn == text, qPrintable(QStringLiteral("tab %1 (%2) label drawn in %3, not %4")
                                               .arg(tab)
                                               .arg(QString::fromLatin1(QTest::currentDataTag()),
                                                    drawn.name(QColor::HexArgb).toUpper(),
                                                    text.name(QColor::HexArgb).toUpper())));
        QVERIFY2(SkinTest::countNear(content, text, 3) >= 8, "no text in the state's colour");
        SKIN_COMPARE_COLOUR(brightest(content), text);

        // Bold ink covers more pixels than the same text set normal.
        TabStrip reference({QStringLiteral("Playback"), QStringLiteral("Playback"), QStringLiteral("Playback")});
        const QImage resting = reference.render().copy(reference.contentRect(2));
        const QImage restingText = resting.copy(0, 0, resting.width(), resting.height() - 2);
        const QImage stateText = content.copy(0, 0, content.width(), content.height() - 2);
        if (bold)
            QVERIFY2(inkPixels(stateText) > inkPixels(restingText) * 6 / 5, "text is not bold");
        else
            QCOMPARE(inkPixels(stateText), inkPixels(restingText));

        // The red line: the two bottom rows across the tab, not its margins.
        const int bottom = content.height() - 1;
        for (int y : {bottom - 1, bottom}) {
            const auto run = runOf(content, y, red);
            if (redLine) {
                QCOMPARE(run.first, 0);
                QCOMPARE(run.second, content.width() - 1);
            } else {
                QCOMPARE(run.first, -1);
            }
        }
        QCOMPARE(runOf(content, bottom - 2, red).first, -1);
        const QImage withMargins = bar.copy(strip.bar->tabRect(tab));
        const TabMargins margins = marginsAt(tab, 3);
        if (redLine)
            QCOMPARE(runOf(withMargins, bottom, red), qMakePair(margins.left, withMargins.width() - 1 - margins.right));
        // No 1-px border: the tab's top row and side columns are the bar's.
        for (int x = 0; x < content.width(); ++x)
            SKIN_COMPARE_COLOUR(pixel(content, x, 0), barBackground);
        for (int y = 0; y < bottom - 1; ++y) {
            SKIN_COMPARE_COLOUR(pixel(content, 0, y), barBackground);
            SKIN_COMPARE_COLOUR(pixel(content, content.width() - 1, y), barBackground);
        }
    }

    // Rule 4's border names no line style: dropping it changes no pixel.
    void tabBorderWithoutStyleDrawsNothing()
    {
        auto renderBar = [] {
            TabStrip strip({QStringLiteral("Live"), QStringLiteral("Playback"), QStringLiteral("Config")});
            strip.hoverTab(2);
            return strip.render();
        };
        const QImage skinned = renderBar();
        SkinTest::applyStyleSheet(SkinHost::combinedStyleSheet()
                                  + QStringLiteral("QuorGUIToolkit--CTabBar::tab[shape=\"0\"] { border: none; }"));
        QCOMPARE(renderBar(), skinned);
    }

    // 40 px high and at least 83 px wide; the selected tab's line adds 2 px
    // below, and the bar is as high as its tallest tab.
    void tabSize()
    {
        TabStrip strip({QStringLiteral("A"), QStringLiteral("Playback"), QStringLiteral("A much longer tab title")});
        strip.render();
        const TabMargins first = marginsAt(0, 3);
        QCOMPARE(strip.bar->sizeHintOf(0), QSize(83 + first.left + first.right, 42));
        QCOMPARE(strip.bar->sizeHintOf(1).height(), 40);
        QCOMPARE(strip.bar->sizeHintOf(1).width(), 83 + 20);
        QVERIFY(strip.bar->sizeHintOf(2).width() > 83 + 10);
        QCOMPARE(strip.bar->height(), 42);
        QCOMPARE(strip.bar->tabRect(1).height(), 42);
    }

    // A tab keeps its width whatever its state: selected and hovered tabs
    // are bold, and Qt 6 measures a tab's text in its state's font, so the
    // toolkit's bar sizes each tab for the widest of its states. Under
    // Qt 6.4 without it the long tab grew from 172 to 193 px when selected
    // and the bar's size hint from 383 to 404.
    void tabWidthKeepsToItsState()
    {
        TabStrip strip({QStringLiteral("A"), QStringLiteral("Playback"), QStringLiteral("A much longer tab title")});
        strip.render();
        auto widths = [&strip] {
            QVector<int> result;
            for (int i = 0; i < strip.bar->count(); ++i)
                result.append(strip.bar->tabRect(i).width());
            return result;
        };
        const QVector<int> first = widths();
        const QSize hint = strip.bar->sizeHint();
        strip.bar->setCurrentIndex(2);
        strip.render();
        QCOMPARE(widths(), first);
        QCOMPARE(strip.bar->sizeHint(), hint);
        strip.hoverTab(1);
        strip.render();
        QCOMPARE(widths(), first);
        QCOMPARE(strip.bar->sizeHint(), hint);
        // Held at its first size, the bar shows every tab without scrolling.
        strip.bar->setCurrentIndex(0);
        SkinTest::render(strip.bar);
        strip.bar->resize(hint);
        strip.bar->setCurrentIndex(2);
        SkinTest::render(strip.bar);
        QVERIFY(strip.bar->tabRect(0).left() >= 0);
        QVERIFY(strip.bar->tabRect(2).right() < hint.width());
        for (const QToolButton *scroll : strip.bar->findChildren<QToolButton *>())
            QVERIFY2(!scroll->isVisible(), "the bar shows its scroll buttons");
    }

    void tabMargins_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QVector<int>>("contentLefts");
        QTest::addColumn<int>("barWidth");
        // The only tab is neither first, middle nor last: no margins.
        QTest::newRow("one tab") << 1 << QVector<int>{0} << 83;
        QTest::newRow("two tabs") << 2 << QVector<int>{15, 118} << 201;
        QTest::newRow("three tabs") << 3 << QVector<int>{15, 118, 221} << 304;
        QTest::newRow("four tabs") << 4 << QVector<int>{15, 118, 221, 324} << 407;
    }

    // 15 px before the first tab, 20 px between neighbours, none after the
    // last; found by where each tab's red line runs when it is selected.
    void tabMargins()
    {
        QFETCH(int, count);
        QFETCH(QVector<int>, contentLefts);
        QFETCH(int, barWidth);
        QStringList titles;
        for (int i = 0; i < count; ++i)
            titles.append(QStringLiteral("T%1").arg(i));
        TabStrip strip(titles);
        for (int i = 0; i < count; ++i) {
            strip.bar->setCurrentIndex(i);
            const QImage bar = strip.render();
            QCOMPARE(bar.width(), barWidth);
            const auto line = runOf(bar, bar.height() - 1, red);
            QCOMPARE(line.first, contentLefts[i]);
            QCOMPARE(line.second, contentLefts[i] + 82);
        }
    }

    void otherShapes_data()
    {
        QTest::addColumn<int>("shape");
        QTest::newRow("below the pages") << int(QTabBar::RoundedSouth);
        QTest::newRow("beside the pages") << int(QTabBar::RoundedWest);
        QTest::newRow("triangular, above") << int(QTabBar::TriangularNorth);
    }

    // Tabs of any other shape take none of the looks of the shape-0 rules:
    // they look as they would without those rules. They keep the margins and
    // the bar's background.
    void otherShapes()
    {
        QFETCH(int, shape);
        const QStringList titles = {QStringLiteral("Live"), QStringLiteral("Playback"), QStringLiteral("Config")};
        auto renderBar = [&titles, shape] {
            TabStrip strip(titles, QTabBar::Shape(shape));
            strip.hoverTab(1);
            return strip.render();
        };
        const QImage bar = renderBar();
        QCOMPARE(SkinTest::countNear(bar, red, 10), 0);
        QString withoutShapeRules = SkinHost::readSheet(QStringLiteral("Tab.qss"));
        QVERIFY(withoutShapeRules.remove(QRegularExpression(QStringLiteral("[^{}]*\\[shape=\"0\"\\][^{}]*\\{[^{}]*\\}"))).size()
                < SkinHost::readSheet(QStringLiteral("Tab.qss")).size());
        SkinTest::applyStyleSheet(SkinHost::combinedStyleSheet().replace(SkinHost::readSheet(QStringLiteral("Tab.qss")),
                                                                         withoutShapeRules));
        QCOMPARE(renderBar(), bar);
        SkinTest::applySkin();

        const bool vertical = shape == int(QTabBar::RoundedWest);
        // The first tab's leading margin shows the bar. Beside the pages the
        // margins stay left and right (below), so it is at the left there
        // too: the middle of the bar's top end runs through the first tab's
        // text, which Qt 6 draws a pixel apart from Qt 5.
        const QPoint inMargin(5, bar.height() / 2);
        SKIN_COMPARE_COLOUR(pixel(bar, inMargin.x(), inMargin.y()), barBackground);

        // Without the margins the tabs are shorter along a horizontal bar by
        // exactly the margins of their places. Beside the pages the margins
        // stay left and right: they widen every tab across the bar, to the
        // first tab's 25 px, and leave the lengths along it alone.
        TabStrip strip(titles, QTabBar::Shape(shape));
        strip.render();
        QVector<QSize> withMargins;
        for (int i = 0; i < titles.size(); ++i)
            withMargins.append(strip.bar->tabRect(i).size());
        SkinTest::applyStyleSheet(SkinHost::combinedStyleSheet()
                                  + QStringLiteral("QuorGUIToolkit--CTabBar::tab:first, QuorGUIToolkit--CTabBar::tab:middle, "
                                                   "QuorGUIToolkit--CTabBar::tab:last { margin: 0px; }"));
        TabStrip bare(titles, QTabBar::Shape(shape));
        bare.render();
        for (int i = 0; i < titles.size(); ++i) {
            const TabMargins margins = marginsAt(i, titles.size());
            const QSize grown = withMargins[i] - bare.bar->tabRect(i).size();
            QCOMPARE(grown, vertical ? QSize(25, 0) : QSize(margins.left + margins.right, 0));
        }
    }

    // The sheet turns the base line off, whatever the host set.
    void noBaseLine()
    {
        CTabWidget tabs;
        tabs.addTab(new QWidget, QStringLiteral("Live"));
        CTabBar bar;
        bar.addTab(QStringLiteral("Live"));
        for (QTabBar *each : {static_cast<QTabBar *>(tabs.toolkitTabBar()), static_cast<QTabBar *>(&bar)}) {
            each->setDrawBase(true);
            SkinTest::render(each->window());
            QCOMPARE(each->drawBase(), false);
        }
    }

    void barBackgroundBehindTabs()
    {
        TabStrip strip({QStringLiteral("Live"), QStringLiteral("Playback")});
        const QImage bar = strip.render();
        // In the first tab's leading margin, and in the gap between the tabs.
        SKIN_COMPARE_COLOUR(pixel(bar, 3, 20), barBackground);
        SKIN_COMPARE_COLOUR(pixel(bar, 15 + 83 + 5, 20), barBackground);
    }

    // ---- Tab widget ---------------------------------------------------------------

    // #36393E inside a 2-px border of black at 16 %, whose top edge rises
    // 1 px into the tab bar's last row.
    void pane()
    {
        CTabWidget tabs;
        tabs.addTab(new QWidget, QStringLiteral("Live"));
        tabs.addTab(new QWidget, QStringLiteral("Playback"));
        tabs.resize(360, 160);
        const QImage image = SkinTest::render(&tabs);
        const QRect bar = tabs.tabBar()->geometry();
        QCOMPARE(bar.height(), 42);
        const QColor border = SkinTest::composite(paneBorder, paneBackground);
        const int paneTop = bar.bottom();  // raised by 1 px
        const int beside = bar.right() + 20;
        QVERIFY(beside < image.width() - 2);
        SKIN_COMPARE_COLOUR(pixel(image, beside, paneTop - 1), SkinTest::backdrop);
        SKIN_COMPARE_COLOUR(pixel(image, beside, paneTop), border, SkinTest::blendedOverPage);
        SKIN_COMPARE_COLOUR(pixel(image, beside, paneTop + 1), border, SkinTest::blendedOverPage);
        SKIN_COMPARE_COLOUR(pixel(image, beside, paneTop + 2), paneBackground);
        // Over the bar the bar is drawn, down to its last row.
        SKIN_COMPARE_COLOUR(pixel(image, bar.center().x(), paneTop), pixel(image, bar.center().x(), paneTop - 5));
        const int middle = (paneTop + image.height()) / 2;
        for (int x : {0, 1, image.width() - 2, image.width() - 1})
            SKIN_COMPARE_COLOUR(pixel(image, x, middle), border, SkinTest::blendedOverPage);
        for (int y : {image.height() - 2, image.height() - 1})
            SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, y), border, SkinTest::blendedOverPage);
        for (int x : {2, image.width() / 2, image.width() - 3})
            SKIN_COMPARE_COLOUR(pixel(image, x, middle), paneBackground);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, image.height() - 3), paneBackground);
    }

    // ---- Tab view -------------------------------------------------------------

    void tabViewPictures_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("m_pmBackground") << "m_pmBackground" << "TabBg.png" << QSize(6, 45);
        QTest::newRow("m_pmSel") << "m_pmSel" << "TabSelected.png" << QSize(9, 40);
        QTest::newRow("m_pmClose") << "m_pmClose" << "TabClose.png" << QSize(12, 12);
        QTest::newRow("m_pmCloseHover") << "m_pmCloseHover" << "TabCloseHover.png" << QSize(12, 12);
        QTest::newRow("m_pmSelArrowItem") << "m_pmSelArrowItem" << "TabMoreButtonSelected.png" << QSize(16, 40);
        QTest::newRow("m_pmHoverArrowItem") << "m_pmHoverArrowItem" << "TabMoreButtonHover.png" << QSize(16, 40);
        QTest::newRow("m_pmUnSelArrowItem") << "m_pmUnSelArrowItem" << "TabMoreButton.png" << QSize(16, 40);
        QTest::newRow("m_pmTabLine") << "m_pmTabLine" << "TabLine.png" << QSize(2, 23);
    }

    // Each picture arrives whole once the view is polished, replacing the
    // one the host set before.
    void tabViewPictures()
    {
        QFETCH(QString, property);
        QFETCH(QString, file);
        QFETCH(QSize, size);
        CTabView view;
        const QByteArray name = property.toLatin1();
        view.setProperty(name, QPixmap(3, 3));
        view.ensurePolished();
        const QPixmap pixmap = propertyPixmap(view, name);
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), size);
        QCOMPARE(argb(pixmap), picture(file));
    }

    void tabViewTextColour()
    {
        CTabView view;
        view.setTabTextColor(Qt::red);
        view.ensurePolished();
        QCOMPARE(view.tabTextColor(), QColor(0xFF, 0xFF, 0xFF));
    }

    // The sheet names a picture for unselected tabs that the collection does
    // not hold. Qt's engine still sets the property, to the null pixmap the
    // path loads as, over whatever the host set; the tab view then draws its
    // unselected tabs on the strip's background.
    void unloadableUnselectedPicture()
    {
        QVERIFY(!QFile::exists(tabImages + QStringLiteral("TabUnselected.png")));
        TabViewWindow window;
        window.view.setUnselectedTabPixmap(QPixmap(picture(QStringLiteral("TabSelected.png")).size()));
        QVERIFY(!window.view.unselectedTabPixmap().isNull());
        const QImage image = window.render();
        QVERIFY(window.view.unselectedTabPixmap().isNull());
        // The unselected tab's leading columns are the background tile.
        const QRect tab = window.view.tabRect(1);
        const QRect lead(tab.topLeft(), QSize(8, tab.height()));
        QVERIFY(SkinTest::sameImage(image.copy(lead), overBackground(lead, QImage()), 0));
    }

    // The selected tab: the red-brown picture stretched under white text.
    void tabViewSelectedTab()
    {
        TabViewWindow window;
        const QImage image = window.render();
        const QRect tab = window.view.tabRect(0);
        QCOMPARE(tab.height(), 40);
        SKIN_COMPARE_COLOUR(pixel(image, tab.left() + 2, 0), QColor(0x8F, 0x39, 0x39));
        SKIN_COMPARE_COLOUR(pixel(image, tab.right() - 2, 39), QColor(0x7C, 0x25, 0x25));
        QVERIFY2(SkinTest::countNear(image.copy(tab), QColor(0xFF, 0xFF, 0xFF), 3) >= 8, "no white text");
        // The unselected tab's text is white too.
        QVERIFY2(SkinTest::countNear(image.copy(window.view.tabRect(1)), QColor(0xFF, 0xFF, 0xFF), 3) >= 8,
                 "no white text");
        // Both labels drawn with the pen the sheet's tab-text colour gives.
        for (int index : {0, 1}) {
            const QString label = index == 0 ? QStringLiteral("Live view") : QStringLiteral("Playback");
            const QColor drawn = SkinTest::drawnTextColour(&window.view, label, window.view.tabRect(index));
            QVERIFY2(drawn == QColor(0xFF, 0xFF, 0xFF),
                     qPrintable(QStringLiteral("tab view's %1 tab \"%2\" drawn in %3, not #FFFFFFFF")
                                    .arg(index == 0 ? "selected" : "unselected", label, drawn.name(QColor::HexArgb).toUpper())));
        }
        // The separator line after the tab.
        const QRect line = window.view.tabLineRect(0);
        QCOMPARE(line.size(), QSize(2, 23));
        QCOMPARE(image.copy(line), picture(QStringLiteral("TabLine.png")));
    }

    void tabViewCloseGlyph_data()
    {
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QString>("file");
        QTest::newRow("normal") << false << "TabClose.png";
        QTest::newRow("under the pointer") << true << "TabCloseHover.png";
    }

    void tabViewCloseGlyph()
    {
        QFETCH(bool, hovered);
        QFETCH(QString, file);
        TabViewWindow window;
        CTabView &view = window.view;
        if (hovered)
            WidgetStates::pinHoverAt(&view, [&view] { return view.closeRect(1).center(); });
        const QImage image = window.render();
        QCOMPARE(view.hoveredClose(), hovered ? 1 : -1);
        const QRect glyph = view.closeRect(1);
        QCOMPARE(glyph.size(), QSize(12, 12));
        QVERIFY(SkinTest::sameImage(image.copy(glyph), overBackground(glyph, picture(file)), 1));
    }

    void tabViewArrowItem_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("file");
        QTest::newRow("normal") << "" << "TabMoreButton.png";
        QTest::newRow("under the pointer") << "hover" << "TabMoreButtonHover.png";
        QTest::newRow("held down") << "pressed" << "TabMoreButtonSelected.png";
    }

    // At the strip's right end, in the picture of its state.
    void tabViewArrowItem()
    {
        QFETCH(QString, state);
        QFETCH(QString, file);
        TabViewWindow window;
        CTabView &view = window.view;
        if (state == QLatin1String("hover"))
            WidgetStates::pinHoverAt(&view, [&view] { return view.arrowItemRect().center(); });
        QImage image = window.render();
        if (state == QLatin1String("pressed")) {
            WidgetStates::pressAt(&view, view.arrowItemRect().center());
            image = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        }
        const QRect arrow = view.arrowItemRect();
        QCOMPARE(arrow, QRect(400 - 16, 0, 16, 40));
        QCOMPARE(image.copy(arrow), picture(file));
    }

    // ---- Tool boxes ---------------------------------------------------------------

    void toolBoxTabs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QColor>("background");
        for (const char *kind : {"CToolBox", "CCustomToolBox"}) {
            // Tab 0 is the selected one.
            QTest::addRow("%s normal", kind) << kind << 1 << false << toolBoxTab;
            QTest::addRow("%s selected", kind) << kind << 0 << false << toolBoxTab;
            QTest::addRow("%s hovered", kind) << kind << 1 << true << toolBoxTabHover;
            // The hover rule stands after the selected one.
            QTest::addRow("%s selected, hovered", kind) << kind << 0 << true << toolBoxTabHover;
        }
    }

    // Light text on #2E3136, darkening to #1D2024 under the pointer; at
    // least 40 px high.
    void toolBoxTabs()
    {
        QFETCH(QString, kind);
        QFETCH(int, tab);
        QFETCH(bool, hovered);
        QFETCH(QColor, background);
        ToolBoxWindow window(kind, {QStringLiteral("Cameras"), QStringLiteral("Views")});
        if (hovered)
            WidgetStates::pinHover(window.tab(tab));
        const QImage image = window.tabImage(tab);
        QCOMPARE(image.height(), 40);
        QCOMPARE(image.width(), 220);
        for (const QPoint p : {QPoint(0, 0), QPoint(image.width() - 1, 20), QPoint(150, image.height() - 1)})
            SKIN_COMPARE_COLOUR(pixel(image, p.x(), p.y()), background);
        QVERIFY2(SkinTest::countNear(image, lightText, 3) >= 8, "no #E6E6E6 text");
    }

    // The tool-box tabs' labels in every state, read where the engine hands
    // them to the style: the light text the sheet sets.
    void toolBoxTabTextColour_data() { toolBoxTabs_data(); }
    void toolBoxTabTextColour()
    {
        QFETCH(QString, kind);
        QFETCH(int, tab);
        QFETCH(bool, hovered);
        const QStringList texts{QStringLiteral("Cameras"), QStringLiteral("Views")};
        ToolBoxWindow window(kind, texts);
        if (hovered)
            WidgetStates::pinHover(window.tab(tab));
        SkinTest::clearTextColours();
        window.render();
        const QColor drawn = SkinTest::lastTextColour(texts.at(tab));
        QVERIFY2(drawn == lightText, qPrintable(QStringLiteral("%1 tab %2 label drawn in %3, not %4")
                                                    .arg(QString::fromLatin1(QTest::currentDataTag()))
                                                    .arg(tab)
                                                    .arg(drawn.name(QColor::HexArgb).toUpper(),
                                                         lightText.name(QColor::HexArgb).toUpper())));
    }

    void selectedToolBoxTabLooksUnselected_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("CToolBox") << "CToolBox";
        QTest::newRow("CCustomToolBox") << "CCustomToolBox";
    }

    void selectedToolBoxTabLooksUnselected()
    {
        QFETCH(QString, kind);
        ToolBoxWindow window(kind, {QStringLiteral("Cameras"), QStringLiteral("Cameras")});
        const QImage image = window.render();
        QCOMPARE(image.copy(window.tab(0)->geometry()), image.copy(window.tab(1)->geometry()));
    }

    void toolBoxBorderWidthReservesNothing_data()
    {
        selectedToolBoxTabLooksUnselected_data();
    }

    // Rule 1's right border width names no line style: the tab looks the
    // same without it, while a real 22-px border would show.
    void toolBoxBorderWidthReservesNothing()
    {
        QFETCH(QString, kind);
        const QString title = QStringLiteral("A title far too long for the tool box to show whole");
        auto renderTabWith = [&kind, &title](const QString &extraRule) {
            SkinTest::applyStyleSheet(SkinHost::combinedStyleSheet()
                                      + QStringLiteral("QuorGUIToolkit--CToolBox::tab, QuorGUIToolkit--CCustomToolBox::tab ")
                                      + extraRule);
            ToolBoxWindow window(kind, {title, title});
            return window.tabImage(1);
        };
        const QImage skinned = renderTabWith(QStringLiteral("{}"));
        QCOMPARE(renderTabWith(QStringLiteral("{ border-width: 0px; }")), skinned);
        QVERIFY(renderTabWith(QStringLiteral("{ border-right: 22px solid transparent; }")) != skinned);
    }

    void toolBoxScrollAreas_data()
    {
        selectedToolBoxTabLooksUnselected_data();
    }

    // The scroll area round each page draws no frame and no background.
    void toolBoxScrollAreas()
    {
        QFETCH(QString, kind);
        ToolBoxWindow window(kind, {QStringLiteral("Cameras"), QStringLiteral("Views")});
        const QImage image = window.render();
        QScrollArea *area = window.scrollArea(0);
        QCOMPARE(area->frameWidth(), 0);
        const QRect inside = area->geometry();
        QVERIFY(inside.height() > 100);
        for (const QPoint p : {inside.topLeft(), inside.center(), inside.bottomRight()})
            SKIN_COMPARE_COLOUR(pixel(image, p.x(), p.y()), SkinTest::backdrop);
    }

    // The custom tool box stands its tabs and pages where Qt's tool box does,
    // so both take the rules alike.
    void customToolBoxLaysOutAsQtDoes()
    {
        const QStringList titles = {QStringLiteral("Cameras"), QStringLiteral("Views"), QStringLiteral("Maps")};
        ToolBoxWindow qtBox(QStringLiteral("CToolBox"), titles);
        ToolBoxWindow customBox(QStringLiteral("CCustomToolBox"), titles);
        const QImage qtImage = qtBox.render();
        const QImage customImage = customBox.render();
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(customBox.tab(i)->geometry(), qtBox.tab(i)->geometry());
        QCOMPARE(customBox.scrollArea(0)->geometry(), qtBox.scrollArea(0)->geometry());
        QCOMPARE(customImage, qtImage);
    }

    // Other scroll areas keep their frame.
    void scrollAreasElsewhereKeepTheirFrame()
    {
        QScrollArea area;
        SkinTest::render(&area);
        QVERIFY(area.frameWidth() > 0);
    }
};

QTEST_MAIN(Tabs)
#include "tst_tabs.moc"
