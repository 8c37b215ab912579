/*
 * Encodes pictures as PNG and GIF bytes in memory and decodes such bytes again. encodePng packs
 * pixels into rows of the file's layout; encodePreparedPng then lets libpng write the file once
 * per filter strategy, recovers the filtered rows, adds candidates filtered here, compresses them
 * with zopfli on several threads and puts the smallest stream between libpng's own chunks.
 * encodeGif and decodeGif translate between GifAnimation and giflib's structures. The libraries do
 * their input and output through small callbacks on a QByteArray, and the encoders clear their
 * output before writing because those callbacks append.
 */
#include "Codecs.h"

#include <gif_lib.h>
#include <png.h>
#include <zlib.h>
#include <zopfli/zopfli.h>

#include "Processors.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace Artwork {

namespace {

// The io pointer is the QByteArray that writeWithLibpng passed to png_set_write_fn. libpng calls
// this many times for one file, so each piece goes to the end.
void appendToByteArray(png_structp png, png_bytep data, png_size_t length)
{
    auto *out = static_cast<QByteArray *>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char *>(data), int(length));
}

// Does nothing, but has to exist: given a null flush function, libpng falls back on its default
// one, which takes the io pointer for a FILE.
void flushNothing(png_structp) {}

// A read position in borrowed data, shared by the PNG and GIF callbacks. The byte array must
// outlive the reader.
struct ByteReader
{
    const QByteArray *data;
    int offset;
};

void readFromByteArray(png_structp png, png_bytep target, png_size_t length)
{
    auto *reader = static_cast<ByteReader *>(png_get_io_ptr(png));
    // png_error does not return, so the copy below is reached only when all the requested bytes
    // are there.
    if (reader->offset + int(length) > reader->data->size())
        png_error(png, "unexpected end of data");
    std::memcpy(target, reader->data->constData() + reader->offset, length);
    reader->offset += int(length);
}

// libpng requires that an error handler never return. This one leaves the message in the caller's
// string and jumps back to the caller's setjmp.
void pngErrorToString(png_structp png, png_const_charp message)
{
    *static_cast<QString *>(png_get_error_ptr(png)) = QString::fromLatin1(message);
    png_longjmp(png, 1);
}

// Passed so that libpng does not print its warnings to stderr, as its default handler does.
void pngWarningIgnored(png_structp, png_const_charp) {}


// A picture in the file's own sample layout, ready for libpng.
struct PngRows
{
    PngFormat format;
    int width = 0;
    int height = 0;
    // One vector for each row, top to bottom, without the filter byte that the file puts in front.
    std::vector<std::vector<png_byte>> rows;
    // Filled for indexed pictures only; entry i belongs to sample value i.
    std::vector<png_color> palette;
    // May be shorter than the palette: entries past its end are opaque, as in a tRNS chunk.
    std::vector<png_byte> paletteAlpha;
};

// libpng writes the file: every chunk, and the IDAT data filtered with
// `filters` (one PNG_FILTER_ flag, or several for libpng's minimum-sum
// choice) and deflated by zlib.
bool writeWithLibpng(const PngRows &picture, int filters, QByteArray *out, QString *error)
{
    QString pngError;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &pngError, pngErrorToString, pngWarningIgnored);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        *error = QStringLiteral("libpng could not start");
        return false;
    }
    out->clear();
    // Every libpng error after this point comes back here with a nonzero value. `out` may then
    // hold the beginning of a file, so a caller must go by the return value.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        *error = pngError;
        return false;
    }
    png_set_write_fn(png, out, appendToByteArray, flushNothing);
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    const PngFormat &format = picture.format;
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), format.bitDepth,
                 pngColourTypeCode(format.colourType),
                 format.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (format.colourType == PngColourType::Indexed) {
        png_set_PLTE(png, info, const_cast<png_colorp>(picture.palette.data()), int(picture.palette.size()));
        // An opaque palette has an empty alpha list and gets no tRNS chunk at all.
        if (!picture.paletteAlpha.empty())
            png_set_tRNS(png, info, const_cast<png_bytep>(picture.paletteAlpha.data()),
                         int(picture.paletteAlpha.size()), nullptr);
    }
    // libpng keeps the pointer to this array and not a copy of it, so the vector must live until
    // png_write_png has finished.
    std::vector<png_bytep> rowPointers;
    for (const auto &row : picture.rows)
        rowPointers.push_back(const_cast<png_bytep>(row.data()));
    png_set_rows(png, info, rowPointers.data());
    // The identity transform writes the samples as they are, already packed for the bit depth.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The casts to uchar keep bytes from 0x80 up from being sign-extended where char is signed. The
