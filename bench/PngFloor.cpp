/*
 * Measures how far each PNG can shrink while its pixels and format stay the same. measure() splits
 * every readable file into chunks and makes one task per file and strategy, and worker threads
 * build a candidate for each task. Interlaced files are unfiltered, filtered anew and packed in
 * this process; the others go through an external program by way of a scratch folder. A
 * candidate's size counts only after its pixels have been compared with the committed ones, and
 * one failed candidate leaves the file without a floor.
 */
#include "PngFloor.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <zlib.h>
#include <zopfli/zopfli.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

namespace PngFloor {

namespace {

struct Chunk
{
    QByteArray type;
    QByteArray data;
};

const QByteArray signature("\x89PNG\r\n\x1a\n", 8);

quint32 bigEndian(const char *p)
{
    return (quint32(uchar(p[0])) << 24) | (quint32(uchar(p[1])) << 16) | (quint32(uchar(p[2])) << 8) | uchar(p[3]);
}

QByteArray bigEndianBytes(quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

// Accepts only a file that starts with a 13-byte IHDR and ends exactly at IEND. Later code relies
// on that when it takes first() and reads header bytes 8, 9 and 12 without a check.
bool readChunks(const QByteArray &file, QVector<Chunk> *chunks)
{
    if (!file.startsWith(signature))
        return false;
    int at = 8;
    while (at + 12 <= file.size()) {
        const quint32 length = bigEndian(file.constData() + at);
        // The loop condition keeps the difference at 0 or more, so the unsigned cast keeps its
        // value. A length that runs past the end is refused here, before it is narrowed to int.
        if (length > quint32(file.size() - at - 12))
            return false;
        chunks->append({file.mid(at + 4, 4), file.mid(at + 8, int(length))});
        at += int(length) + 12;
        if (chunks->last().type == "IEND")
            break;
    }
    return at == file.size() && !chunks->isEmpty() && chunks->first().type == "IHDR"
           && chunks->first().data.size() == 13 && chunks->last().type == "IEND";
}

QByteArray chunkBytes(const QByteArray &type, const QByteArray &data)
{
    const QByteArray typed = type + data;
    return bigEndianBytes(quint32(data.size())) + typed
           + bigEndianBytes(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))));
}

QByteArray fileOf(const QVector<Chunk> &chunks)
{
    QByteArray file = signature;
    for (const Chunk &chunk : chunks)
        file += chunkBytes(chunk.type, chunk.data);
    return file;
}

// A run of IDAT chunks counts as one, since an encoder may split the image data anywhere: IHDR
// PLTE IDAT IDAT IEND and IHDR PLTE IDAT IEND give the same list.
QStringList typesOf(const QVector<Chunk> &chunks)
{
    QStringList types;
    for (const Chunk &chunk : chunks)
        if (types.isEmpty() || chunk.type != "IDAT" || types.last() != QLatin1String("IDAT"))
            types << QString::fromLatin1(chunk.type);
    return types;
}

// Same size, same non-premultiplied colour and alpha at every pixel.
QString pixelDifference(const QByteArray &committed, const QByteArray &candidate)
{
    const QImage a = QImage::fromData(committed, "PNG").convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage::fromData(candidate, "PNG").convertToFormat(QImage::Format_ARGB32);
    if (a.isNull() || b.isNull())
        return QStringLiteral("Qt cannot read the committed file or the candidate");
    if (a.size() != b.size())
        return QStringLiteral("candidate has another size");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("candidate differs at (%1, %2)").arg(x).arg(y);
    return QString();
}

// ---- zopflipng, for files without interlacing ------------------------------

