/*
 * Verifies a tree of artwork files and returns each mismatch as one line of text. checkTree drives
 * the work: it binds the recipes, then takes the inventory entry by entry, reading the file,
 * testing its claimed size, comparing its stored format, and last comparing its content with a
 * twin or a freshly drawn recipe. The helpers above it return an empty string for a match and a
 * reason otherwise, and checkTree puts the file name in front. The sets of listed and unread names
 * filled in that first pass steer the later passes over shapes, colours and stray files, so the
 * first pass has to come before them.
 */
#include "Check.h"

#include "ClaimedSize.h"
#include "Codecs.h"
#include "Pictures.h"
#include "Recipe.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace Artwork {

namespace {

// Builds the name that is compared with the format written in the inventory: colour type 3 at 4
// bits gives "png-indexed4", type 6 at 8 bits with interlacing "png-rgba8-interlaced". An unknown
// colour type becomes "?".
QString pngFormatName(const PngHeader &header)
{
    static const QHash<int, QString> types = {{0, QStringLiteral("grey")}, {2, QStringLiteral("rgb")},
                                              {3, QStringLiteral("indexed")}, {4, QStringLiteral("greya")},
                                              {6, QStringLiteral("rgba")}};
    return QStringLiteral("png-%1%2%3").arg(types.value(header.colourType, QStringLiteral("?"))).arg(header.bitDepth)
        .arg(header.interlaced ? QStringLiteral("-interlaced") : QString());
}

// Writes a size as width, "x" and height, so 24 by 16 reads "24x16".
QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The width, height and view box an SVG document declares.
bool svgGeometry(const QByteArray &text, QSize *size, QString *viewBox)
{
    // Reading stops at the first start element, so a prolog or comments before the root do no
    // harm. Text that is not XML ends the loop without an element, and the name test below then
    // fails.
    QXmlStreamReader xml(text);
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    if (xml.name() != QLatin1String("svg"))
        return false;
    const QXmlStreamAttributes attributes = xml.attributes();
    // Whole numbers with or without "px" pass, such as "24" and "24px"; "24.5", "100%" and "2em"
    // do not, since they give no definite pixel size.
    static const QRegularExpression pixels(QStringLiteral("^(\\d+)(px)?$"));
    const auto width = pixels.match(attributes.value(QLatin1String("width")).toString());
    const auto height = pixels.match(attributes.value(QLatin1String("height")).toString());
    if (!width.hasMatch() || !height.hasMatch())
        return false;
    *size = QSize(width.captured(1).toInt(), height.captured(1).toInt());
    *viewBox = attributes.value(QLatin1String("viewBox")).toString().simplified().replace(QLatin1Char(','), QLatin1Char(' '));
    // A missing view box is no failure here: it leaves an empty string, which the caller compares
    // with the listed one.
    return true;
}

// The stored format and size of a listed file, compared with its line.
QString checkFormat(const Inventory::Entry &entry, const QByteArray &data)
{
    // An entry that is neither PNG, GIF nor SVG falls through every branch and gets the empty
    // result, which means no problem.
    QString error;
    if (entry.isPng()) {
        QImage image;
        PngHeader header;
        if (!decodePng(data, &image, &header, &error))
            return error;
        const QSize size(header.width, header.height);
        // The format comes from the file's header and not from the decoded image, because
        // decodePng turns every layout into the same 32-bit pixels.
        if (pngFormatName(header) != entry.format || size != entry.size)
            return QStringLiteral("stored as %1 %2, listed as %3 %4")
                .arg(pngFormatName(header), sizeText(size), entry.format, sizeText(entry.size));
    } else if (entry.isGif()) {
        GifAnimation animation;
        if (!decodeGif(data, &animation, &error))
            return error;
        // Only the screen size is compared at this point; frames and colour table are compared in
        // checkDrawnGif, for entries that are drawn.
        if (animation.screen != entry.size)
            return QStringLiteral("GIF screen %1, listed as %2").arg(sizeText(animation.screen), sizeText(entry.size));
    } else if (entry.isSvg()) {
        QSize size;
        QString viewBox;
        if (!svgGeometry(data, &size, &viewBox))
            return QStringLiteral("not an SVG document with a width and height in px");
        if (size != entry.size || viewBox != entry.viewBox)
            return QStringLiteral("SVG of %1, view box '%2'; listed as %3, view box '%4'")
                .arg(sizeText(size), viewBox, sizeText(entry.size), entry.viewBox);
    }
    return {};
}

// Largest per-channel difference between two ARGB32 pictures of equal size.
int largestDifference(const QImage &a, const QImage &b, QPoint *where)
{
    // Stays 0 for equal pictures, and `where` is then left as the caller set it. Both pictures
    // must have the same size, because `b` is read at the coordinates of `a`.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Colour channels of a fully transparent pixel carry no picture.
            const bool bothClear = qAlpha(p) == 0 && qAlpha(q) == 0;
            // The worst of the four channels counts, not their sum: red 10 against 12 and blue 30
            // against 25 give 5.
            const int d = bothClear ? 0
                                    : qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))),
                                           qMax(qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))));
            // The strict comparison keeps the first pixel, in row order, among several with the
            // same largest difference.
            if (d > largest) {
                largest = d;
                *where = QPoint(x, y);
            }
        }
    }
    return largest;
}

