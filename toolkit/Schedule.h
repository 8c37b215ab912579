#pragma once

// The schedule editor of the host: the week's schedule frame and the day-plan
// frame, each a row of day buttons and ruler panels with the day's plans on
// them; the recording types to draw with; the day-selection frame; and the
// schedule widget that holds them with its tool buttons.
//
// The sheets tell a selected day button, recording type or tool from the
// others by object name alone, so selecting one renames it and has the style
// read again (see setLookName).

#include "Buttons.h"
#include "CheckBoxes.h"

#include <QColor>
#include <QFrame>
#include <QGraphicsView>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QVector>

#include <functional>

class QGraphicsScene;

namespace QuorGUIToolkit {

// Gives `widget` the object name of a look and has the style polish it again:
// a style sheet's rules are matched when a widget is polished, not when its
// name changes.
void setLookName(QWidget *widget, const QString &objectName);

// ---- Plans and recording types ----------------------------------------------

// The kinds of recording a schedule plans, each with its pencil; the time
// bar's recordings have types of their own.
enum class PlanType { Continuous, Event, Command, EventCommand };

const QVector<PlanType> &planTypes();
// "Continuous", "Event", "Command" or "EventCommand": the type's name, and the
// name of its pencil icon.
QString planTypeName(PlanType type);
// The pencil icon the host loads by path.
QString pencilIconPath(PlanType type);
// Plans are drawn in the colour the type's pencil draws with: the bar of its
// icon.
QColor planColour(PlanType type);

// One recording plan of a day, in minutes from midnight.
struct SchedulePlan
{
    int startMinute;
    int endMinute;
    PlanType type;
};

// ---- The day's scene ------------------------------------------------------------

// A graphics view that draws its scene's background from m_pmBackground.
class CGraphicsView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground READ backgroundPixmap WRITE setBackgroundPixmap)
public:
    explicit CGraphicsView(QWidget *parent = nullptr);

    QPixmap backgroundPixmap() const { return m_background; }
    void setBackgroundPixmap(const QPixmap &pixmap);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    QPixmap m_background;
};

// The scene of one day: 24 hours at 24 px per hour, as tall as the ruler's
// track, with each plan a bar in its type's colour.
class DayPlanView : public CGraphicsView
{
    Q_OBJECT
public:
    static constexpr int pixelsPerHour = 24;
    static constexpr int dayWidth = 24 * pixelsPerHour;
    static constexpr int trackHeight = 14;

    explicit DayPlanView(QWidget *parent = nullptr);
    void setPlans(const QVector<SchedulePlan> &plans);
    QVector<SchedulePlan> plans() const { return m_plans; }
    // Where a minute of the day lies in the view.
    int xOfMinute(int minute) const;

private:
    QGraphicsScene *m_scene;
    QVector<SchedulePlan> m_plans;
};

// ---- Ruler rows and day buttons ------------------------------------------------

// What the two frames share: a day button per day and ruler panels, plain
// QWidgets named "pScheduleOuter" whose background is the ruler and over whose
// track lies a day's scene.
class ScheduleDays
{
public:
    static constexpr int dayCount = 7;
    // The ruler panel is the ruler picture's size; the scene lies on its
    // track's face, from hour 0 at x 9.
    static QSize rulerSize() { return {635, 44}; }
    static QPoint trackOrigin() { return {9, 26}; }

    // The buttons are children of `owner`; `onSelected` hears of each change.
    ScheduleDays(QWidget *owner, std::function<void(int day)> onSelected);

    QPushButton *dayButton(int day) const { return m_buttons.value(day); }
    int selectedDay() const { return m_selected; }
    // Names the day's button "SelectedDayBtn", the others "DayBtn"; -1
    // selects none.
    void selectDay(int day);
    static QString dayName(int day);

