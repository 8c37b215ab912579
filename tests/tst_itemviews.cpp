// Item views under the skin: the rows, branches, header sections, sort
// arrows and check boxes of the toolkit's views, the header-show widget and
// the blank page, rendered with every sheet applied in the host's order, and
// the item-view sheet itself, read independently and compared with its rules.

#include "QuorGUIToolkit.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QtTest>

using namespace QuorGUIToolkit;
using SkinTest::pixel;

namespace {

const QString treeImages = QStringLiteral(":/QuorGUIToolkit/Tree/Images/Tree/");
const QString checkBoxImages = QStringLiteral(":/QuorGUIToolkit/CheckBox/Images/CheckBox/");

// ---- The sheet, rule by rule ---------------------------------------------

// Tree.qss as its rules are written: selectors and declarations in order,
// each value with its runs of white space as one space and the font family
// without its own quotation marks.
const QVector<SkinTest::SheetRule> itemViewSheet = {
    {{"QuorGUIToolkit--CAbstractItemView::indicator"},
     {{"width", "24px"}, {"height", "24px"}}},
    {{"QuorGUIToolkit--CAbstractItemView"},
     {{"font-family", "\"Microsoft YaHei\""}, {"background-color", "#2E3136"}, {"border", "none"}, {"color", "#E6E6E6"}, {"icon-size", "24px 24px"}, {"show-decoration-selected", "1"}}},
    {{"QuorGUIToolkit--CAbstractItemView::item", "QuorGUIToolkit--CAbstractItemView::branch"},
     {{"height", "32px"}, {"border", "none"}, {"padding-left", "6px"}}},
    {{"QuorGUIToolkit--CAbstractItemView::item:hover", "QuorGUIToolkit--CAbstractItemView::item:selected", "QuorGUIToolkit--CAbstractItemView::branch:hover", "QuorGUIToolkit--CAbstractItemView::branch:selected"},
     {{"background-color", "#272A2E"}, {"color", "#FFFFFF"}}},
    {{"QuorGUIToolkit--CAbstractItemView::branch:closed:has-children:!has-siblings"},
     {{"qproperty-iconSize", "35px 35px"}, {"qproperty-minimumSize", "35px 35px"}, {"qproperty-maximumSize", "35px 35px"}, {"image", "url(:/QuorGUIToolkit/Tree/Images/Tree/TreeFold.svg)"}}},
    {{"QuorGUIToolkit--CAbstractItemView::branch:closed:has-children:has-siblings"},
     {{"qproperty-iconSize", "35px 35px"}, {"qproperty-minimumSize", "35px 35px"}, {"qproperty-maximumSize", "35px 35px"}, {"image", "url(:/QuorGUIToolkit/Tree/Images/Tree/TreeFold.svg)"}}},
    {{"QuorGUIToolkit--CAbstractItemView::branch:open:has-children:!has-siblings"},
     {{"qproperty-iconSize", "35px 35px"}, {"qproperty-minimumSize", "35px 35px"}, {"qproperty-maximumSize", "35px 35px"}, {"image", "url(:/QuorGUIToolkit/Tree/Images/Tree/TreeUnfold.svg)"}}},
    {{"QuorGUIToolkit--CAbstractItemView::branch:open:has-children:has-siblings"},
     {{"qproperty-iconSize", "35px 35px"}, {"qproperty-minimumSize", "35px 35px"}, {"qproperty-maximumSize", "35px 35px"}, {"image", "url(:/QuorGUIToolkit/Tree/Images/Tree/TreeUnfold.svg)"}}},
    {{"QuorGUIToolkit--CHeaderView::indicator"},
     {{"width", "24px"}, {"height", "24px"}, {"padding-top", "2px"}, {"top", "-8px"}, {"padding-left", "12px"}}},
    {{"QuorGUIToolkit--CHeaderView::section", "QuorGUIToolkit--CHeaderView::section:checked"},
     {{"color", "#E7F2FF"}, {"font-weight", "bold"}, {"background-color", "#1A1F26"}, {"padding-left", "15px"}, {"height", "36px"}, {"border", "none"}, {"border-bottom", "1px solid #212529"}, {"border-right", "1px solid qlineargradient(x1:0, y1:0, x2:0, y2:1,stop:0 #292c30 , stop: 0.34 #292c30 ,stop:0.35 #cccccc , stop: 0.67 #cccccc ,stop: 0.68 #292c30 , stop:1 #292c30 )"}, {"background-origin", "margin"}, {"background-position", "right"}, {"background-repeat", "no-repeat"}}},
    {{"QuorGUIToolkit--CHeaderView::section:last"},
     {{"border", "none"}, {"border-bottom", "1px solid #212529"}}},
    {{"QuorGUIToolkit--CTableView"},
     {{"font-family", "\"Microsoft YaHei\""}, {"background-color", "#20262E"}, {"border", "1px solid #20262E"}}},
    {{"QuorGUIToolkit--CTableView::item"},
     {{"border-bottom", "1px solid #212529"}, {"padding-left", "12px"}}},
    {{"QuorGUIToolkit--CTableView::item:hover", "QuorGUIToolkit--CTableView::branch:hover"},
     {{"background-color", "#1C2229"}, {"color", "#E7F2FF"}}},
    {{"QuorGUIToolkit--CTableView::item:selected", "QuorGUIToolkit--CTableView::branch:selected"},
     {{"background-color", "#1C2229"}, {"color", "#FFFFFF"}, {"border-top", "1px solid #15171B"}, {"border-bottom", "1px solid #15171B"}}},
    {{"QuorGUIToolkit--CTableView QuorGUIToolkit--CHeaderView::section:unchecked", "QuorGUIToolkit--CTableView QuorGUIToolkit--CHeaderView::section:checked"},
     {{"color", "#E7F2FF"}, {"background-color", "#2E3136"}, {"border", "none"}, {"padding", "10px 0 -10px 52px"}}},
    {{"QuorGUIToolkit--CTableView QuorGUIToolkit--CHeaderView::section:first[m_bCheckable=\"true\"]"},
     {{"padding", "10px 0 -10px 52px"}}},
    {{"QuorGUIToolkit--CTreeView QuorGUIToolkit--CHeaderView::indicator"},
     {{"width", "24px"}, {"height", "24px"}, {"padding-top", "4px"}, {"padding-left", "20px"}}},
    {{"QuorGUIToolkit--CTreeView QuorGUIToolkit--CHeaderView::section"},
     {{"color", "#E7F2FF"}, {"background-color", "#1A1F26"}, {"border", "none"}, {"padding", "14px 0 -10px 52px"}}},
    {{"QuorGUIToolkit--CTreeView"},
     {{"font-family", "\"Microsoft YaHei\""}, {"color", "#E6E6E6"}}},
    {{"QuorGUIToolkit--CTreeView::branch:hover", "QuorGUIToolkit--CTreeView::branch:selected", "QuorGUIToolkit--CTreeView::item:hover", "QuorGUIToolkit--CTreeView::item:selected"},
     {{"background", "#232629"}, {"font-weight", "bold"}, {"color", "#FFFFFF"}}},
    {{"QuorGUIToolkit--CListView::item:hover", "QuorGUIToolkit--CListView::item:selected"},
     {{"background", "#232629"}, {"color", "#E6E6E6"}}},
    {{"QuorGUIToolkit--CTreeTableView QuorGUIToolkit--CHeaderView::indicator"},
     {{"width", "24px"}, {"height", "24px"}, {"padding-top", "4px"}, {"padding-left", "12px"}}},
    {{"QuorGUIToolkit--CTreeTableView::item"},
     {{"border-bottom", "1px solid #212529"}, {"padding-left", "16px"}}},
    {{"QuorGUIToolkit--CTreeTableView::item:hover", "QuorGUIToolkit--CTreeTableView::item:selected"},
     {{"font-weight", "bold"}, {"color", "#E6E6E6"}}},
    {{"QuorGUIToolkit--CHeaderView"},
     {{"font-family", "\"Microsoft YaHei\""}}},
    {{"QuorGUIToolkit--CHeaderView::down-arrow"},
     {{"image", "url(:/QuorGUIToolkit/Tree/Images/Tree/HeaderArrowUp.svg)"}, {"position", "right"}}},
    {{"QuorGUIToolkit--CHeaderView::up-arrow"},
     {{"image", "url(:/QuorGUIToolkit/Tree/Images/Tree/HeaderArrowDown.svg)"}, {"position", "right"}}},
    {{"QuorGUIToolkit--CHeaderShowWidget QuorGUIToolkit--CHeaderView::section"},
     {{"border", "none"}, {"background", "#000000"}}},
    {{"QuorGUIToolkit--CHeaderShowWidget QWidget#contentWidget"},
     {{"background-color", "#000000"}}},
    {{"QuorGUIToolkit--CHeaderShowWidget QPushButton#m_pBtnConfirm"},
     {{"background", "#f5252c"}, {"border-radius", "2px"}, {"color", "#FFFFFF"}, {"font-size", "14px"}, {"font-weight", "bold"}}},
    {{"QuorGUIToolkit--CHeaderShowWidget QPushButton#m_pBtnConfirm:hover"},
     {{"background", "#f75056"}}},
    {{"QuorGUIToolkit--CHeaderShowWidget QPushButton#m_pBtnConfirm:pressed"},
     {{"background", "#dc2127"}}},
    {{"QuorGUIToolkit--CHeaderShowWidget #m_pTreeView"},
     {{"background", "#000000"}}},
    {{"QuorGUIToolkit--CHeaderShowWidget #m_pTreeView::item"},
     {{"border-bottom", "none"}, {"border-left", "none"}, {"padding-left", "16px"}}},
    {{"QuorGUIToolkit--CBlankPage QLabel#m_pNoDataLabel"},
     {{"font-family", "\"Microsoft YaHei\""}, {"font-weight", "bold"}, {"font-size", "12px"}, {"color", "#808080"}}}
};

// ---- Colours of the item-view sheet and its neighbours ---------------------

const QColor panel("#2E3136");          // item-view base
const QColor baseLit("#272A2E");        // its hovered and selected rows
const QColor tableSurface("#20262E");
const QColor tableLit("#1C2229");
const QColor tableRowLine("#212529");
const QColor tableSelectedLine("#15171B");
const QColor treeLit("#232629");
const QColor sectionBand("#1A1F26");
const QColor sectionLine("#212529");
const QColor separatorDark("#292C30");
const QColor separatorLight("#CCCCCC");
const QColor sectionText("#E7F2FF");
const QColor itemText("#E6E6E6");
const QColor white("#FFFFFF");
const QColor black("#000000");
const QColor dropDownSurface("#191C1F");  // the combo boxes' list view

// ---- Views ----------------------------------------------------------------

// A view of `kind` in a window of its own, with `rows` items in one column:
// one of the toolkit's view classes by name, or "m_pTreeView", the tree view
// of a header-show widget.
struct ViewFixture
{
    QWidget window;
    QAbstractItemView *view = nullptr;
    QStandardItemModel *model = nullptr;