// bytes 0, 0, 1, 2 give 258.
quint32 readBigEndian(const char *p)
{
    return (quint32(uchar(p[0])) << 24) | (quint32(uchar(p[1])) << 16) | (quint32(uchar(p[2])) << 8) | uchar(p[3]);
}

void appendBigEndian(QByteArray *out, quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out->append(bytes, 4);
}

// A PNG file taken apart around its image data: the chunks before the first
// IDAT (signature included), the IDAT payloads joined, and the chunks after
// the last one.
struct PngChunks
{
    QByteArray before;
    QByteArray imageData;
    QByteArray after;
};

// Takes apart a file libpng has just written. Refuses anything but one run of
// IDAT chunks followed by exactly one IEND, the last bytes of the file.
bool splitChunks(const QByteArray &file, PngChunks *chunks)
{
    *chunks = PngChunks();
    if (file.size() < 8)
        return false;
    chunks->before = file.left(8);
    // The state only moves forward, from before the data through it to after it, which is how a
    // second run of IDAT chunks is noticed.
    enum { BeforeData, InData, AfterData } where = BeforeData;
    int at = 8;
    bool ended = false;
    // Each chunk has 12 bytes around its payload: length, type and checksum of 4 each. An IHDR of
    // 13 bytes at offset 8 thus ends at 33, where the next chunk begins.
    while (!ended && at + 12 <= file.size()) {
        const quint32 length = readBigEndian(file.constData() + at);
        // Compared while still unsigned, before any cast to int. The loop condition has made sure
        // that the subtraction does not go below zero.
        if (length > quint32(file.size() - at - 12))
            return false;
        const QByteArray type = file.mid(at + 4, 4);
        const QByteArray whole = file.mid(at, int(length) + 12);
        if (type == "IDAT") {
            if (where == AfterData)
                return false;
            chunks->imageData += file.mid(at + 8, int(length));
            where = InData;
        } else {
            // The first other chunk behind the image data switches the target from `before` to
            // `after`.
            if (where == InData)
                where = AfterData;
            (where == AfterData ? chunks->after : chunks->before) += whole;
            ended = type == "IEND";
        }
        at += int(length) + 12;
    }
    // Requires image data, an IEND after it and no bytes behind that IEND. A file without any IDAT
    // fails because the state never gets as far as AfterData.
    return where == AfterData && ended && at == file.size();
}

// Inflates one zlib stream that must fill `stream` exactly.
bool inflateAll(const QByteArray &stream, std::vector<unsigned char> *out)
{
    out->clear();
    z_stream z = {};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(stream.constData()));
    z.avail_in = uInt(stream.size());
    unsigned char buffer[16384];
    int status = Z_OK;
    // Any status but Z_OK ends the loop: the end of the stream, damaged data, or input that ran
    // out and lets inflate make no progress.
    while (status == Z_OK) {
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        // Only the part of the buffer that inflate filled is taken, which on the last round is
        // usually less than the whole.
        out->insert(out->end(), buffer, buffer + (sizeof buffer - z.avail_out));
    }
    // Input left over after the end of the stream counts as failure too, so the IDAT data has to
    // be exactly one stream.
    const bool whole = status == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return whole;
}

