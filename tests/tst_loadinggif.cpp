// The wait indicator as the host reads it from the skin: its GIF structure
// frame by frame, and the ring of discs whose brightest disc turns clockwise.

#include "Codecs.h"
#include "SkinTestSupport.h"

#include <QFile>
#include <QImageReader>
#include <QtTest>

using namespace Artwork;

namespace {

const char loadingPath[] = ":/QuorGUIToolkit/Dialog/Images/Dialog/Loading.gif";

// Disc centres clockwise from the top.
const QPointF discCentres[8] = {{107.5, 27.5}, {161.5, 53.5}, {187.5, 107.5}, {161.5, 164.5},
                                {107.5, 186.5}, {54.5, 160.5}, {28.5, 107.5}, {50.5, 53.5}};
// The greys, brightest first.
const QRgb greys[8] = {0xF2F2F2, 0xE6E6E6, 0xD9D9D9, 0xCCCCCC, 0xBFBFBF, 0xB3B3B3, 0xA6A6A6, 0x999999};

QByteArray loadingBytes()
{
    QFile file(QString::fromLatin1(loadingPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class LoadingGif : public QObject
{
    Q_OBJECT

private:
    QByteArray m_bytes;
    GifAnimation m_gif;

private slots:
    void initTestCase()
    {
        SkinTest::host();
        m_bytes = loadingBytes();
        QVERIFY(!m_bytes.isEmpty());
        QString error;
        QVERIFY2(decodeGif(m_bytes, &m_gif, &error), qPrintable(error));
    }

    void header()
    {
        QVERIFY(m_bytes.startsWith("GIF89a"));
        QCOMPARE(m_gif.screen, QSize(216, 216));
        const QVector<QRgb> table = {0xF2F2F2, 0xBFBFBF, 0xD9D9D9, 0xE6E6E6, 0xA6A6A6, 0xB3B3B3, 0xCCCCCC, 0x999999,
                                     0, 0, 0, 0, 0, 0, 0, 0};
        QVector<QRgb> stored;
        for (QRgb c : m_gif.globalColourTable)
            stored.append(c & 0xFFFFFF);
        QCOMPARE(stored, table);
        QCOMPARE(m_gif.backgroundIndex, 8);
        QCOMPARE(m_gif.loopCount, 0);
    }

    void frames()
    {
        QCOMPARE(m_gif.frames.size(), 8);
        for (int i = 0; i < m_gif.frames.size(); ++i) {
            const GifFrame &frame = m_gif.frames[i];
            QCOMPARE(frame.delayCentiseconds, 10);
            QCOMPARE(frame.disposal, 1);
            QCOMPARE(frame.transparentIndex, 8);
            QVERIFY(!frame.hasLocalColourTable);
            QVERIFY(!frame.interlaced);
            QCOMPARE(frame.rect, i == 0 ? QRect(0, 0, 216, 216) : QRect(11, 10, 195, 195));
            // Every frame paints all eight discs of 1020 pixels, in the eight
            // greys, and nothing outside the 195 px square.
            QVector<int> count(16, 0);
            for (int y = 0; y < frame.rect.height(); ++y)
                for (int x = 0; x < frame.rect.width(); ++x) {
                    const int index = frame.indices[y * frame.rect.width() + x];
                    ++count[index];
                    if (index != 8)
                        QVERIFY(QRect(11, 10, 195, 195).contains(frame.rect.x() + x, frame.rect.y() + y));
                }
            for (int index = 0; index < 8; ++index)
                QCOMPARE(count[index], 1020);
            for (int index = 9; index < 16; ++index)
                QCOMPARE(count[index], 0);
        }
    }

    // In frame n the brightest disc stands n - 1 places clockwise from the
    // top, the others following counter-clockwise, darker and darker.
    void brightestDiscTurnsClockwise()
    {
        for (int n = 1; n <= m_gif.frames.size(); ++n) {
            const GifFrame &frame = m_gif.frames[n - 1];
            for (int place = 0; place < 8; ++place) {
                const QPoint centre = discCentres[place].toPoint() - frame.rect.topLeft();
                const int index = frame.indices[centre.y() * frame.rect.width() + centre.x()];
                const int rank = ((n - 1 - place) % 8 + 8) % 8;
                QCOMPARE(m_gif.globalColourTable[index] & 0xFFFFFF, greys[rank]);
            }
        }
    }

    // Qt's GIF reader, as the host's labels use it, plays the same 8 frames.
    void qtPlaysIt()
    {
        QImageReader reader(QString::fromLatin1(loadingPath));
        QVERIFY(reader.supportsAnimation());
        QCOMPARE(reader.imageCount(), 8);
        QCOMPARE(reader.loopCount(), -1);  // Qt's word for "for ever"
        const QImage first = reader.read();
        QCOMPARE(first.size(), QSize(216, 216));
        QCOMPARE(first.pixel(107, 27) & 0xFFFFFF, greys[0]);
        QCOMPARE(reader.nextImageDelay(), 100);
    }
};

QTEST_GUILESS_MAIN(LoadingGif)
#include "tst_loadinggif.moc"
