#pragma once

// What the skin's tests share: the plugin loaded as the host loads it, the
// resource inventory read from the collection descriptions, rendering of
// stand-in widgets under the skin's sheets, and pixel comparison.

#include "Inventory.h"
#include "SkinColours.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;
class SkinHost;

namespace SkinTest {

// The built plugin and the source tree, as configured by the build.
QString pluginFile();
QString sourceDir();

// The plugin, loaded once per test program through QPluginLoader.
SkinHost &host();

// One file of a resource collection: where the host reads it, where its
// source lies in the tree, and its inventory line.
struct ResourceEntry
{
    QString resourcePath;  // ":/..."
    QString sourceFile;    // absolute path in the source tree
    Inventory::Entry line;
};

// Every file the inventory lists.
QVector<ResourceEntry> imageInventory();
QVector<ResourceEntry> sheetInventory();

// The colours texts are drawn in, read where Qt's style-sheet engine hands
// them to the style beneath it: the engine passes that style the palette its
// rules make for the widget's state, so a text colour is read exactly rather
// than from glyph pixels. installTextColourRecorder() makes it the
// application's style (a proxy of the default one, drawing the same) before
// a sheet is applied; lastTextColour() is the colour `text` was last drawn
// in since clearTextColours() (invalid if it was not drawn).
void installTextColourRecorder();
void clearTextColours();
QColor lastTextColour(const QString &text);
// The same, for a text drawn with its rectangle's centre inside `area` (in
// the painted widget's coordinates), where several items share one text.
QColor lastTextColourIn(const QString &text, const QRect &area);
// Paints `widget` (as it stands: render it first to pin its states) into a
// device that notes the pen of every text drawn, the texts widgets draw
// themselves included, placed at their baselines in the widget's
// coordinates; read them back with lastTextColour and lastTextColourIn.
void recordTextsDrawn(QWidget *widget);
// Both at once: the pen `text` was last drawn with when `widget` paints as
// it stands, within `area` if one is given.
QColor drawnTextColour(QWidget *widget, const QString &text, const QRect &area = QRect());

// Records every Qt warning while it lives; the tests fail on any.
class WarningRecorder
{
public:
    WarningRecorder();
    ~WarningRecorder();
    QStringList warnings() const;
};

// Applies `styleSheet` to the application (an empty string removes it).
void applyStyleSheet(const QString &styleSheet);
// The combined sheets in the gallery's order.
void applySkin();

// Shows `widget` as a window on a known backdrop, re-applies pinned states,
// and renders it with QWidget::grab.
extern const QColor backdrop;
QImage render(QWidget *widget);
// Renders `widget` while it holds focus in the active window. Focus taken
// from the keyboard also makes the base style draw its focus frames.
enum class FocusBy { Pointer, Keyboard };
QImage renderFocused(QWidget *widget, FocusBy how = FocusBy::Pointer);
// Applies "+"-joined states ("pressed+hover") and renders, with focus if
// "focus" is among them.
QImage renderInStates(QWidget *widget, const QString &states);

// Runs one of the project's programs to its end (at most `timeoutMs`). The
// offscreen platform's remarks about window hints are dropped from stderr.
struct ProgramRun
{
    int exitCode = -1;  // -1: crashed or timed out
    QString standardOutput;
    QString standardError;
};
ProgramRun runProgram(const QString &program, const QStringList &arguments, int timeoutMs = 240000);

// Colours.
QColor pixel(const QImage &image, int x, int y);
QColor composite(const QColor &over, const QColor &under);
bool near(const QColor &a, const QColor &b, int tolerance = 2);
QString describe(const QColor &c);
// How many pixels of `image` lie within `tolerance` of `c`.
int countNear(const QImage &image, const QColor &c, int tolerance = 2);
// Relative luminance and contrast ratio, as accessibility guidelines define
// them: 4.5 is the least for body text, 7 the enhanced level; 1 is no
// difference at all.
double luminance(const QColor &colour);
double contrast(const QColor &a, const QColor &b);

// Pictures: an SVG drawn to `size` over an opaque colour, as a widget shows
// it, and comparisons of two pictures of one size, channel by channel.
QImage svgOver(const QString &file, const QSize &size, const QColor &under);
QImage pictureOver(const QImage &picture, const QColor &under);
int largestDifference(const QImage &a, const QImage &b);
int differingPixels(const QImage &a, const QImage &b, int tolerance);
bool sameImage(const QImage &a, const QImage &b, int tolerance = 6);

} // namespace SkinTest

namespace SkinTest {
// How far a rendered colour may lie from the one a test expects, by kind:
// a flat fill the skin's sheet sets (or a picture's flat colour shown 1:1)
// comes out exactly; a colour blended over the page (a translucent sheet
// colour over the backdrop) within 1 per channel, where Qt's blending rounds
// differently from the test's own compositing.
constexpr int flatFill = 0;
constexpr int blendedOverPage = 1;
} // namespace SkinTest

// QCOMPARE-like check of a colour, naming both colours: exactly, or within
// the tolerance given as a third argument.
#define SKIN_COMPARE_COLOUR_WITHIN(actual, expected, tolerance)                                  \
    do {                                                                                         \
        const QColor skinActual_ = (actual);                                                     \
        const QColor skinExpected_ = (expected);                                                 \
        const int skinTolerance_ = (tolerance);                                                  \
        if (!SkinTest::near(skinActual_, skinExpected_, skinTolerance_))                         \
            QFAIL(qPrintable(QStringLiteral("colour %1, expected %2 (within %3)")                \
                                 .arg(SkinTest::describe(skinActual_), SkinTest::describe(skinExpected_)) \
                                 .arg(skinTolerance_)));                                         \
    } while (false)
#define SKIN_COMPARE_COLOUR_2(actual, expected) SKIN_COMPARE_COLOUR_WITHIN(actual, expected, SkinTest::flatFill)
#define SKIN_COMPARE_COLOUR_3(actual, expected, tolerance) SKIN_COMPARE_COLOUR_WITHIN(actual, expected, tolerance)
#define SKIN_COMPARE_COLOUR_PICK(_1, _2, _3, name, ...) name
#define SKIN_COMPARE_COLOUR(...) \
    SKIN_COMPARE_COLOUR_PICK(__VA_ARGS__, SKIN_COMPARE_COLOUR_3, SKIN_COMPARE_COLOUR_2, unused)(__VA_ARGS__)