    // A ruler panel with its day's scene.
    static QWidget *createRulerPanel(QWidget *parent, DayPlanView **view);

private:
    QVector<QPushButton *> m_buttons;
    std::function<void(int day)> m_onSelected;
    int m_selected = -1;
};

// The week's schedule: one row per day, its day button beside its ruler
// panel, under the time frame "ShowTimeFrame" (the selected day's plans as
// text) and the separator "line".
class ScheduleFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ScheduleFrame(QWidget *parent = nullptr);

    QPushButton *dayButton(int day) const { return m_days.dayButton(day); }
    QWidget *rulerPanel(int day) const { return m_rulers.value(day); }
    DayPlanView *planView(int day) const { return m_views.value(day); }
    QFrame *timeFrame() const { return m_timeFrame; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QFrame *separatorLine() const { return m_line; }

    int selectedDay() const { return m_days.selectedDay(); }
    void selectDay(int day);
    void setPlans(int day, const QVector<SchedulePlan> &plans);

private:
    void showDayInTimeFrame();

    ScheduleDays m_days;
    QVector<QWidget *> m_rulers;
    QVector<DayPlanView *> m_views;
    QFrame *m_timeFrame;
    QLabel *m_timeLabel;
    QFrame *m_line;
};

// One day's plan: a row of day buttons choosing the day, above the ruler
// panel that shows the chosen day's plans.
class ScheduleDayPlanFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ScheduleDayPlanFrame(QWidget *parent = nullptr);

    QPushButton *dayButton(int day) const { return m_days.dayButton(day); }
    QWidget *rulerPanel() const { return m_ruler; }
    DayPlanView *planView() const { return m_view; }

    int selectedDay() const { return m_days.selectedDay(); }
    void selectDay(int day);
    void setPlans(int day, const QVector<SchedulePlan> &plans);

private:
    void showDay(int day);

    ScheduleDays m_days;
    DayPlanView *m_view = nullptr;  // set with the ruler panel that holds it
    QWidget *m_ruler;
    QVector<QVector<SchedulePlan>> m_plans;
};

// ---- Recording types, day selection, the editor ----------------------------

// A radio button choosing the recording type the editor draws with, its
// pencil as the icon. It is "RadioEditComb", and "SelectRadioEditComb" while
// checked.
class CRadioEditComb : public QRadioButton
{
    Q_OBJECT
public:
    explicit CRadioEditComb(const QString &text, QWidget *parent = nullptr);
};

// The days a plan is copied to: a check box per day in a frame named
// "ScheduleDaySelect".
class DaySelectFrame : public QFrame
{
    Q_OBJECT
public:
    explicit DaySelectFrame(QWidget *parent = nullptr);
    CCheckBox *dayBox(int day) const { return m_boxes.value(day); }

private:
    QVector<CCheckBox *> m_boxes;
};

// The schedule editor: the recording types, the drawing tools (push buttons;
// the current one is "CurSelectedBtn"), the week's schedule frame and the
// day-selection frame.
class ScheduleWidget : public QWidget
{
    Q_OBJECT
public:
    enum Tool { Draw, Erase };

    explicit ScheduleWidget(QWidget *parent = nullptr);

    CRadioEditComb *typeSelector(PlanType type) const { return m_types.value(int(type)); }
    PlanType currentType() const { return m_currentType; }
    void setCurrentType(PlanType type);

    CPushButton *toolButton(Tool tool) const { return m_tools.value(tool); }
    Tool currentTool() const { return m_currentTool; }
    void setCurrentTool(Tool tool);

    ScheduleFrame *scheduleFrame() const { return m_frame; }
    DaySelectFrame *daySelect() const { return m_daySelect; }

private:
    QVector<CRadioEditComb *> m_types;
    QVector<CPushButton *> m_tools;
    PlanType m_currentType = PlanType::Continuous;
    Tool m_currentTool = Draw;
    ScheduleFrame *m_frame;
    DaySelectFrame *m_daySelect;
};

} // namespace QuorGUIToolkit
