// The schedule editor under the skin: the day-selection frame, the schedule
// and day-plan frames with their ruler panels and day buttons, the recording
// types, the day's scene and the current tool; the looks that follow a
// renamed widget once it is polished again; and the Schedule pictures' own
// geometry.

#include "QuorGUIToolkit.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QPainter>
#include <QtTest>

#include <memory>

using namespace QuorGUIToolkit;
using SkinTest::pixel;

namespace {

const QString scheduleImages = QStringLiteral(":/QuorGUIToolkit/Schedule/Images/Schedule/");
const QString buttonImages = QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/");

const QColor panelColour("#2e3136");
const QColor daySelectBorder(102, 100, 98);
const QColor dayButtonText("#999999");
const QColor radioEditText("#B3B3B3");
const QColor selectedRadioEditBackground(127, 127, 127);
const QColor tickColour("#090A0B");

// The sheet's rules in file order.
QVector<SkinTest::SheetRule> scheduleRules()
{
    const QString background = QStringLiteral("url(:/QuorGUIToolkit/Schedule/Images/Schedule/ScheduleBackground.png)");
    auto dayButtonSelectors = [](const QString &frame) {
        const QString button = QStringLiteral("QuorGUIToolkit--") + frame + QStringLiteral(" QPushButton#DayBtn");
        return QStringList{button, button + QStringLiteral(":hover"), button + QStringLiteral(":focus"),
                           button + QStringLiteral(":pressed"), button + QStringLiteral(":disabled")};
    };
    const QVector<QPair<QString, QString>> dayButton = {
        {"border", "none"}, {"border-image", "none"}, {"color", "#999999"}};
    const QVector<QPair<QString, QString>> selectedDayButton = {
        {"border", "none"}, {"border-image", "none"}, {"color", "#999999"}, {"font-weight", "bold"}};
    const QVector<QPair<QString, QString>> rulerPanel = {
        {"border", "none"}, {"border-image", "none"}, {"background-image", background}};
    return {
        {{"QFrame#ScheduleDaySelect"},
         {{"border-style", "solid"}, {"border-width", "1px"}, {"border-color", "rgb(102, 100, 98)"},
          {"border-radius", "1px"}, {"background-color", "#2e3136"}, {"padding", "0px"}}},
        {{"QuorGUIToolkit--ScheduleFrame"}, {{"border-width", "4px"}}},
        {{"QuorGUIToolkit--ScheduleFrame QFrame#ShowTimeFrame"}, {{"background-color", "#2e3136"}, {"border-width", "1px"}}},
        {{"QuorGUIToolkit--ScheduleFrame QFrame#line"}, {{"border", "none"}, {"border-image", "none"}, {"color", "black"}}},
        {{"QuorGUIToolkit--ScheduleFrame QWidget#pScheduleOuter"}, rulerPanel},
        {{"QuorGUIToolkit--ScheduleDayPlanFrame QWidget#pScheduleOuter"}, rulerPanel},
        {dayButtonSelectors(QStringLiteral("ScheduleFrame")), dayButton},
        {dayButtonSelectors(QStringLiteral("ScheduleDayPlanFrame")), dayButton},
        {{"QuorGUIToolkit--ScheduleFrame QPushButton#SelectedDayBtn"}, selectedDayButton},
        {{"QuorGUIToolkit--ScheduleDayPlanFrame QPushButton#SelectedDayBtn"}, selectedDayButton},
        {{"QuorGUIToolkit--CRadioEditComb#RadioEditComb"}, {{"background-color", "transparent"}, {"color", "#B3B3B3"}}},
        {{"QuorGUIToolkit--CRadioEditComb#SelectRadioEditComb"},
         {{"background-color", "rgb(127, 127, 127)"}, {"color", "#B3B3B3"}}},
        {{"QuorGUIToolkit--CGraphicsView"},
         {{"border", "none"},
          {"qproperty-m_pmBackground", "url(:/QuorGUIToolkit/Schedule/Images/Schedule/ScheduleBackgroundScene.png)"}}},
        {{"QuorGUIToolkit--ScheduleWidget QuorGUIToolkit--CPushButton#CurSelectedBtn"},
         {{"border-image", "url(:/QuorGUIToolkit/Button/Images/Button/ButtonHover.png)"}}},
    };
}

QImage picture(const QString &file)
{
    return QImage(scheduleImages + file).convertToFormat(QImage::Format_ARGB32);
}

// The resting inside of the current tool: ButtonHover.png's dark plate.
QColor toolPlate(const QColor &under)
{
    return SkinTest::composite(QColor(0, 0, 0, 179), under);
}

// No pixel round the edge of a button's picture shows the push buttons'
// #999999 border line.
bool noBorderLine(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const bool edge = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
            if (edge && SkinTest::near(pixel(image, x, y), QColor("#999999"), 3)) {
                qWarning("edge pixel %d, %d is the border's grey", x, y);
                return false;
            }
        }
    return true;
}

