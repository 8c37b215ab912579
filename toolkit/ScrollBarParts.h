#pragma once

// The parts of a scroll bar as Qt's style engine places them, and a part put
// in a state without a real pointer: the handle or a line button hovered or
// held down. The style sheets give each part its own hover and pressed look,
// which Qt shows only for the part under the pointer.

#include <QRect>
#include <QStyle>

class QScrollBar;
class QString;

namespace WidgetStates {

// Where the style draws `part` (handle, line buttons, groove, pages) of `bar`.
QRect scrollBarPartRect(const QScrollBar *bar, QStyle::SubControl part);

// "hover" rests the pointer on `part`, "pressed" holds it down there (a held
// line button steps the bar once); other states are applied to the whole bar
// as applyState() does. Several states are joined by "+" ("hover + pressed").
void applyScrollBarPartState(QScrollBar *bar, QStyle::SubControl part, const QString &states);

} // namespace WidgetStates
