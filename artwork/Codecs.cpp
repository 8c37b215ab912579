#include "Codecs.h"

#include <gif_lib.h>
#include <png.h>

#include <QHash>

#include <cstring>
#include <vector>

namespace Artwork {

namespace {

void appendToByteArray(png_structp png, png_bytep data, png_size_t length)
{
    auto *out = static_cast<QByteArray *>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char *>(data), int(length));
}

void flushNothing(png_structp) {}

struct ByteReader
{
    const QByteArray *data;
    int offset;
};

void readFromByteArray(png_structp png, png_bytep target, png_size_t length)
{
    auto *reader = static_cast<ByteReader *>(png_get_io_ptr(png));
    if (reader->offset + int(length) > reader->data->size())
        png_error(png, "unexpected end of data");
    std::memcpy(target, reader->data->constData() + reader->offset, length);
    reader->offset += int(length);
}

void pngErrorToString(png_structp png, png_const_charp message)
{
    *static_cast<QString *>(png_get_error_ptr(png)) = QString::fromLatin1(message);
    png_longjmp(png, 1);
}

void pngWarningIgnored(png_structp, png_const_charp) {}

} // namespace

int pngColourTypeCode(PngColourType type)
{
    switch (type) {
    case PngColourType::Rgba: return PNG_COLOR_TYPE_RGBA;
    case PngColourType::Rgb: return PNG_COLOR_TYPE_RGB;
    case PngColourType::Indexed: return PNG_COLOR_TYPE_PALETTE;
    }
    return -1;
}

bool encodePng(const QImage &source, const PngFormat &format, QByteArray *out, QString *error)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();

    // Rows in the file's own sample layout.
    std::vector<std::vector<png_byte>> rows(static_cast<size_t>(height));
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;

    switch (format.colourType) {
    case PngColourType::Rgba:
    case PngColourType::Rgb: {
        const bool withAlpha = format.colourType == PngColourType::Rgba;
        for (int y = 0; y < height; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            auto &row = rows[size_t(y)];
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = line[x];
                if (!withAlpha && qAlpha(pixel) != 255) {
                    *error = QStringLiteral("pixel (%1, %2) is not opaque in an RGB file").arg(x).arg(y);
                    return false;
                }
                row.push_back(png_byte(qRed(pixel)));
                row.push_back(png_byte(qGreen(pixel)));
                row.push_back(png_byte(qBlue(pixel)));
                if (withAlpha)
                    row.push_back(png_byte(qAlpha(pixel)));
            }
        }
        break;
    }
    case PngColourType::Indexed: {
        // Palette in order of first appearance; fully transparent pixels share
        // one entry whatever colour they carry.
        QHash<QRgb, int> indexOf;
        const int capacity = 1 << format.bitDepth;
        const int perByte = 8 / format.bitDepth;
        for (int y = 0; y < height; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            auto &row = rows[size_t(y)];
            row.assign(size_t((width + perByte - 1) / perByte), 0);
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = qAlpha(line[x]) == 0 ? 0u : line[x];
                auto found = indexOf.constFind(pixel);
                int index;
                if (found == indexOf.constEnd()) {
                    index = indexOf.size();
                    if (index >= capacity) {
                        *error = QStringLiteral("more than %1 colours for a %2-bit palette")
                                     .arg(capacity).arg(format.bitDepth);
                        return false;
                    }
                    indexOf.insert(pixel, index);
                    palette.push_back({png_byte(qRed(pixel)), png_byte(qGreen(pixel)), png_byte(qBlue(pixel))});
                    paletteAlpha.push_back(png_byte(qAlpha(pixel)));
                } else {
                    index = *found;
                }
                const int shift = 8 - format.bitDepth * (x % perByte + 1);
                row[size_t(x / perByte)] |= png_byte(index << shift);
            }
        }
        // tRNS holds alphas up to the last translucent entry only.
        while (!paletteAlpha.empty() && paletteAlpha.back() == 255)
            paletteAlpha.pop_back();
        break;
    }
    }

    QString pngError;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &pngError, pngErrorToString, pngWarningIgnored);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        *error = QStringLiteral("libpng could not start");
        return false;
    }
    out->clear();
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        *error = pngError;
        return false;
    }
    png_set_write_fn(png, out, appendToByteArray, flushNothing);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), format.bitDepth,
                 pngColourTypeCode(format.colourType),
                 format.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (format.colourType == PngColourType::Indexed) {
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
        if (!paletteAlpha.empty())
            png_set_tRNS(png, info, paletteAlpha.data(), int(paletteAlpha.size()), nullptr);
    }
    std::vector<png_bytep> rowPointers;
    for (auto &row : rows)
        rowPointers.push_back(row.data());
    png_set_rows(png, info, rowPointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool decodePng(const QByteArray &data, QImage *image, PngHeader *header, QString *error)
{
    QString pngError;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &pngError, pngErrorToString, pngWarningIgnored);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        *error = QStringLiteral("libpng could not start");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        *error = pngError.isEmpty() ? QStringLiteral("not a PNG file") : pngError;
        return false;
    }
    ByteReader reader{&data, 0};
    png_set_read_fn(png, &reader, readFromByteArray);
    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colourType = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colourType, &interlace, nullptr, nullptr);
    if (header)
        *header = {int(width), int(height), bitDepth, colourType, interlace != PNG_INTERLACE_NONE};

    // Expand every layout to 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    std::vector<png_byte> pixels(size_t(width) * height * 4);
    std::vector<png_bytep> rowPointers;
    for (png_uint_32 y = 0; y < height; ++y)
        rowPointers.push_back(pixels.data() + size_t(y) * width * 4);
    png_read_image(png, rowPointers.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    QImage decoded(int(width), int(height), QImage::Format_ARGB32);
    for (png_uint_32 y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(decoded.scanLine(int(y)));
        const png_byte *row = rowPointers[y];
        for (png_uint_32 x = 0; x < width; ++x)
            line[x] = qRgba(row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]);
    }
    *image = decoded;
    return true;
}