// A frame of either kind with day `selected` selected, and its day buttons.
struct DayFrame
{
    std::unique_ptr<QFrame> frame;
    std::function<QPushButton *(int)> button;
    std::function<QWidget *()> ruler;
};

DayFrame makeDayFrame(const QString &kind, int selected)
{
    DayFrame made;
    if (kind == QLatin1String("ScheduleFrame")) {
        auto *frame = new ScheduleFrame;
        frame->selectDay(selected);
        made.frame.reset(frame);
        made.button = [frame](int day) { return frame->dayButton(day); };
        made.ruler = [frame] { return frame->rulerPanel(3); };
    } else {
        auto *frame = new ScheduleDayPlanFrame;
        frame->selectDay(selected);
        made.frame.reset(frame);
        made.button = [frame](int day) { return frame->dayButton(day); };
        made.ruler = [frame] { return frame->rulerPanel(); };
    }
    made.frame->adjustSize();
    return made;
}

const QStringList dayFrameKinds = {QStringLiteral("ScheduleFrame"), QStringLiteral("ScheduleDayPlanFrame")};

// What a text drawn in the wrong colour is reported as, naming both colours.
QString textMismatch(const QString &what, const QColor &drawn, const QColor &expected)
{
    return QStringLiteral("%1 label drawn in %2, not %3")
        .arg(what, drawn.name(QColor::HexArgb).toUpper(), expected.name(QColor::HexArgb).toUpper());
}

} // namespace

