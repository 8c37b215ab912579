#pragma once

// What the style-sheet engine of the Qt the lint is built with (5.15 or 6.4)
// knows that its headers do not publish:
// the sub-controls QStyleSheetStyle draws, the style hints it reads as
// properties, and the widget classes a type selector can name. Pseudo-states
// need no list here: Qt's parser marks an unknown one itself.

#include <QMetaObject>
#include <QString>
#include <QVector>

namespace QtStyleFacts {

// "item", "drop-down", "up-arrow", ...: QStyleSheetStyle's pseudo-elements.
bool isSubControl(const QString &name);

// "opacity", "show-decoration-selected", ...: declarations that QRenderRule
// reads as style hints although QCss has no property of that name.
bool isStyleHint(const QString &property);

// A widget class of Qt by the name a type selector gives it; null if Qt has
// none. The tool-tip label answers to "QToolTip" as in Qt's engine.
const QMetaObject *widgetClass(const QString &name);

} // namespace QtStyleFacts
