// Item views under the skin: the rows, branches, header sections, sort
// arrows and check boxes of the toolkit's views, the header-show widget and
// the blank page, rendered with every sheet applied in the host's order, and
// the item-view sheet itself, read independently and compared with its rules.

#include "QuorGUIToolkit.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QtTest>

using namespace QuorGUIToolkit;
using SkinTest::pixel;

namespace {

const QString treeImages = QStringLiteral(":/QuorGUIToolkit/Tree/Images/Tree/");
const QString checkBoxImages = QStringLiteral(":/QuorGUIToolkit/CheckBox/Images/CheckBox/");

// ---- The sheet, rule by rule ---------------------------------------------

struct SheetRule
{
    QStringList selectors;
    QVector<QPair<QString, QString>> declarations;
};

// Tree.qss as its rules are written: selectors and declarations in order,
// each value with its runs of white space as one space and the font family
// without its own quotation marks.
const QVector<SheetRule> itemViewSheet = {
    {{"QuorGUIToolkit--CAbstractItemView::indicator"},
     {{"width", "24px"}, {"height", "24px"}}},
    {{"QuorGUIToolkit--CAbstractItemView"},
     {{"font-family", "Microsoft YaHei"}, {"background-color", "#2E3136"}, {"border", "none"}, {"color", "#E6E6E6"}, {"icon-size", "24px 24px"}, {"show-decoration-selected", "1"}}},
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
     {{"font-family", "Microsoft YaHei"}, {"background-color", "#20262E"}, {"border", "1px solid #20262E"}}},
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
     {{"font-family", "Microsoft YaHei"}, {"color", "#E6E6E6"}}},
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
     {{"font-family", "Microsoft YaHei"}}},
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
     {{"font-family", "Microsoft YaHei"}, {"font-weight", "bold"}, {"font-size", "12px"}, {"color", "#808080"}}}
};

QString simplified(QString value)
{
    value = value.simplified();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value;
}

// A reading of the sheet of its own, not Qt's: rules end at "}", selectors
// are separated by commas, declarations by semicolons.
QVector<SheetRule> parseSheet(const QString &text)
{
    QVector<SheetRule> rules;
    for (const QString &chunk : text.split(QLatin1Char('}'))) {
        const int open = chunk.indexOf(QLatin1Char('{'));
        if (open < 0)
            continue;
        SheetRule rule;
        for (const QString &selector : chunk.left(open).split(QLatin1Char(',')))
            rule.selectors.append(selector.simplified());
        for (const QString &declaration : chunk.mid(open + 1).split(QLatin1Char(';'))) {
            const int colon = declaration.indexOf(QLatin1Char(':'));
            if (colon < 0 && declaration.trimmed().isEmpty())
                continue;
            rule.declarations.append({declaration.left(colon).trimmed(), simplified(declaration.mid(colon + 1))});
        }
        rules.append(rule);
    }
    return rules;
}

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

// The toolkit's views by name; the header-show widget's tree view stands
// for itself.
const QStringList viewKinds = {QStringLiteral("CAbstractItemView"), QStringLiteral("CTableView"),
                               QStringLiteral("CTreeView"), QStringLiteral("CTreeTableView"),
                               QStringLiteral("m_pTreeView"), QStringLiteral("CListView")};

// A view of `kind` in a window of its own, with `rows` items in one column.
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
            showWidget->setGeometry(0, 0, 240, 60 + rows * 40);
            view = showWidget->treeView();
            model = static_cast<QStandardItemModel *>(view->model());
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
};

// The options the view draws its items with.
struct ViewOptions : QAbstractItemView
{
    static QStyleOptionViewItem of(const QAbstractItemView *view, const QModelIndex &index)
    {
        QStyleOptionViewItem option = static_cast<const ViewOptions *>(view)->viewOptions();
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
        outer->setGeometry(0, 0, 480, view ? 120 : header->sizeHint().height());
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

} // namespace

class ItemViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SkinTest::applySkin();
    }

    // ---- The sheet as data ----

    void sheetIsWrittenAsItsRules()
    {
        const QString text = SkinHost::readSheet(QStringLiteral("Tree.qss"));
        QVERIFY(!text.isEmpty());
        QVERIFY2(!text.contains(QLatin1Char('\r')), "the item-view sheet has LF line ends");
        QVERIFY2(!text.contains(QLatin1String("/*")), "the item-view sheet has no comments");
        for (const QChar c : text)
            QVERIFY2(c.unicode() < 128, "the item-view sheet is ASCII");

        const QVector<SheetRule> rules = parseSheet(text);
        QCOMPARE(rules.size(), itemViewSheet.size());
        for (int i = 0; i < rules.size(); ++i) {
            const QString where = QStringLiteral("rule %1").arg(i + 1);
            QVERIFY2(rules[i].selectors == itemViewSheet[i].selectors,
                     qPrintable(where + QStringLiteral(": ") + rules[i].selectors.join(QStringLiteral(", "))));
            QCOMPARE(rules[i].declarations.size(), itemViewSheet[i].declarations.size());
            for (int d = 0; d < rules[i].declarations.size(); ++d)
                QVERIFY2(rules[i].declarations[d] == itemViewSheet[i].declarations[d],
                         qPrintable(where + QStringLiteral(": ") + rules[i].declarations[d].first
                                    + QStringLiteral(": ") + rules[i].declarations[d].second));
        }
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