    ViewFixture(const QString &kind, int rows, const QString &text = QStringLiteral("WWWW"))
    {
        if (kind == QLatin1String("m_pTreeView")) {
            auto *showWidget = new CHeaderShowWidget(&window);
            showWidget->setColumns(QVector<QString>(rows, text).toList());
            showWidget->setGeometry(0, 0, 240, 120 + rows * 40);
            view = showWidget->treeView();
            model = static_cast<QStandardItemModel *>(view->model());
            // Unchecked: the empty box has none of the text colours.
            for (int row = 0; row < rows; ++row)
                model->item(row)->setCheckState(Qt::Unchecked);
            return;
        }
        model = new QStandardItemModel(&window);
        for (int row = 0; row < rows; ++row)
            model->appendRow(new QStandardItem(text));
        view = kind == QLatin1String("CTableView")       ? static_cast<QAbstractItemView *>(new CTableView(&window))
             : kind == QLatin1String("CTreeView")        ? new CTreeView(&window)
             : kind == QLatin1String("CTreeTableView")   ? new CTreeTableView(&window)
             : kind == QLatin1String("CListView")        ? static_cast<QAbstractItemView *>(new CListView(&window))
                                                          : new CAbstractItemView(&window);
        view->setModel(model);
        if (auto *tree = qobject_cast<QTreeView *>(view)) {
            tree->setHeaderHidden(true);
            tree->setRootIsDecorated(false);
        }
        view->setGeometry(0, 0, 240, 20 + rows * 40);
    }

    QModelIndex index(int row) const { return model->index(row, 0); }

    // The item's rectangle in the view's own coordinates.
    QRect itemRect(int row) const
    {
        return view->visualRect(index(row)).translated(view->viewport()->mapTo(view, QPoint()));
    }
    bool wholeItemShown(int row) const
    {
        return view->viewport()->rect().contains(view->visualRect(index(row)));
    }
};

// The options the view draws its items with, from its protected member,
// reached through a pointer to it rather than a cast of the view.
struct ViewOptions : QAbstractItemView
{
    static QStyleOptionViewItem of(const QAbstractItemView *view, const QModelIndex &index)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        QStyleOptionViewItem option;
        const auto initViewItemOption = &ViewOptions::initViewItemOption;
        (view->*initViewItemOption)(&option);
#else
        const auto viewOptions = &ViewOptions::viewOptions;
        QStyleOptionViewItem option = (view->*viewOptions)();
#endif
        option.rect = view->visualRect(index);
        option.index = index;
        return option;
    }
};

