#pragma once

#include <QImage>
#include <QRect>
#include <QString>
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

// How one image file of the collection is produced. Exactly one of the
// three sources is set.
struct Recipe
{
    QString family;  // image family directory below Images/
    QString file;    // path inside the family directory
    QSize size;      // PNG only
    PngFormat png;

    std::function<QImage()> draw;             // PNG: an ARGB32 picture of `size`
    std::function<GifAnimation()> animate;    // GIF
    QString copyOf;                           // twin: "Family/file" of another recipe

    QString relativePath() const { return family + QLatin1Char('/') + file; }
    bool isGif() const { return bool(animate); }
};

// Every recipe of the program, in registration order.
QVector<Recipe> &recipes();

// Registers recipes from a family's source file at static-initialisation time.
struct FamilyRegistration
{
    explicit FamilyRegistration(QVector<Recipe> familyRecipes);
};

} // namespace Artwork