// A negative `blockSplittingMax` turns block splitting off, 0 allows any number of blocks, and 15
// allows up to 15.
QByteArray zopfliDeflate(const std::vector<unsigned char> &data, int iterations, int blockSplittingMax)
{
    ZopfliOptions zopfli;
    ZopfliInitOptions(&zopfli);
    zopfli.numiterations = iterations;
    zopfli.blocksplitting = blockSplittingMax >= 0;
    zopfli.blocksplittingmax = qMax(0, blockSplittingMax);
    // ZopfliCompress appends to the buffer it is given, so it has to start with a null pointer and
    // size 0.
    unsigned char *compressed = nullptr;
    size_t size = 0;
    ZopfliCompress(&zopfli, ZOPFLI_FORMAT_ZLIB, data.data(), data.size(), &compressed, &size);
    QByteArray result(reinterpret_cast<const char *>(compressed), int(size));
    // zopfli allocates with malloc and leaves the buffer to the caller; QByteArray has made its
    // own copy by now.
    free(compressed);
    return result;
}

// Joins the kept chunks around a single IDAT, whatever number of IDAT chunks libpng had split its
// data into.
QByteArray withImageData(const PngChunks &chunks, const QByteArray &stream)
{
    QByteArray file = chunks.before;
    appendBigEndian(&file, quint32(stream.size()));
    const QByteArray typed = QByteArrayLiteral("IDAT") + stream;
    file += typed;
    // A chunk's checksum covers the type and the payload but not the length, which is why the two
    // are joined first.
    appendBigEndian(&file, quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))));
    return file + chunks.after;
}

int bytesPerPixel(const PngFormat &format)
{
    // An indexed pixel is one sample. The result is the distance the filters look back, at least
    // one byte: RGBA at 8 bits gives 4, RGB 3, and indexed at 4 bits 1 instead of 0.
    const int samples = format.colourType == PngColourType::Rgba ? 4 : format.colourType == PngColourType::Rgb ? 3 : 1;
    return qMax(1, format.bitDepth * samples / 8);
}

// The bytes a row's filter of `type` makes (the filter byte first).
std::vector<unsigned char> filteredRow(int type, const std::vector<png_byte> &row, const std::vector<png_byte> *above,
                                      int bytesPerPixel)
{
    std::vector<unsigned char> result(row.size() + 1);
    result[0] = static_cast<unsigned char>(type);
    for (size_t i = 0; i < row.size(); ++i) {
        // Neighbours outside the picture, left of the first pixel or above the first row, count as
        // 0, as the PNG filters define them.
        const int left = i >= size_t(bytesPerPixel) ? row[i - size_t(bytesPerPixel)] : 0;
        const int up = above ? (*above)[i] : 0;
        const int upperLeft = above && i >= size_t(bytesPerPixel) ? (*above)[i - size_t(bytesPerPixel)] : 0;
        int predictor = 0;
        switch (type) {
        case 1: predictor = left; break;
        case 2: predictor = up; break;
        case 3: predictor = (left + up) / 2; break;
        case 4: {
            // The Paeth predictor takes the neighbour closest to left + up - upperLeft, ties going
            // to left, then up. With left 10, up 20 and upper left 12, p is 18, the distances are
            // 8, 2 and 6, and up is chosen.
            const int p = left + up - upperLeft;
            const int pa = qAbs(p - left), pb = qAbs(p - up), pc = qAbs(p - upperLeft);
            predictor = pa <= pb && pa <= pc ? left : (pb <= pc ? up : upperLeft);
            break;
        }
        default: break;
        }
        // The difference wraps modulo 256, so 5 minus a predictor of 10 is stored as 251; a
        // decoder adds the predictor back with the same wrap.
        result[i + 1] = static_cast<unsigned char>(row[i] - predictor);
    }
    return result;
}

