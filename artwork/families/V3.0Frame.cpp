// Application-frame PNGs: the three-line menu glyph of the title bar, in its
// normal and hover looks. The handle tabs and the small triangles are SVGs.

#include "../Paint.h"
#include "../Recipe.h"

namespace Artwork {
namespace {

// Two 14-px lines on rows 9 and 14 and a 9-px line on row 19, all from
// column 7; each line's end pixels a little weaker than its middle.
QImage menuGlyph(int alpha, int endAlpha)
{
    Canvas image = transparentCanvas(QSize(28, 28));
    const struct { int row; int last; } lines[] = {{9, 20}, {14, 20}, {19, 15}};
    for (const auto &line : lines) {
        horizontalLine(image, 7, line.last, line.row, colour("#FFFFFF", alpha));
        setPixel(image, 7, line.row, colour("#FFFFFF", endAlpha));
        setPixel(image, line.last, line.row, colour("#FFFFFF", endAlpha));
    }
    return finished(image);
}

const FamilyRegistration registration({
    {"V3.0Frame", "Title_hov.png", [] { return menuGlyph(255, 218); }},
    {"V3.0Frame", "Title_nor.png", [] { return menuGlyph(153, 131); }},
});

} // namespace
} // namespace Artwork