// zopflipng picks its own colour type and bit depth unless the file carries
// an sBIT chunk it is told to keep; the chunk goes in before and comes out
// after, so that only the format's own chunks are measured.
QByteArray viaZopflipng(const QVector<Chunk> &chunks, QChar strategy, const Options &options, QString *problem)
{
    const int colourType = uchar(chunks.first().data.at(9));
    // The number of sBIT bytes the colour type calls for. Type 3 gets three, because they describe
    // the palette's red, green and blue, which have 8 bits whatever the depth of the indices.
    const int samples = colourType == 6 ? 4 : colourType == 4 ? 2 : colourType == 0 ? 1 : 3;
    QVector<Chunk> marked = chunks;
    // The chunk goes right after IHDR because it must come before PLTE and IDAT. An 8-bit file of
    // colour type 2 gets three bytes of value 8.
    marked.insert(1, {QByteArrayLiteral("sBIT"), QByteArray(samples, colourType == 3 ? 8 : chunks.first().data.at(8))});
    // Each call has its own folder, so parallel tasks can use the same file names; it is deleted
    // when the function returns.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        *problem = QStringLiteral("cannot make a scratch folder");
        return {};
    }
    const QString in = scratch.filePath(QStringLiteral("in.png"));
    const QString out = scratch.filePath(QStringLiteral("out.png"));
    QFile inFile(in);
    if (!inFile.open(QIODevice::WriteOnly) || inFile.write(fileOf(marked)) < 0) {
        *problem = QStringLiteral("cannot write %1").arg(in);
        return {};
    }
    inFile.close();
    QProcess zopflipng;
    zopflipng.setProcessChannelMode(QProcess::MergedChannels);
    zopflipng.start(options.zopflipng,
                    {QStringLiteral("-y"), QStringLiteral("--always_zopflify"),
                     QStringLiteral("--iterations=%1").arg(options.iterations), QStringLiteral("--filters=") + strategy,
                     QStringLiteral("--keepchunks=sBIT"), in, out});
    if (!zopflipng.waitForStarted() || !zopflipng.waitForFinished(-1) || zopflipng.exitStatus() != QProcess::NormalExit
        || zopflipng.exitCode() != 0) {
        *problem = QStringLiteral("%1 failed: %2").arg(options.zopflipng, zopflipng.errorString());
        return {};
    }
    QFile outFile(out);
    QVector<Chunk> result;
    if (!outFile.open(QIODevice::ReadOnly) || !readChunks(outFile.readAll(), &result)) {
        *problem = QStringLiteral("zopflipng wrote no readable PNG");
        return {};
    }
    result.erase(std::remove_if(result.begin(), result.end(), [](const Chunk &c) { return c.type == "sBIT"; }),
                 result.end());
    // The header holds size, bit depth, colour type and interlacing. If any of them changed, the
    // result would be in another format than the committed file, so it is refused.
    if (result.first().data != chunks.first().data) {
        *problem = QStringLiteral("zopflipng changed the header");
        return {};
    }
    if (typesOf(result) != typesOf(chunks)) {
        *problem = QStringLiteral("zopflipng wrote chunks %1 for %2")
                       .arg(typesOf(result).join(QLatin1Char(' ')), typesOf(chunks).join(QLatin1Char(' ')));
        return {};
    }
    return fileOf(result);
}

// ---- Filters of this file's own, for interlaced files ----------------------

int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    // On a tie the left byte wins over the one above, and that over the corner; PNG fixes this
    // order, and readers depend on it. With a = 50, b = 60 and c = 52, p is 58 and the distances
    // are 8, 2 and 6, so b is taken.
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// a is the byte to the left, b the one above and c the one above a. The sum for type 3 is an int,
// so 200 and 100 give 150 without wrapping at 256.
int predictor(int type, int a, int b, int c)
{
    switch (type) {
    case 1: return a;
    case 2: return b;
    case 3: return (a + b) / 2;
    case 4: return paeth(a, b, c);
    default: return 0;
    }
}

// One reduced image of the file (all of it, or one interlacing pass): rows of
// raw samples.
using Rows = std::vector<std::vector<uchar>>;

