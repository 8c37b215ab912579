#include "Inventory.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace Inventory {

namespace {

// Reads the non-comment lines of a tab-separated list, with their numbers.
bool readLines(const QString &file, QVector<QPair<int, QStringList>> *lines, QString *error)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: cannot open").arg(file);
        return false;
    }
    int number = 0;
    while (!input.atEnd()) {
        ++number;
        const QString line = QString::fromUtf8(input.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        lines->append({number, line.split(QLatin1Char('\t'))});
    }
    return true;
}

bool parseSize(const QString &text, QSize *size)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    *size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    return true;
}

bool parseHexColour(const QString &text, quint32 *rgb)
{
    static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!pattern.match(text).hasMatch())
        return false;
    *rgb = text.mid(1).toUInt(nullptr, 16);
    return true;
}

} // namespace

QString Entry::imagePath() const
{
    return source.startsWith(QLatin1String("Images/")) ? source.mid(7) : QString();
}

QString Entry::collectionDescription() const
{
    const QStringList parts = source.split(QLatin1Char('/'));
    if (parts.size() < 3)
        return {};
    const QString name = parts[0] == QLatin1String("Images") ? parts[1] : parts[0];
    if (!served)
        return {};
    return parts[0] + QLatin1Char('/') + parts[1] + QLatin1Char('/') + name
        + (isHighDensity() ? QStringLiteral("@2x.qrc") : QStringLiteral(".qrc"));
}

bool parsePngFormat(const QString &format, PngFormatName *out)
{
    static const QRegularExpression pattern(
        QStringLiteral("^png-(rgba|rgb|indexed|greya|grey)(1|2|4|8|16)(-interlaced)?$"));
    const QRegularExpressionMatch match = pattern.match(format);
    if (!match.hasMatch())
        return false;
    out->colourType = match.captured(1);
    out->bitDepth = match.captured(2).toInt();
    out->interlaced = match.capturedLength(3) > 0;
    return true;
}

QString sourceDir()
{
    return QStringLiteral(CORVETH_SOURCE_DIR);
}

namespace {
QString &resourcesFileOverride()
{
    static QString file;
    return file;
}

// The text of every sheet the entries list, as the source tree holds it (a
// sheet that cannot be read is left out).
QStringList sheetTexts(const QVector<Entry> &entries)
{
    QStringList texts;
    for (const Entry &entry : entries) {
        if (!entry.isSheet())
            continue;
        QFile sheet(sourceDir() + QLatin1Char('/') + entry.source);
        if (sheet.open(QIODevice::ReadOnly))
            texts.append(QString::fromUtf8(sheet.readAll()));
    }
    return texts;
}
} // namespace

QString resourcesFile()
{
    return resourcesFileOverride().isEmpty() ? sourceDir() + QStringLiteral("/inventory/Resources.tsv")
                                             : resourcesFileOverride();
}

void useResourcesFile(const QString &file)
{
    resourcesFileOverride() = file;
}

QString rowColoursFile()
{
    return sourceDir() + QStringLiteral("/inventory/RowColours.tsv");
}

bool readResources(const QString &file, QVector<Entry> *entries, QString *error)
{
    QVector<QPair<int, QStringList>> lines;
    if (!readLines(file, &lines, error))
        return false;
    QSet<QString> paths;
    for (const auto &line : lines) {
        const QStringList &f = line.second;
        const QString where = QStringLiteral("%1:%2: ").arg(file).arg(line.first);
        if (f.size() != 7) {
            *error = where + QStringLiteral("expected 7 tab-separated fields, found %1").arg(f.size());
            return false;
        }
        Entry entry{f[0], f[1], f[2], {}, f[4], f[5], f[6]};
        PngFormatName png;
        const bool knownFormat = entry.isSheet() ? (entry.format == QLatin1String("qss-crlf") || entry.format == QLatin1String("qss-lf"))
                                                 : (entry.isSvg() || entry.isGif() || parsePngFormat(entry.format, &png));
        if (!knownFormat) {
            *error = where + QStringLiteral("unknown format '%1'").arg(entry.format);
            return false;
        }
        if (!entry.resourcePath.startsWith(QLatin1String(":/"))) {
            *error = where + QStringLiteral("a resource path begins with ':/'");
            return false;
        }
        if (paths.contains(entry.resourcePath)) {
            *error = where + QStringLiteral("%1 is listed twice").arg(entry.resourcePath);
            return false;
        }
        paths.insert(entry.resourcePath);
        if (!entry.isSheet() && !parseSize(f[3], &entry.size)) {
            *error = where + QStringLiteral("size '%1' is not WIDTHxHEIGHT").arg(f[3]);
            return false;
        }
        if (entry.isSvg() == (entry.viewBox == QLatin1String("-"))) {
            *error = where + QStringLiteral("an SVG and only an SVG has a view box");
            return false;
        }
        if (entry.origin != QLatin1String("recipe") && entry.origin != QLatin1String("hand") && !entry.isCopy()) {
            *error = where + QStringLiteral("origin '%1' is not recipe, hand or copy:FILE").arg(entry.origin);
            return false;
        }
        const QStringList uses = {QStringLiteral("sheet"), QStringLiteral("host"), QStringLiteral("sheet+host")};
        if (entry.isSheet() ? entry.usedBy != QLatin1String("-") : !uses.contains(entry.usedBy)) {
            *error = where + QStringLiteral("used-by '%1' is not sheet, host or sheet+host ('-' for sheets)").arg(entry.usedBy);
            return false;
        }
        if (entry.collectionDescription().isEmpty()) {
            *error = where + QStringLiteral("source '%1' lies in no collection folder").arg(entry.source);
            return false;
        }
        entries->append(entry);
    }
    return true;
}