// Each row takes the filter whose bytes score lowest; `score` sees the rows
// chosen so far and the candidate row.
std::vector<unsigned char> filteredRowByRow(
    const PngRows &picture,
    const std::function<double(const std::vector<unsigned char> &chosen, const std::vector<unsigned char> &row)> &score)
{
    const int step = bytesPerPixel(picture.format);
    std::vector<unsigned char> chosen;
    for (size_t y = 0; y < picture.rows.size(); ++y) {
        // Filters refer to the unfiltered row above, so this points into the picture and not into
        // `chosen`.
        const std::vector<png_byte> *above = y ? &picture.rows[y - 1] : nullptr;
        std::vector<unsigned char> best;
        double bestScore = 0;
        for (int type = 0; type <= 4; ++type) {
            std::vector<unsigned char> candidate = filteredRow(type, picture.rows[y], above, step);
            const double candidateScore = score(chosen, candidate);
            // A candidate holds at least its filter byte, so an empty `best` means that none was
            // tried yet. On equal scores the lower filter number stays.
            if (best.empty() || candidateScore < bestScore) {
                bestScore = candidateScore;
                best = std::move(candidate);
            }
        }
        // Appended before the next row is scored, because deflatedSizeAfter judges a row by what
        // precedes it. An early choice is never revisited.
        chosen.insert(chosen.end(), best.begin(), best.end());
    }
    return chosen;
}

// Brute force: the bytes that, after the rows already chosen, deflate
// smallest (zlib at level 9 over a window of the last 32 KiB, which is all
// deflate can refer back to).
double deflatedSizeAfter(const std::vector<unsigned char> &chosen, const std::vector<unsigned char> &row)
{
    // With 40000 bytes chosen the window starts at 7232, which also limits the work for each trial
    // on tall pictures.
    const size_t windowStart = chosen.size() > 32768 ? chosen.size() - 32768 : 0;
    std::vector<unsigned char> trial(chosen.begin() + long(windowStart), chosen.end());
    trial.insert(trial.end(), row.begin(), row.end());
    // compressBound gives the largest size the packed data can have, so compress2 has room enough.
    uLongf size = compressBound(uLong(trial.size()));
    std::vector<Bytef> packed(size);
    compress2(packed.data(), &size, trial.data(), uLong(trial.size()), 9);
    // The size includes the rows before, but these are the same for all five candidates of a row,
    // so the comparison is still fair.
    return double(size);
}

// Brute force on each row alone: the bytes that deflate smallest by
// themselves. Often better than the above on small pictures, where zlib's
// greedy matches over the rows before mislead it.
double deflatedSizeAlone(const std::vector<unsigned char> &, const std::vector<unsigned char> &row)
{
    // An empty history makes the score depend on this row only.
    return deflatedSizeAfter({}, row);
}

// The row's bytes' Shannon entropy, in bits.
double rowEntropy(const std::vector<unsigned char> &, const std::vector<unsigned char> &row)
{
    // Counts how often each byte value occurs, the filter byte included.
    int counts[256] = {};
    for (const unsigned char byte : row)
        ++counts[byte];
    double bits = 0;
    // Two values occurring twice each in a row of 4 bytes cost 2 bits per pair, 4 in all; a row of
    // one repeated value costs 0. Absent values are skipped because the logarithm of 0 is not
    // finite.
    for (const int count : counts)
        if (count)
            bits -= count * std::log2(double(count) / double(row.size()));
    return bits;
}

