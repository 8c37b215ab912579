/*
 * Compares two folders of PNG pages pixel by pixel and counts the pages that differ. comparePages
 * first insists on identical name lists, then loads each pair, has markDifferences draw and count
 * the differences, and writes three pictures through FolderWriter. A failed write ends the run
 * with -1, while output for earlier pages stays.
 */
#include "Compare.h"

#include "FolderWriter.h"

#include <QDir>
#include <QImage>
#include <QTextStream>

namespace Gallery {

namespace {

// The differing pixels in magenta over a faded copy of `a`; where the pages
// differ in size, everything outside the shared part counts as differing.
QImage markDifferences(const QImage &a, const QImage &b, int *differing)
{
    // Pages of 400x300 and 420x280 give 420x300. The 8000 pixels only in a and the 5600 only in b
    // count; the 20x20 corner in neither compares equal and turns black.
    const QSize size = a.size().expandedTo(b.size());
    QImage marked(size, QImage::Format_ARGB32);
    *differing = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool inA = a.rect().contains(x, y), inB = b.rect().contains(x, y);
            const QRgb pa = inA ? a.pixel(x, y) : 0, pb = inB ? b.pixel(x, y) : 0;
            // The inA test is needed because a fully transparent pixel can equal the 0 used
            // outside a picture.
            if (inA != inB || pa != pb) {
                ++*differing;
                marked.setPixel(x, y, qRgb(255, 0, 255));
            } else {
                // White becomes 85, so magenta stands out.
                const int grey = qGray(pa) / 3;
                marked.setPixel(x, y, qRgb(grey, grey, grey));
            }
        }
    }
    return marked;
}

} // namespace

int comparePages(const QString &dirA, const QString &dirB, const QString &outDir, QString *error)
{
    const QStringList pagesA = QDir(dirA).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    const QStringList pagesB = QDir(dirB).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    if (pagesA.isEmpty() || pagesA != pagesB) {
        *error = QStringLiteral("the two skins' galleries have different pages");
        return -1;
    }
    QTextStream out(stdout);
    const FolderWriter writer(outDir);
    int differingPages = 0;
    for (const QString &page : pagesA) {
        // A file that cannot be decoded gives a null image, which writePng refuses below.
        const QImage a = QImage(QDir(dirA).filePath(page)).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(QDir(dirB).filePath(page)).convertToFormat(QImage::Format_ARGB32);
        int differing = 0;
        const QImage marked = markDifferences(a, b, &differing);
        const QString base = page.chopped(4);
        if (!writer.writePng(base + QStringLiteral("-a.png"), a, error)
            || !writer.writePng(base + QStringLiteral("-b.png"), b, error)
            || !writer.writePng(base + QStringLiteral("-diff.png"), marked, error))
            return -1;
        out << page.chopped(4) << ": " << differing << " pixels differ" << Qt::endl;
        differingPages += differing > 0;
    }
    return differingPages;
}

} // namespace Gallery
