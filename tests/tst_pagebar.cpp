// The page bar under a paged table, under the skin: its frame and labels, the
// page-size box with its arrow, the page edit, and the four page buttons with
// their pictures, normal and disabled. Its rules name no host class, so they
// reach widgets of their names anywhere.

#include "QuorGUIToolkit.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QFile>
#include <QPainter>
#include <QtTest>

using namespace QuorGUIToolkit;
using SkinTest::pixel;

namespace {

// The leading ":/" makes this a Qt resource path, so the pictures are read from the resources
// compiled into the program. pageBarRules spells the same folder out again inside url(...), and
// the two must change together.
const QString pageBarImages = QStringLiteral(":/QuorGUIToolkit/MultiPageTableView/Images/MultiPageTableView/");

// These colours serve twice: as expected values for sampled pixels, and, in the case of
// frameColour, as the ground on which pagePictureOnButton paints its expected picture.
const QColor frameColour("#2E3136");
const QColor labelText("#CCCCCC");
const QColor breakUpColour("#212529");
const QColor fieldColour("#292C30");

// Gives the expected sheet as data, one entry per rule with its selectors and its declarations.
// sheetHoldsItsRules compares the parsed sheet with it, so a rule added, dropped or altered in the
// sheet needs the same change here.
QVector<SkinTest::SheetRule> pageBarRules()
{
    // Builds the value as the sheet writes it: picture("Drop_down.svg") gives the folder path with
    // that file name, wrapped in url(...).
    auto picture = [](const char *file) {
        return QStringLiteral("url(:/QuorGUIToolkit/MultiPageTableView/Images/MultiPageTableView/") + QLatin1String(file)
            + QLatin1Char(')');
    };
    return {
        {{"QFrame#m_pFramePage"}, {{"background", "#2E3136"}}},
        {{"QLabel#pSumLabel"}, {{"color", "#CCCCCC"}}},
        {{"QLabel#pTotalPageLabel"}, {{"color", "#CCCCCC"}}},
        {{"QLabel#pBreakUpLabel"}, {{"background-color", "#212529"}}},
        {{"QLabel#pLeftLabel", "QLabel#pRightLabel"}, {{"background-color", "#2E3136"}}},
        {{"QComboBox#pPageCmbBox"}, {{"background", "#292C30"}, {"border-radius", "2px"}, {"color", "#CCCCCC"}}},
        {{"QComboBox#pPageCmbBox::drop-down"}, {{"background", "#292C30"}, {"image", picture("Drop_down.svg")}}},
        {{"QPushButton#pHomePageBtn"}, {{"background-image", picture("Page_01home.svg")}}},
        {{"QPushButton#pHomePageBtn:disabled"}, {{"background-image", picture("Page_01home_dis.svg")}}},
        {{"QPushButton#pPreviousBtn"}, {{"background-image", picture("Page_02prev.svg")}}},
        {{"QPushButton#pPreviousBtn:disabled"}, {{"background-image", picture("Page_02prev_dis.svg")}}},
        {{"QPushButton#pNextBtn"}, {{"background-image", picture("Page_03next.svg")}}},
        {{"QPushButton#pNextBtn:disabled"}, {{"background-image", picture("Page_03next_dis.svg")}}},
        {{"QPushButton#pLastPageBtn"}, {{"background-image", picture("Page_04end.svg")}}},
        {{"QPushButton#pLastPageBtn:disabled"}, {{"background-image", picture("Page_04end_dis.svg")}}},
        {{"QLineEdit#pPageEdit"}, {{"background", "#292C30"}, {"border-radius", "2px"}}},
    };
}

// A paged table of 236 rows, ten to a page, on `page`.
struct PagedTable
{
    // With ten rows to a page, 236 rows make 24 pages, the last holding 6 rows. The row count is
    // set before the page, so that a page such as 24 exists when it is asked for. The table is
    // rendered once here, before a test takes anything from its bar.
    explicit PagedTable(int page = 1)
    {
        table.setRowCount(236);
        table.setCurrentPage(page);
        table.resize(720, 240);
        SkinTest::render(&table);
    }
    CMultiPageTableView table;
    // The reference and the widgets reached through it are good for as long as this PagedTable
    // lives, so tests keep the fixture in a local variable while they use the bar.
    const PageBarParts &bar() const { return table.pageBar(); }
};

// Finds a button by its object name, the same name the sheet's selectors match, so test rows can
// carry plain strings. A name that fits none of the four gives a null pointer, which the caller
// has to check before use.
QPushButton *pageButton(const PageBarParts &bar, const QString &name)
{
    for (QPushButton *button : {bar.pHomePageBtn, bar.pPreviousBtn, bar.pNextBtn, bar.pLastPageBtn})
        if (button->objectName() == name)
            return button;
    return nullptr;
}

// The page picture as a flat page button shows it: repeated from one pixel
// in, inside the base style's frame width, over the bar.
QImage pagePictureOnButton(const QString &file, const QSize &buttonSize)
{
    // The premultiplied format suits QPainter's blending; the result is converted to plain ARGB32
    // at the end for the comparison.
    QImage image(buttonSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(frameColour);
    // The tile is drawn over transparency, so that the bar's colour already filled in shows
    // through wherever the picture is clear.
    const QImage tile = SkinTest::svgOver(pageBarImages + file, QSize(24, 24), Qt::transparent);
    QPainter painter(&image);
    // The rectangle starts at (1, 1) and reaches the right and bottom edges. For a 24 by 24 button
    // it covers pixels 1 to 23 each way, so row 0 and column 0 keep the bar's colour and the tile
    // loses its last row and column. For a 48 px width the second tile starts at x = 25.
    painter.drawTiledPixmap(QRect(QPoint(1, 1), buttonSize - QSize(1, 1)), QPixmap::fromImage(tile));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// QtTest runs the private slots as tests in the order they are declared. A slot whose name ends in
// _data fills the table of rows for the test of the same name, which then runs once per row.
class PageBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QtTest calls this slot before the first test. The later tests set no style sheet of
        // their own, even on the plain widgets they build, so their looks depend on this call.
        SkinTest::applySkin();
    }

    void sheetHoldsItsRules()
    {
        const QString text = SkinHost::readSheet(QStringLiteral("MultiPageTableView.qss"));
        // The sheet must hold no comments. A failed QVERIFY leaves the function, so the rules are
        // compared after this has passed.
        QVERIFY(!text.contains(QLatin1String("/*")));

        SKIN_COMPARE_RULES(SkinTest::sheetRules(text), pageBarRules());
    }

    // The bar's frame and labels: #2E3136 behind #CCCCCC texts, the
    // break-up label a #212529 divider, the left and right labels the bar's
    // own colour.
    void frameAndLabels()
    {
        PagedTable paged;
        const PageBarParts &bar = paged.bar();
        const QImage frame = SkinTest::render(bar.m_pFramePage);
        SKIN_COMPARE_COLOUR(pixel(frame, 2, 2), frameColour);
        // A second sample near the opposite corner shows that the colour reaches across the frame
        // and not just its top left.
        SKIN_COMPARE_COLOUR(pixel(frame, frame.width() - 2, frame.height() - 2), frameColour);
        for (QLabel *label : {bar.pSumLabel, bar.pTotalPageLabel}) {
            // The palette shows that the rule reached the label; the pixel count after it shows
            // that text is really drawn in that colour. Five near pixels are enough, because
            // smoothed glyph edges blend into the background and do not count.
            QCOMPARE(label->palette().color(QPalette::WindowText), labelText);
            QVERIFY2(SkinTest::countNear(SkinTest::render(label), labelText, 3) >= 5,
                     qPrintable(label->objectName() + QStringLiteral(" shows no #CCCCCC text")));
        }
        const QImage divider = SkinTest::render(bar.pBreakUpLabel);
        // With a tolerance of 0, the count equals width times height when every pixel has exactly
        // the divider colour, so a border or a stray glyph would fail here.
        QCOMPARE(SkinTest::countNear(divider, breakUpColour, 0), divider.width() * divider.height());
        for (QLabel *label : {bar.pLeftLabel, bar.pRightLabel}) {
            const QImage image = SkinTest::render(label);
            QCOMPARE(SkinTest::countNear(image, frameColour, 0), image.width() * image.height());
        }
    }

    // The page-size box: #292C30 with 2 px corners and #CCCCCC text; its
    // drop-down #292C30 with the page bar's arrow.
    void pageSizeBox()
    {
        PagedTable paged;
        QComboBox *box = paged.bar().pPageCmbBox;
        const QImage image = SkinTest::render(box);
        SKIN_COMPARE_COLOUR(pixel(image, 2, image.height() / 2), fieldColour);
        // This sample lies at the right end, where the drop-down sits, and just inside the 2 px
        // corner, so it checks the drop-down's own background as well.
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 3, 2), fieldColour);
        // The corners are rounded off towards the bar.
        QVERIFY(!SkinTest::near(pixel(image, 0, 0), fieldColour, 1));
        QCOMPARE(box->palette().color(QPalette::Text), labelText);
        QVERIFY2(SkinTest::countNear(image, labelText, 3) >= 5, "no #CCCCCC text");

