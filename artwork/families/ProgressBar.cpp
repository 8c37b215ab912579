// The progress-bar groove: a small light-grey capsule that the bar's sheet
// cuts 2 px in from every edge and stretches over the bar.

#include "../Paint.h"
#include "../Recipe.h"

namespace Artwork {
namespace {

const QSize groovePicture(15, 8);

// Rows 0 and 7 are the dark top and light bottom edges, columns 0 and 14 the
// dark sides; the face is the inner 13 x 4 px below a 1-px mid-grey line.
QImage groove()
{
    Canvas image = transparentCanvas(groovePicture);
    const int right = groovePicture.width() - 1;
    const int bottom = groovePicture.height() - 1;
    const int centre = right / 2;

    // Top and bottom edges are lightest at the middle column.
    for (int x = 1; x < right; ++x) {
        const double t = 1.0 - double(qAbs(x - centre)) / (centre - 1);
        setPixel(image, x, 0, mix(colour("#686868"), colour("#6F6F6F"), t));
        setPixel(image, x, bottom, mix(colour("#BBBBBB", 204), colour("#C4C4C4", 204), t));
    }
    horizontalLine(image, 1, right - 1, 1, colour("#A4A4A4"));
    fillBox(image, box(1, 2, right - 1, 5), colour("#DEDEDE"));
    horizontalLine(image, 1, right - 1, 6, colour("#D9D9D9"));

    // Sides darken downwards, from the top line to the bottom edge.
    for (int y = 1; y < bottom; ++y) {
        const QColor side = mix(colour("#676767"), colour("#505050"), double(y - 1) / (bottom - 2));
        setPixel(image, 0, y, side);
        setPixel(image, right, y, side);
    }

    // Soft corners, rounded over two pixels: the corner pixel and its two
    // neighbours on the edges keep their colour but let the backdrop through.
    for (const int x : {0, right}) {
        setPixel(image, x, 0, colour("#686868"));
        setPixel(image, x, bottom, colour("#BBBBBB", 204));
        const int inward = x == 0 ? 1 : -1;
        for (const int y : {0, bottom}) {
            const int upward = y == 0 ? 1 : -1;
            scaleAlpha(image, box(x, y, x, y), 0.4);
            scaleAlpha(image, box(x + inward, y, x + inward, y), 0.8);
            scaleAlpha(image, box(x, y + upward, x, y + upward), 0.8);
        }
    }
    roundCorners(image, image.rect());
    roundTurns(image);
    return finished(image);
}

const FamilyRegistration registration({
    {"ProgressBar", "ProgressBar.png", groove},
});

} // namespace
} // namespace Artwork