bool readRowColours(const QString &file, QVector<RowColour> *colours, QString *error)
{
    QVector<QPair<int, QStringList>> lines;
    if (!readLines(file, &lines, error))
        return false;
    for (const auto &line : lines) {
        const QStringList &f = line.second;
        const QString where = QStringLiteral("%1:%2: ").arg(file).arg(line.first);
        if (f.size() != 4) {
            *error = where + QStringLiteral("expected 4 tab-separated fields, found %1").arg(f.size());
            return false;
        }
        RowColour colour;
        colour.image = f[0];
        colour.text = f.join(QLatin1Char(' '));
        colour.where = QStringLiteral("%1:%2").arg(QDir(sourceDir()).relativeFilePath(file)).arg(line.first);
        if (f[1] == QLatin1String("opacity")) {
            bool ok = false;
            colour.kind = RowColour::Opacity;
            colour.opacity = f[2].toDouble(&ok);
            if (!ok || colour.opacity < 0 || colour.opacity > 1) {
                *error = where + QStringLiteral("opacity '%1' is not between 0 and 1").arg(f[2]);
                return false;
            }
        } else if (f[1] == QLatin1String("colour") || f[1] == QLatin1String("flat") || f[1] == QLatin1String("gradient")) {
            colour.kind = f[1] == QLatin1String("colour") ? RowColour::Colour
                : f[1] == QLatin1String("flat")           ? RowColour::Flat
                                                          : RowColour::Gradient;
            if (!parseHexColour(f[2], &colour.rgb)) {
                *error = where + QStringLiteral("colour '%1' is not #RRGGBB").arg(f[2]);
                return false;
            }
            bool ok = true;
            colour.alpha = f[3] == QLatin1String("-") ? 255 : f[3] == QLatin1String("any") ? -1 : f[3].toInt(&ok);
            if (!ok || colour.alpha < -1 || colour.alpha > 255) {
                *error = where + QStringLiteral("alpha '%1' is not 0 to 255, '-' or 'any'").arg(f[3]);
                return false;
            }
        } else {
            *error = where + QStringLiteral("check '%1' is not colour, flat, gradient or opacity").arg(f[1]);
            return false;
        }
        colours->append(colour);
    }
    return true;
}

const QVector<Entry> &resources()
{
    static const QVector<Entry> entries = [] {
        QVector<Entry> read;
        QString error;
        if (!readResources(resourcesFile(), &read, &error))
            qFatal("%s", qPrintable(error));
        return read;
    }();
    return entries;
}

const QVector<RowColour> &rowColours()
{
    static const QVector<RowColour> colours = [] {
        QVector<RowColour> read;
        QString error;
        if (!readRowColours(rowColoursFile(), &read, &error))
            qFatal("%s", qPrintable(error));
        return read;
    }();
    return colours;
}

QString highDensityName(const QString &path)
{
    static const QLatin1String png(".png");
    return path.endsWith(png) ? path.chopped(png.size()) + QStringLiteral("@2x.png") : QString();
}

QSet<QString> cutBorderImages(const QVector<Entry> &entries)
{
    static const QRegularExpression cut(QStringLiteral("border-image\\s*:\\s*url\\(([^)]*)\\)\\s*[0-9]"));
    QSet<QString> pictures;
    for (const QString &text : sheetTexts(entries))
        for (auto it = cut.globalMatch(text); it.hasNext();)
            pictures.insert(it.next().captured(1).trimmed());
    return pictures;
}

QSet<QString> menuItemImages(const QVector<Entry> &entries)
{
    static const QRegularExpression rule(
        QStringLiteral("::item[^{}]*\\{[^}]*(?:^|[\\s;{])image\\s*:\\s*url\\(([^)]*)\\)"));
    QSet<QString> pictures;
    for (const QString &text : sheetTexts(entries))
        for (auto it = rule.globalMatch(text); it.hasNext();)
            pictures.insert(it.next().captured(1).trimmed());
    return pictures;
}

