// The gallery's own pages, built and shown as the gallery shows them under
// the whole skin: the custom-layout list's items at their styled height at
// 1x and at device pixel ratio 2, SVG pictures drawn at device resolution,
// every picture the host loads by path in the scroll-bar, tool-bar,
// item-view, tab and tool-box families shown on some page, the view with
// more rows than fit scrolled by the skin's scroll bars, and no visible
// frame around tabs below and beside their pages under the host's palette.

#include "GalleryPage.h"
#include "GalleryPageTitles.h"
#include "Inventory.h"
#include "QuorGUIToolkit.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"

#include <QAbstractItemView>
#include <QImageReader>
#include <QScrollBar>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QtTest>

#include <memory>

using namespace QuorGUIToolkit;

namespace {

// A custom-layout item: 60 px of content inside its plate's 4-px top and
// 5-px bottom slices (Widget.qss rule 9: height and border widths).
const int styledLayoutItemHeight = 60 + 4 + 5;

// The pictures of the five families whose Used-by column names the host,
// transcribed from the families' tables.
const QStringList hostPictures = {
    // Toolbar
    QStringLiteral("Toolbar/Backward.png"), QStringLiteral("Toolbar/Forward.png"), QStringLiteral("Toolbar/MoreTool.png"),
    QStringLiteral("Toolbar/PlayerToolbarBg.png"),
    // Tree
    QStringLiteral("Tree/HeaderArrowDown.png"), QStringLiteral("Tree/HeaderArrowUp.png"),
    QStringLiteral("Tree/HeaderViewBg.png"), QStringLiteral("Tree/HeaderViewLine.png"), QStringLiteral("Tree/NoData.svg"),
    QStringLiteral("Tree/NoFilter.svg"), QStringLiteral("Tree/NoPicture.svg"), QStringLiteral("Tree/TabViewItemHover.png"),
    QStringLiteral("Tree/TabViewItemSelected.png"), QStringLiteral("Tree/TreeBg.png"), QStringLiteral("Tree/TreeFold.png"),
    QStringLiteral("Tree/TreeHover.png"), QStringLiteral("Tree/TreeSelected.png"), QStringLiteral("Tree/TreeUnfold.png"),
    QStringLiteral("Tree/filter.svg"),
    // Tab
    QStringLiteral("Tab/SideTab.png"), QStringLiteral("Tab/SideTabSel.png"), QStringLiteral("Tab/Tab.png"),
    QStringLiteral("Tab/TabHover.png"), QStringLiteral("Tab/TabSel.png"),
    // ToolBox
    QStringLiteral("ToolBox/ToolBox.png"), QStringLiteral("ToolBox/ToolBoxCollapse.png"),
    QStringLiteral("ToolBox/ToolBoxExpand.png"), QStringLiteral("ToolBox/ToolBoxSub.png"),
};
const QStringList hostPictureFamilies = {QStringLiteral("Scrollbar"), QStringLiteral("Toolbar"), QStringLiteral("Tree"),
                                         QStringLiteral("Tab"), QStringLiteral("ToolBox")};

QString resourcePath(const QString &familyAndFile)
{
    const QString family = familyAndFile.section(QLatin1Char('/'), 0, 0);
    return QStringLiteral(":/QuorGUIToolkit/%1/Images/%1/%2").arg(family, familyAndFile.section(QLatin1Char('/'), 1));
}

// A page built and shown as the gallery shows it for a screenshot.
std::unique_ptr<QWidget> shownPage(const QString &title)
{
    for (const Gallery::Page &page : Gallery::pages()) {
        if (page.title != title)
            continue;
        std::unique_ptr<QWidget> widget(page.build());
        widget->setObjectName(QStringLiteral("galleryPage"));
        widget->show();
        widget->adjustSize();
        QCoreApplication::processEvents();
        return widget;
    }
    return nullptr;
}

// Runs one test function of this program (`function:tag`) in a child at
// device pixel ratio `ratio`; empty when it passed, else its output.
QString runAtRatio(const QString &function, qreal ratio)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(ratio));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {function});
    if (!child.waitForFinished(240000)) {
        child.kill();
        child.waitForFinished();
        return QStringLiteral("the child at ratio %1 did not finish").arg(ratio);
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 ? QString() : output;
}

// Whether this process renders at `ratio`; if not, the current test row is
// run in a child that does, and false is returned.
bool atRatio(qreal ratio)
{
    if (qFuzzyCompare(qApp->devicePixelRatio(), ratio))
        return true;
    const QString failure = runAtRatio(QStringLiteral("%1:%2").arg(QLatin1String(QTest::currentTestFunction()),
                                                                   QLatin1String(QTest::currentDataTag())),
                                       ratio);
    if (!failure.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("at device pixel ratio %1:\n%2").arg(ratio).arg(failure)), __FILE__, __LINE__);
    return false;
}

} // namespace

class GalleryPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qApp->setPalette(SkinHost::hostPalette(qApp->palette()));
        SkinTest::applySkin();
    }

    // The items stand one under the other at the styled height. Laid out
    // before the list was polished, they stood 47 px apart (the 45-px
    // thumbnail and Qt's 2-px margin) and overlapped by 22 px.
    // The gallery shows the listed pages in the listed order: a page
    // dropped or added fails here.
    void pagesAreTheListedOnes()
    {
        QStringList titles;
        for (const Gallery::Page &page : Gallery::pages())
            titles.append(page.title);
        const QString difference = SkinTest::listDifference(titles, SkinTest::galleryPageTitles());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void customLayoutItems_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << qreal(1);
        QTest::newRow("2x") << qreal(2);
    }

    void customLayoutItems()
    {
        QFETCH(qreal, ratio);
        if (!atRatio(ratio))
            return;
        const std::unique_ptr<QWidget> page = shownPage(QStringLiteral("Host-drawn artwork"));
        QVERIFY(page);
        auto *editor = page->findChild<CCustomLayoutEdit *>();
        QVERIFY(editor);
        CListWidget *list = editor->layoutList();
        QCOMPARE(list->devicePixelRatioF(), ratio);
        QVERIFY(list->count() >= 2);
        QRect previous;
        for (int row = 0; row < list->count(); ++row) {
            const QRect item = list->visualItemRect(list->item(row));
            QVERIFY2(item.height() == styledLayoutItemHeight,
                     qPrintable(QStringLiteral("item %1 is %2 px high, not %3").arg(row).arg(item.height()).arg(styledLayoutItemHeight)));
            if (row > 0) {
                QVERIFY2(!item.intersects(previous),
                         qPrintable(QStringLiteral("item %1 overlaps item %2: %3 px apart")
                                        .arg(row).arg(row - 1).arg(item.top() - previous.top())));
                QCOMPARE(item.top() - previous.top(), styledLayoutItemHeight);
            }
            previous = item;
        }
    }

    // At ratio 2 every SVG picture on the pages holds the detail of the SVG
    // drawn at twice its size; a 1x picture blown up does not.
    void svgPicturesAtDeviceResolution_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("host-drawn artwork") << QStringLiteral("Host-drawn artwork");
        QTest::newRow("item views") << QStringLiteral("Item views");
    }

    void svgPicturesAtDeviceResolution()
    {
        QFETCH(QString, title);
        if (!atRatio(2))
            return;
        const std::unique_ptr<QWidget> page = shownPage(title);
        QVERIFY(page);
        const QList<Gallery::IconPicture *> pictures = page->findChildren<Gallery::IconPicture *>();
        QVERIFY(!pictures.isEmpty());
        for (Gallery::IconPicture *picture : pictures) {
            const QString file = picture->isEnabled() || picture->disabledPath().isEmpty() ? picture->path()
                                                                                            : picture->disabledPath();
            if (!file.endsWith(QLatin1String(".svg")))
                continue;
            const QRect area(picture->mapTo(page.get(), QPoint()), picture->size());
            // What lies under the picture: the page with the picture hidden
            // in its place.
            QSizePolicy policy = picture->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            picture->setSizePolicy(policy);
            picture->hide();
            QCoreApplication::processEvents();
            QImage expected = page->grab(area).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            picture->show();
            QCoreApplication::processEvents();
            const QImage shown = page->grab(area).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(shown.size(), area.size() * 2);
            QCOMPARE(picture->mapTo(page.get(), QPoint()), area.topLeft());
            expected.setDevicePixelRatio(1);
            QPainter painter(&expected);
            QSvgRenderer(file).render(&painter, QRectF(QPointF(), expected.size()));
            painter.end();
            expected = expected.convertToFormat(QImage::Format_ARGB32);
            const int difference = SkinTest::largestDifference(shown, expected);
            QVERIFY2(difference <= 4, qPrintable(QStringLiteral("%1 on page %2 differs from its SVG at ratio 2 by %3")
                                                     .arg(file, title).arg(difference)));
        }
    }

    // Every picture the host loads by path in these families is loaded by
    // some page. The inventory's host users of the families are the list
    // transcribed above, and each of them reads as a picture.
    void hostPicturesOnPages()
    {
        QStringList inventoried;
        for (const Inventory::Entry &entry : Inventory::resources()) {
            const QString family = entry.imagePath().section(QLatin1Char('/'), 0, 0);
            if (hostPictureFamilies.contains(family) && entry.usedBy.split(QLatin1Char('+')).contains(QLatin1String("host"))
                && entry.resourcePath == resourcePath(entry.imagePath()))
                inventoried.append(entry.imagePath());
        }
        inventoried.sort();
        QStringList transcribed = hostPictures;
        transcribed.sort();
        QStringList onlyInventoried, onlyTranscribed;
        for (const QString &picture : inventoried)
            if (!transcribed.contains(picture))
                onlyInventoried.append(picture);
        for (const QString &picture : transcribed)
            if (!inventoried.contains(picture))
                onlyTranscribed.append(picture);
        QVERIFY2(onlyInventoried.isEmpty() && onlyTranscribed.isEmpty(),
                 qPrintable(QStringLiteral("%1: host users only in the inventory: %2; only in the families' tables: %3")
                                .arg(Inventory::resourcesFile(), onlyInventoried.join(QStringLiteral(", ")),
                                     onlyTranscribed.join(QStringLiteral(", ")))));

        for (const Gallery::Page &page : Gallery::pages())
            delete page.build();
        const QStringList loaded = Gallery::pathsLoadedByPath();
        QStringList missing;
        for (const QString &picture : transcribed) {
            const QString path = resourcePath(picture);
            QVERIFY2(QImageReader(path).canRead(), qPrintable(path + QStringLiteral(" does not read")));
            if (!loaded.contains(path))
                missing.append(path);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("on no page: ") + missing.join(QStringLiteral(", "))));
    }

    // The item views' page has a view with more rows and columns than fit,
    // and it scrolls with the toolkit's simple bars as the skin draws them
    // (Bar.qss rules 9-26): 16 px across, a 6-px handle between 5-px
    // margins, no arrow buttons, nothing drawn in the margins. Qt's own bars
    // in their place are the base style's, with arrows at both ends.
    void overflowingViewScrollsWithSkinBars()
    {
        const std::unique_ptr<QWidget> page = shownPage(QStringLiteral("Item views"));
        QVERIFY(page);
        QAbstractItemView *overflowing = nullptr;
        for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>())
            if (view->isEnabled() && view->verticalScrollBar()->isVisible() && view->horizontalScrollBar()->isVisible())
                overflowing = view;
        QVERIFY2(overflowing, "no enabled view on the item views' page has more rows and columns than fit");
        const struct { Qt::Orientation orientation; QScrollBar *bar; } bars[] = {
            {Qt::Vertical, overflowing->verticalScrollBar()}, {Qt::Horizontal, overflowing->horizontalScrollBar()}};
        for (const auto &entry : bars) {
            const bool vertical = entry.orientation == Qt::Vertical;
            const QString which = vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal");
            QVERIFY2(qobject_cast<CScrollBar *>(entry.bar),
                     qPrintable(QStringLiteral("the %1 bar is a %2, not a CScrollBar").arg(which, QLatin1String(entry.bar->metaObject()->className()))));
            QVERIFY2(entry.bar->maximum() > 0, qPrintable(which + QStringLiteral(" bar has nothing to scroll")));
            const int across = vertical ? entry.bar->width() : entry.bar->height();
            QVERIFY2(across == 16, qPrintable(QStringLiteral("the %1 bar is %2 px across, not 16").arg(which).arg(across)));

            const QImage image = entry.bar->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            const int length = vertical ? image.height() : image.width();
            const auto at = [&](int along, int acrossAt) {
                return vertical ? SkinTest::pixel(image, acrossAt, along) : SkinTest::pixel(image, along, acrossAt);
            };
            // The margins beside the handle stay what lies below, end to end.
            for (const int margin : {1, 3, 12, 14})
                for (int along = 0; along < length; ++along)
                    QVERIFY2(at(along, margin) == at(0, 1),
                             qPrintable(QStringLiteral("the %1 bar draws %2 at %3 px along, %4 px across, over %5 beside it: an arrow or groove")
                                            .arg(which, SkinTest::describe(at(along, margin))).arg(along).arg(margin)
                                            .arg(SkinTest::describe(at(0, 1)))));
            // The handle: a lighter run down the middle, from the start (the
            // view shows its first row and column), at least 20 px long.
            int handle = 0;
            while (handle < length && at(handle, 8).lightness() > at(handle, 1).lightness())
                ++handle;
            QVERIFY2(handle >= 20 && handle < length,
                     qPrintable(QStringLiteral("the %1 bar's handle runs %2 px of %3").arg(which).arg(handle).arg(length)));
        }
    }

    // Tabs below or beside their pages take only the margins of Tab.qss's
    // position rules: a box, but no border or background. For such a tab
    // Qt's style-sheet engine hands the tab's shape to QWindowsStyle
    // (QStyleSheetStyle::drawControl, CE_TabBarTabShape: a rule with a box
    // and a native border), which outlines each tab in the palette's 3-D
    // roles; left at Qt's defaults, Light frames every tab in white. Planted
    // colours in those roles find the outline's pixels; drawn with the
    // host's palette, those pixels must not stand out from the tab bar's
    // #2E3136. Tabs above their pages are drawn by the sheet (rule 4 gives
    // a border with no line style) and get no outline.
    void tabsBelowAndBesideShowNoFrame_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("outlined");
        QTest::newRow("above") << int(QTabBar::RoundedNorth) << true << false;
        QTest::newRow("below") << int(QTabBar::RoundedSouth) << true << true;
        QTest::newRow("left") << int(QTabBar::RoundedWest) << true << true;
        QTest::newRow("right") << int(QTabBar::RoundedEast) << true << true;
        QTest::newRow("below, disabled") << int(QTabBar::RoundedSouth) << false << true;
        QTest::newRow("left, disabled") << int(QTabBar::RoundedWest) << false << true;
    }

    void tabsBelowAndBesideShowNoFrame()
    {
        QFETCH(int, shape);
        QFETCH(bool, enabled);
        QFETCH(bool, outlined);
        const QColor tabBarSurface(0x2E, 0x31, 0x36);  // Tab.qss rule 3
        // A frame at most this far from the surface does not show.
        const double mostContrast = 1.1;
        const QVector<QPair<QPalette::ColorRole, QColor>> planted = {
            {QPalette::Light, QColor(0x00, 0xFF, 0x00)}, {QPalette::Midlight, QColor(0x00, 0xFF, 0xFF)},
            {QPalette::Mid, QColor(0xFF, 0x00, 0xFF)},   {QPalette::Dark, QColor(0x00, 0x00, 0xFF)},
            {QPalette::Shadow, QColor(0xFF, 0xFF, 0x00)},
        };
        auto renderBar = [&](bool plant, QRect *firstTab) {
            CTabBar bar;
            bar.setShape(QTabBar::Shape(shape));
            bar.setExpanding(false);
            for (const char *title : {"Live view", "Playback", "Events"})
                bar.addTab(QLatin1String(title));
            bar.setEnabled(enabled);
            if (plant) {
                QPalette palette = bar.palette();
                for (const auto &role : planted)
                    palette.setColor(role.first, role.second);
                bar.setPalette(palette);
            }
            const QImage image = SkinTest::render(&bar);
            *firstTab = bar.tabRect(0);
            return image;
        };
        QRect firstTab;
        const QImage marked = renderBar(true, &firstTab);
        const QImage host = renderBar(false, &firstTab);
        QCOMPARE(host.size(), marked.size());

        QStringList roles;
        int outlinePixels = 0, lightPixels = 0;
        double worst = 1.0;
        QPoint worstAt;
        const QMetaEnum roleNames = QMetaEnum::fromType<QPalette::ColorRole>();
        for (const auto &role : planted) {
            int pixels = 0;
            for (int y = 0; y < marked.height(); ++y)
                for (int x = 0; x < marked.width(); ++x) {
                    if (SkinTest::pixel(marked, x, y) != role.second)
                        continue;
                    ++pixels;
                    const double ratio = SkinTest::contrast(SkinTest::pixel(host, x, y), tabBarSurface);
                    if (ratio > worst) {
                        worst = ratio;
                        worstAt = QPoint(x, y);
                    }
                }
            if (pixels > 0)
                roles.append(QStringLiteral("%1 (%2 px)").arg(QLatin1String(roleNames.valueToKey(role.first))).arg(pixels));
            outlinePixels += pixels;
            if (role.first == QPalette::Light)
                lightPixels = pixels;
        }
        if (!outlined) {
            QVERIFY2(roles.isEmpty(), qPrintable(QStringLiteral("outlined in ") + roles.join(QStringLiteral(", "))));
            return;
        }
        // The outline runs along the tabs' edges, at least one tab's length,
        // and its white frames were Light's.
        QVERIFY2(outlinePixels >= qMin(firstTab.width(), firstTab.height()),
                 qPrintable(QStringLiteral("%1 outline pixels: ").arg(outlinePixels) + roles.join(QStringLiteral(", "))));
        QVERIFY2(lightPixels > 0, qPrintable(QStringLiteral("no Light in the outline: ") + roles.join(QStringLiteral(", "))));
        QVERIFY2(worst <= mostContrast,
                 qPrintable(QStringLiteral("the outline shows: %1 at (%2, %3) on the bar's %4, %5:1 (at most %6:1)")
                                .arg(SkinTest::describe(SkinTest::pixel(host, worstAt.x(), worstAt.y())))
                                .arg(worstAt.x())
                                .arg(worstAt.y())
                                .arg(SkinTest::describe(tabBarSurface))
                                .arg(worst, 0, 'f', 3)
                                .arg(mostContrast)));
    }
};

QTEST_MAIN(GalleryPages)
#include "tst_gallerypages.moc"
