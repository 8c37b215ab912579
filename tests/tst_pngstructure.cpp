// Every PNG file the loaded skin's collections serve, read from the resource
// system, is well formed chunk by chunk: the signature, IHDR first, every
// chunk's CRC, one run of IDAT chunks, exactly one IEND and nothing after it.
// So is every file the artwork encoder writes, and its filters are chosen on
// the picture's own rows.

#include "Codecs.h"
#include "SkinTestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QtTest>

#include <array>
#include <zlib.h>

namespace {

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

// CRC-32 as the PNG format defines it (ISO 3309, reflected, 0xEDB88320).
quint32 pngCrc(const QByteArray &bytes)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ uchar(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

quint32 bigEndian(const QByteArray &data, int at)
{
    return (quint32(uchar(data[at])) << 24) | (quint32(uchar(data[at + 1])) << 16)
           | (quint32(uchar(data[at + 2])) << 8) | uchar(data[at + 3]);
}

// What is wrong with the file's structure, or an empty string.
QString structureProblem(const QByteArray &data)
{
    if (!data.startsWith(pngSignature))
        return QStringLiteral("no PNG signature");
    QStringList types;
    int at = 8;
    int imageDataRuns = 0;
    while (at < data.size()) {
        if (!types.isEmpty() && types.last() == QLatin1String("IEND"))
            return QStringLiteral("%1 bytes after IEND, starting \"%2\"")
                .arg(data.size() - at).arg(QString::fromLatin1(data.mid(at + 4, 4).toPercentEncoding()));
        if (data.size() - at < 12)
            return QStringLiteral("%1 stray bytes at offset %2").arg(data.size() - at).arg(at);
        const quint32 length = bigEndian(data, at);
        const QByteArray type = data.mid(at + 4, 4);
        const QString name = QString::fromLatin1(type.toPercentEncoding());
        if (length > quint32(data.size() - at - 12))
            return QStringLiteral("chunk %1 at offset %2 claims %3 bytes, past the end").arg(name).arg(at).arg(length);
        for (const char c : type)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
                return QStringLiteral("chunk type \"%1\" at offset %2 is not four letters").arg(name).arg(at);
        const quint32 stored = bigEndian(data, at + 8 + int(length));
        const quint32 computed = pngCrc(data.mid(at + 4, int(length) + 4));
        if (stored != computed)
            return QStringLiteral("chunk %1 at offset %2: CRC %3, its bytes give %4")
                .arg(name).arg(at).arg(stored, 8, 16, QLatin1Char('0')).arg(computed, 8, 16, QLatin1Char('0'));
        if (types.isEmpty() && (type != "IHDR" || length != 13))
            return QStringLiteral("first chunk is %1 of %2 bytes, not IHDR of 13").arg(name).arg(length);
        if (!types.isEmpty() && type == "IHDR")
            return QStringLiteral("a second IHDR at offset %1").arg(at);
        if (type == "IDAT" && (types.isEmpty() || types.last() != QLatin1String("IDAT")))
            ++imageDataRuns;
        if (type == "IEND" && length != 0)
            return QStringLiteral("IEND holds %1 bytes").arg(length);
        types << name;
        at += int(length) + 12;
    }
    if (types.isEmpty() || types.last() != QLatin1String("IEND"))
        return QStringLiteral("no IEND at the end (chunks: %1)").arg(types.join(QLatin1Char(' ')));
    if (imageDataRuns != 1)
        return QStringLiteral("%1 runs of IDAT chunks, not one (chunks: %2)")
            .arg(imageDataRuns).arg(types.join(QLatin1Char(' ')));
    return QString();
}

QByteArray chunk(const QByteArray &type, const QByteArray &payload)
{
    QByteArray bytes;
    auto append32 = [&](quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char(v >> shift));
    };
    append32(quint32(payload.size()));
    bytes += type + payload;
    append32(pngCrc(type + payload));
    return bytes;
}

// A well-formed 1 x 1 RGBA file (one red pixel), to plant faults in.
QByteArray sampleFile()
{
    const QByteArray header = QByteArray::fromHex("00000001000000010806000000");
    const QByteArray pixels = QByteArray::fromHex("78da63f8cfc0f01f00050001ff");
    return pngSignature + chunk("IHDR", header) + chunk("IDAT", pixels) + chunk("IEND", {});
}

// A picture that filters well: smooth ramps across and down, no two rows or
// columns alike, so that unfiltered rows deflate poorly.
QImage rampImage()
{
    QImage image(64, 48, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(3 * x + y, 5 * y + x, (x * y) / 8, 255 - 2 * y));
    return image;
}

// Few zopfli iterations: these tests look at the strategies, not the last byte.
Artwork::PngCompression quick()
{
    Artwork::PngCompression options;
    options.iterations = 3;
    return options;
}

} // namespace