// The passes' sizes: Adam7 for interlaced files, one pass otherwise.
std::vector<std::pair<int, int>> passSizes(int width, int height, bool interlaced)
{
    if (!interlaced)
        return {{width, height}};
    static const int x0[7] = {0, 4, 0, 2, 0, 1, 0}, y0[7] = {0, 0, 4, 0, 2, 0, 1};
    static const int dx[7] = {8, 8, 4, 4, 2, 2, 1}, dy[7] = {8, 8, 8, 4, 4, 2, 2};
    std::vector<std::pair<int, int>> sizes;
    // Columns and rows of each pass, rounded up. At width 5 the second pass starts at column 4 and
    // gets (5 - 4 + 7) / 8 = 1 column; at width 4 it gets 0 and is empty.
    for (int p = 0; p < 7; ++p)
        sizes.push_back({(width - x0[p] + dx[p] - 1) / dx[p], (height - y0[p] + dy[p] - 1) / dy[p]});
    return sizes;
}

bool unfilter(const QByteArray &stream, int width, int height, int bitsPerPixel, bool interlaced,
              std::vector<Rows> *passes)
{
    // The exact size of the inflated data: each row is its samples rounded up to bytes, plus one
    // byte for the filter type. Ten pixels of 1 bit take 2 + 1 = 3 bytes. Empty passes have no
    // bytes at all.
    uLongf capacity = 0;
    for (const auto &size : passSizes(width, height, interlaced))
        if (size.first && size.second)
            capacity += uLongf(size.second) * ((size.first * bitsPerPixel + 7) / 8 + 1);
    std::vector<uchar> raw(capacity);
    uLongf rawSize = capacity;
    if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef *>(stream.constData()), uLong(stream.size()))
            != Z_OK
        || rawSize != capacity)
        return false;
    const int bpp = std::max(1, bitsPerPixel / 8);
    size_t at = 0;
    for (const auto &size : passSizes(width, height, interlaced)) {
        Rows rows;
        if (size.first && size.second) {
            const size_t stride = size_t(size.first * bitsPerPixel + 7) / 8;
            // Each pass starts with a row of zeros above it, not with the last row of the pass
            // before.
            std::vector<uchar> above(stride, 0);
            for (int y = 0; y < size.second; ++y) {
                const int type = raw[at];
                if (type > 4)
                    return false;
                std::vector<uchar> row(raw.begin() + long(at + 1), raw.begin() + long(at + 1 + stride));
                // Restored in place from left to right, because `a` has to be a byte already
                // restored. The sum wraps at 256: 250 + 10 gives 4.
                for (size_t i = 0; i < stride; ++i) {
                    const int a = i >= size_t(bpp) ? row[i - size_t(bpp)] : 0;
                    const int c = i >= size_t(bpp) ? above[i - size_t(bpp)] : 0;
                    row[i] = uchar(row[i] + predictor(type, a, above[i], c));
                }
                at += stride + 1;
                above = row;
                rows.push_back(std::move(row));
            }
        }
        passes->push_back(std::move(rows));
    }
    return at == raw.size();
}

// The reverse of the loop in unfilter(), with the type byte put in front. It predicts from raw
// neighbours, so `row` and `above` must both be unfiltered.
std::vector<uchar> filterRow(int type, const std::vector<uchar> &row, const std::vector<uchar> &above, int bpp)
{
    std::vector<uchar> out(row.size() + 1);
    out[0] = uchar(type);
    for (size_t i = 0; i < row.size(); ++i) {
        const int a = i >= size_t(bpp) ? row[i - size_t(bpp)] : 0;
        const int c = i >= size_t(bpp) ? above[i - size_t(bpp)] : 0;
        out[i + 1] = uchar(row[i] - predictor(type, a, above[i], c));
    }
    return out;
}

// The order matters: the first five values are also the filter type numbers that filtered() passes
// on, and BruteForce must stay last because ownStrategies is counted from it.
enum Strategy { Fixed0, Fixed1, Fixed2, Fixed3, Fixed4, MinimumSum, Entropy, BruteForce };

