// The schedule editor and the paged table: the editor with a week of plans of
// every recording type and one day selected, the day-plan frame, the day
// buttons, recording types and tools in each state, and the page bar on its
// first, a middle and its last page.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

#include <QVBoxLayout>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

const int tuesday = 1;
const int wednesday = 2;
const int thursday = 3;

// A week with plans of all four recording types.
const QVector<QVector<SchedulePlan>> &weekPlans()
{
    static const QVector<QVector<SchedulePlan>> week = {
        {{0, 8 * 60, PlanType::Continuous}, {8 * 60, 18 * 60, PlanType::Event}},
        {{6 * 60, 22 * 60, PlanType::Command}},
        {{0, 24 * 60, PlanType::Continuous}},
        {{9 * 60, 12 * 60, PlanType::EventCommand}, {13 * 60, 17 * 60 + 30, PlanType::Event}},
        {{0, 6 * 60, PlanType::Continuous}, {20 * 60, 24 * 60, PlanType::Command}},
        {},
        {},
    };
    return week;
}

QWidget *scheduleEditor()
{
    auto *editor = new ScheduleWidget;
    for (int day = 0; day < weekPlans().size(); ++day)
        editor->scheduleFrame()->setPlans(day, weekPlans()[day]);
    editor->scheduleFrame()->selectDay(thursday);
    editor->setCurrentType(PlanType::Event);
    return editor;
}

QWidget *dayPlanFrame()
{
    auto *frame = new ScheduleDayPlanFrame;
    for (int day = 0; day < weekPlans().size(); ++day)
        frame->setPlans(day, weekPlans()[day]);
    frame->selectDay(thursday);
    return frame;
}

// A day-plan frame cut down to Tuesday's and Wednesday's buttons, Wednesday
// selected, with `state` on one of them.
QWidget *dayButtons(bool onSelected, const QString &state)
{
    auto *frame = new ScheduleDayPlanFrame;
    frame->rulerPanel()->hide();
    for (int day = 0; day < ScheduleDays::dayCount; ++day)
        frame->dayButton(day)->setVisible(day == tuesday || day == wednesday);
    frame->selectDay(wednesday);
    WidgetStates::applyState(frame->dayButton(onSelected ? wednesday : tuesday), state);
    return frame;
}

QWidget *recordingType(bool selected, const QString &state)
{
    auto *choice = new CRadioEditComb(planTypeName(PlanType::Event));
    choice->setIcon(QIcon(pencilIconPath(PlanType::Event)));
    // The cells share one page; each choice keeps its own state.
    choice->setAutoExclusive(false);
    choice->setChecked(selected);
    WidgetStates::applyState(choice, state);
    return choice;
}

// The editor cut down to its two tools, the drawing tool current, with
// `state` on the current or the other tool.
QWidget *tools(bool onCurrent, const QString &state)
{
    auto *editor = new ScheduleWidget;
    editor->scheduleFrame()->hide();
    editor->daySelect()->hide();
    for (PlanType type : planTypes())
        editor->typeSelector(type)->hide();
    WidgetStates::applyState(editor->toolButton(onCurrent ? ScheduleWidget::Draw : ScheduleWidget::Erase), state);
    return editor;
}

// Page-bar columns.
const QString firstPage = QStringLiteral("first page");
const QString middlePage = QStringLiteral("page 5 of 24");
const QString lastPage = QStringLiteral("last page");
const QString onlyPage = QStringLiteral("only page");

QWidget *pageBar(const QString &state)
{
    auto *table = new CMultiPageTableView;
    table->tableView()->hide();
    table->setRowCount(state == onlyPage ? 7 : 236);
    table->setCurrentPage(state == middlePage ? 5 : state == lastPage ? table->pageCount() : 1);
    table->setFixedWidth(560);
    return table;
}

QWidget *pagedTable()
{
    auto *table = new CMultiPageTableView;
    table->setRowCount(236);
    table->setCurrentPage(3);
    table->setFixedSize(720, 260);
    return table;
}

QWidget *buildSchedulePage()
{
    auto *page = new QWidget;
    new QVBoxLayout(page);

    Gallery::StateGrid editor(Gallery::addSection(page, QStringLiteral("Schedule editor (ScheduleWidget, ScheduleFrame, "
                                                                       "day selection ScheduleDaySelect)")),
                              {QStringLiteral("Thursday selected, drawing Event plans")});
    editor.addRow(QStringLiteral("ScheduleWidget"), [](const QString &) { return scheduleEditor(); });

    Gallery::StateGrid plan(Gallery::addSection(page, QStringLiteral("Day-plan frame (ScheduleDayPlanFrame)")),
                            {QStringLiteral("Thursday's plan")});
    plan.addRow(QStringLiteral("ScheduleDayPlanFrame"), [](const QString &) { return dayPlanFrame(); });

    const QStringList buttonStates = {normal, hover, focus, pressed, disabled};
    Gallery::StateGrid days(Gallery::addSection(page, QStringLiteral("Day buttons: Tue (DayBtn), Wed (SelectedDayBtn)")),
                            buttonStates);
    days.addRow(QStringLiteral("state on DayBtn"), [](const QString &state) { return dayButtons(false, state); });
    days.addRow(QStringLiteral("state on SelectedDayBtn"), [](const QString &state) { return dayButtons(true, state); });

    Gallery::StateGrid types(Gallery::addSection(page, QStringLiteral("Recording types (CRadioEditComb)")), buttonStates);
    types.addRow(QStringLiteral("RadioEditComb"), [](const QString &state) { return recordingType(false, state); });
    types.addRow(QStringLiteral("SelectRadioEditComb"), [](const QString &state) { return recordingType(true, state); });

    Gallery::StateGrid toolGrid(Gallery::addSection(page, QStringLiteral("Tools: Draw (CurSelectedBtn), Erase")),
                                buttonStates);
    toolGrid.addRow(QStringLiteral("state on CurSelectedBtn"), [](const QString &state) { return tools(true, state); });
    toolGrid.addRow(QStringLiteral("state on the other tool"), [](const QString &state) { return tools(false, state); });

    // Two grids of two: the bars are wide.
    Gallery::StateGrid bars(Gallery::addSection(page, QStringLiteral("Page bar (m_pFramePage)")), {firstPage, middlePage});
    bars.addRow(QStringLiteral("CMultiPageTableView"), pageBar);
    Gallery::StateGrid moreBars(Gallery::addSection(page, QStringLiteral("Page bar, last and only page")),
                                {lastPage, onlyPage});
    moreBars.addRow(QStringLiteral("CMultiPageTableView"), pageBar);

    Gallery::StateGrid table(Gallery::addSection(page, QStringLiteral("Paged table")), {QStringLiteral("page 3 of 24")});
    table.addRow(QStringLiteral("CMultiPageTableView"), [](const QString &) { return pagedTable(); });
    return page;
}

const Gallery::PageRegistration registration(QStringLiteral("Schedule editor and paged table"), 140, buildSchedulePage);

} // namespace
