#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Gallery {

// How two pages are compared: pixel for pixel (box 1, bound 0), or reduced
// first to the mean of each box x box square of device pixels, a box
// differing when a premultiplied channel of its means differs by more than
// `bound`. A reduction over two logical pixels square lets a sharper drawing
// of the same picture pass and still catches one drawn at another size or
// place. `scale` is the pages' device pixel ratio, to name places in the
// page's own (logical) pixels.
struct Comparison
{
    int box = 1;
    int bound = 0;
    double scale = 1.0;
};

// What differs between two renderings of one page.
struct PageDifference
{
    int differing = 0;        // pixels, or boxes when reduced
    int largest = 0;          // the largest channel difference found
    QVector<QRect> regions;   // reduced: the differing places, in logical pixels, largest first
    QImage marked;            // the differences in magenta over a faded copy of the first
};

PageDifference comparePage(const QImage &a, const QImage &b, const Comparison &comparison);

// One line for a page: "PAGE: N pixels differ" and, reduced, how many boxes
// differ by more than the bound, the largest difference and where.
QString describe(const QString &page, const PageDifference &difference, const Comparison &comparison);

// Compares two folders of page screenshots of the same names. For each page
// it writes <page>-a.png, <page>-b.png and <page>-diff.png (the differing
// pixels marked) into `outDir`, never through a symbolic link, and prints
// what describe() says. Returns the number of pages that differ, or -1
// when the folders cannot be compared.
int comparePages(const QString &dirA, const QString &dirB, const QString &outDir, const Comparison &comparison,
                 QString *error);

} // namespace Gallery
