// Menus in their five contexts, checkable actions, the row with a right-hand
// icon, tool tips, tool labels and the menu bar, rendered under the skin.

#include "QuorGUIToolkit.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QActionGroup>
#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolTip>
#include <QtTest>

using namespace QuorGUIToolkit;
using SkinTest::pixel;

namespace {

const QColor menuBackground(0x19, 0x1C, 0x1F);
const QColor menuBorder(0x4D, 0x4D, 0x4D);
const QColor itemText(0xE6, 0xE6, 0xE6);
const QColor greyText(0x80, 0x80, 0x80);  // "grey"

QColor over(const QColor &top, const QColor &under)
{
    return SkinTest::composite(top, under);
}

QImage argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// A menu in one of the five contexts that the menu rules name, with the same
// rows in each: two plain items, a disabled one, a separator, a sub-menu, an
// exclusive group with a checked item and a checked item of no group.
struct ContextMenu
{
    QScopedPointer<QWidget> owner;
    QMenu *menu = nullptr;
    QAction *plain = nullptr;
    QAction *disabled = nullptr;
    QAction *separator = nullptr;
    QAction *subMenu = nullptr;
    QAction *exclusive = nullptr;
    QAction *loose = nullptr;

    explicit ContextMenu(const QString &context)
    {
        if (context == QLatin1String("CMenu")) {
            owner.reset(new CMenu);
            menu = static_cast<QMenu *>(owner.data());
        } else if (context == QLatin1String("sub-menu")) {
            owner.reset(new CMenu);
            menu = new QMenu(owner.data());
        } else if (context == QLatin1String("CLineEdit")) {
            auto *edit = new CLineEdit;
            owner.reset(edit);
            menu = edit->createStandardContextMenu();
        } else if (context == QLatin1String("CTextEdit")) {
            auto *edit = new CTextEdit;
            owner.reset(edit);
            menu = edit->createStandardContextMenu();
        } else {
            auto *bar = new CScrollBar(Qt::Vertical);
            owner.reset(bar);
            menu = bar->createContextMenu();
        }
        menu->clear();
        plain = menu->addAction(QStringLiteral("Copy"));
        menu->addAction(QStringLiteral("Cut"));
        disabled = menu->addAction(QStringLiteral("Paste"));
        disabled->setEnabled(false);
        separator = menu->addSeparator();
        auto *sub = new QMenu(QStringLiteral("Layout"), menu);
        sub->addAction(QStringLiteral("1 x 1"));
        subMenu = menu->addMenu(sub);
        auto *group = new QActionGroup(menu);
        exclusive = menu->addAction(QStringLiteral("Main"));
        QAction *other = menu->addAction(QStringLiteral("Sub"));
        for (QAction *action : {exclusive, other}) {
            action->setCheckable(true);
            group->addAction(action);
        }
        exclusive->setChecked(true);
        loose = menu->addAction(QStringLiteral("OSD"));
        loose->setCheckable(true);
        loose->setChecked(true);
    }