// The box of the pixels of `image` inside `area` that differ from `under`.
QRect inkBox(const QImage &image, const QRect &area, const QColor &under, int tolerance = 24)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!SkinTest::near(pixel(image, x, y), under, tolerance))
                box |= QRect(x, y, 1, 1);
    return box;
}

int countNearIn(const QImage &image, const QRect &area, const QColor &c, int tolerance = 3)
{
    return SkinTest::countNear(image.copy(area), c, tolerance);
}

// How many pixels of `actual` differ from the SVG drawn at its size over
// `under`.
int differingFromSvg(const QImage &actual, const QString &file, const QColor &under)
{
    return SkinTest::differingPixels(actual, SkinTest::svgOver(file, actual.size(), under), 6);
}

#define SKIN_COMPARE_PICTURE(actual, file, under)                                                          \
    do {                                                                                                   \
        const QImage actual_ = (actual);                                                                   \
        const int differing_ = differingFromSvg(actual_, (file), (under));                                 \
        QVERIFY2(differing_ == 0, qPrintable(QStringLiteral("%1 of %2 pixels differ from %3")              \
                                                 .arg(differing_).arg(actual_.width() * actual_.height())  \
                                                 .arg(file)));                                             \
    } while (false)

// ---- Headers --------------------------------------------------------------

// A horizontal header of three sections of 160 px, alone or in a view.
struct HeaderFixture
{
    QWidget window;
    CAbstractItemView *view = nullptr;
    CHeaderView *header = nullptr;
    QStandardItemModel *model = nullptr;

    explicit HeaderFixture(const QString &kind, const QStringList &labels = {QStringLiteral("Name"), QStringLiteral("Address"), QStringLiteral("Status")})
    {
        model = new QStandardItemModel(1, labels.size(), &window);
        model->setHorizontalHeaderLabels(labels);
        if (kind == QLatin1String("CHeaderView")) {
            header = new CHeaderView(Qt::Horizontal, &window);
            header->setModel(model);
            header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            view = kind == QLatin1String("CTableView")   ? static_cast<CAbstractItemView *>(new CTableView(&window))
                 : kind == QLatin1String("CTreeView")    ? new CTreeView(&window)
                                                          : new CTreeTableView(&window);
            view->setModel(model);
            header = static_cast<CHeaderView *>(view->header());
        }
        header->setStretchLastSection(false);
        header->setDefaultSectionSize(160);
        QWidget *outer = view ? static_cast<QWidget *>(view) : header;
        outer->setGeometry(0, 0, 500, view ? 120 : header->sizeHint().height());
    }

    QImage render() { return SkinTest::render(header); }
    QRect section(int logical) const
    {
        return QRect(header->sectionViewportPosition(logical), 0, header->sectionSize(logical), header->height());
    }
    void selectFirstRow()
    {
        view->selectionModel()->select(model->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

// How far right of its box the title's ink begins.
int titleBearing(const QHeaderView *header, const QString &title)
{
    QFont font = header->font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setBold(true);
    return QFontMetrics(font).boundingRect(title).left();
}

} // namespace

class ItemViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SkinTest::applySkin();
        // No row or branch is under the pointer but those a test hovers.
        QCursor::setPos(-1000, -1000);
    }

    // ---- The sheet as data ----

    void sheetIsWrittenAsItsRules()
    {
        const QString text = SkinHost::readSheet(QStringLiteral("Tree.qss"));
        QVERIFY(!text.isEmpty());
        QVERIFY2(!text.contains(QLatin1String("/*")), "the item-view sheet has no comments");
        SKIN_COMPARE_RULES(SkinTest::sheetRules(text), itemViewSheet);
    }

    // ---- Rows ----

