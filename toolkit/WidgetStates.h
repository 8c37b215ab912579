#pragma once

// Widget states as Qt's style engine sees them, set without a real pointer or
// keyboard: the pointer over a widget, a button held down, an item hovered.
// Pins survive the real pointer coming and going, so the interactive gallery
// keeps showing them.

#include <QString>
#include <QVector>

class QAbstractButton;
class QAbstractItemView;
class QModelIndex;
class QWidget;

namespace WidgetStates {

void pinHover(QWidget *widget);
void pinPressed(QAbstractButton *button);
// Focus can be held by one widget at a time: marked widgets are focused one
// after another when a page is rendered.
void markFocus(QWidget *widget);
QVector<QWidget *> focusMarkedWidgets(QWidget *root);
// Hovers one item of an item view, as a pointer resting on it would.
void pinItemHover(QAbstractItemView *view, const QModelIndex &index);
// Puts pinned hovers back once `root` is shown and laid out.
void refreshPins(QWidget *root);

// Applies "normal", "hover", "focus", "pressed" or "disabled".
void applyState(QWidget *widget, const QString &state);

} // namespace WidgetStates