class PngStructure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SkinTest::host();
    }

    void servedPngFiles_data()
    {
        QTest::addColumn<QString>("path");
        int count = 0;
        for (const QString &root : {QStringLiteral(":/QuorGUIToolkit"), QStringLiteral(":/QuorGUIToolKit")}) {
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                const bool png = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
                                 || (file.open(QIODevice::ReadOnly) && file.peek(8) == pngSignature);
                if (png) {
                    QTest::newRow(qPrintable(path)) << path;
                    ++count;
                }
            }
        }
        // Each listed PNG is served; fewer than the inventory lists means the
        // collections were not found.
        int listed = 0;
        for (const SkinTest::ResourceEntry &entry : SkinTest::imageInventory())
            listed += entry.line.isPng() ? 1 : 0;
        QVERIFY2(count >= listed && listed > 0,
                 qPrintable(QStringLiteral("%1 PNG files served, %2 listed").arg(count).arg(listed)));
    }

    // Read through the resource system of the loaded plugin, as the host reads.
    void servedPngFiles()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path + QStringLiteral(": cannot be read")));
        const QString problem = structureProblem(file.readAll());
        QVERIFY2(problem.isEmpty(), qPrintable(path + QStringLiteral(": ") + problem));
    }

    void encoderOutput_data()
    {
        QTest::addColumn<int>("colourType");
        QTest::addColumn<int>("bitDepth");
        QTest::addColumn<bool>("interlaced");
        QTest::newRow("RGBA") << int(Artwork::PngColourType::Rgba) << 8 << false;
        QTest::newRow("RGBA interlaced") << int(Artwork::PngColourType::Rgba) << 8 << true;
        QTest::newRow("RGB") << int(Artwork::PngColourType::Rgb) << 8 << false;
        QTest::newRow("indexed 8-bit") << int(Artwork::PngColourType::Indexed) << 8 << false;
        QTest::newRow("indexed 4-bit") << int(Artwork::PngColourType::Indexed) << 4 << false;
    }

    // One IEND, last, whichever strategy wins; and the same bytes each time.
    void encoderOutput()
    {
        QFETCH(int, colourType);
        QFETCH(int, bitDepth);
        QFETCH(bool, interlaced);
        QImage image = rampImage();
        if (colourType != int(Artwork::PngColourType::Rgba))
            image = image.convertToFormat(QImage::Format_RGB32);
        if (colourType == int(Artwork::PngColourType::Indexed))  // a few colours in bands
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb(((x + y) / 7 % (bitDepth == 4 ? 16 : 40)) * 6, 80, 120));
        const Artwork::PngFormat format{Artwork::PngColourType(colourType), bitDepth, interlaced};
        QByteArray first, second;
        QString error;
        QVERIFY2(Artwork::encodePng(image, format, &first, &error, quick()), qPrintable(error));
        QVERIFY2(Artwork::encodePng(image, format, &second, &error, quick()), qPrintable(error));
        const QString problem = structureProblem(first);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(first == second, "two encodings of one picture differ");
    }

    void encoderFiltersTheRealRows_data()
    {
        QTest::addColumn<bool>("interlaced");
        QTest::newRow("not interlaced") << false;
        QTest::newRow("interlaced") << true;  // libpng's filters alone, on every pass
    }

    // Against zlib's best on the unfiltered rows (a yardstick of the test's
    // own): an encoder that deflated only unfiltered rows, whatever filters
    // it claims to try, would come out near it. (Interlacing reorders the
    // same pixels into passes, which deflate about as well unfiltered.)
    void encoderFiltersTheRealRows()
    {
        QFETCH(bool, interlaced);
        const QImage image = rampImage();
        QByteArray raw;
        for (int y = 0; y < image.height(); ++y) {
            raw.append(char(0));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                raw.append(char(qRed(p))).append(char(qGreen(p))).append(char(qBlue(p))).append(char(qAlpha(p)));
            }
        }
        uLongf unfiltered = compressBound(uLong(raw.size()));
        QByteArray packed(int(unfiltered), Qt::Uninitialized);
        QCOMPARE(compress2(reinterpret_cast<Bytef *>(packed.data()), &unfiltered,
                           reinterpret_cast<const Bytef *>(raw.constData()), uLong(raw.size()), 9), Z_OK);
        QByteArray encoded;
        QString error;
        QVERIFY2(Artwork::encodePng(image, {Artwork::PngColourType::Rgba, 8, interlaced}, &encoded, &error, quick()),
                 qPrintable(error));
        const int overhead = 8 + 25 + 12 + 12;  // signature, IHDR, the IDAT's frame, IEND
        QVERIFY2(encoded.size() - overhead < int(unfiltered) / 2,
                 qPrintable(QStringLiteral("image data of %1 bytes; zlib makes %2 of the unfiltered rows")
                                .arg(encoded.size() - overhead).arg(unfiltered)));
    }

    void plantedFaultsAreFound_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem");
        const QByteArray good = sampleFile();
        const int imageData = good.indexOf("IDAT") - 4;
        const int end = good.indexOf("IEND") - 4;
        QByteArray badCrc = good;
        badCrc[end - 1] = char(badCrc[end - 1] ^ 0x01);
        QByteArray badLength = good;
        badLength[imageData + 3] = char(0x7f);
        QTest::newRow("a second IEND") << good + chunk("IEND", {}) << QStringLiteral("12 bytes after IEND");
        QTest::newRow("bytes after IEND") << good + "x" << QStringLiteral("1 bytes after IEND");
        QTest::newRow("a bad CRC") << badCrc << QStringLiteral("chunk IDAT at offset 33: CRC");
        QTest::newRow("no IEND") << good.left(end) << QStringLiteral("no IEND at the end");
        QTest::newRow("IHDR not first")
            << pngSignature + chunk("tEXt", "a") + good.mid(8) << QStringLiteral("first chunk is tEXt");
        QTest::newRow("no signature") << good.mid(1) << QStringLiteral("no PNG signature");
        QTest::newRow("IDAT split by a chunk")
            << good.left(end) + chunk("tEXt", "a") + chunk("IDAT", "b") + good.mid(end)
            << QStringLiteral("2 runs of IDAT chunks");
        QTest::newRow("a length past the end") << badLength << QStringLiteral("claims 127 bytes, past the end");
    }

    // The check itself: each fault, planted in a file that passes, is named.
    void plantedFaultsAreFound()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        QCOMPARE(structureProblem(sampleFile()), QString());
        const QString found = structureProblem(file);
        QVERIFY2(found.contains(problem), qPrintable(QStringLiteral("found \"%1\", expected \"%2\"").arg(found, problem)));
    }
};

QTEST_MAIN(PngStructure)
#include "tst_pngstructure.moc"
