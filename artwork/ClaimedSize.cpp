#include "ClaimedSize.h"

namespace Artwork {

namespace {

// The largest side a picture may claim before it is decoded: the skin's
// largest is 446 pixels; a header claiming 65535 would make the decoder ask
// for gigabytes.
const int largestSide = 4096;

quint32 bigEndian32(const QByteArray &data, int at)
{
    const auto *b = reinterpret_cast<const uchar *>(data.constData() + at);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3];
}

int littleEndian16(const QByteArray &data, int at)
{
    const auto *b = reinterpret_cast<const uchar *>(data.constData() + at);
    return b[0] | b[1] << 8;
}

bool sideTooLarge(qint64 width, qint64 height)
{
    return width > largestSide || height > largestSide;
}

// The size a PNG's header claims, checked before the decoder sees it.
bool pngSizeAllowed(const QByteArray &data, QString *error)
{
    if (data.size() < 24 || data.mid(12, 4) != "IHDR")
        return true;  // the decoder says what is wrong with it
    const quint32 width = bigEndian32(data, 16), height = bigEndian32(data, 20);
    if (sideTooLarge(width, height)) {
        *error = QStringLiteral("claims %1 x %2 pixels; more than %3 on a side is not read").arg(width).arg(height).arg(largestSide);
        return false;
    }
    return true;
}

// The sizes a GIF claims, its screen and every frame, read from its blocks
// before the decoder sees them.
bool gifSizeAllowed(const QByteArray &data, QString *error)
{
    if (data.size() < 13)
        return true;
    const auto tooLarge = [&](int width, int height, const char *what) {
        *error = QStringLiteral("claims a %1 of %2 x %3 pixels; more than %4 on a side is not read")
                     .arg(QLatin1String(what)).arg(width).arg(height).arg(largestSide);
        return false;
    };
    if (sideTooLarge(littleEndian16(data, 6), littleEndian16(data, 8)))
        return tooLarge(littleEndian16(data, 6), littleEndian16(data, 8), "screen");
    const auto byteAt = [&](int at) { return at < data.size() ? uchar(data.at(at)) : 0; };
    int at = 13;
    if (byteAt(10) & 0x80)
        at += 3 << ((byteAt(10) & 7) + 1);
    const auto skipSubBlocks = [&] {
        while (at < data.size() && byteAt(at) != 0)
            at += byteAt(at) + 1;
        ++at;
    };
    while (at < data.size()) {
        const uchar block = byteAt(at);
        if (block == 0x21) {  // extension: label, then sub-blocks
            at += 2;
            skipSubBlocks();
        } else if (block == 0x2C) {  // image descriptor
            if (at + 10 > data.size())
                break;
            const int width = littleEndian16(data, at + 5), height = littleEndian16(data, at + 7);
            if (sideTooLarge(width, height))
                return tooLarge(width, height, "frame");
            const uchar flags = byteAt(at + 9);
            at += 10;
            if (flags & 0x80)
                at += 3 << ((flags & 7) + 1);
            ++at;  // the LZW code size
            skipSubBlocks();
        } else {
            break;  // the trailer, or something the decoder will refuse
        }
    }
    return true;
}

} // namespace

bool claimedSizeAllowed(const QByteArray &data, QString *error)
{
    if (data.startsWith("\x89PNG"))
        return pngSizeAllowed(data, error);
    if (data.startsWith("GIF8"))
        return gifSizeAllowed(data, error);
    return true;
}

} // namespace Artwork
