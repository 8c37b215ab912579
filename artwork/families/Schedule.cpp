// Schedule family PNGs: the day ruler and the scene background of a schedule
// row, the four pencil icons of the recording types, the bevelled light panel
// and the title-bar tile.

#include "../Paint.h"
#include "../Recipe.h"

#include <QVector>

namespace Artwork {
namespace {

// ---- Pencil icons ----------------------------------------------------------

// The pencil runs at 45 degrees from its back end at the top right down to
// its point at the lower left, above the bar it draws. Letters: O outline,
// Y light stripe, R orange stripe, A amber stripe, w light wood, W wood,
// L lead, B the bar in the recording type's colour.
const char *const pencilDrawing[16] = {
    "................",
    "..........OOO...",
    ".........OYRAO..",
    "........OYRAO...",
    ".......OYRAO....",
    "......OYRAO.....",
    ".....OYRAO......",
    "....OwWWO.......",
    "...OwWO.........",
    "...OWO..........",
    "..LL............",
    "..L.............",
    "..BBBBBBBBBBBB..",
    "..BBBBBBBBBBBB..",
    "..BBBBBBBBBBBB..",
    "................",
};

struct PencilColours
{
    QColor outline;
    QColor lightStripe;
    QColor orangeStripe;
    QColor amberStripe;
    QColor lightWood;
    QColor wood;
    QColor lead;
};

// The command pencil and the one the other three icons share differ by one
// step in a few channels.
const PencilColours commandPencil{colour("#4B230D"), colour("#FADA9F"), colour("#FD7828"), colour("#F7C365"),
                                  colour("#F8F4E9"), colour("#F1EDE2"), colour("#150A03")};
const PencilColours sharedPencil{colour("#4C240D"), colour("#FADAA0"), colour("#FD7929"), colour("#F7C466"),
                                 colour("#F8F4E9"), colour("#F1EDE2"), colour("#160A03")};

QImage pencil(const PencilColours &pencilColours, const QColor &bar)
{
    Canvas image = transparentCanvas(QSize(16, 16));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            QColor c;
            switch (pencilDrawing[y][x]) {
            case 'O': c = pencilColours.outline; break;
            case 'Y': c = pencilColours.lightStripe; break;
            case 'R': c = pencilColours.orangeStripe; break;
            case 'A': c = pencilColours.amberStripe; break;
            case 'w': c = pencilColours.lightWood; break;
            case 'W': c = pencilColours.wood; break;
            case 'L': c = pencilColours.lead; break;
            case 'B': c = bar; break;
            default: continue;
            }
            setPixel(image, x, y, c);
        }
    }
    return finished(image);
}

QImage commandIcon() { return pencil(commandPencil, colour("#8ED463")); }
QImage continuousIcon() { return pencil(sharedPencil, colour("#5D80F8")); }
QImage eventIcon() { return pencil(sharedPencil, colour("#C5712D")); }
QImage eventCommandIcon() { return pencil(sharedPencil, colour("#F5967D")); }

// ---- Day ruler ---------------------------------------------------------------

// 24 px per hour: hour h lies at x = 9 + 24 h, from hour 0 at x 9 to hour 24
// at x 585, the ends of the track's face.
const int hourZeroX = 9;
const int pixelsPerHour = 24;
const QColor rulerGround = colour("#25282C");
const QColor labelGrey = colour("#5D5F62");

// Digits of the hour labels, 5 x 8 px: '#' full grey, '+' the softened
// corners, half-way to the ground.
struct Digit
{
    char digit;
    const char *rows[8];
};

