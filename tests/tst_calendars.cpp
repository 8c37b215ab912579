// Calendars and time pickers rendered under the skin: days hovered and
// selected, the month page, the begin-end calendar's range, the surfaces,
// labels and navigation icons, the hour and minute pickers and the two time
// editors.

#include "QuorGUIToolkit.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QMouseEvent>
#include <QVBoxLayout>
#include <QPainter>
#include <QStyleOptionSpinBox>
#include <QSvgRenderer>
#include <QtTest>

using namespace QuorGUIToolkit;
using SkinTest::pixel;

namespace {

// Builds the calendar and time widgets inside throwaway windows, puts them into a state and
// compares the picture with the colours the sheet should lead to. A typical test sets the date or
// time, sizes the widgets with fit() or a fixed geometry, pins hover or selection, and then
// renders. That order matters, because item rectangles are valid only once the layout is done.
// Pixel probes check fills and edges, while COMPARE_PEN checks the colour a text is drawn with.
// The tests share no widgets, only the skin that initTestCase() applies to the application.
const QColor white(255, 255, 255);
// The sheet writes this colour in two ways, as #191C1F and as rgb(25,28,31); both mean the same
// value.
const QColor surface("#191C1F");
const QColor accent = SkinColour::accent;
// Serves three places: selected days of the begin and end calendars, the divider between them, and
// a hovered cell of the month page.
const QColor rangeGrey("#2c2f33");
const QColor hovered("#24272B");
const QColor frame("#B3B3B3");
const QColor disabledGrey("#43464A");
// The day probed in the plain calendar; days() also opens the calendar at this date's month, so it
// is on the page shown.
const QDate day(2024, 3, 12);

// Ends in a slash because navigationIcons() appends the bare file name to it.
const char *const calendarImages = ":/QuorGUIToolkit/Calendar/Images/Calendar/";

// The look of a spin button hovered or held down, rgba(255, 255, 255, 16) in the sheet, over the
// field's fill. Over #24272B the red part goes from 36 to about 50, as 36 + (255 - 36) * 16 / 255
// = 49.7.
QColor washOver(const QColor &under)
{
    return SkinTest::composite(QColor(255, 255, 255, 16), under);
}

// Lays the window's children out one under the other at their preferred
// sizes.
void fit(QWidget &window)
{
    // Call it once for a window and after its widgets are made: a child added later would not be
    // laid out, and a widget takes just one layout.
    auto *layout = new QVBoxLayout(&window);
    // Direct children only, since the widgets deeper down are placed by their own parents.
    for (QWidget *child : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        layout->addWidget(child);
    // Gives the window the size its new layout asks for, so the item rectangles read afterwards
    // are the final ones.
    window.adjustSize();
}

// Renders `part` of a widget tree shown in its window.
QImage renderPart(QWidget *part)
{
    return SkinTest::render(part);
}

// The check of the pen `text` is drawn with in `part` (within `area` of it,
// where several texts are alike) against the colour expected, naming both.
QString penMismatch(const QString &what, const QColor &drawn, const QColor &expected)
{
    // Alpha is part of the names, so two colours that differ in nothing else do not read alike in
    // the message.
    return QStringLiteral("%1 drawn in %2, not %3")
        .arg(what, drawn.name(QColor::HexArgb).toUpper(), expected.name(QColor::HexArgb).toUpper());
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in, and that
// has to be the test itself. The do-while makes it one statement that is safe after an if, and the
// underscore keeps drawn_ apart from the caller's names. Callers pass an empty QRect() where the
// text stands alone in its part.
#define COMPARE_PEN(part, text, area, expected, what)                                         \
    do {                                                                                      \
        const QColor drawn_ = SkinTest::drawnTextColour((part), (text), (area));                                  \
        QVERIFY2(drawn_ == (expected), qPrintable(penMismatch((what), drawn_, (expected))));  \
    } while (false)

} // namespace

// Calendar.qss rule by rule, as its table gives it: "selector, selector |
// property: value; ...", one rule a line (33 rules).
const char *const calendarSheetRules = R"rules(
QuorGUIToolkit--CCalendarWidget | border: 0px; background: #191C1F
QuorGUIToolkit--CCalendarWidget QLabel, QuorGUIToolkit--CBeginEndCalendarWidget QLabel | color: rgb(255,255,255)
QuorGUIToolkit--CBeginEndCalendarWidget QFrame#line | background-color: #2c2f33
QuorGUIToolkit--CBeginEndCalendarWidget QWidget#m_BottomWidget | background-color: rgb(39,42,45)
QuorGUIToolkit--CCalendarWidget, QuorGUIToolkit--CBeginEndCalendarWidget, QuorGUIToolkit--CCalendarTimeWidget | background-color: rgb(25,28,31)
QuorGUIToolkit--CCalendarWidget QToolButton#m_pPrevMonth, QuorGUIToolkit--CCalendarWidget QToolButton#m_pPrevMonth_2, QuorGUIToolkit--CBeginEndCalendarWidget QToolButton#m_pPrevMonthBegin, QuorGUIToolkit--CBeginEndCalendarWidget QToolButton#m_pPrevMonthEnd | border: none; qproperty-icon: url(:/QuorGUIToolkit/Calendar/Images/Calendar/CalendarPreMonth.svg)
QuorGUIToolkit--CCalendarWidget QToolButton#m_pNextMonth, QuorGUIToolkit--CCalendarWidget QToolButton#m_pNextMonth_2, QuorGUIToolkit--CBeginEndCalendarWidget QToolButton#m_pNextMonthBegin, QuorGUIToolkit--CBeginEndCalendarWidget QToolButton#m_pNextMonthEnd | border: none; qproperty-icon: url(:/QuorGUIToolkit/Calendar/Images/Calendar/CalendarNextMonth.svg)
QuorGUIToolkit--CCalendarWidget QToolButton#m_pPrevYear | border: none; qproperty-icon: url(:/QuorGUIToolkit/Calendar/Images/Calendar/CalendarPreYear.png)
QuorGUIToolkit--CCalendarWidget QToolButton#m_pNextYear | border: none; qproperty-icon: url(:/QuorGUIToolkit/Calendar/Images/Calendar/CalendarNextYear.png)
QuorGUIToolkit--CCalendarView, QuorGUIToolkit--CCalendarView::item | background: transparent
QuorGUIToolkit--CCalendarView::item:selected | color: #FFFFFF; border: 1px solid; background: #2e3136; border-color: #F5252C
QuorGUIToolkit--CCalendarView::item:hover | color: #FFFFFF; border: 1px solid; background: #191C1F; border-color: #F5252C
QuorGUIToolkit--CCalendarWidget#m_pBeginCalendarWidget QuorGUIToolkit--CCalendarView::item:selected | color: #FFFFFF; border: 1px solid; background: #2c2f33; border-color: #F5252C
QuorGUIToolkit--CCalendarWidget#m_pEndCalendarWidget QuorGUIToolkit--CCalendarView::item:selected | color: #FFFFFF; border: 1px solid; background: #2c2f33; border-color: #F5252C
QuorGUIToolkit--CCalendarWidget QTableWidget#tableWidget::item:hover | border: 1px solid; background: #2c2f33; border-color: #F5252C
QuorGUIToolkit--CCalendarWidget QFrame#m_pNavBarFrame, QuorGUIToolkit--CCalendarWidget QFrame#m_pNavBarFrame_2, QuorGUIToolkit--CBeginEndCalendarWidget QWidget#m_pBeginHeader, QuorGUIToolkit--CBeginEndCalendarWidget QWidget#m_pEndHeader | background-color: rgb(25,28,31)
QuorGUIToolkit--CCalendarWidget QLabel#m_pYearLabel, QuorGUIToolkit--CCalendarWidget QLabel#m_pMonthLabel, QuorGUIToolkit--CCalendarWidget QLabel#m_pYearLabel_2, QuorGUIToolkit--CCalendarWidget QLabel#m_pMonthLabel_2 | font-weight: bold
QuorGUIToolkit--CCalendarTimeWidget QLabel | color: rgb(255,255,255)
QuorGUIToolkit--CTimeEdit | background-color: #272A2E; color: #E6E6E6; border-radius: 1px; min-height: 22px; padding: 0 8px
QuorGUIToolkit--CCalendarTimeWidget QFrame#m_pTimeBgFrame | background-color: rgb(25,28,31)
QuorGUIToolkit--CHourTimeEditPopup QTableWidget, QuorGUIToolkit--CMinuteTimeEditPopup QTableWidget | background-color: rgb(25,28,31); color: rgb(230,230,230)
QuorGUIToolkit--CHourTimeEditPopup QTableWidget::item:hover, QuorGUIToolkit--CMinuteTimeEditPopup QTableWidget::item:hover | color: rgb(230,230,230)
QuorGUIToolkit--CHourTimeEditPopup QTableWidget::item:selected, QuorGUIToolkit--CMinuteTimeEditPopup QTableWidget::item:selected | background-color: rgb(204,204,204); color: rgb(255,255,255)
QuorGUIToolkit--C3TimeEdit | border: none; background-color: #292C30; color: #e6e6e6; border-radius: 2px; min-height: 32px; padding-left: 8px
QuorGUIToolkit--C3TimeEdit:hover | color: #e6e6e6; background-color: #24272B; border: none; border-radius: 2px; min-height: 32px
QuorGUIToolkit--C3TimeEdit:disabled | color: #999999; background-color: #43464A; border: none; border-radius: 2px; min-height: 32px
QuorGUIToolkit--C3TimeEdit:focus | color: #FFFFFF; background-color: #24272B; border: 1px solid #B3B3B3; border-radius: 2px; min-height: 32px
QuorGUIToolkit--C3TimeEdit::up-button | margin-top: 4px; margin-right: 4px; margin-bottom: 0px; min-width: 24px; min-height: 12px; border: none; image: url(:/QuorGUIToolkit/Calendar/Images/Calendar/up_arrow.svg)
QuorGUIToolkit--C3TimeEdit::up-button:hover, QuorGUIToolkit--C3TimeEdit::up-button:pressed | margin-top: 4px; margin-right: 4px; margin-bottom: 0px; min-width: 24px; min-height: 12px; border: none; background-color: rgba(255, 255, 255, 16); image: url(:/QuorGUIToolkit/Calendar/Images/Calendar/up_arrow.svg)
QuorGUIToolkit--C3TimeEdit::up-button:disabled | margin-top: 4px; margin-right: 4px; margin-bottom: 0px; min-width: 24px; min-height: 12px; border: none; background-color: #43464A; image: url(:/QuorGUIToolkit/Calendar/Images/Calendar/up_arrow.svg)
QuorGUIToolkit--C3TimeEdit::down-button | margin-top: 0px; margin-right: 4px; margin-bottom: 4px; min-width: 24px; min-height: 12px; border: none; image: url(:/QuorGUIToolkit/Calendar/Images/Calendar/down_arrow.svg)
QuorGUIToolkit--C3TimeEdit::down-button:hover, QuorGUIToolkit--C3TimeEdit::down-button:pressed | margin-top: 0px; margin-right: 4px; margin-bottom: 4px; min-width: 24px; min-height: 12px; border: none; background-color: rgba(255, 255, 255, 16); image: url(:/QuorGUIToolkit/Calendar/Images/Calendar/down_arrow.svg)
QuorGUIToolkit--C3TimeEdit::down-button:disabled | margin-top: 0px; margin-right: 4px; margin-bottom: 4px; min-width: 24px; min-height: 12px; border: none; background-color: #43464A; image: url(:/QuorGUIToolkit/Calendar/Images/Calendar/down_arrow.svg)
)rules";

// Qt Test runs initTestCase() first and then the other slots, each with the rows of its _data()
// partner. There are no members: the widgets live on a test's stack or under a window there, so
// they are gone before the next row.
class Calendars : public QObject
{
    Q_OBJECT

private slots:
    // Each sheet holds the rules of its table in their order (a font
    // family's own quotation marks aside, as the tables drop them).
    void sheetRulesAsTabled_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("table");
        QTest::newRow("Calendar.qss") << QStringLiteral("Calendar.qss") << QString::fromLatin1(calendarSheetRules);
    }