// Tries every filter strategy: each fixed filter and libpng's minimum sum
// (libpng filters, also every pass of an interlaced file), and for files
// without interlacing row-by-row entropy and two kinds of brute force. Each
// candidate's rows are deflated by zopfli, the smallest few again with other
// block splitting settings, and the smallest file is kept. Chunks, pixels
// and their order stay libpng's.
bool encodePreparedPng(const PngRows &picture, const PngCompression &options, QByteArray *out, QString *error)
{
    std::vector<int> strategies = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH,
                                   PNG_ALL_FILTERS};
    // The quick mode keeps only libpng's own choice of filter per row, so there is a single
    // candidate.
    if (!options.everyStrategy)
        strategies = {PNG_ALL_FILTERS};
    std::vector<std::vector<unsigned char>> candidates;
    PngChunks chunks;
    for (const int filters : strategies) {
        QByteArray file;
        if (!writeWithLibpng(picture, filters, &file, error))
            return false;
        PngChunks written;
        std::vector<unsigned char> filtered;
        // The stream zlib made is only a carrier here: inflating it gives the filtered rows, which
        // zopfli compresses anew.
        if (!splitChunks(file, &written) || !inflateAll(written.imageData, &filtered)) {
            *error = QStringLiteral("libpng wrote a file this encoder cannot take apart");
            return false;
        }
        // The chunks of the first file are used for the result. Any filtered rows may be put
        // between them only if they are the same for every filter, so a difference is an error.
        if (candidates.empty())
            chunks = written;
        else if (written.before != chunks.before || written.after != chunks.after) {
            *error = QStringLiteral("libpng wrote other chunks for another filter");
            return false;
        }
        candidates.push_back(std::move(filtered));
    }
    // Adam7 stores a picture as several passes with rows of their own, while filteredRowByRow
    // filters whole picture rows; its output would not fit an interlaced header.
    if (!picture.format.interlaced && options.everyStrategy) {
        candidates.push_back(filteredRowByRow(picture, rowEntropy));
        candidates.push_back(filteredRowByRow(picture, deflatedSizeAfter));
        candidates.push_back(filteredRowByRow(picture, deflatedSizeAlone));
    }
    // Different strategies can filter a small picture identically. Sorting brings equal candidates
    // together so that each is compressed once.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    // The candidates deflated on as many threads as asked for; then the
    // smallest few again with each other block splitting setting.
    struct Trial
    {
        // Points into `candidates`, which must not be changed or resized once trials exist.
        const std::vector<unsigned char> *rows;
        // Has the same meaning as in zopfliDeflate: negative for no splitting, 0 for no limit.
        int blockSplittingMax;
        QByteArray stream;
    };
    // Zopfli's time grows with its iterations times the data; past 256 KiB
    // of rows (the large flat panels and their twins) the iterations shrink
    // in proportion, to no fewer than 5, which costs those files a few bytes
    // and keeps any one file's encoding within seconds.
    const size_t budget = size_t(256) * 1024;
    // Every candidate holds the same rows with one filter byte each, so the size of the first
    // stands for all.
    const size_t rowBytes = candidates.empty() ? 0 : candidates.front().size();
    // With 60 iterations asked for, 1 MiB of rows gets 60 * 256 / 1024 = 15 and 10 MiB gets the
    // floor of 5. The outer minimum keeps the floor from raising a request for fewer than 5.
    const int iterations = rowBytes <= budget ? options.iterations
                                              : qMin(options.iterations, qMax(5, int(options.iterations * budget / rowBytes)));
    // A thread count of 0 or less means as many as usableProcessors() reports.
    const size_t threadCount = size_t(options.threads > 0 ? options.threads : usableProcessors());
    auto deflateAll = [&](std::vector<Trial> &trials) {
        // The shared counter hands each index to one thread only, so threads write to different
        // trials and need no lock. The vector must keep its size meanwhile.
        std::atomic<size_t> next{0};
        auto work = [&] {
            for (size_t k = next++; k < trials.size(); k = next++)
                trials[k].stream = zopfliDeflate(*trials[k].rows, iterations, trials[k].blockSplittingMax);
        };
        std::vector<std::thread> threads;
        // Starts at 1 because the calling thread works too: four trials and eight threads asked
        // for start three more.
        for (size_t i = 1; i < std::min(threadCount, trials.size()); ++i)
            threads.emplace_back(work);
        work();
        // All threads must be done before the function returns, since they use its local counter
        // and the caller's trials.
        for (std::thread &thread : threads)
            thread.join();
    };
    // Equal sizes are decided by the rows and then by the splitting setting, so the chosen file
    // does not depend on thread timing or on the order of the trials.
    auto smaller = [](const Trial &a, const Trial &b) {
        if (a.stream.size() != b.stream.size())
            return a.stream.size() < b.stream.size();
        return *a.rows != *b.rows ? *a.rows < *b.rows : a.blockSplittingMax < b.blockSplittingMax;
    };
    std::vector<Trial> trials;
    for (const auto &rows : candidates)
        trials.push_back({&rows, options.blockSplittingMax, {}});
    deflateAll(trials);
    std::sort(trials.begin(), trials.end(), smaller);
    std::vector<Trial> retrials;
    // The trials are sorted at this point, so the first ones are the smallest. The setting already
    // used in the first round is left out.
    for (size_t k = 0; k < trials.size() && k < size_t(options.retriedStrategies); ++k)
        for (const int splitting : options.otherBlockSplitting)
            if (splitting != options.blockSplittingMax)
                retrials.push_back({trials[k].rows, splitting, {}});
    deflateAll(retrials);
    // The retries compete with the first round instead of replacing it, so they cannot make the
    // file larger.
    trials.insert(trials.end(), retrials.begin(), retrials.end());
    std::sort(trials.begin(), trials.end(), smaller);
    *out = withImageData(chunks, trials.front().stream);
    return true;
}

} // namespace