    void rowLooks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("topLine");     // invalid: none
        QTest::addColumn<QColor>("bottomLine");  // invalid: none
        const QColor none;
        const struct
        {
            const char *kind;
            QColor normal, lit, normalText, hoverText, selectedText, rowLine, selectedLines;
        } views[] = {
            // The base: a slate panel, a darker band for hover and selection.
            {"CAbstractItemView", panel, baseLit, itemText, white, white, none, none},
            // Table views: their own surface and band, lines under the rows,
            // dark lines round a selected row and pure white only there.
            {"CTableView", tableSurface, tableLit, itemText, sectionText, white, tableRowLine, tableSelectedLine},
            // Tree views: the base's panel, a band of their own.
            {"CTreeView", panel, treeLit, itemText, white, white, none, none},
            // Tree-table views: the tree view's band, light-grey text kept,
            // lines under the rows.
            {"CTreeTableView", panel, treeLit, itemText, itemText, itemText, tableRowLine, none},
            // The header-show widget's tree: black, the tree view's band.
            {"m_pTreeView", black, treeLit, itemText, white, white, none, none},
            // The combo boxes' list view: its surface from the combo-box
            // sheet, its band from the item views' sheet, applied later.
            {"CListView", dropDownSurface, treeLit, itemText, itemText, itemText, none, none},
        };
        for (const auto &view : views) {
            QTest::addRow("%s normal", view.kind) << view.kind << QString() << view.normal << view.normalText
                                                  << none << view.rowLine;
            QTest::addRow("%s hover", view.kind) << view.kind << QStringLiteral("hover") << view.lit
                                                 << view.hoverText << none << view.rowLine;
            const QColor selectedBottom = view.selectedLines.isValid() ? view.selectedLines : view.rowLine;
            for (const char *state : {"selected", "selected+hover"})
                QTest::addRow("%s %s", view.kind, state) << view.kind << QString::fromLatin1(state) << view.lit
                                                         << view.selectedText << view.selectedLines << selectedBottom;
        }
    }

    void rowLooks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, state);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(QColor, topLine);
        QFETCH(QColor, bottomLine);
        ViewFixture fixture(kind, 3);
        const int row = 1;
        if (state.contains(QLatin1String("selected")))
            fixture.view->selectionModel()->select(fixture.index(row), QItemSelectionModel::Select);
        if (state.contains(QLatin1String("hover")))
            WidgetStates::pinItemHover(fixture.view, fixture.index(row));
        const QImage image = SkinTest::render(fixture.view);
        QVERIFY(fixture.wholeItemShown(row));
        const QRect item = fixture.itemRect(row);

        // Right of the text, between the lines.
        SKIN_COMPARE_COLOUR(pixel(image, item.right() - 2, item.center().y()), background);
        SKIN_COMPARE_COLOUR(pixel(image, item.right() - 2, item.top()), topLine.isValid() ? topLine : background);
        SKIN_COMPARE_COLOUR(pixel(image, item.right() - 2, item.bottom()), bottomLine.isValid() ? bottomLine : background);

        // Text pixels at full strength take the text colour, and none takes
        // another of the three light text colours (the edges of white text
        // pass through the light grey on their way to the band).
        QVERIFY2(countNearIn(image, item, text) >= 8, qPrintable(QStringLiteral("no %1 text").arg(SkinTest::describe(text))));
        // The pen the row's text is drawn with, exactly.
        SkinTest::clearTextColours();
        SkinTest::recordTextsDrawn(fixture.view);
        const QColor drawn = SkinTest::lastTextColourIn(QStringLiteral("WWWW"), item);
        QVERIFY2(drawn == text, qPrintable(QStringLiteral("%1 row text drawn in %2, not %3")
                                               .arg(QString::fromLatin1(QTest::currentDataTag()),
                                                    drawn.name(QColor::HexArgb).toUpper(),
                                                    text.name(QColor::HexArgb).toUpper())));
        for (const QColor &other : {itemText, white, sectionText})
            if (other != text && !(text == white && other == itemText))
                QVERIFY2(countNearIn(image, item, other) == 0,
                         qPrintable(QStringLiteral("%1 text").arg(SkinTest::describe(other))));
    }

    // Rows are 32 px tall; the line under a row adds its pixel.
    void rowHeights_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("height");
        QTest::newRow("CAbstractItemView") << "CAbstractItemView" << 32;
        QTest::newRow("CTreeView") << "CTreeView" << 32;
        QTest::newRow("CTableView") << "CTableView" << 33;
        QTest::newRow("CTreeTableView") << "CTreeTableView" << 33;
        QTest::newRow("m_pTreeView") << "m_pTreeView" << 32;
    }

    void rowHeights()
    {
        QFETCH(QString, kind);
        QFETCH(int, height);
        ViewFixture fixture(kind, 3);
        SkinTest::render(fixture.view);
        QCOMPARE(fixture.itemRect(1).height(), height);
    }

    // Where the text starts: each view's left padding, against the base's
    // 6 px.
    void leftPaddings_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("padding");
        QTest::newRow("CAbstractItemView") << "CAbstractItemView" << 6;
        QTest::newRow("CTreeView") << "CTreeView" << 6;
        QTest::newRow("CTableView") << "CTableView" << 12;
        QTest::newRow("CTreeTableView") << "CTreeTableView" << 16;
    }

    void leftPaddings()
    {
        QFETCH(QString, kind);
        QFETCH(int, padding);
        auto textLeft = [](const QString &viewKind) {
            ViewFixture fixture(viewKind, 1, QStringLiteral("IIII"));
            const QImage image = SkinTest::render(fixture.view);
            const QRect item = fixture.itemRect(0);
            return inkBox(image, item, pixel(image, item.right() - 2, item.center().y())).left() - item.left();
        };
        QCOMPARE(textLeft(kind) - textLeft(QStringLiteral("CAbstractItemView")), padding - 6);
    }

    // The sheets make hovered and selected tree and tree-table rows bold,
    // but Qt's item drawing takes no font from the item rules: the text of a
    // lit row is drawn exactly as that of a resting one.
    void litRowsKeepTheViewsFont_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("state");
        for (const char *kind : {"CTreeView", "CTreeTableView"})
            for (const char *state : {"hover", "selected"})
                QTest::addRow("%s %s", kind, state) << kind << state;
    }

    void litRowsKeepTheViewsFont()
    {
        QFETCH(QString, kind);
        QFETCH(QString, state);
        ViewFixture fixture(kind, 2);
        if (state == QLatin1String("hover"))
            WidgetStates::pinItemHover(fixture.view, fixture.index(1));
        else
            fixture.view->selectionModel()->select(fixture.index(1), QItemSelectionModel::Select);
        const QImage image = SkinTest::render(fixture.view);
        const QRect resting = fixture.itemRect(0);
        const QRect lit = fixture.itemRect(1);
        const QRect restingInk = inkBox(image, resting, panel).translated(0, -resting.top());
        const QRect litInk = inkBox(image, lit, pixel(image, lit.right() - 2, lit.center().y())).translated(0, -lit.top());
        QCOMPARE(litInk, restingInk);
    }

    // A disabled item keeps the row's colours; its check box shows the
    // disabled picture.
    void disabledItems()
    {
        ViewFixture fixture(QStringLiteral("CTableView"), 2);
        for (int row = 0; row < 2; ++row) {
            fixture.model->item(row)->setCheckable(true);
            fixture.model->item(row)->setCheckState(Qt::Checked);
        }
        fixture.model->item(1)->setEnabled(false);
        const QImage image = SkinTest::render(fixture.view);
        const QRect item = fixture.itemRect(1);
        SKIN_COMPARE_COLOUR(pixel(image, item.right() - 2, item.center().y()), tableSurface);
        QVERIFY(countNearIn(image, item, itemText) >= 8);
        QStyleOptionViewItem option = ViewOptions::of(fixture.view, fixture.index(1));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect indicator = fixture.view->style()
                                    ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, fixture.view)
                                    .translated(fixture.view->viewport()->mapTo(fixture.view, QPoint()));
        SKIN_COMPARE_PICTURE(image.copy(indicator), checkBoxImages + QStringLiteral("select_dis.svg"), tableSurface);
    }

    // In a table view, the 1-px border has the surface's colour.
    void tableBorderIsUnseen()
    {
        ViewFixture fixture(QStringLiteral("CTableView"), 1);
        const QImage image = SkinTest::render(fixture.view);
        QCOMPARE(fixture.view->viewport()->mapTo(fixture.view, QPoint()), QPoint(1, 1));
        const int bottom = image.height() - 1;
        for (const QPoint &p : {QPoint(0, bottom / 2), QPoint(image.width() - 1, bottom / 2), QPoint(50, bottom)})
            SKIN_COMPARE_COLOUR(pixel(image, p.x(), p.y()), tableSurface);
    }

    // ---- Branches ----

    void branchPictures_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("last");      // no sibling after it
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("children");
        QTest::addColumn<QString>("picture");  // empty: none
        const QString fold = treeImages + QStringLiteral("TreeFold.svg");
        const QString unfold = treeImages + QStringLiteral("TreeUnfold.svg");
        QTest::newRow("closed, has siblings") << false << false << false << true << fold;
        QTest::newRow("closed, no siblings") << false << true << false << true << fold;
        QTest::newRow("open, has siblings") << true << false << false << true << unfold;
        QTest::newRow("open, no siblings") << true << true << false << true << unfold;
        QTest::newRow("closed, selected") << false << false << true << true << fold;
        QTest::newRow("no children") << false << false << false << false << QString();
    }

    // The triangle stands in the branch area right of its 6-px padding,
    // scaled to the 14 px left of it and centred on the row; a selected
    // row's band runs under it.
    void branchPictures()
    {
        QFETCH(bool, open);
        QFETCH(bool, last);
        QFETCH(bool, selected);
        QFETCH(bool, children);
        QFETCH(QString, picture);
        QWidget window;
        auto *view = new CTreeView(&window);
        QStandardItemModel model;
        auto *target = new QStandardItem(QStringLiteral("Camera"));
        if (children)
            target->appendRow(new QStandardItem(QStringLiteral("Channel")));
        auto *other = new QStandardItem(QStringLiteral("Other"));
        if (last) {
            model.appendRow(other);
            model.appendRow(target);
        } else {
            model.appendRow(target);
            model.appendRow(other);
        }
        view->setModel(&model);
        view->setHeaderHidden(true);
        view->setGeometry(0, 0, 240, 140);
        const QModelIndex index = target->index();
        if (open)
            view->expand(index);
        if (selected)
            view->selectionModel()->select(index, QItemSelectionModel::Select);
        const QImage image = SkinTest::render(view);
        const QRect row = view->visualRect(index);
        QCOMPARE(view->indentation(), 20);
        QCOMPARE(row.left(), 20);
        const QColor under = selected ? treeLit : panel;
        if (picture.isEmpty()) {
            const QRect branch(0, row.top(), 20, row.height());
            QCOMPARE(countNearIn(image, branch, under, 2), branch.width() * branch.height());
            return;
        }
        const QRect place(6, row.top() + (row.height() - 14) / 2, 14, 14);
        SKIN_COMPARE_PICTURE(image.copy(place), picture, under);
        // Nothing else of the branch area is drawn on.
        SKIN_COMPARE_COLOUR(pixel(image, 3, row.center().y()), under);
        SKIN_COMPARE_COLOUR(pixel(image, 12, row.top() + 3), under);
    }

    // ---- Header sections ----

    void sectionLooks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QColor>("band");
        QTest::addColumn<bool>("lines");      // bottom line and separators
        QTest::addColumn<bool>("lastLine");   // the last section's bottom line
        QTest::addColumn<int>("height");
        // A section outside tables and trees, and a table's section while
        // no selection touches its column: the near-black band with its
        // lines. Qt's header views never mark a section unchecked, so only
        // the table rule's :checked half reaches a section: once a selected
        // row touches every column, the table's sections turn slate and lose
        // their lines.
        QTest::newRow("CHeaderView") << "CHeaderView" << false << sectionBand << true << true << 37;
        QTest::newRow("CTableView") << "CTableView" << false << sectionBand << true << true << 37;
        QTest::newRow("CTableView, row selected") << "CTableView" << true << panel << false << false << 37;
        // Trees: the band without lines, 40 px tall with their padding. The
        // last section's rule names a pseudo-state and so outranks the
        // tree's: that section keeps its bottom line.
        QTest::newRow("CTreeView") << "CTreeView" << false << sectionBand << false << true << 40;
        QTest::newRow("CTreeTableView") << "CTreeTableView" << false << sectionBand << false << true << 40;
    }

    void sectionLooks()
    {
        QFETCH(QString, kind);
        QFETCH(bool, selection);
        QFETCH(QColor, band);
        QFETCH(bool, lines);
        QFETCH(bool, lastLine);
        QFETCH(int, height);
        HeaderFixture fixture(kind);
        if (selection)
            fixture.selectFirstRow();
        const QImage image = fixture.render();
        QCOMPARE(fixture.header->height(), height);
        for (int logical = 0; logical < 3; ++logical) {
            const QRect section = fixture.section(logical);
            const bool last = logical == 2;
            SKIN_COMPARE_COLOUR(pixel(image, section.right() - 4, 2), band);
            SKIN_COMPARE_COLOUR(pixel(image, section.right() - 4, section.bottom()),
                                (last ? lastLine : lines) ? sectionLine : band);
            // The separator: dark in the top and bottom thirds, light in the
            // middle one; none at the right of the last section.
            const int x = section.right();
            const int h = section.height();
            if (!lines || last) {
                SKIN_COMPARE_COLOUR(pixel(image, x, h / 2), band);
                continue;
            }
            for (int y = 0; y < h; ++y) {
                const double at = (y + 0.5) / h;
                const QColor expected = at < 0.34 || at > 0.68 ? separatorDark : at > 0.35 && at < 0.67 ? separatorLight : QColor();
                if (expected.isValid())
                    SKIN_COMPARE_COLOUR(pixel(image, x, y), expected);
            }
        }
    }

    // Bold pale-blue titles in every header.
    void sectionTitles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("selection");
        QTest::newRow("CHeaderView") << "CHeaderView" << false;
        QTest::newRow("CTableView, row selected") << "CTableView" << true;
        QTest::newRow("CTreeView") << "CTreeView" << false;
    }

    void sectionTitles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, selection);
        const QString title = QStringLiteral("Address");
        HeaderFixture fixture(kind, {title, title});
        if (selection)
            fixture.selectFirstRow();
        const QImage image = fixture.render();
        const QRect section = fixture.section(1);
        QVERIFY(countNearIn(image, section, sectionText) >= 8);
        // As wide as the title in the bold sheet font.
        QFont font = fixture.header->font();
        font.setFamily(QStringLiteral("Microsoft YaHei"));
        font.setBold(true);
        const int boldWidth = QFontMetrics(font).boundingRect(title).width();
        font.setBold(false);
        const int regularWidth = QFontMetrics(font).boundingRect(title).width();
        QVERIFY(boldWidth > regularWidth + 2);
        const QRect ink = inkBox(image, section.adjusted(0, 0, -2, -2), pixel(image, section.right() - 4, 2), 48);
        QVERIFY2(qAbs(ink.width() - boldWidth) <= 2,
                 qPrintable(QStringLiteral("title %1 px wide; bold %2, regular %3").arg(ink.width()).arg(boldWidth).arg(regularWidth)));
    }

    // Where the title's box lies: 15 px from the left in any header; in a
    // table's checked sections 52 px from the left and 10 px lower, its
    // height kept; in a tree 52 px from the left and 14 px lower. The
    // title is centred in its box.
    void sectionTitlePlaces_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QRect>("box");  // in a section of 160 px
        QTest::newRow("CTableView") << "CTableView" << false << QRect(15, 0, 144, 36);
        QTest::newRow("CTableView, row selected") << "CTableView" << true << QRect(52, 10, 108, 37);
        QTest::newRow("CTreeView") << "CTreeView" << false << QRect(52, 14, 108, 36);
    }

    void sectionTitlePlaces()
    {
        QFETCH(QString, kind);
        QFETCH(bool, selection);
        QFETCH(QRect, box);
        auto titleInk = [](HeaderFixture &fixture) {
            const QImage image = fixture.render();
            const QRect section = fixture.section(1);
            return inkBox(image, section.adjusted(0, 0, -2, -2), pixel(image, section.right() - 4, 2), 48)
                .translated(-section.topLeft());
        };
        // The plain header's title: its box is the section but for the
        // 15-px padding and the bottom line.
        HeaderFixture plain(QStringLiteral("CHeaderView"));
        const QRect plainBox(15, 0, 144, 36);
        const QRect plainInk = titleInk(plain);
        QCOMPARE(plainInk.left() - plainBox.left(), titleBearing(plain.header, QStringLiteral("Address")));

        HeaderFixture fixture(kind);
        if (selection)
            fixture.selectFirstRow();
        const QRect ink = titleInk(fixture);
        QCOMPARE(ink.left() - plainInk.left(), box.left() - plainBox.left());
        const double shift = (box.top() + box.height() / 2.0) - (plainBox.top() + plainBox.height() / 2.0);
        QVERIFY2(qAbs(ink.top() - plainInk.top() - shift) <= 1,
                 qPrintable(QStringLiteral("title %1 px lower, its box %2").arg(ink.top() - plainInk.top()).arg(shift)));
    }

    // ---- Sort arrows ----

    // Each picture shows both triangles, the bright one telling the order:
    // Qt's ascending order draws the up-arrow, which shows
    // HeaderArrowDown.svg (upper triangle bright); descending order the
    // down-arrow, HeaderArrowUp.svg. The 24 x 24 px picture sits at the
    // section's right end, centred on its height.
    void sortArrows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("other");
        for (const char *kind : {"CTableView", "CTreeView"}) {
            QTest::addRow("%s ascending", kind) << kind << int(Qt::AscendingOrder)
                                                << treeImages + QStringLiteral("HeaderArrowDown.svg")
                                                << treeImages + QStringLiteral("HeaderArrowUp.svg");
            QTest::addRow("%s descending", kind) << kind << int(Qt::DescendingOrder)
                                                 << treeImages + QStringLiteral("HeaderArrowUp.svg")
                                                 << treeImages + QStringLiteral("HeaderArrowDown.svg");
        }
    }

    void sortArrows()
    {
        QFETCH(QString, kind);
        QFETCH(int, order);
        QFETCH(QString, picture);
        QFETCH(QString, other);
        HeaderFixture fixture(kind);
        fixture.header->setSortIndicatorShown(true);
        fixture.header->setSortIndicator(1, Qt::SortOrder(order));
        const QImage image = fixture.render();
        const QRect section = fixture.section(1);
        const QRect place(section.right() - 23, (section.height() - 24) / 2, 24, 24);
        const QColor band = pixel(image, section.left() + 4, 2);
        // The picture's last column lies on the section's separator, where
        // the picture is clear: compared left of it.
        const QRect shown = place.adjusted(0, 0, -1, 0);
        auto differing = [&](const QString &file) {
            return SkinTest::differingPixels(image.copy(shown),
                                             SkinTest::svgOver(file, place.size(), band).copy(0, 0, 23, 24), 6);
        };
        QCOMPARE(differing(picture), 0);
        QVERIFY(differing(other) > 0);
        // Only the sorted section shows one.
        const QRect unsorted = fixture.section(0);
        QCOMPARE(countNearIn(image, QRect(unsorted.right() - 23, place.top(), 24, 24), QColor("#B3B3B3"), 6), 0);
    }

    // ---- Check boxes ----

    // The header's check box: a 24 x 24 px picture in a box padded at its
    // top and left, moved 8 px up from the middle of the first section. Any
    // header pads it 2 px and 12 px; a tree's 4 px and 20 px, a
    // tree-table's 4 px and 12 px, the upward shift kept. In a 37-px table
    // header the picture's top row falls above the header.
    void headerCheckBoxPlaces_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("box");
        // Box height 26 or 28, centred on the section, then 8 px up.
        QTest::newRow("CHeaderView") << "CHeaderView" << QRect(0, (37 - 26) / 2 - 8, 36, 26);
        QTest::newRow("CTableView") << "CTableView" << QRect(0, (37 - 26) / 2 - 8, 36, 26);
        QTest::newRow("CTreeView") << "CTreeView" << QRect(0, (40 - 28) / 2 - 8, 44, 28);
        QTest::newRow("CTreeTableView") << "CTreeTableView" << QRect(0, (40 - 28) / 2 - 8, 36, 28);
    }

    void headerCheckBoxPlaces()
    {
        QFETCH(QString, kind);
        QFETCH(QRect, box);
        // Outside tables and trees the first title starts 15 px from the
        // left, over the check box: the first section has none here.
        HeaderFixture fixture(kind, {QString(), QStringLiteral("Address"), QStringLiteral("Status")});
        fixture.header->setCheckable(true);
        fixture.header->setCheckState(Qt::Checked);
        const QImage image = fixture.render();
        QCOMPARE(fixture.header->indicatorRect(), box);
        const QRect picture(box.right() - 23, box.bottom() - 23, 24, 24);
        const QRect shown = picture.intersected(image.rect());
        const QColor band = pixel(image, 100, 2);
        const QImage expected = SkinTest::svgOver(checkBoxImages + QStringLiteral("select_nor.svg"), picture.size(), band)
                                    .copy(shown.translated(-picture.topLeft()));
        QCOMPARE(SkinTest::differingPixels(image.copy(shown), expected, 6), 0);
    }

    // The header's check box in each check state: the check box sheet's
    // pictures at the size the item-view sheet gives.
    void headerCheckBoxPictures_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("picture");
        QTest::newRow("checked") << int(Qt::Checked) << checkBoxImages + QStringLiteral("select_nor.svg");
        QTest::newRow("unchecked") << int(Qt::Unchecked) << checkBoxImages + QStringLiteral("notselect_nor.svg");
        QTest::newRow("partial") << int(Qt::PartiallyChecked) << checkBoxImages + QStringLiteral("all_nor.svg");
    }

    void headerCheckBoxPictures()
    {
        QFETCH(int, check);
        QFETCH(QString, picture);
        HeaderFixture fixture(QStringLiteral("CTreeView"));
        fixture.header->setCheckable(true);
        fixture.header->setCheckState(Qt::CheckState(check));
        const QImage image = fixture.render();
        const QRect box = fixture.header->indicatorRect();
        SKIN_COMPARE_PICTURE(image.copy(box.right() - 23, box.bottom() - 23, 24, 24), picture, sectionBand);
    }

    // The first section of a checkable table header is padded as the
    // checked sections are, 52 px at the left and 10 px lower, whatever its
    // state; the header looks its rules up again when it becomes checkable.
    void checkableTableHeaderMakesRoomForItsCheckBox()
    {
        const QString title = QStringLiteral("Name");
        HeaderFixture fixture(QStringLiteral("CTableView"), {title, title, title});
        // The title's ink right of where the check box stands.
        auto titleInk = [&fixture](int logical) {
            const QImage image = fixture.render();
            const QRect section = fixture.section(logical);
            const QRect area(section.left() + 40, 0, section.width() - 42, section.height() - 1);
            return inkBox(image, area, sectionBand, 48).translated(-section.topLeft());
        };
        auto wholeTitleInk = [&fixture](int logical) {
            const QImage image = fixture.render();
            const QRect section = fixture.section(logical);
            return inkBox(image, section.adjusted(0, 0, -2, -2), sectionBand, 48).translated(-section.topLeft());
        };
        const int bearing = titleBearing(fixture.header, title);
        const QRect plainFirst = wholeTitleInk(0);
        const QRect plainOther = wholeTitleInk(1);
        QCOMPARE(plainFirst.left() - bearing, 15);
        QCOMPARE(plainFirst, plainOther);

        fixture.header->setCheckable(true);
        const QRect first = titleInk(0);
        QCOMPARE(first.left() - bearing, 52);
        QVERIFY2(qAbs(first.top() - plainFirst.top() - 10) <= 1, qPrintable(QString::number(first.top() - plainFirst.top())));
        QCOMPARE(wholeTitleInk(1), plainOther);
    }

    // A checkable item's check box: 24 x 24 px from the item-view sheet,
    // its picture from the check box sheet, in every view.
    void itemCheckBoxes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QColor>("under");
        const struct { const char *kind; QColor normal, lit; } views[] = {
            {"CTreeView", panel, treeLit}, {"CTableView", tableSurface, tableLit},
            {"CTreeTableView", panel, treeLit}, {"m_pTreeView", black, treeLit},
        };
        for (const auto &view : views) {
            QTest::addRow("%s checked", view.kind) << view.kind << int(Qt::Checked) << QString()
                                                   << checkBoxImages + QStringLiteral("select_nor.svg") << view.normal;
            QTest::addRow("%s unchecked", view.kind) << view.kind << int(Qt::Unchecked) << QString()
                                                     << checkBoxImages + QStringLiteral("notselect_nor.svg") << view.normal;
            QTest::addRow("%s partial", view.kind) << view.kind << int(Qt::PartiallyChecked) << QString()
                                                   << checkBoxImages + QStringLiteral("all_nor.svg") << view.normal;
            QTest::addRow("%s checked, hover", view.kind) << view.kind << int(Qt::Checked) << QStringLiteral("hover")
                                                          << checkBoxImages + QStringLiteral("select_hov.svg") << view.lit;
            QTest::addRow("%s unchecked, disabled", view.kind) << view.kind << int(Qt::Unchecked) << QStringLiteral("disabled")
                                                               << checkBoxImages + QStringLiteral("notselect_dis.svg") << view.normal;
        }
    }

    void itemCheckBoxes()
    {
        QFETCH(QString, kind);
        QFETCH(int, check);
        QFETCH(QString, state);
        QFETCH(QString, picture);
        QFETCH(QColor, under);
        ViewFixture fixture(kind, 2);
        QStandardItem *item = fixture.model->item(1);
        item->setCheckable(true);
        item->setUserTristate(check == Qt::PartiallyChecked);
        item->setCheckState(Qt::CheckState(check));
        if (state == QLatin1String("hover"))
            WidgetStates::pinItemHover(fixture.view, fixture.index(1));
        if (state == QLatin1String("disabled"))
            item->setEnabled(false);
        const QImage image = SkinTest::render(fixture.view);
        QStyleOptionViewItem option = ViewOptions::of(fixture.view, fixture.index(1));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect indicator = fixture.view->style()
                                    ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, fixture.view)
                                    .translated(fixture.view->viewport()->mapTo(fixture.view, QPoint()));
        QCOMPARE(indicator.size(), QSize(24, 24));
        QVERIFY(fixture.wholeItemShown(1));
        QVERIFY(fixture.itemRect(1).contains(indicator));
        SKIN_COMPARE_PICTURE(image.copy(indicator), picture, under);
    }

    // ---- Properties ----

    // The branch rules set the view's icon, minimum and maximum sizes, but
    // Qt sets qproperty- values only from rules without a sub-control: a
    // view keeps its sizes after polish. A rule on the view itself would
    // set them, so the properties are there to be set.
    void branchRulesLeaveTheViewsSizes_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"CAbstractItemView", "CTreeView", "CTableView", "CTreeTableView"})
            QTest::newRow(kind) << kind;
    }

    void branchRulesLeaveTheViewsSizes()
    {
        QFETCH(QString, kind);
        ViewFixture fixture(kind, 1);
        auto *view = static_cast<QTreeView *>(fixture.view);
        view->setMinimumSize(0, 0);
        const QSize iconBefore = view->iconSize();
        const QSize maximumBefore = view->maximumSize();
        view->ensurePolished();
        SkinTest::render(view);
        QCOMPARE(view->iconSize(), iconBefore);
        QCOMPARE(view->minimumSize(), QSize(0, 0));
        QCOMPARE(view->maximumSize(), maximumBefore);
        QVERIFY(view->maximumSize() != QSize(35, 35));

        // The same declarations on the view itself.
        const QString selector = QString::fromLatin1(view->metaObject()->className()).replace(QLatin1String("::"), QLatin1String("--"));
        view->setStyleSheet(selector + QStringLiteral(" { qproperty-iconSize: 35px 35px; qproperty-minimumSize: 35px 35px;"
                                                      " qproperty-maximumSize: 35px 35px; }"));
        QCOMPARE(view->iconSize(), QSize(35, 35));
        QCOMPARE(view->minimumSize(), QSize(35, 35));
        QCOMPARE(view->maximumSize(), QSize(35, 35));
    }

    // Item icons are 24 x 24 px, and a selected row's band takes in its
    // branch area.
    void viewHints()
    {
        ViewFixture fixture(QStringLiteral("CTreeView"), 1);
        QPixmap icon(48, 48);
        icon.fill(Qt::green);
        fixture.model->item(0)->setIcon(QIcon(icon));
        const QImage image = SkinTest::render(fixture.view);
        QCOMPARE(fixture.view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, fixture.view), 24);
        QCOMPARE(countNearIn(image, fixture.itemRect(0), QColor(Qt::green), 2), 24 * 24);
        QCOMPARE(fixture.view->style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, fixture.view), 1);
    }

    // m_bCheckable is read and written as the sheet's attribute tests it.
    void checkableIsAProperty()
    {
        CHeaderView header(Qt::Horizontal);
        QVERIFY(header.setProperty("m_bCheckable", true));
        QVERIFY(header.isCheckable());
        QCOMPARE(header.property("m_bCheckable").toString(), QStringLiteral("true"));
    }

    // ---- The combo boxes' list view ----

    // The combo-box sheet's list look holds but for the lit items' band,
    // which the item-view sheet, applied later, gives: a light top edge,
    // 3-px paddings, the dark drop-down surface.
    void listViewKeepsTheDropDownLook()
    {
        ViewFixture fixture(QStringLiteral("CListView"), 3);
        WidgetStates::pinItemHover(fixture.view, fixture.index(1));
        fixture.view->selectionModel()->select(fixture.index(2), QItemSelectionModel::Select);
        const QImage image = SkinTest::render(fixture.view);
        QCOMPARE(fixture.view->viewport()->mapTo(fixture.view, QPoint()), QPoint(3, 1));
        SKIN_COMPARE_COLOUR(pixel(image, 60, 0), QColor("#B3B3B3"));
        SKIN_COMPARE_COLOUR(pixel(image, 1, 40), dropDownSurface);
        QVector<int> textLefts;
        for (int row = 0; row < 3; ++row) {
            const QRect item = fixture.itemRect(row);
            const QColor under = row == 0 ? dropDownSurface : treeLit;
            SKIN_COMPARE_COLOUR(pixel(image, item.right() - 2, item.center().y()), under);
            textLefts.append(inkBox(image, item, under).left() - item.left());
        }
        // Resting and lit items are padded alike.
        QCOMPARE(textLefts[1], textLefts[0]);
        QCOMPARE(textLefts[2], textLefts[0]);
    }

    // ---- Header-show widget ----

    // A black panel: its content widget, its tree's background and its
    // header's section, which has no lines; the tree's items have no lines
    // and 16 px of left padding, 10 more than a plain tree's.
    void headerShowWidgetIsBlack()
    {
        QWidget window;
        auto *widget = new CHeaderShowWidget(&window);
        widget->setColumns({QStringLiteral("Name"), QStringLiteral("Address")});
        widget->setGeometry(0, 0, 240, 300);
        const QImage image = SkinTest::render(widget);
        auto at = [&](const QWidget *child, const QPoint &p) {
            const QPoint q = child->mapTo(widget, p);
            return pixel(image, q.x(), q.y());
        };
        SKIN_COMPARE_COLOUR(at(widget->contentWidget(), QPoint(2, 2)), black);
        CTreeView *tree = widget->treeView();
        const QWidget *viewport = tree->viewport();
        SKIN_COMPARE_COLOUR(at(viewport, QPoint(viewport->width() - 3, viewport->height() - 3)), black);
        const CHeaderView *header = tree->headerView();
        const int right = header->width() - 1;
        SKIN_COMPARE_COLOUR(at(header, QPoint(right - 3, 2)), black);
        SKIN_COMPARE_COLOUR(at(header, QPoint(right - 3, header->height() - 1)), black);
        SKIN_COMPARE_COLOUR(at(header, QPoint(right, header->height() / 2)), black);

        const QModelIndex first = tree->model()->index(0, 0);
        const QRect item = tree->visualRect(first);
        SKIN_COMPARE_COLOUR(at(viewport, QPoint(item.right() - 2, item.bottom())), black);
        auto indicatorOffset = [](QAbstractItemView *view, const QModelIndex &index) {
            QStyleOptionViewItem option = ViewOptions::of(view, index);
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
            return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view).left()
                 - view->visualRect(index).left();
        };
        ViewFixture plain(QStringLiteral("CTreeView"), 1);
        plain.model->item(0)->setCheckable(true);
        SkinTest::render(plain.view);
        QCOMPARE(indicatorOffset(tree, first), indicatorOffset(plain.view, plain.index(0)) + 10);
    }

    void confirmButton_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("face");
        QTest::newRow("normal") << QString() << SkinColour::accent;
        QTest::newRow("hover") << QStringLiteral("hover") << SkinColour::accentHover;
        QTest::newRow("pressed") << QStringLiteral("pressed") << SkinColour::accentPressed;
        QTest::newRow("pressed+hover") << QStringLiteral("pressed+hover") << SkinColour::accentPressed;
        // No disabled look of its own.
        QTest::newRow("disabled") << QStringLiteral("disabled") << SkinColour::accent;
    }

    // Red, rounded by 2 px, with bold white 14-px text.
    void confirmButton()
    {
        QFETCH(QString, state);
        QFETCH(QColor, face);
        QWidget window;
        auto *widget = new CHeaderShowWidget(&window);
        widget->setGeometry(0, 0, 240, 300);
        QPushButton *button = widget->confirmButton();
        const QImage image = SkinTest::renderInStates(button, state);
        SKIN_COMPARE_COLOUR(pixel(image, 3, image.height() / 2), face);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 3, 3), face);
        // The corner pixel is cut by the radius: partly the black panel.
        const QColor corner = pixel(image, 0, 0);
        QVERIFY2(corner.red() < face.red() - 40, qPrintable(SkinTest::describe(corner)));
        QVERIFY(SkinTest::countNear(image, white, 3) >= 8);
        const QFont font = button->font();
        QCOMPARE(font.pixelSize(), 14);
        QVERIFY(font.bold());
    }

    // ---- Blank page ----

    void blankPage()
    {
        QWidget window;
        auto *page = new CBlankPage(&window);
        page->setGeometry(0, 0, 240, 160);
        const QImage image = SkinTest::render(page);
        QLabel *label = page->noDataLabel();
        QCOMPARE(label->objectName(), QStringLiteral("m_pNoDataLabel"));
        const QFont font = label->font();
        QCOMPARE(font.family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(font.pixelSize(), 12);
        QVERIFY(font.bold());
        const QRect text(label->mapTo(page, QPoint()), label->size());
        QVERIFY(countNearIn(image, text, QColor("#808080")) >= 8);
        // The pictogram the host loads by path.
        const QPixmap picture = page->pictureLabel()->pixmap(Qt::ReturnByValue);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(64, 64));
    }

    // The item views' band wins the contest over the combo boxes' list view.
    void appliedAfterTheComboBoxSheet()
    {
        const QStringList order = SkinHost::sheetOrder();
        QVERIFY(order.indexOf(QStringLiteral("Tree.qss")) > order.indexOf(QStringLiteral("ComboBox.qss")));
    }
};

QTEST_MAIN(ItemViews)
#include "tst_itemviews.moc"
