/*
 * Compares three accounts of the skin's resources: what the resource system serves, what the
 * inventory lists and what the sheets name. The constructor takes one snapshot of the served paths
 * and of the inventory's line numbers; the checks read both and change neither, so they may run in
 * either order. checkImages tests that the two lists agree and that served images decode at their
 * listed size, while checkUse weighs the used-by column against the names the caller gathered from
 * the sheets. Results go into the caller's Findings, at the inventory line where there is one.
 */
#include "Collections.h"

#include "Findings.h"
#include "MessageCapture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>

namespace {

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Fields between slashes count from 0, and field 0 is the colon: ":/QuorGUIToolkit/Tree/open.png"
// gives ":/QuorGUIToolkit".
QString rootOf(const QString &resourcePath)
{
    return QStringLiteral(":/") + resourcePath.section(QLatin1Char('/'), 1, 1);
}

} // namespace

Collections::Collections()
    : m_inventoryFile(QDir(Inventory::sourceDir()).relativeFilePath(Inventory::resourcesFile()))
{
    // Roots come from the inventory, so a served file below a root that no inventory path uses is
    // not seen here. The set keeps a root from being walked once per inventory line.
    QSet<QString> roots;
    for (const Inventory::Entry &entry : Inventory::resources())
        roots.insert(rootOf(entry.resourcePath));
    for (const QString &root : roots)
        for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            m_served.insert(it.next());

    // The line of each resource path: its first field.
    QFile file(Inventory::resourcesFile());
    // If the file does not open, m_lines stays empty and inventoryLine() answers 0, which Findings
    // prints as a finding without a line number.
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        for (int number = 1; !in.atEnd(); ++number) {
            const QString line = in.readLine();
            if (line.startsWith(QLatin1String(":/")))
                m_lines.insert(line.section(QLatin1Char('\t'), 0, 0), number);
        }
    }
}

QString Collections::absentFamily(const QString &resourcePath) const
{
    const QString family = resourcePath.section(QLatin1Char('/'), 0, 2);  // ":", "", root, family
    // With fewer than three slashes there is no family: ":/QuorGUIToolkit/open.png" has two, and
    // its file name would otherwise pass for one.
    if (resourcePath.count(QLatin1Char('/')) < 3)
        return {};
    // The closing slash keeps "Tree" from matching a family such as "TreeView", whose name merely
    // starts the same.
    const QString below = family + QLatin1Char('/');
    const auto isBelow = [&](const QString &path) { return path.startsWith(below); };
    if (std::any_of(m_served.begin(), m_served.end(), isBelow))
        return {};
    const QVector<Inventory::Entry> &entries = Inventory::resources();
    if (std::any_of(entries.begin(), entries.end(), [&](const Inventory::Entry &e) { return isBelow(e.resourcePath); }))
        return {};
    return family;
}

bool Collections::resolves(const QString &resourcePath)
{
    return QFileInfo(resourcePath).isFile();
}

QStringList Collections::inventorySheets() const
{
    QStringList names;
    for (const Inventory::Entry &entry : Inventory::resources())
        if (entry.isSheet())
            names.append(QFileInfo(entry.resourcePath).fileName());
    return names;
}

void Collections::checkImages(Findings &findings) const
{
    QSet<QString> listed;
    for (const Inventory::Entry &entry : Inventory::resources()) {
        listed.insert(entry.resourcePath);
        const int line = inventoryLine(entry.resourcePath);
        if (!serves(entry.resourcePath)) {
            findings.error(m_inventoryFile, line,
                           QStringLiteral("%1 is listed but the built collections do not serve it").arg(entry.resourcePath));
            continue;
        }
        if (!entry.isSheet())
            checkImage(entry, findings);
    }
    // A high-density build serves the @2x twins of the PNG lines as well:
    // all that the inventory serves or none, each at twice its 1x line's size.
    QVector<Inventory::Entry> twins;
    // A line whose file is not a PNG has no twin path (its own check says
    // what is wrong with it).
    for (const Inventory::Entry &twin : Inventory::highDensityResources())
        if (twin.served && !twin.resourcePath.isEmpty())
            twins.append(twin);
    // One served twin is enough to mark a high-density build, and then each twin that is not
    // served is an error. With none served the block is skipped, so a 1x build is not faulted for
    // lacking them.
    if (std::any_of(twins.begin(), twins.end(), [this](const Inventory::Entry &twin) { return serves(twin.resourcePath); }))
        for (const Inventory::Entry &twin : twins) {
            listed.insert(twin.resourcePath);
            if (!serves(twin.resourcePath))
                findings.error(m_inventoryFile, 0,
                               QStringLiteral("%1, the @2x twin of a listed PNG, is not served beside the others").arg(twin.resourcePath));
            else
                checkImage(twin, findings);
        }
    QStringList unlisted;
    for (const QString &path : m_served)
        if (!listed.contains(path))
            unlisted.append(path);
    // A QSet has no fixed order, and print() keeps findings of equal file and line as they were
    // added, so this sort is what keeps the output the same from run to run.
    unlisted.sort();
    for (const QString &path : unlisted)
        findings.error(m_inventoryFile, 0, QStringLiteral("the built collections serve %1, which has no line").arg(path));
}

