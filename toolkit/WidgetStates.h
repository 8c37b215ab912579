#pragma once

// Widget states as Qt's style engine sees them, set without a real pointer or
// keyboard: the pointer over a widget, a button held down, an item hovered.
// Pins survive the real pointer coming and going, so the interactive gallery
// keeps showing them.

#include <QString>
#include <QVector>

#include <functional>

class QAbstractButton;
class QSlider;
class QStyleOptionSlider;
class QAbstractSpinBox;
class QAbstractItemView;
class QModelIndex;
class QPoint;
class QRect;
class QWidget;

namespace WidgetStates {

// The state names applyState() takes.
namespace StateName {
inline const QString normal = QStringLiteral("normal");
inline const QString hover = QStringLiteral("hover");
inline const QString focus = QStringLiteral("focus");
inline const QString pressed = QStringLiteral("pressed");
inline const QString disabled = QStringLiteral("disabled");
} // namespace StateName

void pinHover(QWidget *widget);
void pinPressed(QAbstractButton *button);
// Focus can be held by one widget at a time: marked widgets are focused one
// after another when a page is rendered.
void markFocus(QWidget *widget);
QVector<QWidget *> focusMarkedWidgets(QWidget *root);
// Hovers one item of an item view, as a pointer resting on it would.
void pinItemHover(QAbstractItemView *view, const QModelIndex &index);
// Hovers the point `where` gives (asked again each time the pin is put back,
// once the widget is laid out): sub-controls such as spin buttons and
// drop-down buttons are hovered by where the pointer rests.
void pinHoverAt(QWidget *widget, const std::function<QPoint()> &where);
// Puts pinned hovers back once `root` is shown and laid out.
void refreshPins(QWidget *root);

// A left-button press or release at `pos`, as the pointer delivers it.
void pressAt(QWidget *widget, const QPoint &pos);
void releaseAt(QWidget *widget, const QPoint &pos);
// Sets a spin box or date/time editor to the top or bottom of its range.
void setToRangeEnd(QAbstractSpinBox *spin, bool maximum);
// Where the style draws a spin box's up or down button.
QRect spinButtonRect(const QAbstractSpinBox *spin, bool up);
// Holds a spin box's up or down button pressed: the press, once the widget
// is shown, steps the value once, and the held button never repeats (the
// spin box's repeat timers are kept from it), however long a grab takes.
void holdSpinButton(QAbstractSpinBox *spin, bool up);

// The option a slider paints itself with, as far as its public state tells
// (no sub-control hovered or held down), and where the style puts its handle.
QStyleOptionSlider sliderOption(const QSlider *slider);
QRect sliderHandleRect(const QSlider *slider);
// Hovers or holds down a slider's handle, once the slider is laid out.
void pinSliderHandleHover(QSlider *slider);
void pressSliderHandle(QSlider *slider);

// Applies "normal", "hover", "focus", "pressed" or "disabled", or several
// of them joined by "+" ("focus + hover"). A slider is hovered and held down
// at its handle.
void applyState(QWidget *widget, const QString &states);

} // namespace WidgetStates