int pngColourTypeCode(PngColourType type)
{
    switch (type) {
    case PngColourType::Rgba: return PNG_COLOR_TYPE_RGBA;
    case PngColourType::Rgb: return PNG_COLOR_TYPE_RGB;
    case PngColourType::Indexed: return PNG_COLOR_TYPE_PALETTE;
    }
    // Reached only by a value outside the enumeration, since the switch covers each enumerator it
    // names without a default.
    return -1;
}

bool encodePng(const QImage &source, const PngFormat &format, QByteArray *out, QString *error,
               const PngCompression &options)
{
    // Gives one QRgb for each pixel with plain alpha, which is what lets the scan lines below be
    // read as QRgb arrays.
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
        // Both layouts store one byte per sample in the order red, green, blue and, for RGBA,
        // alpha; this matches a bit depth of 8.
        const bool withAlpha = format.colourType == PngColourType::Rgba;
        for (int y = 0; y < height; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            auto &row = rows[size_t(y)];
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = line[x];
                // An RGB file has no place for alpha, so a translucent pixel is an error and not
                // silently made opaque.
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
        // At 4 bits the palette holds 16 colours and a byte 2 pixels; at 1 bit it is 2 colours and
        // 8 pixels.
        const int capacity = 1 << format.bitDepth;
        const int perByte = 8 / format.bitDepth;
        for (int y = 0; y < height; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            auto &row = rows[size_t(y)];
            // Rounded up so that a partly used last byte is counted: 5 pixels at 4 bits need 3
            // bytes. The zero fill matters because indices are merged in with OR.
            row.assign(size_t((width + perByte - 1) / perByte), 0);
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = qAlpha(line[x]) == 0 ? 0u : line[x];
                auto found = indexOf.constFind(pixel);
                int index;
                if (found == indexOf.constEnd()) {
                    index = indexOf.size();
                    // Tested before the insertion, so an index always fits in the bit depth.
                    // Exactly as many colours as the capacity are accepted.
                    if (index >= capacity) {
                        *error = QStringLiteral("more than %1 colours for a %2-bit palette")
                                     .arg(capacity).arg(format.bitDepth);
                        return false;
                    }
                    indexOf.insert(pixel, index);
                    // Palette and alpha grow together, so the index just stored in the hash is
                    // valid in both.
                    palette.push_back({png_byte(qRed(pixel)), png_byte(qGreen(pixel)), png_byte(qBlue(pixel))});
                    paletteAlpha.push_back(png_byte(qAlpha(pixel)));
                } else {
                    index = *found;
                }
                // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x =
                // 1 by 0; at 2 bits, x = 2 shifts by 2.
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

    // Moves the rows and palette away, so they must not be used in this function afterwards.
    PngRows prepared{format, width, height, std::move(rows), std::move(palette), std::move(paletteAlpha)};
    return encodePreparedPng(prepared, options, out, error);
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
    // Any libpng error during reading ends here, including the one readFromByteArray raises for
    // truncated data. `image` is still untouched then, while `header` may already be filled.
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
    // Read before the transforms are set, so that `header` tells how the file is stored and not
    // how it is decoded. Passing a null `header` is allowed.
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colourType, &interlace, nullptr, nullptr);
    if (header)
        *header = {int(width), int(height), bitDepth, colourType, interlace != PNG_INTERLACE_NONE};

    // Expand every layout to 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Pictures without transparency get an alpha of 255, so every row has 4 bytes per pixel.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Makes the transforms take effect in the row layout, and so has to follow the last of them
    // and precede the reading of rows.
    png_read_update_info(png, info);

    // The multiplication starts with size_t so that it is not done in 32 bits. All rows lie in
    // this one block, with a pointer to the start of each.
    std::vector<png_byte> pixels(size_t(width) * height * 4);
    std::vector<png_bytep> rowPointers;
    for (png_uint_32 y = 0; y < height; ++y)
        rowPointers.push_back(pixels.data() + size_t(y) * width * 4);
    png_read_image(png, rowPointers.data());
    // Reads on to the end of the file, so damage behind the pixels is an error as well.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    QImage decoded(int(width), int(height), QImage::Format_ARGB32);
    for (png_uint_32 y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(decoded.scanLine(int(y)));
        const png_byte *row = rowPointers[y];
        // libpng delivers the bytes as red, green, blue, alpha; qRgba puts them into the order of
        // a QRgb on any platform.
        for (png_uint_32 x = 0; x < width; ++x)
            line[x] = qRgba(row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]);
    }
    *image = decoded;
    return true;
}

