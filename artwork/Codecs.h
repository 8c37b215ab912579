#pragma once

#include "Recipe.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace Artwork {

// The fields of a PNG file's IHDR chunk that the image tables fix.
struct PngHeader
{
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = 0;  // PNG colour type: 2 RGB, 3 indexed, 6 RGBA, ...
    bool interlaced = false;
};

// How hard the PNG encoder deflates: zopfli's iterations and its block
// splitting (the most blocks it splits into, 0 for no limit, -1 for no
// splitting). The smallest `retriedStrategies` filter strategies are deflated
// again with each of `otherBlockSplitting`. Without `everyStrategy`, only
// libpng's own choice of filters is tried. `threads` deflate at once (0: as
// many as the process may run on).
struct PngCompression
{
    int iterations = 60;
    int blockSplittingMax = 15;
    int retriedStrategies = 2;
    std::vector<int> otherBlockSplitting = {0, -1};
    bool everyStrategy = true;
    int threads = 0;

    // The committed files' settings.
    static PngCompression full() { return {}; }
    // One strategy, one pass: for runs that look at which files are written,
    // not at their bytes.
    static PngCompression quick()
    {
        PngCompression options;
        options.iterations = 1;
        options.retriedStrategies = 0;
        options.otherBlockSplitting.clear();
        options.everyStrategy = false;
        return options;
    }
};

// Encodes `image` with libpng in exactly the given format, its image data
// deflated by zopfli after the smallest of the filter strategies. The bytes
// depend on the picture, the format and the options only. Fails (with a
// reason) when the picture cannot be stored losslessly in that format: alpha in
// an RGB file, or more colours than an indexed file of that depth holds.
bool encodePng(const QImage &image, const PngFormat &format, QByteArray *out, QString *error,
               const PngCompression &options = {});

// Decodes any PNG with libpng into non-premultiplied ARGB32.
bool decodePng(const QByteArray &data, QImage *image, PngHeader *header, QString *error);

int pngColourTypeCode(PngColourType type);

// Encodes an animation with giflib as GIF89a with a NETSCAPE2.0 loop block.
bool encodeGif(const GifAnimation &animation, QByteArray *out, QString *error);

// Decodes a GIF with giflib into the same structure (the loop count is -1
// when the file has no NETSCAPE2.0 block).
bool decodeGif(const QByteArray &data, GifAnimation *animation, QString *error);

} // namespace Artwork
