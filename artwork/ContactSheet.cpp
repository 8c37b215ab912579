/*
 * Turns the pictures of one family folder into plates, each a title, a detail line and an enlarged
 * picture, and paints them in a grid saved as one PNG. The family name is checked first; then the
 * files are listed, sorted, decoded and laid out by plate index alone. A picture that is refused
 * or fails to decode still gives a plate, with the reason as its detail line and no picture. At
 * scale 2 plates must be added in pairs, or an odd one would part later pictures from their twins.
 */
#include "ContactSheet.h"

#include "ClaimedSize.h"
#include "Codecs.h"
#include "FolderWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace Artwork {

namespace {

const int plateSide = 320;   // largest side of an enlarged picture
const int cellWidth = 360;
const int labelHeight = 44;
const int columns = 3;  // two at scale 2: each PNG beside its twin
struct Plate
{
    QString title;
    QString detail;
    QImage picture;  // already enlarged
};

QString pngDetail(const PngHeader &h)
{
    // Indexed by the PNG colour type code, where 1 and 5 are not defined; the range check keeps
    // other codes from reading outside the array.
    static const char *const names[] = {"grey", "?", "RGB", "indexed", "grey+alpha", "?", "RGBA"};
    const QString type = h.colourType >= 0 && h.colourType <= 6 ? QLatin1String(names[h.colourType])
                                                                : QStringLiteral("?");
    return QStringLiteral("%1 x %2, %3 %4-bit%5").arg(h.width).arg(h.height).arg(type).arg(h.bitDepth)
        .arg(h.interlaced ? QStringLiteral(", interlaced") : QString());
}

// The largest whole factor up to 12 that keeps the longer side within the plate: 100 x 40 gives
// 320 / 100 = 3, and 16 x 16 gives 20, cut to 12. The inner max avoids dividing by zero for an
// empty size. A picture larger than the plate gets 1, so callers shrink it themselves.
int scaleFor(QSize size)
{
    return std::max(1, std::min(12, plateSide / std::max(1, std::max(size.width(), size.height()))));
}

// Small pictures are enlarged by whole pixels; one larger than its plate is
// shrunk to fit, so it never runs into its neighbours.
QImage enlarge(const QImage &image)
{
    if (std::max(image.width(), image.height()) > plateSide)
        return image.scaled(plateSide, plateSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const int scale = scaleFor(image.size());
    return image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A PNG and its @2x twin side by side: the 1x by an even whole factor, the
// twin by half of it, so both show the same logical size.
QVector<Plate> twinPlates(const QString &path, const QString &name, const QString &twinPath)
{
    QVector<Plate> plates;
    for (const QString &file : {path, twinPath}) {
        QFile input(file);
        QImage image;
        PngHeader header;
        QString error;
        const QByteArray data = input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
        if (!claimedSizeAllowed(data, &error) || !decodePng(data, &image, &header, &error)) {
            plates.append({QFileInfo(file).fileName(), error.isEmpty() ? QStringLiteral("cannot read") : error, QImage()});
            continue;
        }
        const bool twin = file == twinPath;
        const QSize logical = twin ? image.size() / 2 : image.size();
        // Clearing the lowest bit makes the factor even, as the twin is enlarged by half of it: a
        // logical side of 64 gives 5, then 4, and the twin's 128 pixels are doubled to the same
        // 256. A factor of 1 would become 0, so it is raised to 2.
        int factor = std::max(2, scaleFor(logical) & ~1);
        // Only a logical side above 160 overruns the plate at factor 2; both pictures are then
        // fitted to the same 320 pixels.
        QImage shown = std::max(logical.width(), logical.height()) * factor > plateSide
                           ? image.scaled(plateSide, plateSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           : image.scaled(logical * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        plates.append({twin ? QFileInfo(twinPath).fileName() : name, pngDetail(header), shown});
    }
    return plates;
}

// Gives one plate per frame for a decoded GIF and none for a file that cannot be opened, so plates
// and files can differ in number.
QVector<Plate> platesFor(const QString &path, const QString &name)
{
    QVector<Plate> plates;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return plates;
    const QByteArray data = file.readAll();
    QString error;
    if (name.endsWith(QLatin1String(".png"))) {
        QImage image;
        PngHeader header;
        if (!claimedSizeAllowed(data, &error))
            plates.append({name, error, QImage()});
        else if (decodePng(data, &image, &header, &error))
            plates.append({name, pngDetail(header), enlarge(image)});
        else
            plates.append({name, error, QImage()});
    } else if (name.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(data);
        const QSize size = renderer.defaultSize();
        const QRectF box = renderer.viewBoxF();
        const QString detail = QStringLiteral("%1 x %2 SVG, view box %3 %4 %5 %6").arg(size.width()).arg(size.height())
                                   .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
        // Must come before the image is made: an empty size gives a null QImage, on which no
        // painter can begin.
        if (!renderer.isValid() || size.isEmpty()) {
            plates.append({name, detail + QStringLiteral(": nothing to draw"), QImage()});
            return plates;
        }
        // Enlarged by whole pixels, or shrunk to its plate when larger.
        const QSize drawn = std::max(size.width(), size.height()) > plateSide
                                ? size.scaled(plateSide, plateSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
                                : size * scaleFor(size);
        QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Without bounds the renderer fills the whole image, so the image's size does the
        // enlarging and the shapes stay sharp.
        renderer.render(&painter);
        painter.end();
        plates.append({name, detail, image});
    } else if (name.endsWith(QLatin1String(".gif"))) {
        GifAnimation animation;
        if (!claimedSizeAllowed(data, &error) || !decodeGif(data, &animation, &error)) {
            plates.append({name, error, QImage()});
            return plates;
        }
        // Composite the frames as a viewer would (disposal 1 keeps them).
        QImage screen(animation.screen, QImage::Format_ARGB32);
        screen.fill(Qt::transparent);
        for (int i = 0; i < animation.frames.size(); ++i) {
            const GifFrame &frame = animation.frames[i];
            for (int y = 0; y < frame.rect.height(); ++y)
                for (int x = 0; x < frame.rect.width(); ++x) {
                    const int index = frame.indices[y * frame.rect.width() + x];
                    // A transparent index leaves what earlier frames drew, and an index beyond the
                    // colour table is skipped, not looked up.
                    if (index != frame.transparentIndex && index < animation.globalColourTable.size())
                        screen.setPixel(frame.rect.x() + x, frame.rect.y() + y, animation.globalColourTable[index]);
                }
            // Each plate keeps the screen as it stands after this frame; later frames do not
            // change it. GIF delays are hundredths of a second, so 8 shows as 80 ms.
            plates.append({QStringLiteral("%1 frame %2").arg(name).arg(i + 1),
                           QStringLiteral("%1 x %2 at (%3, %4), %5 ms, disposal %6")
                               .arg(frame.rect.width()).arg(frame.rect.height()).arg(frame.rect.x())
                               .arg(frame.rect.y()).arg(frame.delayCentiseconds * 10).arg(frame.disposal),
                           enlarge(screen)});
        }
    }
    return plates;
}

void drawCheckerboard(QPainter &painter, const QRect &area)
{
    const int square = 8;
    for (int y = area.top(); y <= area.bottom(); y += square)
        for (int x = area.left(); x <= area.right(); x += square) {
            // Squares are counted from the area's own corner, which is therefore light; the one 8
            // pixels to its right has the odd sum 1 and is dark.
            const bool dark = ((x - area.left()) / square + (y - area.top()) / square) % 2;
            painter.fillRect(QRect(x, y, square, square).intersected(area), dark ? QColor(96, 96, 96) : QColor(128, 128, 128));
        }
}

} // namespace

bool isFamilyFolder(const QString &imagesDir, const QString &family, QString *error)
{
    if (family.isEmpty() || family.contains(QLatin1Char('/')) || family == QLatin1String(".")
        || family == QLatin1String("..")) {
        *error = QStringLiteral("--family takes the name of a family folder in %1, not '%2'").arg(imagesDir, family);
        return false;
    }
    const QFileInfo folder(imagesDir + QLatin1Char('/') + family);
    // isDir() follows a link to its target, so a link to a folder has to be turned down
    // separately.
    if (!folder.isDir() || folder.isSymLink()) {
        *error = QStringLiteral("no family folder %1").arg(folder.filePath());
        return false;
    }
    return true;
}

// Fails only when the family check or the final write fails; a bad picture is reported on the
// sheet instead. Drawing the text needs a running QGuiApplication, which supplies the fonts.
bool renderContactSheet(const QString &imagesDir, const QString &family, const QString &outFile, QString *error,
                        int scale)
{
    const int columns = scale == 2 ? 2 : Artwork::columns;
    if (!isFamilyFolder(imagesDir, family, error))
        return false;
    const QDir familyDir(imagesDir + QLatin1Char('/') + family);
    QStringList files;
    QDirIterator it(familyDir.path(), {QStringLiteral("*.png"), QStringLiteral("*.svg"), QStringLiteral("*.gif")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = familyDir.relativeFilePath(it.next());
        // Twins are left out at both scales: at 2 they are found through their 1x file, so the
        // heading's count does not include them.
        if (!name.endsWith(QLatin1String("@2x.png")))
            files.append(name);
    }
    std::sort(files.begin(), files.end());

    QVector<Plate> plates;
    for (const QString &name : files) {
        const QString twin = familyDir.filePath(name.chopped(4) + QStringLiteral("@2x.png"));
        if (scale == 2 && name.endsWith(QLatin1String(".png")) && QFileInfo::exists(twin))
            plates += twinPlates(familyDir.filePath(name), name, twin);
        else if (scale != 2) {
            plates += platesFor(familyDir.filePath(name), name);
        } else {
            // A picture without a twin takes a row of its own.
            for (const Plate &plate : platesFor(familyDir.filePath(name), name))
                plates += {plate, Plate{}};
        }
    }

    const int rowHeight = plateSide + labelHeight + 16;
    // Rounds up, so a part-filled last row counts: 7 plates in 3 columns take 9 / 3 = 3 rows.
    const int rows = (plates.size() + columns - 1) / columns;
    QImage sheet(columns * cellWidth + 16, 40 + rows * rowHeight, QImage::Format_ARGB32);
    sheet.fill(QColor(32, 32, 32));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    QFont titleFont = painter.font();
    titleFont.setPixelSize(18);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.drawText(QRect(8, 8, sheet.width() - 16, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1: %2 files").arg(family).arg(files.size()));
    // Copied from the heading's font, which the painter now holds, so bold has to be switched off
    // again.
    QFont labelFont = painter.font();
    labelFont.setPixelSize(11);
    labelFont.setBold(false);
    painter.setFont(labelFont);

    for (int i = 0; i < plates.size(); ++i) {
        const Plate &plate = plates[i];
        // With three columns, plate 4 lies in column 1 of row 1, at x = 8 + 360 = 368 and y = 40 +
        // 380 = 420.
        const QPoint origin(8 + (i % columns) * cellWidth, 40 + (i / columns) * rowHeight);
        const QRect pictureArea(origin, QSize(cellWidth - 16, plateSide));
        if (!plate.picture.isNull()) {
            QRect placed(QPoint(), plate.picture.size());
            placed.moveCenter(pictureArea.center());
            // Drawn under the picture's own rectangle only, so transparent margins can be told
            // from the sheet's background.
            drawCheckerboard(painter, placed);
            painter.drawImage(placed.topLeft(), plate.picture);
        }
        painter.setPen(Qt::white);
        painter.drawText(QRect(origin.x(), origin.y() + plateSide + 4, cellWidth - 16, labelHeight),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         plate.title + QLatin1Char('\n') + plate.detail);
    }
    painter.end();
    // Into the folder named, never through a link put where the sheet goes.
    const QFileInfo out(outFile);
    return FolderWriter(out.absolutePath()).writePng(out.fileName(), sheet, error);
}

} // namespace Artwork