namespace {

// giflib takes any count other than `length` for a write error, so the full length is returned.
int gifWriteToByteArray(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

// At the end of the data it returns fewer bytes than asked for, down to 0, and giflib turns that
// into its own error; there is no jump as in the PNG reader.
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
    // giflib makes maps only for sizes that are a power of two, which encodeGif has tested before.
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
    // GifErrorString returns null for codes it does not know, and the number is shown instead.
    return text ? QString::fromLatin1(text) : QStringLiteral("giflib error %1").arg(code);
}

} // namespace

bool encodeGif(const GifAnimation &animation, QByteArray *out, QString *error)
{
    const int tableSize = animation.globalColourTable.size();
    // A power of two shares no bit with the number below it: 16 & 15 is 0, while 12 & 11 is 8 and
    // is refused.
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
    // Selects GIF89a, the version that defines the extension blocks for looping, delay and
    // transparency written below.
    EGifSetGifVersion(gif, true);

    ColorMapObject *globalMap = makeColourMap(animation.globalColourTable);
    gif->SWidth = animation.screen.width();
    gif->SHeight = animation.screen.height();
    gif->SColorResolution = 8;
    gif->SBackGroundColor = animation.backgroundIndex;
    gif->SColorMap = globalMap;

    for (const GifFrame &frame : animation.frames) {
        // giflib reads width times height bytes from the raster when it writes, so the index count
        // has to match exactly.
        if (frame.indices.size() != frame.rect.width() * frame.rect.height()) {
            *error = QStringLiteral("frame indices do not fill the frame rectangle");
            // A second structure takes over the image list, so that it can still be freed once
            // closing has released `gif`.
            GifFileType images = {};
            images.SavedImages = gif->SavedImages;
            images.ImageCount = gif->ImageCount;
            EGifCloseFile(gif, &code);  // frees the colour map, not the images
            GifFreeSavedImages(&images);
            return false;
        }
        // Adds an empty image to gif->SavedImages and raises ImageCount. The list may move as it
        // grows, so a pointer to an earlier image must not be kept.
        SavedImage *saved = GifMakeSavedImage(gif, nullptr);
        saved->ImageDesc.Left = frame.rect.left();
        saved->ImageDesc.Top = frame.rect.top();
        saved->ImageDesc.Width = frame.rect.width();
        saved->ImageDesc.Height = frame.rect.height();
        saved->ImageDesc.Interlace = false;
        // Without a map of its own the frame uses the global colour table.
        saved->ImageDesc.ColorMap = nullptr;
        // Allocated with malloc because giflib releases rasters with free.
        saved->RasterBits = static_cast<GifByteType *>(malloc(size_t(frame.indices.size())));
        std::memcpy(saved->RasterBits, frame.indices.constData(), size_t(frame.indices.size()));

        // The loop count holds for the whole animation, so it is written once, ahead of the first
        // image. A count of 300 is stored as the bytes 44 and 1.
        if (&frame == &animation.frames.front()) {
            // NETSCAPE2.0 application block: loop count, little-endian.
            const GifByteType loop[3] = {1, GifByteType(animation.loopCount & 0xff),
                                         GifByteType((animation.loopCount >> 8) & 0xff)};
            GifAddExtensionBlock(&saved->ExtensionBlockCount, &saved->ExtensionBlocks,
                                 APPLICATION_EXT_FUNC_CODE, 11,
                                 reinterpret_cast<unsigned char *>(const_cast<char *>("NETSCAPE2.0")));
            // A continuation block becomes a further sub-block of the application block before it,
            // so these two calls have to stay in this order.
            GifAddExtensionBlock(&saved->ExtensionBlockCount, &saved->ExtensionBlocks,
                                 CONTINUE_EXT_FUNC_CODE, 3, const_cast<GifByteType *>(loop));
        }
        GraphicsControlBlock control;
        control.DisposalMode = frame.disposal;
        control.UserInputFlag = false;
        control.DelayTime = frame.delayCentiseconds;
        // Every negative index means no transparent colour and is mapped to giflib's own marker.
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
    // Taken before EGifSpew, because on success that call closes the file and `gif` can no longer
    // be read.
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
    // Reads the whole file into memory, with every image and its extension blocks in
    // gif->SavedImages.
    if (DGifSlurp(gif) == GIF_ERROR) {
        *error = gifError(gif->Error);
        DGifCloseFile(gif, &code);
        return false;
    }
    GifAnimation result;
    result.screen = QSize(gif->SWidth, gif->SHeight);
    result.backgroundIndex = gif->SBackGroundColor;
    // Marks a file without a loop block, which differs from a stored count of 0.
    result.loopCount = -1;
    // A file without a global table leaves the list empty.
    if (gif->SColorMap) {
        for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
            const GifColorType c = gif->SColorMap->Colors[i];
            result.globalColourTable.append(qRgb(c.Red, c.Green, c.Blue));
        }
    }
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &saved = gif->SavedImages[i];
        // Stops one short of the end because the loop count is in the block after the application
        // block.
        for (int b = 0; b + 1 < saved.ExtensionBlockCount; ++b) {
            const ExtensionBlock &block = saved.ExtensionBlocks[b];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
                && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0) {
                const ExtensionBlock &sub = saved.ExtensionBlocks[b + 1];
                // A sub-block starting with 1 carries the loop count, low byte first: 44 and 1
                // give 300. Shorter or other sub-blocks are passed over.
                if (sub.ByteCount >= 3 && sub.Bytes[0] == 1)
                    result.loopCount = sub.Bytes[1] | (sub.Bytes[2] << 8);
            }
        }
        GifFrame frame;
        frame.rect = QRect(saved.ImageDesc.Left, saved.ImageDesc.Top, saved.ImageDesc.Width, saved.ImageDesc.Height);
        const int count = saved.ImageDesc.Width * saved.ImageDesc.Height;
        // Copies the indices, one byte per pixel, since closing the file frees the raster.
        frame.indices = QVector<quint8>(saved.RasterBits, saved.RasterBits + count);
        frame.hasLocalColourTable = saved.ImageDesc.ColorMap != nullptr;
        frame.interlaced = saved.ImageDesc.Interlace;
        GraphicsControlBlock control;
        // A frame without a graphics control block keeps the values a new GifFrame starts with.
        if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) {
            frame.delayCentiseconds = control.DelayTime;
            frame.disposal = control.DisposalMode;
            frame.transparentIndex = control.TransparentColor;
        }
        result.frames.append(frame);
    }
    // The result owns all its data by now. The caller's animation is assigned only after this, so
    // a failed decode leaves it unchanged.
    DGifCloseFile(gif, &code);
    *animation = result;
    return true;
}

} // namespace Artwork
