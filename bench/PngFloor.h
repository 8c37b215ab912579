#pragma once

#include <QString>
#include <QVector>

// The smallest each committed PNG can be in its own format (colour type, bit
// depth, palette, interlacing and chunks kept), found by a path that shares
// nothing with the artwork encoder: zopflipng over every filter strategy it
// has for files without interlacing (it cannot write interlaced files), and
// for interlaced files filters and zopfli calls of this file's own. Every
// candidate is decoded by Qt's reader and compared pixel by pixel with the
// committed file; a candidate that differs is no floor.
namespace PngFloor {

struct File
{
    QString imagePath;  // as the inventory names it
    qint64 committed = 0;
    qint64 floor = 0;   // 0: no floor found (see `problem`)
    QString how;        // "zopflipng" or "own filters"
    QString problem;
};

struct Options
{
    int iterations = 500;
    int jobs = 1;
    QString zopflipng = QStringLiteral("zopflipng");
};

// `files` holds (image path, file path) pairs; the result is in their order.
QVector<File> measure(const QVector<QPair<QString, QString>> &files, const Options &options);

} // namespace PngFloor