// Expects a path that is served. A fault that leaves no size to compare ends the check with that
// one error; a size mismatch does not, and Qt's remarks still follow it.
void Collections::checkImage(const Inventory::Entry &entry, Findings &findings) const
{
    const QString &path = entry.resourcePath;
    const int line = inventoryLine(path);
    const auto fault = [&](const QString &what) {
        findings.error(m_inventoryFile, line, QStringLiteral("%1: %2").arg(entry.source, what));
    };
    // Must exist before the renderer or reader: QSvgRenderer loads the file in its constructor and
    // can log there.
    MessageCapture remarks;
    QSize size;
    if (entry.isSvg()) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid()) {
            fault(QStringLiteral("does not load as SVG"));
            return;
        }
        size = renderer.defaultSize();
    } else if (entry.isPng() || entry.isGif()) {
        QImageReader reader(path);
        // The format comes from the file's bytes and not its suffix, so a GIF saved as "open.png"
        // is reported as not being a PNG file.
        reader.setDecideFormatFromContent(true);
        const QByteArray expected = entry.isPng() ? "png" : "gif";
        if (reader.format() != expected) {
            fault(QStringLiteral("is not a %1 file").arg(QString::fromLatin1(expected.toUpper())));
            return;
        }
        // Every frame must decode; Qt hands out GIF frames at the screen size.
        const int frames = entry.isGif() ? std::max(1, reader.imageCount()) : 1;
        // Each read() moves on to the next frame. imageCount() can be 0 when the number is not
        // known, hence at least one pass.
        for (int frame = 0; frame < frames; ++frame) {
            const QImage image = reader.read();
            if (image.isNull()) {
                fault(QStringLiteral("frame %1 does not decode: %2").arg(frame + 1).arg(reader.errorString()));
                return;
            }
            if (frame == 0)
                size = image.size();
        }
    } else {
        fault(QStringLiteral("has the format %1, which the lint cannot read").arg(entry.format));
        return;
    }
    if (size != entry.size)
        fault(QStringLiteral("is %1, its line says %2").arg(sizeText(size), sizeText(entry.size)));
    for (const QString &remark : remarks.take())
        findings.warning(m_inventoryFile, line, QStringLiteral("%1: Qt says \"%2\"").arg(entry.source, remark));
}

void Collections::checkUse(const QSet<QString> &named, Findings &findings) const
{
    for (const Inventory::Entry &entry : Inventory::resources()) {
        if (entry.isSheet() || !serves(entry.resourcePath))
            continue;
        const int line = inventoryLine(entry.resourcePath);
        const bool byHost = entry.usedBy.contains(QLatin1String("host"));
        const bool bySheet = entry.usedBy.contains(QLatin1String("sheet"));
        const bool isNamed = named.contains(entry.resourcePath);
        // Gives at most one warning per image. Unnamed with "host" alone passes, unnamed with both
        // words falls to the second branch, and named with "host" alone to the third. That the
        // host really loads the image is taken from the column, not tested.
        if (!isNamed && !byHost)
            findings.warning(m_inventoryFile, line,
                             QStringLiteral("%1: no sheet names it and its line does not say the host loads it").arg(entry.source));
        else if (!isNamed && bySheet)
            findings.warning(m_inventoryFile, line,
                             QStringLiteral("%1: its line says a sheet names it, but none does").arg(entry.source));
        else if (isNamed && !bySheet)
            findings.warning(m_inventoryFile, line,
                             QStringLiteral("%1: a sheet names it, but its line's used-by says only \"%2\"").arg(entry.source, entry.usedBy));
    }
}
