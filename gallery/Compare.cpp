/*
 * Compares two sets of rendered pages and reports where each pair differs. comparePages loads the
 * pages by name, hands each pair to comparePage, saves both pages and the marked picture, and
 * prints the line that describe makes. comparePage works on a grid of cells, single pixels or box
 * means from reduce, and fills one flag per cell. Those flags drive both the marked picture and,
 * through groupCells, the list of places. Nothing is kept between pages except the count of
 * differing ones.
 */
#include "Compare.h"

#include "FolderWriter.h"

#include <QDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Gallery {

namespace {

// The mean of each premultiplied channel over box x box squares; pixels
// beyond the picture (where the pages differ in size) count as transparent.
QVector<int> reduce(const QImage &picture, const QSize &size, int box)
{
    // Rounds up, so a partial box at the right or bottom edge gets a cell of its own: width 10
    // with box 4 gives 3 columns. `size` must be at least as large as the picture, or the sums
    // below would be written outside the vector.
    const int columns = (size.width() + box - 1) / box, rows = (size.height() + box - 1) / box;
    QVector<int> sums(columns * rows * 4, 0);
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        int *row = sums.data() + (y / box) * columns * 4;
        for (int x = 0; x < picture.width(); ++x) {
            int *cell = row + (x / box) * 4;
            cell[0] += qAlpha(line[x]);
            cell[1] += qRed(line[x]);
            cell[2] += qGreen(line[x]);
            cell[3] += qBlue(line[x]);
        }
    }
    // Edge boxes are divided by the full area too, which is what makes the pixels beyond the
    // picture count as transparent. Adding half the area rounds to nearest: with box 2, a sum of
    // 510 becomes (510 + 2) / 4 = 128.
    const int area = box * box;
    for (int &sum : sums)
        sum = (sum + area / 2) / area;
    return sums;
}

// The differing cells' places, as groups of cells no more than two cells
// apart, each the bounding rectangle of its cells in cell coordinates.
QVector<QRect> groupCells(const QVector<bool> &differs, int columns, int rows)
{
    // A flood fill from each differing cell not yet seen. Cells in columns 3 and 5 of a row join
    // directly; 3 and 6 join only through another differing cell between or near them.
    QVector<QRect> groups;
    QVector<bool> seen(differs.size(), false);
    QVector<int> pending;
    for (int start = 0; start < differs.size(); ++start) {
        if (!differs[start] || seen[start])
            continue;
        QRect group(start % columns, start / columns, 1, 1);
        seen[start] = true;
        pending = {start};
        while (!pending.isEmpty()) {
            const int cell = pending.takeLast();
            const int cx = cell % columns, cy = cell / columns;
            group |= QRect(cx, cy, 1, 1);
            for (int y = qMax(0, cy - 2); y <= qMin(rows - 1, cy + 2); ++y) {
                for (int x = qMax(0, cx - 2); x <= qMin(columns - 1, cx + 2); ++x) {
                    const int other = y * columns + x;
                    if (differs[other] && !seen[other]) {
                        // Marked when queued rather than when taken, so that no cell enters the
                        // list twice.
                        seen[other] = true;
                        pending.append(other);
                    }
                }
            }
        }
        groups.append(group);
    }
    // Largest bounding rectangle first, by its area and not by the number of differing cells in
    // it. The stable sort keeps groups of equal area in scan order, so the report is the same on
    // each run.
    std::stable_sort(groups.begin(), groups.end(), [](const QRect &p, const QRect &q) {
        return p.width() * p.height() > q.width() * q.height();
    });
    return groups;
}

} // namespace