        // QComboBox keeps its own option-filling method protected, so the option is filled by
        // hand. initFrom copies the state common to all widgets and knows nothing of editable,
        // which is therefore set separately.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        // The arrow's place is asked of the box's current style instead of being written down as
        // numbers, so the check follows the layout the sheet produces.
        const QRect dropDown = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
        // This has to come before the copy: QImage::copy returns the whole image for a null
        // rectangle, and the counts below would then be taken from the entire box.
        QVERIFY(!dropDown.isEmpty());
        const QImage arrow = image.copy(dropDown);
        QVERIFY2(SkinTest::countNear(arrow, QColor("#B3B3B3"), 6) >= 5, "no #B3B3B3 arrow in the drop-down");
        // The arrow must not fill its area: some pixels of the plain field colour have to remain
        // around it.
        QVERIFY(SkinTest::countNear(arrow, fieldColour, 0) > 0);
    }

    // The arrow is the combo boxes' own: the file is a copy of theirs.
    void dropDownIsTheComboBoxArrow()
    {
        QFile ours(pageBarImages + QStringLiteral("Drop_down.svg"));
        QFile theirs(QStringLiteral(":/QuorGUIToolkit/ComboBox/Images/ComboBox/down_arrow.svg"));
        // Both files must open before they are compared, since two unreadable files would give two
        // empty arrays, which are equal.
        QVERIFY(ours.open(QIODevice::ReadOnly) && theirs.open(QIODevice::ReadOnly));
        QCOMPARE(ours.readAll(), theirs.readAll());
    }

    void pageEdit()
    {
        PagedTable paged;
        const QImage image = SkinTest::render(paged.bar().pPageEdit);
        // Both edge samples are taken at half height, clear of the rounded corners. The last check
        // looks at the very corner, where the field colour must be missing.
        SKIN_COMPARE_COLOUR(pixel(image, 2, image.height() / 2), fieldColour);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 3, image.height() / 2), fieldColour);
        QVERIFY(!SkinTest::near(pixel(image, 0, 0), fieldColour, 1));
    }

    void pageButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("picture");
        const struct { const char *button, *picture; } buttons[] = {
            {"pHomePageBtn", "Page_01home"},
            {"pPreviousBtn", "Page_02prev"},
            {"pNextBtn", "Page_03next"},
            {"pLastPageBtn", "Page_04end"},
        };
        // Each button gets three rows, twelve in all. For pNextBtn, the normal and hover rows
        // expect Page_03next.svg and the disabled row expects Page_03next_dis.svg.
        for (const auto &button : buttons) {
            // No hover look of their own.
            for (const char *states : {"", "hover"})
                QTest::addRow("%s %s", button.button, *states ? states : "normal")
                    << QString::fromLatin1(button.button) << QString::fromLatin1(states)
                    << QLatin1String(button.picture) + QStringLiteral(".svg");
            QTest::addRow("%s disabled", button.button) << QString::fromLatin1(button.button)
                                                        << QStringLiteral("disabled")
                                                        << QLatin1String(button.picture) + QStringLiteral("_dis.svg");
        }
    }

    // Each button shows its picture, and its dim _dis picture when disabled.
    void pageButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, states);
        QFETCH(QString, picture);
        // Page 5 of 24 has pages on both sides, so all four buttons start enabled. On page 1 or 24
        // two of them would be disabled, and the normal and hover rows would meet the wrong
        // picture.
        PagedTable paged(5);
        QPushButton *target = pageButton(paged.bar(), button);
        QVERIFY(target);
        QVERIFY(target->isEnabled());
        const QImage image = SkinTest::renderInStates(target, states);
        // The expected picture is built at the button's actual size, so the comparison does not
        // depend on how large the layout made it.
        QVERIFY2(SkinTest::sameImage(image, pagePictureOnButton(picture, target->size())),
                 qPrintable(button + QStringLiteral(" does not show ") + picture));
    }

    // On the first page the first and previous buttons are disabled and
    // dim, on the last the next and last buttons.
    void pageButtonsFollowThePage()
    {
        for (const bool first : {true, false}) {
            // Page 24 is the last one, since 236 rows at ten to a page fill 23 pages and leave 6
            // rows over.
            PagedTable paged(first ? 1 : 24);
            const PageBarParts &bar = paged.bar();
            const QString home = first ? QStringLiteral("_dis.svg") : QStringLiteral(".svg");
            const QString end = first ? QStringLiteral(".svg") : QStringLiteral("_dis.svg");
            // The buttons are rendered as the table left them, with no state forced on them as in
            // pageButtons, so this checks the bar's own enabling and disabling together with the
            // pictures.
            const struct { QPushButton *button; QString picture; } shown[] = {
                {bar.pHomePageBtn, QStringLiteral("Page_01home") + home},
                {bar.pPreviousBtn, QStringLiteral("Page_02prev") + home},
                {bar.pNextBtn, QStringLiteral("Page_03next") + end},
                {bar.pLastPageBtn, QStringLiteral("Page_04end") + end},
            };
            for (const auto &button : shown)
                QVERIFY2(SkinTest::sameImage(SkinTest::render(button.button),
                                             pagePictureOnButton(button.picture, button.button->size())),
                         qPrintable(button.button->objectName() + QStringLiteral(" does not show ") + button.picture));
        }
    }

    // The picture is a background image: a wider button shows it again
    // 24 px further on.
    void widerButtonRepeatsItsPicture()
    {
        QFrame bar;
        // The frame takes the bar's object name so that the sheet colours it #2E3136, the ground
        // that the expected picture assumes around and behind the icon.
        bar.setObjectName(QStringLiteral("m_pFramePage"));
        auto *button = new QPushButton(&bar);
        button->setObjectName(QStringLiteral("pNextBtn"));
        // A flat button draws no raised panel, which would otherwise cover the bar's colour.
        button->setFlat(true);
        button->setGeometry(4, 4, 48, 24);
        bar.resize(56, 32);
        const QImage image = SkinTest::render(button);
        QVERIFY(SkinTest::sameImage(image, pagePictureOnButton(QStringLiteral("Page_03next.svg"), QSize(48, 24))));
        // Columns 1 to 23 are compared with columns 25 to 47, a shift of exactly 24 px. The strip
        // is 23 px wide because the second tile is cut off at the button's right edge, 25 + 23 =
        // 48.
        QVERIFY(SkinTest::sameImage(image.copy(1, 1, 23, 23), image.copy(25, 1, 23, 23), 0));
    }

    // The rows cover the three widget classes that rulesReachWidgetsAnywhere builds: labels, a
    // line edit and a frame.
    void rulesReachWidgetsAnywhere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("pSumLabel") << QStringLiteral("pSumLabel");
        QTest::newRow("pBreakUpLabel") << QStringLiteral("pBreakUpLabel");
        QTest::newRow("pPageEdit") << QStringLiteral("pPageEdit");
        QTest::newRow("m_pFramePage") << QStringLiteral("m_pFramePage");
    }

    // Outside any paged table, in a plain window, widgets of these names
    // take the bar's looks.
    void rulesReachWidgetsAnywhere()
    {
        QFETCH(QString, name);
        QWidget window;
        // The class matters as much as the name, because the selectors name both:
        // QLineEdit#pPageEdit would not match a label called pPageEdit. The text "WWW" gives the
        // sum label enough strokes for the pixel count.
        QWidget *widget = nullptr;
        if (name == QLatin1String("pPageEdit"))
            widget = new QLineEdit(&window);
        else if (name == QLatin1String("m_pFramePage"))
            widget = new QFrame(&window);
        else
            widget = new QLabel(name == QLatin1String("pSumLabel") ? QStringLiteral("WWW") : QString(), &window);
        // The name is set before the first render, so that the #name selectors match when the
        // widget is styled.
        widget->setObjectName(name);
        widget->setGeometry(8, 8, 60, 24);
        const QImage image = SkinTest::render(widget);
        if (name == QLatin1String("pSumLabel")) {
            QCOMPARE(widget->palette().color(QPalette::WindowText), labelText);
            QVERIFY(SkinTest::countNear(image, labelText, 3) >= 5);
        } else {
            // Widgets other than the sum label are judged by their background, sampled near the
            // left edge at half of the 24 px height, away from rounded corners.
            const QColor expected = name == QLatin1String("pBreakUpLabel") ? breakUpColour
                                  : name == QLatin1String("pPageEdit") ? fieldColour : frameColour;
            SKIN_COMPARE_COLOUR(pixel(image, 3, 12), expected);
        }
    }
};

// The tests create widgets and pixmaps, so they need the full application object that QTEST_MAIN
// sets up.
QTEST_MAIN(PageBar)
#include "tst_pagebar.moc"
