#pragma once

// Writes a tool's output files inside the one folder it was given, and
// nowhere else: a path below the folder without "..", no symbolic link on the
// way to the file or at the file itself, nothing that is not a plain file
// (a folder, a FIFO, a device) replaced. Each file is written whole beside
// its place under a temporary name and then renamed over it, so that a
// reader never sees half a file and a link put in its place meanwhile is
// replaced, not followed. What the folder holds already is left alone.
//
// Every tool here writes its files through it: a file named on the command
// line is written through forFile(), which takes its folder.

#include <QByteArray>
#include <QString>

class QImage;

class FolderWriter
{
public:
    explicit FolderWriter(const QString &folder);

    // The writer of the folder `file` lies in, and the file's name in it. A
    // file named on the command line goes into a folder that is there: this
    // writer makes none.
    static FolderWriter forFile(const QString &file, QString *name);

    QString folder() const { return m_folder; }
    QString filePath(const QString &relativePath) const;

    // Makes the folder (and its parents) unless it is there.
    bool create(QString *error) const;

    // Whether `relativePath` could be written now, without writing it: the
    // same refusals as write(), for a tool to give before long work. The
    // folder itself need not be there yet; folders on the way that are
    // missing would be made.
    bool check(const QString &relativePath, QString *error) const;

    bool write(const QString &relativePath, const QByteArray &data, QString *error) const;
    bool writePng(const QString &relativePath, const QImage &image, QString *error) const;

private:
    // Walks the folders on the way to `relativePath`, making them when
    // `make`; returns the file's full path, or an empty string and the reason.
    QString place(const QString &relativePath, bool make, QString *error) const;

    QString m_folder;
    bool m_makeFolder = true;
};