class Schedule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SkinTest::applySkin();
    }

    // ---- The sheet ---------------------------------------------------------

    void sheetHoldsItsRules()
    {
        const QString text = SkinHost::readSheet(QStringLiteral("ScheduleWidget.qss"));
        // One comment heads the sheet.
        QCOMPARE(text.count(QLatin1String("/*")), 1);
        QVERIFY(text.startsWith(QLatin1String("/*")));

        SKIN_COMPARE_RULES(SkinTest::sheetRules(text), scheduleRules());
    }

    // ---- Day-selection frame -------------------------------------------------

    void daySelectionFrame_data()
    {
        QTest::addColumn<bool>("inScheduleWidget");
        QTest::newRow("in the schedule widget") << true;
        QTest::newRow("anywhere else") << false;
    }

    // A 1-px rgb(102, 100, 98) border round a #2e3136 face, no padding; the
    // rule names no host class, so any frame of the name takes it.
    void daySelectionFrame()
    {
        QFETCH(bool, inScheduleWidget);
        ScheduleWidget schedule;
        QWidget plainWindow;
        QFrame *frame = schedule.daySelect();
        if (!inScheduleWidget) {
            frame = new QFrame(&plainWindow);
            frame->setObjectName(QStringLiteral("ScheduleDaySelect"));
            frame->setGeometry(10, 10, 80, 120);
        }
        const QImage image = SkinTest::render(frame);
        const int midX = image.width() / 2, midY = image.height() / 2;
        SKIN_COMPARE_COLOUR(pixel(image, 0, midY), daySelectBorder);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 1, midY), daySelectBorder);
        SKIN_COMPARE_COLOUR(pixel(image, midX, 0), daySelectBorder);
        SKIN_COMPARE_COLOUR(pixel(image, midX, image.height() - 1), daySelectBorder);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 2, midY), panelColour);
        // The 1-px corner radius softens the corner pixel.
        QVERIFY(!SkinTest::near(pixel(image, 0, 0), daySelectBorder, 2));
        QCOMPARE(frame->contentsRect(), frame->rect().adjusted(1, 1, -1, -1));
    }

    // ---- Schedule frame, time frame, separator ---------------------------

    // A border width and no line style: nothing is drawn round the frame or
    // the time frame, and neither is inset by it.
    void framesDrawNoBorderLine()
    {
        ScheduleFrame frame;
        frame.adjustSize();
        const QImage image = SkinTest::render(&frame);
        for (const QPoint &corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1),
                                     QPoint(0, image.height() / 2), QPoint(image.width() / 2, 0)})
            SKIN_COMPARE_COLOUR(pixel(image, corner.x(), corner.y()), SkinTest::backdrop);
        QCOMPARE(frame.contentsRect(), frame.rect());

        QFrame *timeFrame = frame.timeFrame();
        const QImage time = SkinTest::render(timeFrame);
        for (const QPoint &edge : {QPoint(0, time.height() / 2), QPoint(time.width() - 1, time.height() / 2),
                                   QPoint(time.width() / 2, 0), QPoint(time.width() - 3, time.height() - 1)})
            SKIN_COMPARE_COLOUR(pixel(time, edge.x(), edge.y()), panelColour);
        QCOMPARE(timeFrame->contentsRect(), timeFrame->rect());
    }

    // "border: none" hands the line's drawing to the sheet, which gives it no
    // border: Qt draws nothing, and the black the rule sets shows nowhere.
    void separatorLineShowsNothing()
    {
        ScheduleFrame frame;
        frame.adjustSize();
        QFrame *line = frame.separatorLine();
        QCOMPARE(line->frameShape(), QFrame::HLine);
        const QImage image = SkinTest::render(line);
        QCOMPARE(SkinTest::countNear(image, SkinTest::backdrop, 0), image.width() * image.height());
        QCOMPARE(line->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // ---- Ruler panels ------------------------------------------------------

    void rulerPanel_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : dayFrameKinds)
            QTest::newRow(qPrintable(kind)) << kind;
    }

    // The panel shows the ruler picture at its own size from its corner;
    // the day's scene covers the track's face.
    void rulerPanel()
    {
        QFETCH(QString, kind);
        const DayFrame made = makeDayFrame(kind, -1);
        QWidget *ruler = made.ruler();
        QCOMPARE(ruler->objectName(), QStringLiteral("pScheduleOuter"));
        const QImage image = SkinTest::render(ruler);
        const QImage ruled = picture(QStringLiteral("ScheduleBackground.png"));
        QCOMPARE(image.size(), ruled.size());
        const QRect scene = ruler->findChild<CGraphicsView *>()->geometry();
        QCOMPARE(scene, QRect(9, 26, 576, 14));
        QImage uncovered = image;
        QPainter(&uncovered).fillRect(scene, Qt::black);
        QImage expected = ruled;
        QPainter(&expected).fillRect(scene, Qt::black);
        QVERIFY(SkinTest::sameImage(uncovered, expected, 0));
    }

    // The ruler repeats past its 635 x 44 px; outside the two frames a
    // widget of the name keeps no ruler.
    void rulerPanelRepeatsAndIsScoped()
    {
        ScheduleDayPlanFrame frame;
        frame.rulerPanel()->setFixedSize(700, 72);
        frame.adjustSize();
        const QImage image = SkinTest::render(frame.rulerPanel());
        SKIN_COMPARE_COLOUR(pixel(image, 9, 22), tickColour);
        SKIN_COMPARE_COLOUR(pixel(image, 635 + 9, 22), tickColour);
        SKIN_COMPARE_COLOUR(pixel(image, 9 + 24, 44 + 22), tickColour);

        QWidget window;
        auto *stray = new QWidget(&window);
        stray->setObjectName(QStringLiteral("pScheduleOuter"));
        stray->setGeometry(8, 8, 635, 44);
        const QImage strayImage = SkinTest::render(stray);
        QCOMPARE(SkinTest::countNear(strayImage, SkinTest::backdrop, 0), 635 * 44);
    }

    // ---- Day buttons ----------------------------------------------------------

    void dayButtonStates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("states");
        for (const QString &kind : dayFrameKinds)
            for (bool selected : {false, true})
                for (const char *states : {"hover", "focus", "pressed", "disabled", "pressed+hover"})
                    QTest::addRow("%s %s %s", qPrintable(kind), selected ? "selected" : "day", states)
                        << kind << selected << QString::fromLatin1(states);
    }

    // Hovered, focused, pressed or disabled, a day button looks as it does
    // at rest: grey text, no border, nothing behind.
    void dayButtonStates()
    {
        QFETCH(QString, kind);
        QFETCH(bool, selected);
        QFETCH(QString, states);
        const int day = 2;
        const DayFrame resting = makeDayFrame(kind, selected ? day : -1);
        const QImage rest = SkinTest::render(resting.button(day));
        QVERIFY2(SkinTest::countNear(rest, dayButtonText, 2) >= 10, "no #999999 text");
        for (const QPoint &edge : {QPoint(0, rest.height() / 2), QPoint(rest.width() - 1, rest.height() / 2),
                                   QPoint(rest.width() / 2, 0), QPoint(rest.width() / 2, rest.height() - 1)})
            SKIN_COMPARE_COLOUR(pixel(rest, edge.x(), edge.y()), SkinTest::backdrop);

        const DayFrame stated = makeDayFrame(kind, selected ? day : -1);
        const QImage image = SkinTest::renderInStates(stated.button(day), states);
        QCOMPARE(SkinTest::differingPixels(image, rest, 0), 0);
        // The pen of the label in the state, exactly.
        QPushButton *button = stated.button(day);
        const QColor drawn = SkinTest::drawnTextColour(button, button->text());
        QVERIFY2(drawn == dayButtonText, qPrintable(textMismatch(QStringLiteral("%1 day button").arg(QString::fromLatin1(QTest::currentDataTag())),
                                                                 drawn, dayButtonText)));
    }

    void selectedDayIsBold_data()
    {
        rulerPanel_data();
    }

    // The selected day's button differs from the others by its bold text
    // only.
    void selectedDayIsBold()
    {
        QFETCH(QString, kind);
        const DayFrame made = makeDayFrame(kind, 1);
        QPushButton *selected = made.button(1);
        QPushButton *other = made.button(2);
        SkinTest::render(made.frame.get());
        QCOMPARE(selected->objectName(), QStringLiteral("SelectedDayBtn"));
        QCOMPARE(other->objectName(), QStringLiteral("DayBtn"));
        QVERIFY(selected->font().bold());
        QVERIFY(!other->font().bold());
        QFont unbolded = selected->font();
        unbolded.setBold(false);
        QCOMPARE(unbolded, other->font());
        QCOMPARE(selected->palette().color(QPalette::ButtonText), dayButtonText);
        QCOMPARE(other->palette().color(QPalette::ButtonText), dayButtonText);
    }

    void selectingADayRenamesItsButton_data()
    {
        rulerPanel_data();
    }

    // A click selects the day: its button takes the selected look and the
    // day selected before gets the plain one back.
    void selectingADayRenamesItsButton()
    {
        QFETCH(QString, kind);
        const DayFrame made = makeDayFrame(kind, -1);
        SkinTest::render(made.frame.get());
        QTest::mouseClick(made.button(2), Qt::LeftButton);
        QCOMPARE(made.button(2)->objectName(), QStringLiteral("SelectedDayBtn"));
        QVERIFY(made.button(2)->font().bold());
        QTest::mouseClick(made.button(4), Qt::LeftButton);
        QCOMPARE(made.button(2)->objectName(), QStringLiteral("DayBtn"));
        QVERIFY(!made.button(2)->font().bold());
        QCOMPARE(made.button(4)->objectName(), QStringLiteral("SelectedDayBtn"));
        QVERIFY(made.button(4)->font().bold());
    }

    // The look is matched when the widget is polished: a new name alone
    // leaves the old look, which is why the host polishes again.
    void newNameTakesEffectOnPolish()
    {
        ScheduleFrame frame;
        QPushButton *button = frame.dayButton(0);
        SkinTest::render(&frame);
        button->setObjectName(QStringLiteral("SelectedDayBtn"));
        QVERIFY(!button->font().bold());
        button->setObjectName(QStringLiteral("DayBtn"));
        setLookName(button, QStringLiteral("SelectedDayBtn"));
        QVERIFY(button->font().bold());
    }

    // ---- Recording types --------------------------------------------------------

    void radioEditCombination_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::newRow("RadioEditComb") << false;
        QTest::newRow("SelectRadioEditComb") << true;
    }

    // Grey #B3B3B3 text over nothing, or over rgb(127, 127, 127) when
    // selected. The text colour outranks the radio buttons' #CCCCCC, a rule
    // of Radio.qss that matches every radio button with less specificity.
    void radioEditCombination()
    {
        QFETCH(bool, selected);
        QWidget window;
        auto *choice = new CRadioEditComb(QStringLiteral("Continuous"), &window);
        choice->setChecked(selected);
        QCOMPARE(choice->objectName(), selected ? QStringLiteral("SelectRadioEditComb") : QStringLiteral("RadioEditComb"));
        choice->setGeometry(8, 8, choice->sizeHint().width() + 24, choice->sizeHint().height());
        const QImage image = SkinTest::render(choice);
        const QColor background = selected ? selectedRadioEditBackground : SkinTest::backdrop;
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 4, image.height() / 2), background);
        QVERIFY2(SkinTest::countNear(image, radioEditText, 3) >= 10, "no #B3B3B3 text");
        QCOMPARE(SkinTest::countNear(image, QColor("#CCCCCC"), 3), 0);
        QCOMPARE(choice->palette().color(QPalette::WindowText), radioEditText);
        const QColor drawn = SkinTest::drawnTextColour(choice, choice->text());
        QVERIFY2(drawn == radioEditText, qPrintable(textMismatch(QStringLiteral("%1 radio-edit choice").arg(selected ? "selected" : "unselected"),
                                                                 drawn, radioEditText)));
    }

    // Choosing another type renames both choices and gives each its look.
    void choosingATypeRenamesTheChoices()
    {
        ScheduleWidget schedule;
        SkinTest::render(&schedule);
        CRadioEditComb *continuous = schedule.typeSelector(PlanType::Continuous);
        CRadioEditComb *event = schedule.typeSelector(PlanType::Event);
        QCOMPARE(continuous->objectName(), QStringLiteral("SelectRadioEditComb"));
        QTest::mouseClick(event, Qt::LeftButton, Qt::NoModifier, QPoint(4, event->height() / 2));
        QCOMPARE(schedule.currentType(), PlanType::Event);
        QCOMPARE(event->objectName(), QStringLiteral("SelectRadioEditComb"));
        QCOMPARE(continuous->objectName(), QStringLiteral("RadioEditComb"));
        const QImage eventImage = SkinTest::render(event);
        const QImage continuousImage = SkinTest::render(continuous);
        SKIN_COMPARE_COLOUR(pixel(eventImage, eventImage.width() - 1, 1), selectedRadioEditBackground);
        SKIN_COMPARE_COLOUR(pixel(continuousImage, continuousImage.width() - 1, 1), SkinTest::backdrop);
    }

    // ---- The day's scene ------------------------------------------------------------

    void sceneBackgroundProperty_data()
    {
        QTest::addColumn<bool>("dayView");
        QTest::newRow("CGraphicsView") << false;
        QTest::newRow("the day's view") << true;
    }

    // Polish sets m_pmBackground to the scene picture; the view has no frame.
    void sceneBackgroundProperty()
    {
        QFETCH(bool, dayView);
        QScopedPointer<CGraphicsView> view(dayView ? new DayPlanView : new CGraphicsView);
        SkinTest::render(view.data());
        const QPixmap pixmap = view->property("m_pmBackground").value<QPixmap>();
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), QSize(576, 14));
        QVERIFY(SkinTest::sameImage(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                                    picture(QStringLiteral("ScheduleBackgroundScene.png")), 0));
        QCOMPARE(view->frameWidth(), 0);
    }

    // The scene shows the picture where no plan lies, and each plan in the
    // colour its type's pencil draws.
    void sceneShowsBackgroundAndPlans()
    {
        DayPlanView view;
        const QImage empty = SkinTest::render(&view);
        QVERIFY(SkinTest::sameImage(empty, picture(QStringLiteral("ScheduleBackgroundScene.png")), 0));

        view.setPlans({{6 * 60, 12 * 60, PlanType::Event}, {18 * 60, 24 * 60, PlanType::Continuous}});
        const QImage planned = SkinTest::render(&view);
        SKIN_COMPARE_COLOUR(pixel(planned, 9 * 24, 7), QColor("#C5712D"));
        SKIN_COMPARE_COLOUR(pixel(planned, 20 * 24, 7), QColor("#5D80F8"));
        SKIN_COMPARE_COLOUR(pixel(planned, 15 * 24, 0), QColor("#747273"));
        SKIN_COMPARE_COLOUR(pixel(planned, 15 * 24, 13), QColor("#8B8B8B"));
    }

    // ---- The current tool -----------------------------------------------------------

    void currentTool_data()
    {
        QTest::addColumn<QString>("states");
        QTest::addColumn<QColor>("under");
        QTest::addColumn<QColor>("text");
        // The push buttons' own hover rule still sets the background (under
        // the plate) and the text colour.
        QTest::newRow("normal") << QString() << SkinTest::backdrop << QColor("#FFFFFF");
        QTest::newRow("hover") << QStringLiteral("hover")
                               << SkinTest::composite(QColor(255, 255, 255, 20), SkinTest::backdrop)
                               << QColor("#CCCCCC");
    }

    // ButtonHover.png stretched over the current tool replaces the push
    // buttons' #999999 border line; the other tool keeps it. Qt draws the
    // plate one pixel in from the left and top edges.
    void currentTool()
    {
        QFETCH(QString, states);
        QFETCH(QColor, under);
        QFETCH(QColor, text);
        ScheduleWidget schedule;
        CPushButton *current = schedule.toolButton(ScheduleWidget::Draw);
        CPushButton *other = schedule.toolButton(ScheduleWidget::Erase);
        QCOMPARE(current->objectName(), QStringLiteral("CurSelectedBtn"));
        SkinTest::render(&schedule);
        const QImage image = SkinTest::renderInStates(current, states);
        SKIN_COMPARE_COLOUR(pixel(image, 3, image.height() / 2), toolPlate(under));
        QVERIFY(noBorderLine(image));
        QVERIFY2(SkinTest::countNear(image, text, 3) >= 10, "no text in the push buttons' colour");
        const QColor drawn = SkinTest::drawnTextColour(current, current->text());
        QVERIFY2(drawn == text, qPrintable(textMismatch(QStringLiteral("current tool (%1)").arg(QString::fromLatin1(QTest::currentDataTag())),
                                                        drawn, text)));

        const QImage otherImage = SkinTest::render(other);
        SKIN_COMPARE_COLOUR(pixel(otherImage, 0, otherImage.height() / 2), QColor("#999999"));
        SKIN_COMPARE_COLOUR(pixel(otherImage, 3, otherImage.height() / 2), SkinTest::backdrop);
    }

    // The rule is scoped by the schedule widget: a push button of the name
    // elsewhere keeps the push buttons' look.
    void currentToolNameOutsideTheEditor()
    {
        QWidget window;
        auto *button = new CPushButton(QStringLiteral("Draw"), &window);
        button->setObjectName(QStringLiteral("CurSelectedBtn"));
        button->setGeometry(8, 8, 64, 24);
        const QImage image = SkinTest::render(button);
        SKIN_COMPARE_COLOUR(pixel(image, 0, 12), QColor("#999999"));
        SKIN_COMPARE_COLOUR(pixel(image, 3, 12), SkinTest::backdrop);
    }

    // The scoped rule outranks the push buttons' rules by specificity, so
    // the order of the two sheets does not matter.
    void currentToolDoesNotDependOnSheetOrder()
    {
        auto renderTool = [] {
            ScheduleWidget schedule;
            SkinTest::render(&schedule);
            return SkinTest::render(schedule.toolButton(ScheduleWidget::Draw));
        };
        const QImage documentedOrder = renderTool();
        QStringList sheets = SkinHost::sheetOrder();
        sheets.removeAll(QStringLiteral("ScheduleWidget.qss"));
        sheets.insert(sheets.indexOf(QStringLiteral("Button.qss")), QStringLiteral("ScheduleWidget.qss"));
        QString reordered;
        for (const QString &sheet : sheets)
            reordered += SkinHost::readSheet(sheet) + QLatin1Char('\n');
        SkinTest::applyStyleSheet(reordered);
        const QImage scheduleFirst = renderTool();
        SkinTest::applySkin();
        QVERIFY(SkinTest::sameImage(scheduleFirst, documentedOrder, 0));
    }

    // Another tool chosen takes the plate; the one before gets its border back.
    void choosingAToolRenamesTheButtons()
    {
        ScheduleWidget schedule;
        SkinTest::render(&schedule);
        CPushButton *draw = schedule.toolButton(ScheduleWidget::Draw);
        CPushButton *erase = schedule.toolButton(ScheduleWidget::Erase);
        QTest::mouseClick(erase, Qt::LeftButton);
        QCOMPARE(schedule.currentTool(), ScheduleWidget::Erase);
        QCOMPARE(erase->objectName(), QStringLiteral("CurSelectedBtn"));
        QVERIFY(draw->objectName().isEmpty());
        // Away from the pointer, which the click left over the erase tool.
        WidgetStates::pinHover(&schedule);
        const QImage eraseImage = SkinTest::render(erase);
        const QImage drawImage = SkinTest::render(draw);
        QVERIFY(noBorderLine(eraseImage));
        SKIN_COMPARE_COLOUR(pixel(drawImage, 0, drawImage.height() / 2), QColor("#999999"));
    }

    // ---- The pictures -----------------------------------------------------------------

    // 24 px per hour: hour h's tick at x = 9 + 24 h in rows 21 to 24, the
    // even hours labelled above their ticks, the track's face from hour 0 to
    // hour 24 in rows 26 to 39 inside a near-black frame.
    void rulerGeometry()
    {
        const QImage ruler = picture(QStringLiteral("ScheduleBackground.png"));
        const QColor ground("#25282C");
        for (int hour = 0; hour <= 24; ++hour) {
            const int x = 9 + 24 * hour;
            for (int y = 21; y <= 24; ++y)
                SKIN_COMPARE_COLOUR(pixel(ruler, x, y), tickColour);
            SKIN_COMPARE_COLOUR(pixel(ruler, x, 20), ground);
            if (hour < 24)
                SKIN_COMPARE_COLOUR(pixel(ruler, x + 12, 22), ground);
            // The label's ink lies in rows 10 to 17, centred on the tick.
            int left = x, right = x;
            bool inked = false;
            for (int y = 0; y < 21; ++y)
                for (int column = x - 11; column <= x + 11; ++column) {
                    if (column < 0 || column >= ruler.width() || pixel(ruler, column, y) == ground)
                        continue;
                    QVERIFY2(y >= 10 && y <= 17, qPrintable(QStringLiteral("ink in row %1").arg(y)));
                    inked = true;
                    left = qMin(left, column);
                    right = qMax(right, column);
                }
            QCOMPARE(inked, hour % 2 == 0);
            if (inked)
                QVERIFY2(qAbs((left + right) - 2 * x) <= 1,
                         qPrintable(QStringLiteral("label of hour %1 spans %2 to %3").arg(hour).arg(left).arg(right)));
        }
        for (const QPoint &face : {QPoint(9, 26), QPoint(585, 26), QPoint(9, 39), QPoint(585, 39), QPoint(300, 33)})
            SKIN_COMPARE_COLOUR(pixel(ruler, face.x(), face.y()), panelColour);
        for (const QPoint &frame : {QPoint(8, 33), QPoint(586, 33), QPoint(300, 25), QPoint(300, 40)})
            QVERIFY(qMax(qMax(pixel(ruler, frame.x(), frame.y()).red(), pixel(ruler, frame.x(), frame.y()).green()),
                         pixel(ruler, frame.x(), frame.y()).blue()) <= 0x11);
        SKIN_COMPARE_COLOUR(pixel(ruler, 587, 33), ground);
        SKIN_COMPARE_COLOUR(pixel(ruler, 9, 41), ground);
    }

    // One day at 24 px per hour by the face's height, shaded top to bottom
    // and without marks: every row a single colour.
    void sceneGeometry()
    {
        const QImage scene = picture(QStringLiteral("ScheduleBackgroundScene.png"));
        QCOMPARE(scene.size(), QSize(24 * 24, 14));
        SKIN_COMPARE_COLOUR(pixel(scene, 0, 0), QColor("#747273"));
        SKIN_COMPARE_COLOUR(pixel(scene, 0, 13), QColor("#8B8B8B"));
        for (int y = 0; y < scene.height(); ++y)
            for (int x = 1; x < scene.width(); ++x)
                QCOMPARE(pixel(scene, x, y), pixel(scene, 0, y));
    }

    // The four pencils share one drawing and differ in the bar they draw,
    // 12 x 3 px at (2, 12)-(13, 14); the command pencil's colours lie a step
    // from the others'.
    void pencilIcons()
    {
        const struct { const char *file; QColor bar; } icons[] = {
            {"Continuous.png", QColor("#5D80F8")},
            {"Event.png", QColor("#C5712D")},
            {"Command.png", QColor("#8ED463")},
            {"EventCommand.png", QColor("#F5967D")},
        };
        const QImage reference = picture(QStringLiteral("Continuous.png"));
        const QRect bar(QPoint(2, 12), QPoint(13, 14));
        for (const auto &icon : icons) {
            const QImage image = picture(QLatin1String(icon.file));
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    if (bar.contains(x, y)) {
                        QCOMPARE(pixel(image, x, y), icon.bar);
                        continue;
                    }
                    QVERIFY2(SkinTest::near(pixel(image, x, y), pixel(reference, x, y), 1),
                             qPrintable(QStringLiteral("%1 at %2, %3").arg(QLatin1String(icon.file)).arg(x).arg(y)));
                }
        }
        // Plans take the colour of their type's bar.
        for (int i = 0; i < planTypes().size(); ++i)
            QCOMPARE(planColour(planTypes()[i]), icons[i].bar);
    }
};

QTEST_MAIN(Schedule)
#include "tst_schedule.moc"
