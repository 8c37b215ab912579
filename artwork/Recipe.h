#pragma once

#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace Artwork {

// The PNG encodings the image tables ask for.
enum class PngColourType { Rgba, Rgb, Indexed };

struct PngFormat
{
    PngColourType colourType = PngColourType::Rgba;
    int bitDepth = 8;          // 8, or 1/2/4/8 for indexed
    bool interlaced = false;   // Adam7
};

inline PngFormat rgba8() { return {}; }
inline PngFormat rgb8() { return {PngColourType::Rgb, 8, false}; }
inline PngFormat indexed(int bitDepth) { return {PngColourType::Indexed, bitDepth, false}; }
inline PngFormat interlacedRgba8() { return {PngColourType::Rgba, 8, true}; }

// One frame of an animated GIF, as colour-table indices inside `rect`.
struct GifFrame
{
    QRect rect;
    QVector<quint8> indices;  // rect.width() * rect.height(), row by row
    int delayCentiseconds = 10;
    int disposal = 1;           // 1: leave the frame in place
    int transparentIndex = -1;  // -1: none
    // Only read back from files: the encoder writes every frame against the
    // global table, rows in order.
    bool hasLocalColourTable = false;
    bool interlaced = false;
};

struct GifAnimation
{
    QSize screen;
    QVector<QRgb> globalColourTable;  // 2, 4, ..., 256 entries
    int backgroundIndex = 0;
    int loopCount = 0;                // NETSCAPE2.0 loop count; 0 = for ever
    QVector<GifFrame> frames;
};

// How one PNG or GIF file of the collection is drawn. Exactly one of `draw`
// and `animate` is set. Where the file lies, its size and its PNG format are
// the inventory's (inventory/Resources.tsv); byte copies have no recipe.
struct Recipe
{
    QString family;  // image family directory below Images/
    QString file;    // path inside the family directory

    std::function<QImage()> draw;           // PNG: an ARGB32 picture of `size`, drawn on
                                            // canvases of the current drawing scale
    std::function<GifAnimation()> animate;  // GIF

    // Taken from the inventory when the program starts.
    QSize size;
    PngFormat png;

    QString relativePath() const { return family + QLatin1Char('/') + file; }
    // The PNG drawn at a device scale: 1 for NAME.png, 2 for NAME@2x.png,
    // `size` times the scale.
    QImage render(int scale) const;
    bool isGif() const { return bool(animate); }
};

// Every recipe of the program, in registration order.
QVector<Recipe> &recipes();

// Gives every recipe its size and format from the inventory. Fails, listing
// every problem, when a recipe has no inventory line or a drawn inventory
// line has no recipe.
bool bindRecipesToInventory(QStringList *problems);

// Registers recipes from a family's source file at static-initialisation time.
struct FamilyRegistration
{
    explicit FamilyRegistration(QVector<Recipe> familyRecipes);
};

} // namespace Artwork