    // The menu as it pops up, drawn without opening a window.
    QImage render(QAction *active = nullptr)
    {
        menu->ensurePolished();
        menu->resize(menu->sizeHint());
        if (active)
            menu->setActiveAction(active);
        return argb(menu->grab());
    }
};

const char *const menuContexts[] = {"CMenu", "sub-menu", "CLineEdit", "CTextEdit", "CScrollBar"};

// The middle of ButtonHover.png, as its row gives it: black at alpha 179.
const QColor hoverPlateMiddle(0, 0, 0, 179);

// The bounds of the pixels of `area` that `take` picks.
QRect boundsOf(const QImage &image, const QRect &area, const std::function<bool(const QColor &)> &take)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (take(pixel(image, x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The visible tool tip window, if any.
QWidget *shownToolTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    return nullptr;
}

} // namespace

// Menu.qss rule by rule, as its table gives it: "selector, selector |
// property: value; ...", one rule a line (18 rules).
const char *const menuSheetRules = R"rules(
QuorGUIToolkit--CMenu, QuorGUIToolkit--CMenu QMenu, QuorGUIToolkit--CLineEdit QMenu, QuorGUIToolkit--CTextEdit QMenu, QuorGUIToolkit--CScrollBar QMenu | opacity: 245; background: #191C1F; border: 1px solid #4D4D4D; border-radius: 2px; min-width: 180px; padding: 4px
QuorGUIToolkit--CMenu::item, QuorGUIToolkit--CMenu QMenu::item, QuorGUIToolkit--CLineEdit QMenu::item, QuorGUIToolkit--CTextEdit QMenu::item, QuorGUIToolkit--CScrollBar QMenu::item | background-color: transparent; font-family: Microsoft YaHei; font-size: 12px; color: #E6E6E6; min-width: 172px; height: 20px; padding: 6px 10px 6px 20px
QuorGUIToolkit--CMenu::item:selected, QuorGUIToolkit--CMenu QMenu::item:selected, QuorGUIToolkit--CLineEdit QMenu::item:selected, QuorGUIToolkit--CTextEdit QMenu::item:selected, QuorGUIToolkit--CScrollBar QMenu::item:selected | background: rgba(255,255,255,0.16); border-radius: 1px
QuorGUIToolkit--CMenu::item:disabled, QuorGUIToolkit--CMenu QMenu::item:disabled, QuorGUIToolkit--CLineEdit QMenu::item:disabled, QuorGUIToolkit--CTextEdit QMenu::item:disabled, QuorGUIToolkit--CScrollBar QMenu::item:disabled | color: grey
QuorGUIToolkit--CMenu::separator, QuorGUIToolkit--CMenu QMenu::separator, QuorGUIToolkit--CLineEdit QMenu::separator, QuorGUIToolkit--CTextEdit QMenu::separator, QuorGUIToolkit--CScrollBar QMenu::separator | height: 1px; background: rgba(255,255,255,0.2)
QuorGUIToolkit--CMenu::right-arrow, QuorGUIToolkit--CMenu QMenu::right-arrow, QuorGUIToolkit--CLineEdit QMenu::right-arrow, QuorGUIToolkit--CTextEdit QMenu::right-arrow, QuorGUIToolkit--CScrollBar QMenu::right-arrow | image: url(:/QuorGUIToolkit/Icon/Images/Icon/Expand.svg); width: 24px; height: 24px; margin-right: 21px
QuorGUIToolkit--CMenu::indicator:exclusive:checked, QuorGUIToolkit--CMenu QMenu::indicator:exclusive:checked, QuorGUIToolkit--CLineEdit QMenu::indicator:exclusive:checked, QuorGUIToolkit--CTextEdit QMenu::indicator:exclusive:checked, QuorGUIToolkit--CScrollBar QMenu::indicator:exclusive:checked | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/select_nor.svg); width: 21px; height: 21px
QToolTip | border: none; border-image: url(:/QuorGUIToolkit/Button/Images/Button/ButtonHover.png) 4; padding: 2.375px; border-radius: 1px; font-size: 12px; color: #FFFFFF
QuorGUIToolkit--CToolLabel | border-image: url(:/QuorGUIToolkit/Button/Images/Button/ButtonHover.png) 4; color: #F5252C
QuorGUIToolkit--CMenuBar | color: rgb(255,255,255); background-color: transparent; padding-top: 5px
QuorGUIToolkit--CMenuBar::item:selected | background: #a8a8a8
QuorGUIToolkit--CMenuBar::item:pressed | background: #888888
QuorGUIToolkit--CMenuBar::item | padding: 2px 8px; border-radius: 2px
QuorGUIToolkit--CAction::item:checked | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/CheckBoxChecked.png)
QuorGUIToolkit--CAction::item:unchecked | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/CheckBoxUncheck.png)
QuorGUIToolkit--CAction::item:unchecked:hover | image: url(:/QuorGUIToolkit/CheckBox/Images/CheckBox/CheckBoxUncheckHover.png)
QWidget#CActionwithRightIcon QPushButton#m_pBtnIcon | border: none; background-color: transparent
QWidget#CActionwithRightIcon:hover | background-color: rgba(255,255,255,0.16)
)rules";