namespace {

int gifWriteToByteArray(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

int gifReadFromByteArray(GifFileType *gif, GifByteType *target, int length)
{
    auto *reader = static_cast<ByteReader *>(gif->UserData);
    const int available = qMin(length, reader->data->size() - reader->offset);
    std::memcpy(target, reader->data->constData() + reader->offset, size_t(available));
    reader->offset += available;
    return available;
}

ColorMapObject *makeColourMap(const QVector<QRgb> &table)
{
    ColorMapObject *map = GifMakeMapObject(table.size(), nullptr);
    if (!map)
        return nullptr;
    for (int i = 0; i < table.size(); ++i)
        map->Colors[i] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])), GifByteType(qBlue(table[i]))};
    return map;
}

QString gifError(int code)
{
    const char *text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("giflib error %1").arg(code);
}

} // namespace

bool encodeGif(const GifAnimation &animation, QByteArray *out, QString *error)
{
    const int tableSize = animation.globalColourTable.size();
    if (tableSize < 2 || tableSize > 256 || (tableSize & (tableSize - 1))) {
        *error = QStringLiteral("a GIF colour table holds a power of two from 2 to 256 entries");
        return false;
    }
    out->clear();
    int code = 0;
    GifFileType *gif = EGifOpen(out, gifWriteToByteArray, &code);
    if (!gif) {
        *error = gifError(code);
        return false;
    }
    EGifSetGifVersion(gif, true);

    ColorMapObject *globalMap = makeColourMap(animation.globalColourTable);
    gif->SWidth = animation.screen.width();
    gif->SHeight = animation.screen.height();
    gif->SColorResolution = 8;
    gif->SBackGroundColor = animation.backgroundIndex;
    gif->SColorMap = globalMap;

    for (const GifFrame &frame : animation.frames) {
        if (frame.indices.size() != frame.rect.width() * frame.rect.height()) {
            *error = QStringLiteral("frame indices do not fill the frame rectangle");
            GifFileType images = {};
            images.SavedImages = gif->SavedImages;
            images.ImageCount = gif->ImageCount;
            EGifCloseFile(gif, &code);  // frees the colour map, not the images
            GifFreeSavedImages(&images);
            return false;
        }
        SavedImage *saved = GifMakeSavedImage(gif, nullptr);
        saved->ImageDesc.Left = frame.rect.left();
        saved->ImageDesc.Top = frame.rect.top();
        saved->ImageDesc.Width = frame.rect.width();
        saved->ImageDesc.Height = frame.rect.height();
        saved->ImageDesc.Interlace = false;
        saved->ImageDesc.ColorMap = nullptr;
        saved->RasterBits = static_cast<GifByteType *>(malloc(size_t(frame.indices.size())));
        std::memcpy(saved->RasterBits, frame.indices.constData(), size_t(frame.indices.size()));

        if (&frame == &animation.frames.front()) {
            // NETSCAPE2.0 application block: loop count, little-endian.
            const GifByteType loop[3] = {1, GifByteType(animation.loopCount & 0xff),
                                         GifByteType((animation.loopCount >> 8) & 0xff)};
            GifAddExtensionBlock(&saved->ExtensionBlockCount, &saved->ExtensionBlocks,
                                 APPLICATION_EXT_FUNC_CODE, 11,
                                 reinterpret_cast<unsigned char *>(const_cast<char *>("NETSCAPE2.0")));
            GifAddExtensionBlock(&saved->ExtensionBlockCount, &saved->ExtensionBlocks,
                                 CONTINUE_EXT_FUNC_CODE, 3, const_cast<GifByteType *>(loop));
        }
        GraphicsControlBlock control;
        control.DisposalMode = frame.disposal;
        control.UserInputFlag = false;
        control.DelayTime = frame.delayCentiseconds;
        control.TransparentColor = frame.transparentIndex < 0 ? NO_TRANSPARENT_COLOR : frame.transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        GifAddExtensionBlock(&saved->ExtensionBlockCount, &saved->ExtensionBlocks,
                             GRAPHICS_EXT_FUNC_CODE, int(length), extension);
    }

    // EGifSpew writes a copy of the global colour map and frees the copy when
    // it closes the file; our map and the saved images stay with us and are
    // freed with giflib's own functions.
    GifFileType images = {};
    images.SavedImages = gif->SavedImages;
    images.ImageCount = gif->ImageCount;
    const bool written = EGifSpew(gif) != GIF_ERROR;
    if (!written) {
        *error = gifError(gif->Error);
        EGifCloseFile(gif, &code);
    }
    GifFreeSavedImages(&images);
    GifFreeMapObject(globalMap);
    return written;
}