QSet<QString> shrunkImages(const QVector<Entry> &entries)
{
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rule(QStringLiteral("([^{}]*)\\{([^}]*)\\}"));
    static const QRegularExpression pseudoState(QStringLiteral("(?<!:):[A-Za-z-]+"));
    static const QRegularExpression image(QStringLiteral("(?:^|[\\s;])image\\s*:\\s*url\\(([^)]*)\\)"));
    static const QRegularExpression width(QStringLiteral("(?:^|[\\s;])width\\s*:\\s*(\\d+)px"));
    static const QRegularExpression height(QStringLiteral("(?:^|[\\s;])height\\s*:\\s*(\\d+)px"));
    QHash<QString, QSize> sizes;
    for (const Entry &entry : entries)
        if (entry.isPng())
            sizes.insert(entry.resourcePath, entry.size);
    QSet<QString> pictures;
    for (QString text : sheetTexts(entries)) {
        text.remove(comment);
        // The box each selector's element is given (its states inherit it),
        // then each picture against the boxes of its rule's elements.
        QHash<QString, QSize> boxes;
        QVector<QPair<QStringList, QString>> images;
        for (auto it = rule.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            QStringList elements;
            for (const QString &selector : match.captured(1).split(QLatin1Char(',')))
                elements.append(selector.trimmed().remove(pseudoState));
            const QString body = match.captured(2);
            const QRegularExpressionMatch w = width.match(body), h = height.match(body);
            for (const QString &element : elements) {
                QSize &box = boxes[element];
                if (w.hasMatch())
                    box.setWidth(w.captured(1).toInt());
                if (h.hasMatch())
                    box.setHeight(h.captured(1).toInt());
            }
            const QRegularExpressionMatch picture = image.match(body);
            if (picture.hasMatch())
                images.append({elements, picture.captured(1).trimmed()});
        }
        for (const auto &use : images) {
            const QSize size = sizes.value(use.second);
            for (const QString &element : use.first) {
                const QSize box = boxes.value(element, QSize(-1, -1));
                if (size.isValid() && ((box.width() > 0 && box.width() < size.width())
                                       || (box.height() > 0 && box.height() < size.height())))
                    pictures.insert(use.second);
            }
        }
    }
    return pictures;
}

QVector<Entry> highDensityTwins(const QVector<Entry> &entries)
{
    const QSet<QString> cut = cutBorderImages(entries) + menuItemImages(entries) + shrunkImages(entries);
    QVector<Entry> twins;
    for (const Entry &entry : entries) {
        if (!entry.isPng() || entry.isHighDensity())
            continue;
        Entry twin = entry;
        twin.scale = 2;
        twin.resourcePath = highDensityName(entry.resourcePath);
        twin.source = highDensityName(entry.source);
        twin.size = entry.size * 2;
        if (entry.isCopy())
            twin.origin = QStringLiteral("copy:") + highDensityName(entry.copyOf());
        twin.served = !cut.contains(entry.resourcePath);
        twins.append(twin);
    }
    return twins;
}

const QVector<Entry> &highDensityResources()
{
    static const QVector<Entry> twins = highDensityTwins(resources());
    return twins;
}

QVector<Entry> allFiles()
{
    return resources() + highDensityResources();
}

QVector<Entry> servedResources(bool highDensity)
{
    QVector<Entry> served = resources();
    if (highDensity)
        for (const Entry &twin : highDensityResources())
            if (twin.served)
                served.append(twin);
    return served;
}

QString collectionDescriptionText(const QVector<Entry> &entries, const QString &qrcFile)
{
    const QString qrcDir = qrcFile.section(QLatin1Char('/'), 0, -2);
    QString text;
    QTextStream out(&text);
    out << "<!DOCTYPE RCC>\n"
           "<!-- Generated from inventory/Resources.tsv by scripts/artwork generate; do not edit. -->\n"
           "<RCC version=\"1.0\">\n";
    QString openPrefix;
    for (const Entry &entry : entries) {
        if (entry.collectionDescription() != qrcFile)
            continue;
        const QString prefix = entry.resourcePath.mid(1).section(QLatin1Char('/'), 0, -2);
        const QString name = entry.resourcePath.section(QLatin1Char('/'), -1);
        if (prefix != openPrefix) {
            if (!openPrefix.isEmpty())
                out << "    </qresource>\n";
            out << "    <qresource prefix=\"" << prefix << "\">\n";
            openPrefix = prefix;
        }
        // Every source lies below its description's folder.
        const QString relative = entry.source.mid(qrcDir.size() + 1);
        if (relative == name)
            out << "        <file>" << relative << "</file>\n";
        else
            out << "        <file alias=\"" << name << "\">" << relative << "</file>\n";
    }
    if (!openPrefix.isEmpty())
        out << "    </qresource>\n";
    out << "</RCC>\n";
    out.flush();
    return text;
}

QStringList collectionDescriptions(const QVector<Entry> &entries)
{
    QStringList files;
    for (const Entry &entry : entries)
        if (!entry.collectionDescription().isEmpty() && !files.contains(entry.collectionDescription()))
            files.append(entry.collectionDescription());
    files.sort();
    return files;
}

} // namespace Inventory
