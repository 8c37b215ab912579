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

// Doubles pixel art, carrying each diagonal run of one colour on along the
// finer grid: a device pixel's corner takes the colour that both neighbours
// on that corner's sides share, where the other two differ.
QImage doubledAlongDiagonals(const QImage &art)
{
    const QImage source = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage doubled(source.size() * 2, QImage::Format_ARGB32_Premultiplied);
    auto at = [&source](int x, int y) {
        return source.rect().contains(x, y) ? source.pixel(x, y) : QRgb(0);
    };
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = at(x, y), up = at(x, y - 1), down = at(x, y + 1), left = at(x - 1, y),
                       right = at(x + 1, y);
            doubled.setPixel(2 * x, 2 * y, left == up && left != down && up != right ? up : p);
            doubled.setPixel(2 * x + 1, 2 * y, up == right && up != left && right != down ? right : p);
            doubled.setPixel(2 * x, 2 * y + 1, down == left && down != right && left != up ? left : p);
            doubled.setPixel(2 * x + 1, 2 * y + 1, right == down && right != up && down != left ? down : p);
        }
    return doubled;
}

// At scale 2 and up the 45-degree steps of the pencil are drawn along the
// slope on the device grid: the drawing carried along its diagonals to four
// times the device scale, then each block of 4 x 4 of those averaged into one
// device pixel, so the pencil's sides and stripes are smooth lines blended
// into their neighbours.
void smoothSlopes(Canvas &image)
{
    if (image.scale() < 2)
        return;
    QImage art(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            art.setPixel(x, y, qPremultiply(image.pixel(x, y).rgba()));
    QImage fine = art;
    int factor = 1;
    while (factor < 4 * image.scale()) {
        fine = doubledAlongDiagonals(fine);
        factor *= 2;
    }
    const int step = factor / image.scale();
    QImage &device = image.device();
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int j = 0; j < step; ++j)
                for (int i = 0; i < step; ++i) {
                    const QRgb q = fine.pixel(x * step + i, y * step + j);
                    sum[0] += qRed(q);
                    sum[1] += qGreen(q);
                    sum[2] += qBlue(q);
                    sum[3] += qAlpha(q);
                }
            const int n = step * step;
            const QRgb premultiplied = qRgba((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n,
                                             (sum[3] + n / 2) / n);
            device.setPixel(x, y, QColor::fromRgba(qUnpremultiply(premultiplied)).rgba());
        }
}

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
    smoothSlopes(image);
    // The bar is a box of whole pixels at every scale.
    fillBox(image, box(2, 12, 13, 14), bar);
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