double score(Strategy strategy, const std::vector<uchar> &row, const std::vector<uchar> &before)
{
    // Bytes count by their distance from 0 as signed values, so 255 adds 1 and 128 adds 128. The
    // type byte at index 0 is left out.
    if (strategy == MinimumSum) {
        double sum = 0;
        for (size_t i = 1; i < row.size(); ++i)
            sum += row[i] < 128 ? row[i] : 256 - row[i];
        return sum;
    }
    if (strategy == Entropy) {
        // The bits an ideal code would need for the row's bytes: four bytes with two values, twice
        // each, give 4 bits, and a row of one repeated value gives 0.
        double counts[256] = {};
        for (const uchar byte : row)
            ++counts[byte];
        double bits = 0;
        for (const double count : counts)
            if (count > 0)
                bits -= count * std::log2(count / double(row.size()));
        return bits;
    }
    // Brute force: what zlib makes of the row after the last 32 KiB before it.
    std::vector<uchar> trial(before.size() > 32768 ? before.end() - 32768 : before.begin(), before.end());
    trial.insert(trial.end(), row.begin(), row.end());
    // The packed size includes the earlier bytes, which are the same for all five candidates of a
    // row, so the sizes can still be compared.
    uLongf size = compressBound(uLong(trial.size()));
    std::vector<uchar> packed(size);
    compress2(packed.data(), &size, trial.data(), uLong(trial.size()), 9);
    return double(size);
}

std::vector<uchar> filtered(const std::vector<Rows> &passes, Strategy strategy, int bpp)
{
    std::vector<uchar> out;
    for (const Rows &rows : passes) {
        std::vector<uchar> above(rows.empty() ? 0 : rows.front().size(), 0);
        for (const auto &row : rows) {
            std::vector<uchar> best;
            if (strategy <= Fixed4) {
                best = filterRow(int(strategy), row, above, bpp);
            } else {
                double bestScore = 0;
                for (int type = 0; type <= 4; ++type) {
                    std::vector<uchar> candidate = filterRow(type, row, above, bpp);
                    const double candidateScore = score(strategy, candidate, out);
                    // The first candidate is taken as it comes; after that only a lower score
                    // replaces it, so on a tie the lower filter type stays.
                    if (best.empty() || candidateScore < bestScore) {
                        bestScore = candidateScore;
                        best = std::move(candidate);
                    }
                }
            }
            out.insert(out.end(), best.begin(), best.end());
            above = row;
        }
    }
    return out;
}

QByteArray zopfli(const std::vector<uchar> &data, int iterations, int blockSplittingMax)
{
    ZopfliOptions options;
    ZopfliInitOptions(&options);
    options.numiterations = iterations;
    options.blocksplittingmax = blockSplittingMax;
    // ZopfliCompress allocates the output and appends to it, so pointer and size must start at
    // zero. QByteArray takes a copy, after which the buffer is freed here.
    unsigned char *packed = nullptr;
    size_t size = 0;
    ZopfliCompress(&options, ZOPFLI_FORMAT_ZLIB, data.data(), data.size(), &packed, &size);
    QByteArray result(reinterpret_cast<const char *>(packed), int(size));
    free(packed);
    return result;
}

QByteArray viaOwnFilters(const QVector<Chunk> &chunks, Strategy strategy, const Options &options, QString *problem)
{
    const QByteArray &header = chunks.first().data;
    const int width = int(bigEndian(header.constData())), height = int(bigEndian(header.constData() + 4));
    const int bitDepth = uchar(header.at(8)), colourType = uchar(header.at(9));
    const bool interlaced = header.at(12) != 0;
    const int samples = colourType == 6 ? 4 : colourType == 4 ? 2 : colourType == 2 ? 3 : 1;
    const int bitsPerPixel = samples * bitDepth;
    QByteArray stream;
    for (const Chunk &chunk : chunks)
        if (chunk.type == "IDAT")
            stream += chunk.data;
    std::vector<Rows> passes;
    // A width or height above 2147483647 has turned negative by now and is refused too. The pixel
    // limit of 1 << 24 still admits 4096 x 4096.
    if (width <= 0 || height <= 0 || qint64(width) * height > (1 << 24)
        || !unfilter(stream, width, height, bitsPerPixel, interlaced, &passes)) {
        *problem = QStringLiteral("cannot read the committed image data");
        return {};
    }
    QByteArray best;
    const std::vector<uchar> data = filtered(passes, strategy, std::max(1, bitsPerPixel / 8));
    // 15 caps the number of blocks zopfli may split into, and 0 sets no cap. Neither is sure to be
    // smaller, so both are tried.
    for (const int splitting : {15, 0}) {
        const QByteArray packed = zopfli(data, options.iterations, splitting);
        if (best.isEmpty() || packed.size() < best.size())
            best = packed;
    }
    QVector<Chunk> result;
    for (const Chunk &chunk : chunks) {
        if (chunk.type != "IDAT")
            result.append(chunk);
        else if (result.last().type != "IDAT")
            result.append({chunk.type, best});
    }
    return fileOf(result);
}

