#include "WidgetStates.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QCoreApplication>
#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPersistentModelIndex>

namespace WidgetStates {

namespace {

const char *const focusMark = "pinnedFocus";
const char *const pinName = "pinnedState";

// Puts a pinned state back after the real pointer has taken it away.
class StatePin : public QObject
{
public:
    // The kind fixes what the target must be, since apply() casts without a check: a button for
    // Pressed, and for ItemHover a viewport whose parent is the item view.
    enum Kind { Hover, Pressed, ItemHover, HoverAt };

    // The target owns the pin, which therefore lasts as long as the widget. A second pin on the
    // same widget is added to the first and does not replace it.
    StatePin(QWidget *target, Kind kind, const QModelIndex &item = {}, std::function<QPoint()> where = {})
        : QObject(target), m_kind(kind), m_item(item), m_where(std::move(where))
    {
        setObjectName(QLatin1String(pinName));
        target->installEventFilter(this);
    }

    Kind kind() const { return m_kind; }

    // Hover needs the attribute and a pointer move inside the widget: push
    // buttons test where the pointer is, item views which item is under it.
    void apply()
    {
        auto *widget = static_cast<QWidget *>(parent());
        // sendEvent() runs the widget's event filters before it returns, this one included.
        // Without the flag, the HoverMove sent below would call apply() again without end.
        m_applying = true;
        if (m_kind == Pressed) {
            // Losing focus lets a held button go.
            static_cast<QAbstractButton *>(widget)->setDown(true);
            m_applying = false;
            return;
        }
        // Style options take their mouse-over state from this attribute.
        widget->setAttribute(Qt::WA_UnderMouse, true);
        if (m_kind == Hover) {
            const QPointF centre = QRectF(widget->rect()).center();
            QMouseEvent move(QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &move);
        } else if (m_kind == ItemHover) {
            auto *view = static_cast<QAbstractItemView *>(widget->parent());
            // Finish a pending item layout first, or the view may not find
            // the item under the pointer yet.
            view->doItemsLayout();
            // The visible part of the item: a tall item may be clipped.
            const QPoint pos = view->visualRect(m_item).intersected(widget->rect()).center();
            // For an item from y 180 to 239 in a viewport 200 high, the visible part is 180 to 199
            // and the hover lands at y 189. The whole item's centre, 209, would lie outside the
            // viewport.
            QHoverEvent hover(QEvent::HoverMove, pos, pos);
            QCoreApplication::sendEvent(widget, &hover);
        } else if (m_kind == HoverAt) {
            // The point is asked for anew at each call, so it follows a widget that has been
            // resized or whose parts have moved.
            const QPoint pos = m_where();
            // Leave first: a tab bar keeps the hovered tab's rectangle while
            // the pointer stays inside it, and Qt 6 lays the tabs out again
            // when the bar is first shown, so the kept one no longer matches.
            QHoverEvent leave(QEvent::HoverLeave, QPoint(-1, -1), pos);
            QCoreApplication::sendEvent(widget, &leave);
            QHoverEvent hover(QEvent::HoverMove, pos, pos);
            QCoreApplication::sendEvent(widget, &hover);
            // This reaches widgets that follow the pointer through mouse moves and not through
            // hover events.
            QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &move);
        }
        m_applying = false;
        widget->update();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_applying)
            return false;
        switch (m_kind) {
        case Hover:
            // Qt has cleared the under-mouse attribute by the time filters see Leave, so apply()
            // sets it again; the event still goes on to the widget.
            if (event->type() == QEvent::Leave)
                apply();
            break;
        case Pressed:
            // The release is kept from the button, which would otherwise come up and emit
            // clicked().
            if (event->type() == QEvent::MouseButtonRelease) {
                apply();
                return true;
            }
            // The filter runs before the button's own focus handling, which would undo a state set
            // now. The queued call comes after it, and is dropped if the pin is deleted first.
            if (event->type() == QEvent::FocusOut)
                QMetaObject::invokeMethod(this, [this] { apply(); }, Qt::QueuedConnection);
            break;
        case ItemHover:
        case HoverAt:
            // Real hover events are swallowed even inside the widget, or the hover would move to
            // whatever lies under the real pointer.
            if (event->type() == QEvent::HoverLeave || event->type() == QEvent::HoverMove
                || event->type() == QEvent::Leave) {
                apply();
                return true;
            }
            break;
        }
        return false;
    }

private:
    Kind m_kind;
    // A persistent index follows its item when rows are inserted or moved, where a plain one would
    // go stale.
    QPersistentModelIndex m_item;
    // Set for HoverAt pins and empty for the other kinds, which do not call it.
    std::function<QPoint()> m_where;
    bool m_applying = false;
};

// Keeps timer events from a held spin box: its first one would step the
// value again and start the repeat.
class NoRepeat : public QObject
{
public:
    explicit NoRepeat(QObject *target) : QObject(target) { target->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == parent() && event->type() == QEvent::Timer;
    }
};

} // namespace

void pinHover(QWidget *widget)
{
    widget->setAttribute(Qt::WA_Hover, true);
    (new StatePin(widget, StatePin::Hover))->apply();
}

void pinPressed(QAbstractButton *button)
{
    // setDown() changes the look without emitting pressed().
    button->setDown(true);
    new StatePin(button, StatePin::Pressed);
}

