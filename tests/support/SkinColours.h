#pragma once

// The skin's colours the tests expect by name, each written once, as 0xRRGGBB
// (a search for "F5252C" finds every use). Values a test transcribes from a
// sheet's rule stay as the sheet writes them.

#include <QColor>

namespace SkinColour {

// The red accent: selection, confirmation, the invalid state; and the two
// shades the sheets derive from it for the red confirm buttons.
inline const QColor accent = QColor(QRgb(0xF5252C));
inline const QColor accentHover = QColor(QRgb(0xF75056));    // hovered
inline const QColor accentPressed = QColor(QRgb(0xDC2127));  // pressed

// The blue primary action (command buttons, dialog confirm buttons).
inline const QColor primaryBlue = QColor(QRgb(0x078DF5));
// The valid state's border (status property "1").
inline const QColor validGreen = QColor(QRgb(0x01AD0D));

} // namespace SkinColour