QString checkDrawnPng(const Recipe &recipe, int scale, const QByteArray &committed, int tolerance)
{
    QImage committedImage;
    PngHeader header;
    QString error;
    if (!decodePng(committed, &committedImage, &header, &error))
        return error;
    // Rendered at the entry's own scale and brought to the format decodePng delivers, so that both
    // sides hold plain, not premultiplied, channel values.
    const QImage drawn = recipe.render(scale).convertToFormat(QImage::Format_ARGB32);
    // Has to come before the pixel comparison, which relies on equal sizes.
    if (drawn.size() != committedImage.size())
        return QStringLiteral("committed file is %1, the recipe draws %2")
            .arg(sizeText(committedImage.size()), sizeText(drawn.size()));
    QPoint where;
    const int difference = largestDifference(drawn, committedImage, &where);
    // With a tolerance of 0 a difference of 1 in one channel is already reported; with 2,
    // differences of 1 and 2 pass.
    if (difference > tolerance)
        return QStringLiteral("pixel (%1, %2) differs by %3 from what the recipe draws")
            .arg(where.x()).arg(where.y()).arg(difference);
    return {};
}

// "Family/NAME.png" for "Family/NAME@2x.png".
QString oneXName(const QString &highDensityName)
{
    // Works on a copy because replace() changes the string in place. A name without "@2x.png"
    // comes back as it was.
    QString name = highDensityName;
    return name.replace(QLatin1String("@2x.png"), QLatin1String(".png"));
}

QString checkDrawnGif(const Recipe &recipe, const QByteArray &committed)
{
    GifAnimation stored;
    QString error;
    if (!decodeGif(committed, &stored, &error))
        return error;
    // The decoded contents are compared, not the bytes, so two files whose LZW data is packed
    // differently can still match.
    const GifAnimation expected = recipe.animate();
    if (stored.screen != expected.screen || stored.globalColourTable != expected.globalColourTable
        || stored.backgroundIndex != expected.backgroundIndex || stored.loopCount != expected.loopCount
        || stored.frames.size() != expected.frames.size())
        return QStringLiteral("screen, colour table, background, loop or frame count differ");
    // The frame counts were found equal above, so the same index is valid in both lists. The
    // message counts frames from 1.
    for (int i = 0; i < stored.frames.size(); ++i) {
        const GifFrame &s = stored.frames[i];
        const GifFrame &e = expected.frames[i];
        if (s.rect != e.rect || s.indices != e.indices || s.delayCentiseconds != e.delayCentiseconds
            || s.disposal != e.disposal || s.transparentIndex != e.transparentIndex)
            return QStringLiteral("frame %1 differs").arg(i + 1);
    }
    return {};
}

} // namespace

QString collectionDescriptionFile(const QString &description, const QString &imagesDir, const QString &sourceDir)
{
    // mid(6) drops "Images" but keeps the slash after it: "Images/A/b" with the directory "out"
    // gives "out/A/b".
    return description.startsWith(QLatin1String("Images/")) ? imagesDir + description.mid(6)
                                                            : sourceDir + QLatin1Char('/') + description;
}