void markFocus(QWidget *widget)
{
    widget->setProperty(focusMark, true);
    widget->setFocusPolicy(Qt::StrongFocus);
}

QVector<QWidget *> focusMarkedWidgets(QWidget *root)
{
    QVector<QWidget *> marked;
    if (root->property(focusMark).toBool())
        marked.append(root);
    for (QWidget *child : root->findChildren<QWidget *>())
        if (child->property(focusMark).toBool())
            marked.append(child);
    return marked;
}

// The viewport is the target because it, and not the view, receives the pointer's events.
void pinItemHover(QAbstractItemView *view, const QModelIndex &index)
{
    view->viewport()->setAttribute(Qt::WA_Hover, true);
    (new StatePin(view->viewport(), StatePin::ItemHover, index))->apply();
}

void pinHoverAt(QWidget *widget, const std::function<QPoint()> &where)
{
    widget->setAttribute(Qt::WA_Hover, true);
    (new StatePin(widget, StatePin::HoverAt, {}, where))->apply();
}

void refreshPins(QWidget *root)
{
    // The search covers all levels and includes pins on root itself, as they are its children.
    // StatePin has no Q_OBJECT macro, so dynamic_cast tells it from other objects of the same
    // name.
    for (QObject *object : root->findChildren<QObject *>(QLatin1String(pinName)))
        if (auto *pin = dynamic_cast<StatePin *>(object))
            pin->apply();
}

void pressAt(QWidget *widget, const QPoint &pos)
{
    QMouseEvent press(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

void releaseAt(QWidget *widget, const QPoint &pos)
{
    // The buttons argument gives what is still held after the event: none here, the left one in
    // pressAt().
    QMouseEvent release(QEvent::MouseButtonRelease, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void holdSpinButton(QAbstractSpinBox *spin, bool up)
{
    new NoRepeat(spin);
    // Pressed once the widget is shown with its sheet, where the style puts
    // the button.
    QMetaObject::invokeMethod(
        spin, [spin, up] { pressAt(spin, spinButtonRect(spin, up).center()); }, Qt::QueuedConnection);
}

// Date and time editors both derive from QDateTimeEdit and take the last branch; other kinds of
// spin box are left as they are.
void setToRangeEnd(QAbstractSpinBox *spin, bool maximum)
{
    if (auto *box = qobject_cast<QSpinBox *>(spin))
        box->setValue(maximum ? box->maximum() : box->minimum());
    else if (auto *box = qobject_cast<QDoubleSpinBox *>(spin))
        box->setValue(maximum ? box->maximum() : box->minimum());
    else if (auto *edit = qobject_cast<QDateTimeEdit *>(spin))
        edit->setDateTime(maximum ? edit->maximumDateTime() : edit->minimumDateTime());
}

QRect spinButtonRect(const QAbstractSpinBox *spin, bool up)
{
    // The widget's own initStyleOption() is protected, so the option is filled from public
    // getters.
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp
        | QStyle::SC_SpinBoxDown;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                         up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
}

QStyleOptionSlider sliderOption(const QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    // A vertical slider has its minimum at the bottom unless inverted.
    option.upsideDown = slider->orientation() == Qt::Horizontal
        ? slider->invertedAppearance() != (option.direction == Qt::RightToLeft)
        : !slider->invertedAppearance();
    // Mirroring is already part of upsideDown, so the style must not mirror again. A horizontal
    // right-to-left slider gets upsideDown true, or false if its appearance is inverted too.
    option.direction = Qt::LeftToRight;
    // The position can differ from the value while the handle is dragged with tracking off, and
    // the handle is drawn at the position.
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    if (slider->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

QRect sliderHandleRect(const QSlider *slider)
{
    const QStyleOptionSlider option = sliderOption(slider);
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

void pinSliderHandleHover(QSlider *slider)
{
    // The pin holding this lambda is the slider's child, so the captured pointer does not outlive
    // the slider.
    pinHoverAt(slider, [slider] { return sliderHandleRect(slider).center(); });
}

// This is a single press and no pin: refreshPins() does not repeat it, and it needs a running
// event loop. The call is dropped if the slider is destroyed first.
void pressSliderHandle(QSlider *slider)
{
    // The handle has its place once the slider is shown and laid out.
    QTimer::singleShot(0, slider, [slider] { pressAt(slider, sliderHandleRect(slider).center()); });
}

void applyState(QWidget *widget, const QString &states)
{
    // "focus + hover" splits into "focus " and " hover", hence the trimming. Parts apply from left
    // to right; "normal" and unknown names change nothing, and do not undo earlier states.
    for (const QString &part : states.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        const QString state = part.trimmed();
        // A slider is hovered and held down at its handle.
        auto *slider = qobject_cast<QSlider *>(widget);
        if (state == StateName::hover) {
            if (slider)
                pinSliderHandleHover(slider);
            else
                pinHover(widget);
        } else if (state == StateName::focus) {
            markFocus(widget);
        } else if (state == StateName::pressed) {
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                pinPressed(button);
            else if (slider)
                pressSliderHandle(slider);
        } else if (state == StateName::disabled) {
            widget->setEnabled(false);
        }
    }
}

} // namespace WidgetStates
