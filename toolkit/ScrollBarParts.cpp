/*
 * Finds where the style places a part of a scroll bar and hovers or presses the centre of that
 * place. Joined states are applied from left to right.
 */
#include "ScrollBarParts.h"

#include "WidgetStates.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

namespace WidgetStates {

QRect scrollBarPartRect(const QScrollBar *bar, QStyle::SubControl part)
{
    // The option QScrollBar paints itself with.
    QStyleOptionSlider option;
    // initFrom() fills in only what widgets have in common, so the range, position and orientation
    // that place the handle are copied by hand.
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

void applyScrollBarPartState(QScrollBar *bar, QStyle::SubControl part, const QString &states)
{
    // The parts' places depend on the sheet's geometry rules.
    bar->ensurePolished();
    for (const QString &joined : states.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        const QString state = joined.trimmed();
        // Hover gets a function, so the centre can be worked out again whenever it is called; a
        // press gets the point as it is now.
        if (state == StateName::hover)
            pinHoverAt(bar, [bar, part] { return scrollBarPartRect(bar, part).center(); });
        else if (state == StateName::pressed)
            pressAt(bar, scrollBarPartRect(bar, part).center());
        else
            applyState(bar, state);
    }
}

} // namespace WidgetStates
