/*
 * Draws recording plans on day rulers and lets the user pick days, recording types and tools.
 * ScheduleDays makes the day buttons and ruler panels for both frames, and calls the owning frame
 * back when the selection changes. ScheduleFrame keeps a view for each day of the week, while
 * ScheduleDayPlanFrame keeps the plans itself and loads the selected day's into one view. Selected
 * day buttons, types and tools are marked through setLookName(), so their look depends on object
 * names. Day indexes run from 0 for Monday to 6 for Sunday.
 */
#include "Schedule.h"

#include <QButtonGroup>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTime>
#include <QVBoxLayout>

namespace QuorGUIToolkit {

void setLookName(QWidget *widget, const QString &objectName)
{
    // An unchanged name needs no new look, which saves the cost of polishing when the same choice
    // is made again.
    if (widget->objectName() == objectName)
        return;
    // The new name must be in place before polish(), which matches the rules against it;
    // unpolish() first undoes what the style set up under the old one.
    widget->setObjectName(objectName);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

// ---- Plans and recording types ----------------------------------------------

const QVector<PlanType> &planTypes()
{
    // The same order as the enum: ScheduleWidget builds its selectors from this list and then
    // finds them by int(type).
    static const QVector<PlanType> all = {PlanType::Continuous, PlanType::Event,
                                               PlanType::Command, PlanType::EventCommand};
    return all;
}

QString planTypeName(PlanType type)
{
    switch (type) {
    case PlanType::Continuous:
        return QStringLiteral("Continuous");
    case PlanType::Event:
        return QStringLiteral("Event");
    case PlanType::Command:
        return QStringLiteral("Command");
    case PlanType::EventCommand:
        return QStringLiteral("EventCommand");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

QString pencilIconPath(PlanType type)
{
    // The type's name is both the file name here and the text on the editor's selectors, so
    // changing it changes the picture that is loaded too.
    return QStringLiteral(":/QuorGUIToolkit/Schedule/Images/Schedule/") + planTypeName(type)
        + QStringLiteral(".png");
}

QColor planColour(PlanType type)
{
    // The middle of the bar the pencil draws, so that a plan has the colour
    // of the icon the user picked its type by.
    const QImage icon(pencilIconPath(type));
    // Gray stands in when the icon can't be loaded. Pixels count from 0, so the icon must be at
    // least 8 px wide and 14 px high.
    return icon.isNull() ? QColor(Qt::gray) : icon.pixelColor(7, 13);
}

// ---- The day's scene ------------------------------------------------------------

namespace {

QString timeText(int minute)
{
    // QTime wraps at midnight, so minute 1440 would read 00:00; the end of the day is therefore
    // written out. Minute 480 is 28800 seconds, which gives 08:00.
    return minute >= 24 * 60 ? QStringLiteral("24:00")
                             : QTime(0, 0).addSecs(minute * 60).toString(QStringLiteral("HH:mm"));
}

// "08:00-12:00 Event"
QString planText(const SchedulePlan &plan)
{
    return QStringLiteral("%1-%2 %3").arg(timeText(plan.startMinute), timeText(plan.endMinute),
                                          planTypeName(plan.type));
}

} // namespace

CGraphicsView::CGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
}

void CGraphicsView::setBackgroundPixmap(const QPixmap &pixmap)
{
    m_background = pixmap;
    // A view that caches its background would go on showing the old picture without this.
    resetCachedContent();
    viewport()->update();
}

// rect may be just the exposed part of the scene. The tile offset is its distance from the scene's
// corner, so a repaint starting at x 100 begins 100 px into the pattern and joins up with what is
// already drawn.
void CGraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    if (m_background.isNull()) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    // Tiles laid from the scene's origin.
    painter->drawTiledPixmap(rect, m_background, rect.topLeft() - sceneRect().topLeft());
}

DayPlanView::DayPlanView(QWidget *parent)
    : CGraphicsView(parent)
    , m_scene(new QGraphicsScene(0, 0, dayWidth, trackHeight, this))
{
    setScene(m_scene);
    setFixedSize(dayWidth, trackHeight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // By default a view centres a scene that fits in it; hour 0 has to stay at the left edge to
    // line up with the ruler.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void DayPlanView::setPlans(const QVector<SchedulePlan> &plans)
{
    m_plans = plans;
    // clear() deletes the old bars, which the scene owns, so no pointer to a bar may be kept
    // across calls.
    m_scene->clear();
    for (const SchedulePlan &plan : plans) {
        // One pixel covers 2.5 minutes and integer division rounds down: 08:00 to 12:01 is minutes
        // 480 to 721, which gives x 192 to 288.
        const int left = plan.startMinute * pixelsPerHour / 60;
        const int right = plan.endMinute * pixelsPerHour / 60;
        auto *bar = m_scene->addRect(QRectF(left, 0, right - left, trackHeight), Qt::NoPen, planColour(plan.type));
        bar->setToolTip(planText(plan));
    }
}

int DayPlanView::xOfMinute(int minute) const
{
    // Dividing by 60.0 keeps the fraction until mapFromScene() rounds to a whole viewport pixel.
    return mapFromScene(QPointF(minute * pixelsPerHour / 60.0, 0)).x();
}

// ---- Ruler rows and day buttons ------------------------------------------------

namespace {

const char *const dayButtonName = "DayBtn";
const char *const selectedDayButtonName = "SelectedDayBtn";

} // namespace

// Starts with no day selected and only stores the callback without calling it. The frames rely on
// that: they build this member first, while the members their callbacks use don't exist yet.
ScheduleDays::ScheduleDays(QWidget *owner, std::function<void(int day)> onSelected)
    : m_onSelected(std::move(onSelected))
{
    // Each click handler keeps this object's address, so it must stay where it was built; both
    // frames hold it as a direct member.
    for (int day = 0; day < dayCount; ++day) {
        auto *button = new QPushButton(dayName(day), owner);
        button->setObjectName(QLatin1String(dayButtonName));
        // The buttons die with the frame that holds this.
        QObject::connect(button, &QPushButton::clicked, button, [this, day] { selectDay(day); });
        m_buttons.append(button);
    }
}

// Takes -1 to 6. The frames use the day as an index and treat only negative values as no
// selection.
void ScheduleDays::selectDay(int day)
{
    // Choosing the selected day again doesn't reach the callback, which is why the frames'
    // setPlans() refresh the display themselves.
    if (day == m_selected)
        return;
    // Set before the callback runs, because ScheduleFrame's callback reads it back through
    // selectedDay().
    m_selected = day;
    // With -1 no index matches, so all the buttons get the unselected name.
    for (int i = 0; i < dayCount; ++i)
        setLookName(m_buttons[i], QLatin1String(i == day ? selectedDayButtonName : dayButtonName));
    if (m_onSelected)
        m_onSelected(day);
}

QString ScheduleDays::dayName(int day)
{
    static const char *const names[dayCount] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    return QString::fromLatin1(names[day]);
}

// The returned panel owns the view handed back through `view`, so deleting the panel deletes both.
QWidget *ScheduleDays::createRulerPanel(QWidget *parent, DayPlanView **view)
{
    // A plain QWidget: only those paint the background a rule gives them
    // without a paint event of their own.
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("pScheduleOuter"));
    panel->setFixedSize(rulerSize());
    *view = new DayPlanView(panel);
    (*view)->move(trackOrigin());
    return panel;
}

ScheduleFrame::ScheduleFrame(QWidget *parent)
    : QFrame(parent)
    , m_days(this, [this](int) { showDayInTimeFrame(); })
    , m_timeFrame(new QFrame(this))
    , m_timeLabel(new QLabel(m_timeFrame))
    , m_line(new QFrame(this))
{
    // Both frames keep QFrame's own shape, NoFrame: the sheet gives them a
    // border width but no line style, and a framed shape would draw the base
    // style's frame line instead.
    m_timeFrame->setObjectName(QStringLiteral("ShowTimeFrame"));
    auto *timeLayout = new QHBoxLayout(m_timeFrame);
    timeLayout->setContentsMargins(8, 4, 8, 4);
    timeLayout->addWidget(m_timeLabel);

    m_line->setObjectName(QStringLiteral("line"));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(m_timeFrame);
    layout->addWidget(m_line);
    auto *rows = new QGridLayout;
    rows->setSpacing(0);
    for (int day = 0; day < ScheduleDays::dayCount; ++day) {
        DayPlanView *view = nullptr;
        QWidget *ruler = ScheduleDays::createRulerPanel(this, &view);
        m_rulers.append(ruler);
        m_views.append(view);
        // As tall as the ruler panel, so that button and ruler fill the same grid row.
        m_days.dayButton(day)->setFixedSize(48, ScheduleDays::rulerSize().height());
        rows->addWidget(m_days.dayButton(day), day, 0);
        rows->addWidget(ruler, day, 1);
    }
    layout->addLayout(rows);
    showDayInTimeFrame();
}

void ScheduleFrame::selectDay(int day)
{
    m_days.selectDay(day);
}

// The day's view is the only store of its plans; showDayInTimeFrame() reads them back from there,
// so the view must be updated first.
void ScheduleFrame::setPlans(int day, const QVector<SchedulePlan> &plans)
{
    m_views[day]->setPlans(plans);
    if (day == selectedDay())
        showDayInTimeFrame();
}

void ScheduleFrame::showDayInTimeFrame()
{
    const int day = selectedDay();
    if (day < 0) {
        m_timeLabel->setText(tr("No day selected"));
        return;
    }
    QStringList spans;
    // Gives a text such as "Mon: 08:00-12:00 Event, 13:00-14:00 Command", or "Mon: no plan" for an
    // empty day.
    for (const SchedulePlan &plan : m_views[day]->plans())
        spans.append(planText(plan));
    m_timeLabel->setText(ScheduleDays::dayName(day) + QStringLiteral(": ")
                         + (spans.isEmpty() ? tr("no plan") : spans.join(QStringLiteral(", "))));
}

// createRulerPanel() writes m_view while m_ruler is being initialised. m_view must stay declared
// before m_ruler, or its own nullptr initialiser would run afterwards and wipe the pointer.
ScheduleDayPlanFrame::ScheduleDayPlanFrame(QWidget *parent)
    : QFrame(parent)
    , m_days(this, [this](int day) { showDay(day); })
    , m_ruler(ScheduleDays::createRulerPanel(this, &m_view))
    , m_plans(ScheduleDays::dayCount)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    for (int day = 0; day < ScheduleDays::dayCount; ++day) {
        m_days.dayButton(day)->setFixedSize(48, 24);
        buttons->addWidget(m_days.dayButton(day));
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(m_ruler);
}

void ScheduleDayPlanFrame::showDay(int day)
{
    // Without a selected day the view is emptied rather than left with the last day's bars.
    m_view->setPlans(day < 0 ? QVector<SchedulePlan>() : m_plans[day]);
}

void ScheduleDayPlanFrame::selectDay(int day)
{
    m_days.selectDay(day);
}

void ScheduleDayPlanFrame::setPlans(int day, const QVector<SchedulePlan> &plans)
{
    // Kept for each day, since the single view holds just the selected one; plans for another day
    // appear once showDay() loads them.
    m_plans[day] = plans;
    if (day == selectedDay())
        m_view->setPlans(plans);
}

// ---- Recording types, day selection, the editor ----------------------------

namespace {

const char *const radioEditName = "RadioEditComb";
const char *const selectedRadioEditName = "SelectRadioEditComb";
const char *const currentToolName = "CurSelectedBtn";

} // namespace

CRadioEditComb::CRadioEditComb(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    // A new button is unchecked and emits no toggled signal for it, so the first name is set by
    // hand.
    setObjectName(QLatin1String(radioEditName));
    // toggled also fires when another button of the group takes over, so the button that loses the
    // choice gets its plain name back.
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        setLookName(this, QLatin1String(checked ? selectedRadioEditName : radioEditName));
    });
}

DaySelectFrame::DaySelectFrame(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("ScheduleDaySelect"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(tr("Copy to"), this));
    for (int day = 0; day < ScheduleDays::dayCount; ++day) {
        auto *box = new CCheckBox(ScheduleDays::dayName(day), this);
        layout->addWidget(box);
        m_boxes.append(box);
    }
    layout->addStretch();
}

ScheduleWidget::ScheduleWidget(QWidget *parent)
    : QWidget(parent)
    , m_frame(new ScheduleFrame(this))
    , m_daySelect(new DaySelectFrame(this))
{
    auto *bar = new QHBoxLayout;
    auto *group = new QButtonGroup(this);
    for (PlanType type : planTypes()) {
        auto *selector = new CRadioEditComb(planTypeName(type), this);
        selector->setIcon(QIcon(pencilIconPath(type)));
        group->addButton(selector);
        // clicked isn't emitted by setChecked(), so setCurrentType() can check the button without
        // calling itself again.
        connect(selector, &QRadioButton::clicked, this, [this, type] { setCurrentType(type); });
        bar->addWidget(selector);
        m_types.append(selector);
    }
    bar->addStretch();
    // In the order of the Tool enum, whose values index m_tools.
    const struct { Tool tool; const char *text; } tools[] = {{Draw, "Draw"}, {Erase, "Erase"}};
    for (const auto &tool : tools) {
        auto *button = new CPushButton(tr(tool.text), this);
        button->setFixedSize(64, 24);
        const Tool which = tool.tool;
        connect(button, &QPushButton::clicked, this, [this, which] { setCurrentTool(which); });
        bar->addWidget(button);
        m_tools.append(button);
    }

    auto *body = new QHBoxLayout;
    body->addWidget(m_frame);
    body->addWidget(m_daySelect, 0, Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(body);

    // Runs after the loops because it needs the finished lists. Checking the selector fires
    // toggled, which gives it its selected name; the tools have no checked state here, so the
    // current one is named directly.
    m_types[int(m_currentType)]->setChecked(true);
    setLookName(m_tools[m_currentTool], QLatin1String(currentToolName));
}

void ScheduleWidget::setCurrentType(PlanType type)
{
    m_currentType = type;
    m_types[int(type)]->setChecked(true);
}

void ScheduleWidget::setCurrentTool(Tool tool)
{
    m_currentTool = tool;
    // The tools aren't in a button group, so every one is renamed here to leave a single current
    // tool.
    for (int i = 0; i < m_tools.size(); ++i)
        setLookName(m_tools[i], i == tool ? QLatin1String(currentToolName) : QString());
}

} // namespace QuorGUIToolkit