// zopflipng's strategies (`--filters`), one letter each, and this file's own.
const QString zopflipngStrategies = QStringLiteral("01234mepb");
const int ownStrategies = BruteForce + 1;

// Filled by measure() before the workers start and only read by them, so that tasks of the same
// file can share it.
struct Input
{
    QByteArray committed;
    QVector<Chunk> chunks;
    bool interlaced = false;
    QString problem;
};

// One strategy on one file: the candidate, checked against the committed
// pixels, or an empty array and the reason.
QByteArray candidate(const Input &input, int strategy, const Options &options, QString *problem)
{
    // `strategy` has two meanings: a Strategy value for interlaced files, otherwise an index into
    // the zopflipng letters.
    const QByteArray file = input.interlaced
                                ? viaOwnFilters(input.chunks, Strategy(strategy), options, problem)
                                : viaZopflipng(input.chunks, zopflipngStrategies.at(strategy), options, problem);
    if (file.isEmpty())
        return {};
    *problem = pixelDifference(input.committed, file);
    return problem->isEmpty() ? file : QByteArray();
}

} // namespace

QVector<File> measure(const QVector<QPair<QString, QString>> &files, const Options &options)
{
    QVector<File> result(files.size());
    QVector<Input> inputs(files.size());
    struct Task
    {
        int file;
        int strategy;
    };
    std::vector<Task> tasks;
    for (int k = 0; k < files.size(); ++k) {
        result[k].imagePath = files[k].first;
        Input &input = inputs[k];
        QFile in(files[k].second);
        if (!in.open(QIODevice::ReadOnly)) {
            result[k].problem = QStringLiteral("cannot read %1").arg(files[k].second);
            continue;
        }
        input.committed = in.readAll();
        result[k].committed = input.committed.size();
        if (!readChunks(input.committed, &input.chunks)) {
            result[k].problem = QStringLiteral("not a well-formed PNG file");
            continue;
        }
        input.interlaced = input.chunks.first().data.at(12) != 0;
        result[k].how = input.interlaced ? QStringLiteral("own filters") : QStringLiteral("zopflipng");
        const int strategies = input.interlaced ? ownStrategies : zopflipngStrategies.size();
        for (int strategy = 0; strategy < strategies; ++strategy)
            tasks.push_back({k, strategy});
    }
    // Every strategy of every file is a task of its own, the largest files
    // first, so that no long one starts last.
    std::stable_sort(tasks.begin(), tasks.end(), [&](const Task &a, const Task &b) {
        return inputs[a.file].committed.size() > inputs[b.file].committed.size();
    });
    std::vector<QByteArray> candidates(tasks.size());
    std::vector<QString> problems(tasks.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < std::max(1, options.jobs); ++i)
        workers.emplace_back([&] {
            for (size_t t = next++; t < tasks.size(); t = next++)
                candidates[t] = candidate(inputs[tasks[t].file], tasks[t].strategy, options, &problems[t]);
        });
    for (std::thread &worker : workers)
        worker.join();
    // A file's floor is its smallest candidate; every candidate must pass.
    for (size_t t = 0; t < tasks.size(); ++t) {
        File &file = result[tasks[t].file];
        // The first problem in task order is kept, and from then on the floor stays 0: sizes 900
        // and 870, a failure and then 860 leave 0, not 860.
        if (!problems[t].isEmpty()) {
            if (file.problem.isEmpty())
                file.problem = problems[t];
            file.floor = 0;
        } else if (file.problem.isEmpty() && (file.floor == 0 || candidates[t].size() < file.floor)) {
            file.floor = candidates[t].size();
        }
    }
    return result;
}

} // namespace PngFloor