    // The order of the rules is compared along with their content. It decides between rules of
    // equal weight, which the combined rows of days() and timeCorrectionEditor() depend on.
    void sheetRulesAsTabled()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, table);
        SKIN_COMPARE_RULES(SkinTest::withFontFamiliesUnquoted(SkinTest::sheetRules(SkinHost::readSheet(sheet))),
                           SkinTest::ruleTable(table));
    }

    // The skin has to be applied before the first render, as the expected colours below come from
    // it.
    void initTestCase()
    {
        SkinTest::applySkin();
    }

    void days_data()
    {
        QTest::addColumn<QString>("calendar");  // "plain", or the begin-end calendar's "begin" or "end"
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("hover");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("edge");  // the item's outermost pixels
        // An item without a state is transparent, so both its inside and its edge show the
        // calendar's surface.
        QTest::newRow("normal") << "plain" << false << false << surface << surface;
        // The hover fill equals the surface, so the accent edge is what tells this row from the
        // normal one.
        QTest::newRow("hovered") << "plain" << false << true << surface << accent;
        QTest::newRow("selected") << "plain" << true << false << QColor("#2e3136") << accent;
        // The hover rule stands after the selected one.
        QTest::newRow("selected + hovered") << "plain" << true << true << surface << accent;
        // In the begin and end calendars the selected rule names the
        // calendar too, and outranks hover.
        QTest::newRow("begin selected") << "begin" << true << false << rangeGrey << accent;
        QTest::newRow("begin selected + hovered") << "begin" << true << true << rangeGrey << accent;
        QTest::newRow("end selected + hovered") << "end" << true << true << rangeGrey << accent;
        // With nothing selected the rule that names the calendar does not match, and the general
        // hover rule decides as in a plain calendar.
        QTest::newRow("begin hovered") << "begin" << false << true << surface << accent;
    }

    // Sets up either a plain calendar or one half of a begin-end calendar, finds the view and the
    // date to look at, and then probes that one item in the same way for both.
    void days()
    {
        QFETCH(QString, calendar);
        QFETCH(bool, selected);
        QFETCH(bool, hover);
        QFETCH(QColor, background);
        QFETCH(QColor, edge);
        QWidget window;
        CCalendarView *view = nullptr;
        QDate date = day;
        if (calendar == QLatin1String("plain")) {
            auto *widget = new CCalendarWidget(&window);
            // Opens the month of the probed day, without which indexOf() might have no item for
            // it.
            widget->setMonth(day.year(), day.month());
            view = widget->calendarView();
            if (selected)
                view->selectDate(day);
        } else {
            auto *widget = new CBeginEndCalendarWidget(&window);
            // The two dates, 28 March and 2 April, lie within the range 26 March to 5 April
            // without being its first or last day, so the rows see the fill of the days between.
            const bool begin = calendar == QLatin1String("begin");
            // A range over the turn of the month; the end calendar shows April.
            date = begin ? QDate(2024, 3, 28) : QDate(2024, 4, 2);
            // When nothing is to be selected, the range shrinks to the one day 1 March, which
            // leaves the probed 28 March free.
            if (selected)
                widget->setRange(QDate(2024, 3, 26), QDate(2024, 4, 5));
            else
                widget->setRange(QDate(2024, 3, 1), QDate(2024, 3, 1));
            view = (begin ? widget->beginCalendar() : widget->endCalendar())->calendarView();
        }
        // Comes before the hover and the rectangle, since both depend on where the item ends up.
        fit(window);
        // Looked up after the month or range is set, because that decides which dates the view
        // holds.
        const QModelIndex index = view->indexOf(date);
        QVERIFY(index.isValid());
        if (hover)
            WidgetStates::pinItemHover(view, index);
        // The viewport is rendered and not the view, as visualRect() counts from the viewport's
        // corner; the rectangle then fits the image without a shift.
        const QImage image = renderPart(view->viewport());
        const QRect item = view->visualRect(index);
        // Edges are probed at the middle of a side, the fill 2 px in from the corner, past the 1
        // px border. For an item at (60, 40), x = 60 and y = 40 are border and (62, 42) is fill.
        SKIN_COMPARE_COLOUR(pixel(image, item.left(), item.center().y()), edge);
        SKIN_COMPARE_COLOUR(pixel(image, item.center().x(), item.top()), edge);
        SKIN_COMPARE_COLOUR(pixel(image, item.left() + 2, item.top() + 2), background);
        // An item in neither state gets no text colour from the item rules, so its number is not
        // checked.
        if (selected || hover) {
            QVERIFY2(SkinTest::countNear(image.copy(item), white, 6) >= 4, "no white day number");
            // The item's rectangle limits the check to this day, in case a day of a neighbouring
            // month shows the same number.
            COMPARE_PEN(view->viewport(), index.data().toString(), item, white,
                        QStringLiteral("%1 day %2").arg(QString::fromLatin1(QTest::currentDataTag()), index.data().toString()));
        }
    }

    // The month page has a hover rule of its own: the accent edge is the same as for a day, but
    // the fill is the range grey and not the surface.
    void monthTableHover()
    {
        QWidget window;
        auto *widget = new CCalendarWidget(&window);
        // Switched before the layout and the render, so that the table is the page on show when
        // its cells are measured.
        widget->showMonthPage();
        QTableWidget *months = widget->monthTable();
        fit(window);
        // Second row, second column: a cell with neighbours to its left and above, whose own edge
        // is therefore told apart from the table's.
        const QModelIndex index = months->model()->index(1, 1);
        WidgetStates::pinItemHover(months, index);
        const QImage image = renderPart(months->viewport());
        const QRect item = months->visualRect(index);
        SKIN_COMPARE_COLOUR(pixel(image, item.left(), item.center().y()), accent);
        SKIN_COMPARE_COLOUR(pixel(image, item.left() + 3, item.top() + 3), rangeGrey);
    }

    // A part is either one of three class names, which surfaces() picks out itself, or the object
    // name of a widget somewhere below them.
    void surfaces_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("calendar pop-up") << "CCalendarWidget" << surface;
        QTest::newRow("navigation bar") << "m_pNavBarFrame" << surface;
        QTest::newRow("begin-end calendar") << "CBeginEndCalendarWidget" << surface;
        QTest::newRow("begin header") << "m_pBeginHeader" << surface;
        QTest::newRow("end header") << "m_pEndHeader" << surface;
        QTest::newRow("divider") << "line" << rangeGrey;
        // rgb(39,42,45) in the sheet. The time edit's #272A2E differs from it by one step of blue;
        // they are two colours, not one written twice.
        QTest::newRow("bottom strip") << "m_BottomWidget" << QColor("#272A2D");
        QTest::newRow("time part") << "CCalendarTimeWidget" << surface;
        QTest::newRow("time part frame") << "m_pTimeBgFrame" << surface;
    }

    // Each row builds the same three widgets, so that whichever part it names can be found in the
    // one window.
    void surfaces()
    {
        QFETCH(QString, part);
        QFETCH(QColor, colour);
        QWidget window;
        new CCalendarWidget(&window);
        auto *pair = new CBeginEndCalendarWidget(&window);
        auto *time = new CCalendarTimeWidget(&window);
        QWidget *target = nullptr;
        // The search stays with the window's direct children because the begin-end calendar holds
        // calendars of this class too, and those are not the pop-up meant here.
        if (part == QLatin1String("CCalendarWidget"))
            target = window.findChild<CCalendarWidget *>(QString(), Qt::FindDirectChildrenOnly);
        else if (part == QLatin1String("CBeginEndCalendarWidget"))
            target = pair;
        else if (part == QLatin1String("CCalendarTimeWidget"))
            target = time;
        else
            target = window.findChild<QWidget *>(part);
        // Stops here with a clear failure when an object name no longer exists, before the null
        // pointer is used.
        QVERIFY(target);
        fit(window);
        const QImage image = renderPart(target);
        // Edges clear of the children's own surfaces.
        SKIN_COMPARE_COLOUR(pixel(image, 0, 0), colour);
        // Also holds for a divider 1 px high: height / 2 is then 0, which is still a row of the
        // picture.
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 1, image.height() / 2), colour);
    }

    // Labels are white and the year and month labels bold.
    void labels()
    {
        // The weight is read from the labels' fonts, while the colour is checked twice, as pixels
        // in the picture and as the pen the text was drawn with.
        QWidget window;
        auto *calendar = new CCalendarWidget(&window);
        auto *time = new CCalendarTimeWidget(&window);
        fit(window);
        // The picture is thrown away. Rendering polishes the widgets, and only then does the
        // sheet's bold show up in font().
        renderPart(calendar);
        // Names the labels of both pages, the _2 pair being the second set that the sheet lists.
        for (const char *name : {"m_pYearLabel", "m_pMonthLabel", "m_pYearLabel_2", "m_pMonthLabel_2"}) {
            auto *label = calendar->findChild<QLabel *>(QLatin1String(name));
            QVERIFY(label);
            QVERIFY(label->font().bold());
        }
        auto *year = calendar->findChild<QLabel *>(QStringLiteral("m_pYearLabel"));
        QVERIFY(SkinTest::countNear(renderPart(year), white, 6) >= 8);
        COMPARE_PEN(year, year->text(), QRect(), white, QStringLiteral("the year label"));
        // Takes the first label it finds, which is enough because one rule colours every QLabel of
        // the time part.
        QLabel *timeLabel = time->findChild<QLabel *>();
        QVERIFY(SkinTest::countNear(renderPart(timeLabel), white, 6) >= 8);
        COMPARE_PEN(timeLabel, timeLabel->text(), QRect(), white, QStringLiteral("the time label"));
    }

    // The sheet sets these icons through qproperty-icon by object name, so a renamed button would
    // lose its icon and its row would fail.
    void navigationIcons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::newRow("previous month") << "m_pPrevMonth" << "CalendarPreMonth.svg";
        QTest::newRow("next month") << "m_pNextMonth" << "CalendarNextMonth.svg";
        QTest::newRow("previous month, month page") << "m_pPrevMonth_2" << "CalendarPreMonth.svg";
        QTest::newRow("begin, previous month") << "m_pPrevMonthBegin" << "CalendarPreMonth.svg";
        QTest::newRow("end, next month") << "m_pNextMonthEnd" << "CalendarNextMonth.svg";
        // The year buttons show the small white 8 x 8 px triangles.
        QTest::newRow("previous year") << "m_pPrevYear" << "CalendarPreYear.png";
        QTest::newRow("next year") << "m_pNextYear" << "CalendarNextYear.png";
    }

    // Draws the expected picture straight from the resource and compares it with what the button's
    // icon yields at the same size.
    void navigationIcons()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QWidget window;
        // Both kinds of calendar are needed, as the rows name buttons from each.
        new CCalendarWidget(&window);
        new CBeginEndCalendarWidget(&window);
        auto *target = window.findChild<QToolButton *>(button);
        QVERIFY(target);
        // A qproperty value is written to the widget when it is polished, so the icon is there
        // only after a render.
        SkinTest::render(target);
        const QString path = QLatin1String(calendarImages) + file;
        QImage expected;
        QSize size;
        // A PNG has its own pixel size and is taken as it is; an SVG has to be drawn at a size
        // chosen here.
        if (file.endsWith(QLatin1String(".png"))) {
            expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
            size = expected.size();
        } else {
            size = QSize(16, 16);
            expected = QImage(size, QImage::Format_ARGB32);
            // A new QImage holds undefined pixels, so it is cleared before the arrow is painted on
            // it.
            expected.fill(Qt::transparent);
            QPainter painter(&expected);
            QSvgRenderer(path).render(&painter, QRectF(QPointF(), size));
        }
        QVERIFY(!target->icon().isNull());
        // Brought to the same size and format as the expected picture, so the two can be compared
        // pixel by pixel.
        const QImage shown = target->icon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        // Checked first, since a comparison of pixels means nothing between pictures of different
        // sizes.
        QCOMPARE(shown.size(), size);
        // Leaves a little room, as the icon and the painter above may round the smoothed edges
        // differently.
        QVERIFY(SkinTest::largestDifference(shown, expected) <= 8);
        // Shown at the picture's own size: a high-density build's twin of an
        // 8 x 8 triangle asked for at 16 x 16 would come back at ratio 1,
        // twice as large; the SVG arrows are drawn at 16 x 16.
        QCOMPARE(target->iconSize(), size);
    }

    void pickers_data()
    {
        QTest::addColumn<bool>("minutes");
        QTest::newRow("hours") << false;
        QTest::newRow("minutes") << true;
    }

    // A selected value is white on light grey; a hovered one gets no
    // background and keeps the light text.
    void pickers()
    {
        // Three separate values are followed, one selected, one hovered and one left alone, so
        // that a single picture shows the states side by side.
        QFETCH(bool, minutes);
        QWidget window;
        QTableWidget *table = nullptr;
        QModelIndex selected, hoveredItem, plain;
        // The two pop-ups are different classes with the same calls, so each branch fills the same
        // variables and the checks below serve both.
        if (minutes) {
            auto *popup = new CMinuteTimeEditPopup(&window);
            table = popup->table();
            selected = popup->indexOf(30);
            hoveredItem = popup->indexOf(45);
            plain = popup->indexOf(5);
        } else {
            auto *popup = new CHourTimeEditPopup(&window);
            table = popup->table();
            selected = popup->indexOf(9);
            hoveredItem = popup->indexOf(14);
            plain = popup->indexOf(3);
        }
        fit(window);
        // select() changes the selection without moving the current index, and ClearAndSelect
        // drops whatever the pop-up had selected itself.
        table->selectionModel()->select(selected, QItemSelectionModel::ClearAndSelect);
        WidgetStates::pinItemHover(table, hoveredItem);
        const QImage image = renderPart(table->viewport());
        const QRect selectedRect = table->visualRect(selected);
        // One pixel in from the corner, where the fill is not covered by the digits. #CCCCCC is
        // the sheet's rgb(204,204,204).
        SKIN_COMPARE_COLOUR(pixel(image, selectedRect.left() + 1, selectedRect.top() + 1), QColor("#CCCCCC"));
        QVERIFY(SkinTest::countNear(image.copy(selectedRect), white, 6) >= 4);
        COMPARE_PEN(table->viewport(), selected.data().toString(), selectedRect, white,
                    QStringLiteral("the selected value %1").arg(selected.data().toString()));
        // Hovered and plain share one set of expectations: the hover rule sets just a text colour,
        // the same rgb(230,230,230) the table already has.
        for (const QModelIndex &index : {hoveredItem, plain}) {
            const QRect rect = table->visualRect(index);
            SKIN_COMPARE_COLOUR(pixel(image, rect.left() + 1, rect.top() + 1), surface);
            QVERIFY(SkinTest::countNear(image.copy(rect), QColor("#E6E6E6"), 6) >= 4);
            // No pure white may appear outside the selection. #E6E6E6 is 25 steps below white in
            // each channel, far beyond the distance of 6, so the normal text is not counted.
            QCOMPARE(SkinTest::countNear(image.copy(rect), white, 6), 0);
            COMPARE_PEN(table->viewport(), index.data().toString(), rect, QColor("#E6E6E6"),
                        QStringLiteral("the %1 value %2").arg(index == plain ? "plain" : "hovered", index.data().toString()));
        }
    }

    // Without a border the outermost pixels show the fill, so edge equals background in these
    // rows, except under focus, which draws a 1 px frame. The disabled rule stands after the hover
    // one and decides "hover+disabled".
    void timeCorrectionEditor_data()
    {
        QTest::addColumn<QString>("states");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("edge");
        QTest::addColumn<QColor>("text");
        QTest::newRow("normal") << "" << QColor("#292C30") << QColor("#292C30") << QColor("#e6e6e6");
        QTest::newRow("hover") << "hover" << hovered << hovered << QColor("#e6e6e6");
        QTest::newRow("focus") << "focus" << hovered << frame << white;
        // Focus stands last: it holds under the pointer.
        QTest::newRow("hover+focus") << "hover+focus" << hovered << frame << white;
        QTest::newRow("disabled") << "disabled" << disabledGrey << disabledGrey << QColor("#999999");
        QTest::newRow("hover+disabled") << "hover+disabled" << disabledGrey << disabledGrey << QColor("#999999");
    }

    void timeCorrectionEditor()
    {
        QFETCH(QString, states);
        QFETCH(QColor, background);
        QFETCH(QColor, edge);
        QFETCH(QColor, text);
        QWidget window;
        auto *edit = new C3TimeEdit(&window);
        // Gives the editor a text to draw. The check asks for edit->text(), so it does not depend
        // on the format in which the time is shown.
        edit->setTime(QTime(8, 30));
        edit->setGeometry(8, 8, 150, 32);
        const QImage image = SkinTest::renderInStates(edit, states);
        // With 150 x 32 the edge is probed at (0, 16) and (75, 31), and the fill at (75, 2), just
        // inside the 1 px focus frame.
        SKIN_COMPARE_COLOUR(pixel(image, 0, image.height() / 2), edge);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, image.height() - 1), edge);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, 2), background);
        COMPARE_PEN(edit, edit->text(), QRect(), text,
                    QStringLiteral("the time-correction editor's %1 text").arg(QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY2(SkinTest::countNear(image, text, 6) >= 8, qPrintable(QStringLiteral("no text in %1").arg(text.name())));
        // Where the edge is close to the backdrop, a rounded corner could not be told from a
        // square one, so the corner is left out.
        if (!SkinTest::near(edge, SkinTest::backdrop, 30))
            QVERIFY(!SkinTest::near(pixel(image, 0, 0), edge, 8));  // 2 px corners
    }

    // The condition is read by its words in the test: "up" at the start picks the button, "hover"
    // at the end pins the pointer. New rows have to keep that form.
    void timeCorrectionButtons_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QColor>("up");
        QTest::addColumn<QColor>("down");
        const QColor field("#292C30");
        QTest::newRow("normal") << "" << field << field;
        // A pointer over one button is over the editor as well, so the field takes its hover fill:
        // the button shows the wash over that, and the other button the hover fill alone.
        QTest::newRow("up hover") << "up hover" << washOver(hovered) << hovered;
        QTest::newRow("down hover") << "down hover" << hovered << washOver(hovered);
        // Held down looks as hovered.
        QTest::newRow("up pressed") << "up pressed" << washOver(field) << field;
        // The disabled buttons have a fill of their own, equal to the editor's, so both probes
        // expect the same grey.
        QTest::newRow("disabled") << "disabled" << disabledGrey << disabledGrey;
    }

    void timeCorrectionButtons()
    {
        QFETCH(QString, condition);
        QFETCH(QColor, up);
        QFETCH(QColor, down);
        QWidget window;
        auto *edit = new C3TimeEdit(&window);
        edit->setTime(QTime(8, 30));
        edit->setGeometry(8, 8, 150, 32);
        // A first render settles the style and the size, so the button rectangles read next are
        // those of the finished editor.
        SkinTest::render(edit);
        const QRect upRect = WidgetStates::spinButtonRect(edit, true);
        const QRect downRect = WidgetStates::spinButtonRect(edit, false);
        // The rectangles are already taken at this point, and the lambda keeps copies of them, so
        // the pinned point stays the same.
        if (condition == QLatin1String("disabled"))
            edit->setEnabled(false);
        else if (condition.endsWith(QLatin1String("hover")))
            WidgetStates::pinHoverAt(edit, [=] { return (condition.startsWith(QLatin1String("up")) ? upRect : downRect).center(); });
        QImage image = SkinTest::render(edit);
        // The button is down only between the press and the release, so the picture is grabbed in
        // between and replaces the one above. No hover is pinned here, which is why the row
        // expects the wash over the normal field colour.
        if (condition == QLatin1String("up pressed")) {
            WidgetStates::pressAt(edit, upRect.center());
            QWidget *top = edit->window();
            // Grabs the editor's area from its window, so that what lies behind the editor is in
            // the picture too.
            image = top->grab(QRect(edit->mapTo(top, QPoint()), edit->size())).toImage().convertToFormat(QImage::Format_ARGB32);
            WidgetStates::releaseAt(edit, upRect.center());
        }
        // Inside the 4 px margins, in the buttons' left part, clear of the
        // triangles.
        SKIN_COMPARE_COLOUR(pixel(image, upRect.left() + 2, upRect.top() + 8), up);
        // The down button has its 4 px margin at the bottom where the up button has it at the top,
        // so this probe counts from the other end.
        SKIN_COMPARE_COLOUR(pixel(image, downRect.left() + 2, downRect.bottom() - 8), down);
    }

    // The time editors' minimum heights: 32 px for the time-correction
    // editor, 22 px for the time edit.
    void minimumHeights()
    {
        // Neither editor has a parent or a geometry, so nothing but the style decides the height.
        C3TimeEdit correction;
        CTimeEdit time;
        // At least, not exactly: padding and a border may come on top of the sheet's min-height.
        QVERIFY(SkinTest::render(&correction).height() >= 32);
        QVERIFY(SkinTest::render(&time).height() >= 22);
        // The hint is what a layout goes by, so the editor is not squeezed below 32 px in a form
        // either.
        QVERIFY(correction.minimumSizeHint().height() >= 32);
    }

    // The time edit: the entry fill and light text.
    void timeEdit()
    {
        QWidget window;
        auto *edit = new CTimeEdit(&window);
        edit->setTime(QTime(8, 30));
        // The 30 px are above the sheet's minimum of 22, so the given height stands.
        edit->setGeometry(8, 8, 150, 30);
        const QImage image = SkinTest::render(edit);
        // Probed at (75, 2), in the strip above the digits.
        SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, 2), QColor("#272A2E"));
        QVERIFY(SkinTest::countNear(image, QColor("#E6E6E6"), 6) >= 8);
        COMPARE_PEN(edit, edit->text(), QRect(), QColor("#E6E6E6"), QStringLiteral("the time edit's text"));
    }
};

// Creates the QApplication that widgets and style sheets need.
QTEST_MAIN(Calendars)
#include "tst_calendars.moc"
