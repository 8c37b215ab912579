// The base sheets rendered on stand-in widgets: separator lines, title
// labels, the division-count selector, the custom-layout list, and the two
// sheets that change little or nothing.

#include "QuorGUIToolkit.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QLabel>
#include <QListWidgetItem>
#include <QToolButton>
#include <QtTest>

using namespace QuorGUIToolkit;
using SkinTest::pixel;

namespace {

const QColor selectorGrey(208, 208, 208);
const QColor selectorBorder(102, 100, 98);

// Leftmost column holding a pixel that differs from the label's background.
int firstInkColumn(const QImage &image, const QColor &background)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (!SkinTest::near(pixel(image, x, y), background, 40))
                return x;
    return -1;
}

// A custom-layout editor showing one item in the given states.
struct LayoutItem
{
    CCustomLayoutEdit editor;
    CListWidget *list;

    LayoutItem(bool hovered, bool selected)
    {
        list = editor.layoutList();
        list->addItem(QStringLiteral("layout"));
        editor.setFixedSize(160, 80);
        if (selected)
            list->item(0)->setSelected(true);
        if (hovered)
            WidgetStates::pinItemHover(list, list->model()->index(0, 0));
    }

    QImage renderItem()
    {
        const QImage whole = SkinTest::render(&editor);
        const QRect item = list->visualRect(list->model()->index(0, 0)).translated(list->viewport()->mapTo(&editor, QPoint()));
        return whole.copy(item);
    }
};

} // namespace

// Widget.qss rule by rule, as its table gives it: "selector, selector |
// property: value; ...", one rule a line (11 rules).
const char *const widgetSheetRules = R"rules(
QuorGUIToolkit--CFrame[frameShape="4"] | border: none; height: 16px; background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 transparent, stop:0.33 transparent, stop:0.4 rgba(160, 160, 160, 255), stop:0.5 rgba(160, 160, 160, 255), stop:0.5 rgba(255, 255, 255, 255), stop:0.55 rgba(240, 240, 240, 255), stop:0.55 transparent, stop:1 transparent)
QuorGUIToolkit--CTitleWidget QLabel#pTitleLabel | font-size: 14px; font-weight: bold
QuorGUIToolkit--CSelectCutNum | background: rgb(208, 208, 208); border: 2px solid rgb(102, 100, 98)
QuorGUIToolkit--CSelectCutNum QToolButton | border-image: none; background: rgb(208, 208, 208); border: none; max-height: 39px
QuorGUIToolkit--CSelectCutNum QToolButton:hover | border-image: none; background: rgb(208, 208, 208); border: none; max-height: 39px
QuorGUIToolkit--CSelectCutNum QLabel | background: rgb(208, 208, 208); border: none
QuorGUIToolkit--CSelectCutNum QLabel#m_pStanderdLabel, QuorGUIToolkit--CSelectCutNum QLabel#m_pWideLabel, QuorGUIToolkit--CSelectCutNum QLabel#m_pCustomLabel | padding-left: 5px
QuorGUIToolkit--CCustomLayoutEdit QuorGUIToolkit--CListWidget | background-color: rgb(217,217,218); border: none
QuorGUIToolkit--CCustomLayoutEdit QuorGUIToolkit--CListWidget::item | border-image: url(:/QuorGUIToolkit/Button/Images/Button/ConfigButton.png) 4 10 5 0; border-width: 4 10 5 0; height: 60px
QuorGUIToolkit--CCustomLayoutEdit QuorGUIToolkit--CListWidget::item:hover | border-image: url(:/QuorGUIToolkit/Button/Images/Button/ConfigButtonHover.png) 4 10 5 0; border-width: 4 10 5 0; color: rgb(0,0,0)
QuorGUIToolkit--CCustomLayoutEdit QuorGUIToolkit--CListWidget::item:selected | border-image: url(:/QuorGUIToolkit/Button/Images/Button/ConfigButtonSelected.png) 4 10 5 0; border-width: 4 10 5 0; color: rgb(186, 186, 186)
)rules";

// MacSpecial.qss rule by rule, as its table gives it: "selector, selector |
// property: value; ...", one rule a line (1 rule).
const char *const macSpecialSheetRules = R"rules(
QuorGUIToolkit--CPushButton | outline: none
)rules";

// BaseCentralWidget.qss rule by rule, as its table gives it: "selector, selector |
// property: value; ...", one rule a line (0 rules).
const char *const baseCentralWidgetSheetRules = "";

class BaseWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Each sheet holds the rules of its table in their order (a font
    // family's own quotation marks aside, as the tables drop them).
    void sheetRulesAsTabled_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("table");
        QTest::newRow("Widget.qss") << QStringLiteral("Widget.qss") << QString::fromLatin1(widgetSheetRules);
        QTest::newRow("MacSpecial.qss") << QStringLiteral("MacSpecial.qss") << QString::fromLatin1(macSpecialSheetRules);
        QTest::newRow("BaseCentralWidget.qss") << QStringLiteral("BaseCentralWidget.qss") << QString::fromLatin1(baseCentralWidgetSheetRules);
    }

    void sheetRulesAsTabled()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, table);
        SKIN_COMPARE_RULES(SkinTest::withFontFamiliesUnquoted(SkinTest::sheetRules(SkinHost::readSheet(sheet))),
                           SkinTest::ruleTable(table));
    }

    void init()
    {
        SkinTest::applySkin();
    }

    void cleanup()
    {
        SkinTest::applyStyleSheet(QString());
    }

    // An engraved line: grey over white in the middle rows, clear above and
    // below, from the gradient's stops at 0.33, 0.4, 0.5 and 0.55.
    void separatorGradient()
    {
        CFrame line;
        line.setFrameShape(QFrame::HLine);
        line.setFixedSize(100, 16);
        const QImage image = SkinTest::render(&line);
        for (int y : {0, 1, 2, 3, 4, 9, 10, 12, 15})
            SKIN_COMPARE_COLOUR(pixel(image, 50, y), SkinTest::backdrop);
        // Rows 5 to 8: neutral greys, the grey line (160) directly above a
        // lighter one, brightest in the middle.
        int greyRow = -1, lightRow = -1;
        for (int y = 5; y <= 8; ++y) {
            const QColor c = pixel(image, 50, y);
            QCOMPARE(c.red(), c.green());
            QCOMPARE(c.green(), c.blue());
            if (qAbs(c.red() - 160) <= 12 && greyRow < 0)
                greyRow = y;
            if (c.red() >= 200)
                lightRow = y;
        }
        QVERIFY2(greyRow >= 5 && greyRow <= 7, "no grey line");
        QCOMPARE(lightRow, greyRow + 1);
        // Every column alike: the line has no border.
        for (int x : {0, 99})
            QCOMPARE(pixel(image, x, greyRow), pixel(image, 50, greyRow));
    }

    void otherFrameShapesAreUntouched_data()
    {
        QTest::addColumn<int>("shape");
        QTest::newRow("vertical line") << int(QFrame::VLine);
        QTest::newRow("box") << int(QFrame::Box);
    }

    void otherFrameShapesAreUntouched()
    {
        QFETCH(int, shape);
        auto renderShape = [shape] {
            CFrame frame;
            frame.setFrameShape(QFrame::Shape(shape));
            frame.setFixedSize(40, 40);
            return SkinTest::render(&frame);
        };
        const QImage skinned = renderShape();
        SkinTest::applyStyleSheet(QString());
        QCOMPARE(skinned, renderShape());
    }

    void titleLabel()
    {
        CTitleWidget title;
        title.titleLabel()->setText(QStringLiteral("Title"));
        auto *other = new QLabel(QStringLiteral("Other"), &title);
        other->setObjectName(QStringLiteral("subtitle"));
        const QFont plain = QLabel().font();
        SkinTest::render(&title);
        QCOMPARE(title.titleLabel()->font().pixelSize(), 14);
        QVERIFY(title.titleLabel()->font().bold());
        QCOMPARE(other->font(), plain);
    }

    void divisionCountSelector()
    {
        CSelectCutNum selector;
        const QImage image = SkinTest::render(&selector);
        for (int inset : {0, 1})
            SKIN_COMPARE_COLOUR(pixel(image, inset, image.height() / 2), selectorBorder);
        SKIN_COMPARE_COLOUR(pixel(image, 2, image.height() / 2), selectorGrey);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 3, 3), selectorGrey);

        QToolButton *button = selector.divisionButton(0);
        QCOMPARE(button->maximumHeight(), 39);
        const QImage face = button->grab().toImage();
        for (const QPoint &p : {QPoint(0, 0), QPoint(face.width() - 1, face.height() - 1)})
            SKIN_COMPARE_COLOUR(pixel(face, p.x(), p.y()), selectorGrey);
    }

    // A hovered tool button of the selector looks exactly like a resting one.
    void hoveredSelectorButtonLooksAtRest()
    {
        CSelectCutNum resting;
        SkinTest::render(&resting);
        const QImage restingFace = resting.divisionButton(1)->grab().toImage();

        CSelectCutNum hovered;
        WidgetStates::pinHover(hovered.divisionButton(1));
        SkinTest::render(&hovered);
        QVERIFY(hovered.divisionButton(1)->underMouse());
        QCOMPARE(hovered.divisionButton(1)->grab().toImage(), restingFace);
    }

    // The three layout-kind labels get a 5 px left padding; other labels of
    // the selector none. (Qt's engine turns a label's padding into contents
    // margins and also insets the text by it, so the text moves 10 px.)
    void selectorLabelPadding()
    {
        CSelectCutNum selector;
        auto *plain = new QLabel(QStringLiteral("Standard"), &selector);
        SkinTest::render(&selector);
        for (const char *name : {"m_pStanderdLabel", "m_pWideLabel", "m_pCustomLabel"}) {
            auto *label = selector.findChild<QLabel *>(QLatin1String(name));
            QVERIFY(label);
            QCOMPARE(label->contentsMargins(), QMargins(5, 0, 0, 0));
        }
        QCOMPARE(plain->contentsMargins(), QMargins());
        const int named = firstInkColumn(selector.standardLabel()->grab().toImage(), selectorGrey);
        const int unnamed = firstInkColumn(plain->grab().toImage(), selectorGrey);
        QVERIFY(named > unnamed);
    }

    void layoutListBackground()
    {
        CCustomLayoutEdit editor;
        editor.setFixedSize(160, 200);
        const QImage image = SkinTest::render(&editor);
        SKIN_COMPARE_COLOUR(pixel(image, 80, 190), QColor(217, 217, 218));
        SKIN_COMPARE_COLOUR(pixel(image, 0, 0), QColor(217, 217, 218));  // no border
    }

    void layoutItems_data()
    {
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QColor>("topFill");     // first row of the plate's opaque box
        QTest::addColumn<QColor>("bottomFill");  // last row
        QTest::addColumn<QColor>("text");        // invalid: as the host sets it
        QTest::newRow("normal") << false << false << QColor(0xD9, 0xD9, 0xDA) << QColor(0xD9, 0xD9, 0xDA) << QColor();
        QTest::newRow("hover") << true << false << QColor(0xF6, 0xF6, 0xF7) << QColor(0xE2, 0xE2, 0xE3) << QColor(0, 0, 0);
        QTest::newRow("selected") << false << true << QColor(0x8F, 0x39, 0x39) << QColor(0x7B, 0x25, 0x25) << QColor(186, 186, 186);
        // The selected rule comes later with equal specificity.
        QTest::newRow("hover + selected") << true << true << QColor(0x8F, 0x39, 0x39) << QColor(0x7B, 0x25, 0x25) << QColor(186, 186, 186);
    }

    // Items are 60 px plates cut "4 10 5 0"; the picture and the text colour
    // follow the item's state.
    void layoutItems()
    {
        QFETCH(bool, hovered);
        QFETCH(bool, selected);
        QFETCH(QColor, topFill);
        QFETCH(QColor, bottomFill);
        QFETCH(QColor, text);
        LayoutItem item(hovered, selected);
        const QImage image = item.renderItem();
        // "height" is the item's content box; the 4 and 5 px border slices
        // come on top of it.
        QCOMPARE(image.height(), 60 + 4 + 5);
        // The plate's top slice is 4 px and holds rows 0-3 of the picture;
        // its opaque fill starts in picture row 2.
        const int x = 20;
        SKIN_COMPARE_COLOUR(pixel(image, x, 2), topFill);
        // The bottom slice of 5 px ends with picture row 34; row 32 is the
        // last fill row, three from the bottom.
        SKIN_COMPARE_COLOUR(pixel(image, x, image.height() - 3), bottomFill);
        if (text.isValid())
            QVERIFY2(SkinTest::countNear(image, text, 24) > 10, "no text in the state's colour");
        if (selected) {
            // The white arrow stays in its 10 px right slice.
            QVERIFY(SkinTest::countNear(image.copy(image.width() - 15, 0, 15, image.height()), QColor(0xF0, 0xEF, 0xEF), 12) >= 3);
        }
    }

    void emptySheetChangesNothing()
    {
        auto renderButton = [] {
            CPushButton button(QStringLiteral("Button"));
            button.setFixedSize(90, 30);
            return SkinTest::render(&button);
        };
        SkinTest::applyStyleSheet(QString());
        const QImage unstyled = renderButton();
        SkinTest::applyStyleSheet(SkinHost::readSheet(QStringLiteral("BaseCentralWidget.qss")));
        QCOMPARE(renderButton(), unstyled);
    }

    // With the macOS addition a focused push button draws no focus frame: it
    // looks exactly like a hovered one.
    void noFocusOutline()
    {
        const QString buttons = SkinHost::readSheet(QStringLiteral("Button.qss"));
        const QString mac = SkinHost::readSheet(QStringLiteral("MacSpecial.qss"));
        auto focusedAndHovered = [](const QString &sheet) {
            SkinTest::applyStyleSheet(sheet);
            QWidget window;
            auto *focused = new CPushButton(QStringLiteral("OK"), &window);
            focused->setGeometry(10, 10, 90, 30);
            const QImage focusImage = SkinTest::renderFocused(focused, SkinTest::FocusBy::Keyboard);
            CPushButton hovered(QStringLiteral("OK"));
            hovered.setFixedSize(90, 30);
            WidgetStates::pinHover(&hovered);
            return qMakePair(focusImage, SkinTest::render(&hovered));
        };
        const auto withOutline = focusedAndHovered(buttons);
        QVERIFY2(withOutline.first != withOutline.second, "without the addition the focus frame shows");
        const auto withoutOutline = focusedAndHovered(buttons + mac);
        QCOMPARE(withoutOutline.first, withoutOutline.second);
    }
};

QTEST_MAIN(BaseWidgets)
#include "tst_basewidgets.moc"