bool decodeGif(const QByteArray &data, GifAnimation *animation, QString *error)
{
    ByteReader reader{&data, 0};
    int code = 0;
    GifFileType *gif = DGifOpen(&reader, gifReadFromByteArray, &code);
    if (!gif) {
        *error = gifError(code);
        return false;
    }
    if (DGifSlurp(gif) == GIF_ERROR) {
        *error = gifError(gif->Error);
        DGifCloseFile(gif, &code);
        return false;
    }
    GifAnimation result;
    result.screen = QSize(gif->SWidth, gif->SHeight);
    result.backgroundIndex = gif->SBackGroundColor;
    result.loopCount = -1;
    if (gif->SColorMap) {
        for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
            const GifColorType c = gif->SColorMap->Colors[i];
            result.globalColourTable.append(qRgb(c.Red, c.Green, c.Blue));
        }
    }
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &saved = gif->SavedImages[i];
        for (int b = 0; b + 1 < saved.ExtensionBlockCount; ++b) {
            const ExtensionBlock &block = saved.ExtensionBlocks[b];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
                && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0) {
                const ExtensionBlock &sub = saved.ExtensionBlocks[b + 1];
                if (sub.ByteCount >= 3 && sub.Bytes[0] == 1)
                    result.loopCount = sub.Bytes[1] | (sub.Bytes[2] << 8);
            }
        }
        GifFrame frame;
        frame.rect = QRect(saved.ImageDesc.Left, saved.ImageDesc.Top, saved.ImageDesc.Width, saved.ImageDesc.Height);
        const int count = saved.ImageDesc.Width * saved.ImageDesc.Height;
        frame.indices = QVector<quint8>(saved.RasterBits, saved.RasterBits + count);
        frame.hasLocalColourTable = saved.ImageDesc.ColorMap != nullptr;
        frame.interlaced = saved.ImageDesc.Interlace;
        GraphicsControlBlock control;
        if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) {
            frame.delayCentiseconds = control.DelayTime;
            frame.disposal = control.DisposalMode;
            frame.transparentIndex = control.TransparentColor;
        }
        result.frames.append(frame);
    }
    DGifCloseFile(gif, &code);
    *animation = result;
    return true;
}

} // namespace Artwork