QStringList checkTree(const CheckOptions &options)
{
    QStringList problems;
    // A failed binding ends the check with just its own problems, since the recipe lookups below
    // build on it.
    if (!bindRecipesToInventory(&problems))
        return problems;
    // Keyed by the 1x path. A @2x entry finds its recipe under its 1x name and passes its own
    // scale to the rendering.
    QHash<QString, const Recipe *> recipeByPath;
    for (const Recipe &recipe : recipes())
        recipeByPath.insert(recipe.relativePath(), &recipe);
    QHash<QString, QVector<Inventory::RowColour>> coloursByImage;
    for (const Inventory::RowColour &line : Inventory::rowColours())
        coloursByImage[line.image].append(line);

    // Every 1x file and its @2x twin.
    const QVector<Inventory::Entry> entries = Inventory::allFiles();
    QSet<QString> listed;
    QSet<QString> unread;  // named once, and read by no later check
    for (const Inventory::Entry &entry : entries) {
        if (entry.isSheet())
            continue;
        const QString name = entry.imagePath();
        const QString file = options.imagesDir + QLatin1Char('/') + name;
        // Entered before the file is read, so a missing file is reported as missing and not a
        // second time as absent from the inventory.
        listed.insert(name);
        QByteArray data;
        if (!readFile(file, &data)) {
            const QFileInfo there(file);
            // exists() follows links and is false for a link that leads nowhere; isSymLink()
            // catches that case, which would otherwise be called missing.
            problems << name + (there.exists() || there.isSymLink()
                                    ? QStringLiteral(": not read: a link, a folder, a device or over 16 MiB, not a picture file")
                                    : QStringLiteral(": missing; run the generator"));
            unread.insert(name);
            continue;
        }
        QString claimed;
        // Must precede checkFormat, which hands the data to a decoder that allocates memory for
        // the size the file claims.
        if (!claimedSizeAllowed(data, &claimed)) {
            problems << name + QStringLiteral(": ") + claimed;
            unread.insert(name);
            continue;
        }
        QString problem = checkFormat(entry, data);
        // The content is compared only when format and size agree, so one file does not get both a
        // format and a content message.
        if (problem.isEmpty() && entry.isCopy()) {
            QByteArray twin;
            const QString twinFile = options.imagesDir + QLatin1Char('/') + entry.copyOfImagePath();
            if (!readFile(twinFile, &twin) || twin != data)
                problem = QStringLiteral("not a byte copy of %1").arg(entry.copyOf());
        } else if (problem.isEmpty() && entry.isDrawn()) {
            const QString recipePath = entry.isHighDensity() ? oneXName(name) : name;
            const Recipe *recipe = recipeByPath.value(recipePath);
            problem = recipe->isGif() ? checkDrawnGif(*recipe, data)
                                      : checkDrawnPng(*recipe, entry.scale, data, options.tolerance);
        }
        if (!problem.isEmpty())
            problems << name + QStringLiteral(": ") + problem;
        // A @2x picture shows its row's colours as its 1x picture does.
        const auto lines = coloursByImage.value(entry.isHighDensity() ? oneXName(name) : name);
        // Runs even when a format or content problem was found above, as the colours are a
        // separate statement of the inventory.
        if (!lines.isEmpty())
            problems << checkRowColours(entry, file, lines);
    }
    // An unread image was already reported in the first pass, so its shape lines add nothing.
    for (const RowShape &shape : rowShapes()) {
        if (!listed.contains(shape.image))
            problems << shape.image + QStringLiteral(": has shape-table lines but no inventory line");
        else if (!unread.contains(shape.image))
            problems << checkRowShape(shape, options.imagesDir);
    }
    for (auto it = coloursByImage.cbegin(); it != coloursByImage.cend(); ++it)
        if (!listed.contains(it.key()))
            for (const Inventory::RowColour &line : it.value())
                problems << QStringLiteral("%1: %2: a colour-table line for an image with no inventory line")
                                .arg(line.where, it.key());

    // Nothing in the tree but listed files and their generated descriptions.
    const QStringList descriptions = Inventory::collectionDescriptions(entries);
    QDirIterator it(options.imagesDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = QDir(options.imagesDir).relativeFilePath(it.next());
        // Names found in the tree are relative to the images directory, while descriptions carry
        // an "Images/" prefix, which is added here to make the two comparable.
        if (!listed.contains(name) && !descriptions.contains(QStringLiteral("Images/") + name))
            problems << name + QStringLiteral(": not in the inventory");
    }
    for (const QString &description : descriptions) {
        const QString file = collectionDescriptionFile(description, options.imagesDir, options.sourceDir);
        QByteArray committed;
        // An unreadable description and one with other text give the same message, because
        // generating it again answers both.
        if (!readFile(file, &committed)
            || committed != Inventory::collectionDescriptionText(entries, description).toUtf8())
            problems << description + QStringLiteral(": differs from what the inventory generates");
    }
    // Sorting makes the report independent of the order in which the hash and the directory
    // iterator deliver their items.
    problems.sort();
    return problems;
}

} // namespace Artwork