class Menus : public QObject
{
    Q_OBJECT

private slots:
    // Each sheet holds the rules of its table in their order (a font
    // family's own quotation marks aside, as the tables drop them).
    void sheetRulesAsTabled_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("table");
        QTest::newRow("Menu.qss") << QStringLiteral("Menu.qss") << QString::fromLatin1(menuSheetRules);
    }

    void sheetRulesAsTabled()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, table);
        SKIN_COMPARE_RULES(SkinTest::withFontFamiliesUnquoted(SkinTest::sheetRules(SkinHost::readSheet(sheet))),
                           SkinTest::ruleTable(table));
    }

    void initTestCase()
    {
        SkinTest::applySkin();
    }

    void contexts_data()
    {
        QTest::addColumn<QString>("context");
        for (const char *context : menuContexts)
            QTest::newRow(context) << QString::fromLatin1(context);
    }

    // Every context looks alike: the dark frame with its 1 px border, items
    // in light text, a disabled item in grey on the menu's own background,
    // the separator line, and the highlight of the selected item.
    void contexts()
    {
        QFETCH(QString, context);
        ContextMenu sample(context);
        const QImage image = sample.render();
        const int middle = image.height() / 2;
        SKIN_COMPARE_COLOUR(pixel(image, 0, middle), menuBorder);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 1, middle), menuBorder);
        SKIN_COMPARE_COLOUR(pixel(image, 2, middle), menuBackground);

        const QRect plain = sample.menu->actionGeometry(sample.plain);
        QVERIFY2(SkinTest::countNear(image.copy(plain), itemText, 8) >= 8, "no #E6E6E6 item text");
        const QRect disabled = sample.menu->actionGeometry(sample.disabled);
        QVERIFY2(SkinTest::countNear(image.copy(disabled), greyText, 8) >= 8, "no grey text");
        QVERIFY(SkinTest::countNear(image.copy(disabled), itemText, 8) == 0);
        SKIN_COMPARE_COLOUR(pixel(image, disabled.right() - 2, disabled.center().y()), menuBackground);

        const QRect separator = sample.menu->actionGeometry(sample.separator);
        const QColor line = over(QColor(255, 255, 255, 51), menuBackground);
        int lineRows = 0;
        for (int y = separator.top(); y <= separator.bottom(); ++y)
            if (SkinTest::near(pixel(image, separator.center().x(), y), line, 3))
                ++lineRows;
        QCOMPARE(lineRows, 1);

        const QImage highlighted = sample.render(sample.plain);
        const QColor selected = over(QColor(255, 255, 255, 41), menuBackground);
        SKIN_COMPARE_COLOUR(pixel(highlighted, plain.right() - 3, plain.center().y()), selected, SkinTest::blendedOverPage);
        SKIN_COMPARE_COLOUR(pixel(highlighted, plain.left() + 3, plain.top() + 3), selected, SkinTest::blendedOverPage);
        QVERIFY2(SkinTest::countNear(highlighted.copy(plain), itemText, 8) >= 8, "selected text not #E6E6E6");
    }

    // The pens the items' texts are drawn with, exactly: light text at rest
    // and selected, grey when disabled, in every context.
    void itemTextColours_data() { contexts_data(); }
    void itemTextColours()
    {
        QFETCH(QString, context);
        ContextMenu sample(context);
        struct Row
        {
            const char *state;
            QAction *action;
            QAction *active;
            QColor expected;
        };
        for (const Row &row : {Row{"plain", sample.plain, nullptr, itemText},
                               Row{"selected", sample.plain, sample.plain, itemText},
                               Row{"disabled", sample.disabled, nullptr, greyText}}) {
            sample.render(row.active);
            SkinTest::clearTextColours();
            SkinTest::recordTextsDrawn(sample.menu);
            const QColor drawn =
                SkinTest::lastTextColourIn(row.action->text(), sample.menu->actionGeometry(row.action));
            QVERIFY2(drawn == row.expected,
                     qPrintable(QStringLiteral("%1 menu, %2 item \"%3\" drawn in %4, not %5")
                                    .arg(context, QLatin1String(row.state), row.action->text(),
                                         drawn.name(QColor::HexArgb).toUpper(),
                                         row.expected.name(QColor::HexArgb).toUpper())));
        }
    }

    // Qt's engine adds the 4 px padding and the 1 px border to min-width
    // (180 px): a menu of short items is 190 px wide. An item's min-width
    // (172 px) is its content, to which its 20 px left and 10 px right
    // padding come; the item's 20 px height gets 6 px above and below.
    void geometry_data()
    {
        contexts_data();
    }

    void geometry()
    {
        QFETCH(QString, context);
        ContextMenu sample(context);
        sample.render();
        const QRect item = sample.menu->actionGeometry(sample.plain);
        QCOMPARE(item.height(), 6 + 20 + 6);
        QCOMPARE(item.left(), 1 + 4);
        QCOMPARE(item.width(), 20 + 172 + 10);
        QCOMPARE(sample.menu->width(), item.width() + 2 * (4 + 1));
        QCOMPARE(sample.menu->minimumWidth(), 180 + 2 * (4 + 1));
    }

    // The sub-menu arrow is Expand.svg at 24 x 24 px, 21 px in from the
    // item's right edge: its row's chevron, about 6 x 11 px in #B3B3B3,
    // centred at (12.5, 12) of the picture.
    void subMenuArrow()
    {
        ContextMenu sample(QStringLiteral("CMenu"));
        const QImage image = sample.render();
        const QRect item = sample.menu->actionGeometry(sample.subMenu);
        const QRect picture(item.right() - 21 - 23, item.center().y() - 11, 24, 24);
        const QRect chevron = boundsOf(image, picture.intersected(item), [](const QColor &c) { return c.lightness() > 110; });
        QVERIFY2(!chevron.isEmpty(), "no light chevron where the arrow belongs");
        QVERIFY2(qAbs(chevron.width() - 6) <= 2 && qAbs(chevron.height() - 11) <= 2,
                 qPrintable(QStringLiteral("chevron of %1 x %2 px").arg(chevron.width()).arg(chevron.height())));
        const double centreX = (chevron.left() + chevron.right() + 1) / 2.0 - picture.left();
        QVERIFY2(qAbs(centreX - 12.5) <= 1, qPrintable(QStringLiteral("chevron centred on x %1 of the picture").arg(centreX)));
        // Pointing right: the arms' ends, in its first row, lie left of its
        // apex, in its middle row.
        auto meanX = [&](int y) {
            double sum = 0;
            int n = 0;
            for (int x = chevron.left(); x <= chevron.right(); ++x)
                if (pixel(image, x, y).lightness() > 110) {
                    sum += x;
                    ++n;
                }
            return n ? sum / n : 0.0;
        };
        QVERIFY2(meanX(chevron.top()) + 2 < meanX(chevron.center().y()), "the chevron does not point right");
    }

    // A checked item of an exclusive group shows select_nor.svg at 21 px (its
    // row's 14 px #F5252C square with a white mark, so 12.25 px); a checked
    // item of no group is not styled by the menu rules.
    void exclusiveIndicator()
    {
        ContextMenu sample(QStringLiteral("CMenu"));
        const QImage image = sample.render();
        const QRect item = sample.menu->actionGeometry(sample.exclusive);
        const QRect square = boundsOf(image, item, [](const QColor &c) { return SkinTest::near(c, QColor(0xF5, 0x25, 0x2C), 24); });
        QVERIFY2(square.width() >= 11 && square.width() <= 13 && square.height() >= 11 && square.height() <= 13,
                 qPrintable(QStringLiteral("red square of %1 x %2 px").arg(square.width()).arg(square.height())));
        QVERIFY2(SkinTest::countNear(image.copy(square), QColor(255, 255, 255), 40) >= 4, "no white mark in the square");
        const QImage loose = image.copy(sample.menu->actionGeometry(sample.loose));
        QCOMPARE(SkinTest::countNear(loose, SkinColour::accent, 10), 0);
    }

    void checkableActions_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<QString>("picture");
        const QString folder = QStringLiteral(":/QuorGUIToolkit/CheckBox/Images/CheckBox/");
        QTest::newRow("checked") << true << false << folder + "CheckBoxChecked.png";
        QTest::newRow("checked, highlighted") << true << true << folder + "CheckBoxChecked.png";
        QTest::newRow("unchecked") << false << false << folder + "CheckBoxUncheck.png";
        // Qt's menus give their items no hover state (only "selected"), so the
        // unchecked-and-hovered picture never shows: a highlighted unchecked
        // action keeps its unchecked picture.
        QTest::newRow("unchecked, highlighted") << false << true << folder + "CheckBoxUncheck.png";
    }

    // The host's checkable actions inside a toolkit menu: the item shows its
    // check picture in the middle of its content box. (Qt draws an item's
    // image only when the menu's item rules give it a box, as the toolkit
    // menu's rules do.)
    void checkableActions()
    {
        QFETCH(bool, checked);
        QFETCH(bool, highlighted);
        QFETCH(QString, picture);
        CMenu owner;
        CAction actions(QStringLiteral("Actions"), &owner);
        QAction *action = actions.addAction(QStringLiteral("Record"));
        action->setCheckable(true);
        action->setChecked(checked);
        actions.ensurePolished();
        actions.resize(actions.sizeHint());
        WidgetStates::pinHover(&actions);
        if (highlighted)
            actions.setActiveAction(action);
        const QImage image = argb(actions.grab());
        // What the rows give, measured in the drawn item: a 12 x 12 px light
        // box (its #FAFAFA face inside a frame of #C8C8C8 to #B8B8B8), and in
        // the checked picture a check mark in #B91111 whose long arm rises to
        // the upper right corner; the unchecked box has no mark.
        const QRect item = actions.actionGeometry(action);
        const QRect content = item.adjusted(20, 6, -10, -6);
        const QRect window(content.center() - QPoint(12, 12), QSize(25, 25));
        QRect light;
        int red = 0, exactRed = 0, redUpperRight = 0;
        for (int y = window.top(); y <= window.bottom(); ++y)
            for (int x = window.left(); x <= window.right(); ++x) {
                const QColor c = pixel(image, x, y);
                if (c.lightness() > 175 && qAbs(c.red() - c.green()) < 8 && qAbs(c.green() - c.blue()) < 8)
                    light |= QRect(x, y, 1, 1);
                if (SkinTest::near(c, QColor(0xB9, 0x11, 0x11), 24)) {
                    ++red;
                    exactRed += SkinTest::near(c, QColor(0xB9, 0x11, 0x11), 2);
                    redUpperRight += x > content.center().x() + 1 && y < content.center().y() - 1;
                }
            }
        QVERIFY2(light.width() == 12 && light.height() == 12,
                 qPrintable(QStringLiteral("%1: the light box in the item is %2 x %3 px, the row gives 12 x 12")
                                .arg(picture).arg(light.width()).arg(light.height())));
        // Centred in the item's content box (padding 6 10 6 20).
        QVERIFY(qAbs(light.center().x() - content.center().x()) <= 1);
        QVERIFY(qAbs(light.center().y() - content.center().y()) <= 1);
        if (checked) {
            QVERIFY2(exactRed > 0 && red >= 8,
                     qPrintable(QStringLiteral("%1: %2 pixels of the mark near #B91111, %3 of them within 2").arg(picture).arg(red).arg(exactRed)));
            QVERIFY2(redUpperRight >= 2, qPrintable(picture + QStringLiteral(": the mark's long arm does not rise to the upper right")));
        } else {
            QCOMPARE(red, 0);
        }
    }

    void rightIconRow_data()
    {
        QTest::addColumn<bool>("hovered");
        QTest::newRow("normal") << false;
        QTest::newRow("hover") << true;
    }

    // A hovered row takes the selected item's white-at-0.16 highlight; its
    // icon button stays transparent and borderless in both states.
    void rightIconRow()
    {
        QFETCH(bool, hovered);
        CActionwithRightIcon row(QStringLiteral("Add to view"),
                                 QIcon(QStringLiteral(":/QuorGUIToolkit/Icon/Images/Icon/Add.png")));
        row.setFixedSize(200, 32);
        if (hovered)
            WidgetStates::pinHover(&row);
        const QImage image = SkinTest::render(&row);
        const QColor background = hovered ? over(QColor(255, 255, 255, 41), SkinTest::backdrop) : SkinTest::backdrop;
        SKIN_COMPARE_COLOUR(pixel(image, 2, 2), background, hovered ? SkinTest::blendedOverPage : SkinTest::flatFill);
        const QRect button = row.iconButton()->geometry();
        for (const QPoint &p : {button.topLeft(), button.bottomRight(), QPoint(button.left(), button.center().y())})
            SKIN_COMPARE_COLOUR(pixel(image, p.x(), p.y()), background, hovered ? SkinTest::blendedOverPage : SkinTest::flatFill);
    }

    // White 12 px text on the dark plate. The plate's slices are cut 4 px,
    // but with no border width Qt's engine gives the corners no room and
    // stretches the plate's middle over the whole tool tip, so the softer
    // corner pixels do not show: corner and centre look alike.
    void toolTip()
    {
        QToolTip::showText(QPoint(100, 100), QStringLiteral("Start recording"));
        QWidget *tip = shownToolTip();
        QVERIFY(tip);
        QCOMPARE(tip->font().pixelSize(), 12);
        // "2.375px" of padding, in whole pixels.
        QCOMPARE(tip->contentsMargins(), QMargins(2, 2, 2, 2));
        const QImage image = argb(tip->grab());
        QToolTip::hideText();
        QVERIFY2(SkinTest::countNear(image, QColor(255, 255, 255), 10) >= 10, "no white text");
        const QColor centre = pixel(image, 1, image.height() / 2);
        QVERIFY2(centre.red() == centre.green() && centre.green() == centre.blue() && centre.red() < 0x30,
                 qPrintable(QStringLiteral("plate not dark grey: %1").arg(SkinTest::describe(centre))));
        SKIN_COMPARE_COLOUR(pixel(image, 0, 0), centre);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 1, image.height() - 1), centre);
    }

    // Red text on the same plate, stretched over the label: black at 70 %
    // over what lies behind, to the very corners (see toolTip).
    void toolLabel()
    {
        CToolLabel label(QStringLiteral("Recording"));
        label.setAlignment(Qt::AlignCenter);
        label.setFixedSize(120, 30);
        const QImage image = SkinTest::render(&label);
        const QColor plateCentre = hoverPlateMiddle;
        for (const QPoint &p : {QPoint(5, 15), QPoint(0, 0), QPoint(119, 29)})
            SKIN_COMPARE_COLOUR(pixel(image, p.x(), p.y()), over(plateCentre, SkinTest::backdrop));
        QVERIFY2(SkinTest::countNear(image, SkinColour::accent, 12) >= 10, "no red text");
    }

    void menuBar_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("background");
        QTest::newRow("normal") << "normal" << SkinTest::backdrop;
        QTest::newRow("selected") << "selected" << QColor(0xA8, 0xA8, 0xA8);
        QTest::newRow("pressed") << "pressed" << QColor(0x88, 0x88, 0x88);
    }

    // The highlighted item is lighter than the pressed one (its menu open);
    // a resting item shows the transparent bar. Text is white throughout.
    void menuBar()
    {
        QFETCH(QString, state);
        QFETCH(QColor, background);
        QWidget window;
        auto *bar = new CMenuBar(&window);
        for (const char *title : {"File", "Edit", "View"})
            bar->addMenu(QLatin1String(title))->addAction(QStringLiteral("Item"));
        bar->setGeometry(10, 10, 220, bar->sizeHint().height());
        QAction *edit = bar->actions().at(1);
        SkinTest::render(bar);
        const QRect item = bar->actionGeometry(edit);
        if (state == QLatin1String("selected")) {
            bar->setAttribute(Qt::WA_UnderMouse, true);
            QMouseEvent move(QEvent::MouseMove, item.center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &move);
        } else if (state == QLatin1String("pressed")) {
            bar->setActiveAction(edit);
        }
        QCoreApplication::processEvents();
        const QImage image = argb(window.grab(QRect(bar->mapTo(&window, QPoint()), bar->size())));
        if (edit->menu()->isVisible())
            edit->menu()->hide();
        // Beside the text, inside the 2 px radius.
        SKIN_COMPARE_COLOUR(pixel(image, item.left() + 2, item.center().y()), background);
        QVERIFY2(SkinTest::countNear(image.copy(item), QColor(255, 255, 255), 10) >= 6, "no white text");
        // 5 px above the items; 2 px padding above and below the text.
        QCOMPARE(item.top(), 5);
        QCOMPARE(item.height(), bar->fontMetrics().height() + 4);
    }
};

QTEST_MAIN(Menus)
#include "tst_menus.moc"
