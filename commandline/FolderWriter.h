#pragma once

// Writes a tool's output files inside the one folder it was given, and
// nowhere else: a path below the folder without "..", no symbolic link on the
// way to the file or at the file itself, nothing that is not a plain file
// overwritten. What the folder holds already is left alone.

#include <QByteArray>
#include <QString>

class QImage;

class FolderWriter
{
public:
    explicit FolderWriter(const QString &folder);

    QString folder() const { return m_folder; }
    QString filePath(const QString &relativePath) const;

    // Makes the folder (and its parents) unless it is there.
    bool create(QString *error) const;
    bool write(const QString &relativePath, const QByteArray &data, QString *error) const;
    bool writePng(const QString &relativePath, const QImage &image, QString *error) const;

private:
    QString m_folder;
};