const Digit digits[] = {
    {'0', {"+###+", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "+###+"}},
    {'1', {"..#..", ".##..", "+.#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {"+###+", "#...#", "....#", "...#+", "..#+.", ".#+..", "#....", "#####"}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", "...#."}},
    {'6', {"+###+", "#...+", "#....", "####+", "#...#", "#...#", "#...#", "+###+"}},
    {'8', {"+###+", "#...#", "#...#", "+###+", "#...#", "#...#", "#...#", "+###+"}},
};
const int digitWidth = 5;
const int digitGap = 1;
const int labelTop = 10;

const Digit &glyph(QChar c)
{
    for (const Digit &d : digits)
        if (QLatin1Char(d.digit) == c)
            return d;
    Q_UNREACHABLE();
}

// Draws `text` centred on column `centreX`.
void drawLabel(Canvas &image, const QString &text, int centreX)
{
    const int width = text.size() * digitWidth + (text.size() - 1) * digitGap;
    int left = centreX - width / 2;
    const QColor soft = mix(labelGrey, rulerGround, 0.5);
    for (const QChar c : text) {
        const Digit &d = glyph(c);
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < digitWidth; ++column) {
                const char mark = d.rows[row][column];
                if (mark != '.')
                    setPixel(image, left + column, labelTop + row, mark == '#' ? labelGrey : soft);
            }
        left += digitWidth + digitGap;
    }
}

QImage scheduleBackground()
{
    Canvas image = transparentCanvas(QSize(635, 44));
    image.fill(rulerGround);
    for (int hour = 0; hour <= 24; ++hour) {
        const int x = hourZeroX + pixelsPerHour * hour;
        verticalLine(image, x, 21, 24, colour("#090A0B"));
        if (hour % 2 == 0)
            drawLabel(image, QString::number(hour), x);
    }
    // The empty track: a 1-px frame, darker at the top and left, round the
    // 577 x 14 px face from hour 0 to hour 24.
    const QRect frame = box(8, 25, 586, 40);
    fillBox(image, frame.adjusted(1, 1, -1, -1), colour("#2E3136"));
    horizontalLine(image, frame.left(), frame.right(), frame.bottom(), colour("#0F1011"));
    verticalLine(image, frame.right(), frame.top(), frame.bottom(), colour("#0F1011"));
    horizontalLine(image, frame.left(), frame.right() - 1, frame.top(), colour("#08090A"));
    verticalLine(image, frame.left(), frame.top(), frame.bottom() - 1, colour("#08090A"));
    return finished(image);
}

// One day (24 h at 24 px) by the height of the track's face.
QImage sceneBackground()
{
    Canvas image = transparentCanvas(QSize(576, 14));
    verticalGradient(image, image.rect(), colour("#747273"), colour("#8B8B8B"));
    return finished(image);
}

// ---- Light panel and title tile -----------------------------------------------

// A light face inside a sunken bevel four rings wide: each ring darker along
// the top and left than along the bottom and right, lightening inwards.
QImage frameNoBorderBackground()
{
    const QColor face = colour("#F5F3F4");
    struct Ring { QColor topLeft; QColor bottomRight; };
    const Ring rings[] = {
        {colour("#7A7A7A"), colour("#868686")},
        {colour("#ACACAC"), colour("#B7B7B7")},
        {colour("#D9D9D9"), colour("#E1DFE0")},
        {mix(colour("#D9D9D9"), face, 0.5), mix(colour("#E1DFE0"), face, 0.5)},
    };
    Canvas image = transparentCanvas(QSize(178, 104));
    image.fill(face);
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (int i = 0; i < 4; ++i) {
        // Bottom and right first: the top and left lines end where they meet.
        horizontalLine(image, i, right - i, bottom - i, rings[i].bottomRight);
        verticalLine(image, right - i, i, bottom - i, rings[i].bottomRight);
        horizontalLine(image, i, right - i - 1, i, rings[i].topLeft);
        verticalLine(image, i, i, bottom - i - 1, rings[i].topLeft);
    }
    setPixel(image, 0, 0, Qt::transparent);
    return finished(image);
}

QImage titleBackground()
{
    Canvas image = transparentCanvas(QSize(3, 34));
    verticalGradient(image, box(0, 0, 2, 32), colour("#A4A4A5"), colour("#D7D8DA"));
    horizontalLine(image, 0, 2, 33, colour("#CCCDCF"));
    return finished(image);
}

const FamilyRegistration registration({
    {"Schedule", "Command.png", commandIcon},
    {"Schedule", "Continuous.png", continuousIcon},
    {"Schedule", "Event.png", eventIcon},
    {"Schedule", "EventCommand.png", eventCommandIcon},
    {"Schedule", "ScheduleBackground.png", scheduleBackground},
    {"Schedule", "ScheduleBackgroundScene.png", sceneBackground},
    {"Schedule", "ScheduleFrameNoBorderBg.png", frameNoBorderBackground},
    {"Schedule", "TitleBg.png", titleBackground},
});

} // namespace
} // namespace Artwork