PageDifference comparePage(const QImage &pageA, const QImage &pageB, const Comparison &comparison)
{
    // Premultiplied, a fully transparent pixel is zero in each channel, so colours hidden under
    // zero alpha make no difference. The format also has the 32-bit pixels that the QRgb reads
    // here and in reduce rely on.
    const QImage a = pageA.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = pageB.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The grid covers the wider width and the taller height, so a page that has grown or shrunk is
    // compared over its whole extent.
    const QSize size = a.size().expandedTo(b.size());
    const int box = qMax(1, comparison.box);
    const int columns = (size.width() + box - 1) / box, rows = (size.height() + box - 1) / box;

    PageDifference result;
    QVector<bool> differs(columns * rows, false);
    auto channelDifference = [](QRgb p, QRgb q) {
        return qMax(qMax(std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q))),
                    qMax(std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))));
    };
    if (box == 1) {
        // Pixel for pixel: no means to take.
        for (int y = 0; y < rows; ++y) {
            const QRgb *lineA = y < a.height() ? reinterpret_cast<const QRgb *>(a.constScanLine(y)) : nullptr;
            const QRgb *lineB = y < b.height() ? reinterpret_cast<const QRgb *>(b.constScanLine(y)) : nullptr;
            for (int x = 0; x < columns; ++x) {
                // A pixel that only one page has differs whatever the bound. One that neither has,
                // in the corner left when one page is wider and the other taller, is also given
                // 255 and so differs under any bound below that.
                const bool inA = lineA && x < a.width(), inB = lineB && x < b.width();
                const int largest = inA && inB ? channelDifference(lineA[x], lineB[x]) : 255;
                const bool differing = inA != inB || largest > comparison.bound;
                differs[y * columns + x] = differing;
                result.largest = qMax(result.largest, largest);
                result.differing += differing;
            }
        }
    } else {
        const QVector<int> meansA = reduce(a, size, box), meansB = reduce(b, size, box);
        for (int cell = 0; cell < columns * rows; ++cell) {
            int largest = 0;
            for (int channel = 0; channel < 4; ++channel)
                largest = qMax(largest, std::abs(meansA[cell * 4 + channel] - meansB[cell * 4 + channel]));
            // Outside the shared part the pages differ whatever the pixels.
            const QPoint corner(cell % columns * box, cell / columns * box);
            const bool shared = a.rect().contains(corner) && b.rect().contains(corner);
            differs[cell] = largest > comparison.bound || !shared;
            result.largest = qMax(result.largest, largest);
            result.differing += differs[cell];
        }
    }

    // The image starts uninitialised; the loop below writes each pixel, opaque, so it needs no
    // fill.
    result.marked = QImage(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(result.marked.scanLine(y));
        const QRgb *source = y < a.height() ? reinterpret_cast<const QRgb *>(a.constScanLine(y)) : nullptr;
        for (int x = 0; x < size.width(); ++x) {
            if (differs[(y / box) * columns + x / box]) {
                line[x] = qRgb(255, 0, 255);
            } else {
                // A third of the grey keeps the background at 85 or darker, so the magenta stands
                // out. The first page's colours are unpremultiplied first, and places it does not
                // reach are black.
                const int grey = source && x < a.width() ? qGray(qUnpremultiply(source[x])) / 3 : 0;
                line[x] = qRgb(grey, grey, grey);
            }
        }
    }

    // The places are named only for a reduced comparison.
    if (box == 1 && comparison.bound == 0)
        return result;
    // Logical pixels per cell. The edges are rounded outwards so that a place covers its cells
    // entirely: with box 3 and scale 2 a cell is 1.5 wide, and cell 1 alone becomes 1 to 2.
    // QRect's right and bottom are inclusive, hence the + 1 before scaling and the - 1 after.
    const double toLogical = box / (comparison.scale > 0 ? comparison.scale : 1.0);
    for (const QRect &group : groupCells(differs, columns, rows)) {
        result.regions.append(QRect(QPoint(int(std::floor(group.left() * toLogical)), int(std::floor(group.top() * toLogical))),
                                    QPoint(int(std::ceil((group.right() + 1) * toLogical)) - 1,
                                           int(std::ceil((group.bottom() + 1) * toLogical)) - 1)));
    }
    return result;
}

QString describe(const QString &page, const PageDifference &difference, const Comparison &comparison)
{
    // The same case in which comparePage leaves the regions empty.
    if (comparison.box <= 1 && comparison.bound == 0)
        return QStringLiteral("%1: %2 pixels differ").arg(page).arg(difference.differing);
    QString line = QStringLiteral("%1: %2 %3x%3 boxes differ by more than %4 (largest %5)")
                       .arg(page)
                       .arg(difference.differing)
                       .arg(comparison.box)
                       .arg(comparison.bound)
                       .arg(difference.largest);
    // The regions come sorted, so the four named are the largest.
    const int shown = qMin(4, difference.regions.size());
    for (int i = 0; i < shown; ++i) {
        const QRect &r = difference.regions[i];
        line += (i == 0 ? QStringLiteral(", at ") : QStringLiteral("; "))
                + QStringLiteral("(%1, %2)-(%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
    }
    if (difference.regions.size() > shown)
        line += QStringLiteral(" and %1 more places").arg(difference.regions.size() - shown);
    return line;
}

int comparePages(const QString &dirA, const QString &dirB, const QString &outDir, const Comparison &comparison,
                 QString *error)
{
    const QStringList pagesA = QDir(dirA).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    const QStringList pagesB = QDir(dirB).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    // Both lists are sorted by name, so they are equal exactly when the folders hold the same
    // names. The loop below relies on that: it walks the first list and opens each name in both
    // folders.
    if (pagesA.isEmpty() || pagesA != pagesB) {
        *error = QStringLiteral("the two skins' galleries have different pages");
        return -1;
    }
    QTextStream out(stdout);
    const FolderWriter writer(outDir);
    int differingPages = 0;
    for (const QString &page : pagesA) {
        const QImage a = QImage(QDir(dirA).filePath(page)).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(QDir(dirB).filePath(page)).convertToFormat(QImage::Format_ARGB32);
        const PageDifference difference = comparePage(a, b, comparison);
        // Drops the four characters of ".png", which the name filter ensures are there:
        // "02-buttons.png" gives "02-buttons-a.png".
        const QString base = page.chopped(4);
        // A failed write ends the whole comparison with -1; the pictures written and lines printed
        // for earlier pages stay.
        if (!writer.writePng(base + QStringLiteral("-a.png"), a, error)
            || !writer.writePng(base + QStringLiteral("-b.png"), b, error)
            || !writer.writePng(base + QStringLiteral("-diff.png"), difference.marked, error))
            return -1;
        out << describe(base, difference, comparison) << Qt::endl;
        differingPages += difference.differing > 0;
    }
    return differingPages;
}

} // namespace Gallery
