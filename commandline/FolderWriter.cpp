/*
 * Puts bytes and PNG images into files below one folder fixed at construction. writePng encodes in
 * memory and hands the result to write, which checks the relative path, has create make the root,
 * then goes down folder by folder before it opens the file. A failure returns false with a message
 * in *error, which must not be null; success leaves *error untouched.
 */
#include "FolderWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// A relative folder is resolved here, so a later change of the current directory does not move the
// output.
FolderWriter::FolderWriter(const QString &folder)
    : m_folder(QDir::cleanPath(QDir(folder).absolutePath()))
{
}

QString FolderWriter::filePath(const QString &relativePath) const
{
    return m_folder + QLatin1Char('/') + relativePath;
}

bool FolderWriter::create(QString *error) const
{
    const QFileInfo info(m_folder);
    if (info.isDir())
        return true;
    // exists() follows links, so a dangling link looks missing to it; isSymLink() stops that case
    // before mkpath.
    if (info.exists() || info.isSymLink() || !QDir().mkpath(m_folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(m_folder);
        return false;
    }
    return true;
}

bool FolderWriter::write(const QString &relativePath, const QByteArray &data, QString *error) const
{
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    // Splitting "a//b" or "a/" yields an empty part, which contains(QString()) catches; "a/b.png"
    // passes as "a" and "b.png".
    if (relativePath.isEmpty() || QDir::isAbsolutePath(relativePath) || parts.contains(QStringLiteral(".."))
        || parts.contains(QString()) || parts.contains(QStringLiteral("."))) {
        *error = QStringLiteral("%1 does not name a file inside %2").arg(relativePath, m_folder);
        return false;
    }
    if (!create(error))
        return false;
    // Each folder on the way: a real folder, made here if missing.
    QString path = m_folder;
    for (int i = 0; i < parts.size() - 1; ++i) {
        path += QLatin1Char('/') + parts.at(i);
        const QFileInfo step(path);
        if (step.isSymLink()) {
            *error = QStringLiteral("%1 is a symbolic link; not writing through it").arg(path);
            return false;
        }
        if (!step.exists() && !QDir().mkdir(path)) {
            *error = QStringLiteral("cannot create the folder %1").arg(path);
            return false;
        }
        // Asked afresh, because step may still hold what it cached before mkdir.
        if (!QFileInfo(path).isDir()) {
            *error = QStringLiteral("%1 is not a folder").arg(path);
            return false;
        }
    }
    path += QLatin1Char('/') + parts.last();
    const QFileInfo target(path);
    if (target.isSymLink()) {
        *error = QStringLiteral("%1 is a symbolic link; not writing through it").arg(path);
        return false;
    }
    if (target.exists() && !target.isFile()) {
        *error = QStringLiteral("%1 is not a file").arg(path);
        return false;
    }
    // O_NOFOLLOW: a link put there since the check above is refused too.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    qint64 written = 0;
    while (written < data.size()) {
        // One call may take fewer bytes than offered: if 4096 of 10000 go out, the next starts at
        // offset 4096 with 5904 left. Empty data skips the loop and leaves an empty file.
        const ssize_t step = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        // The message is built before close, which may change errno.
        if (step <= 0) {
            *error = QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            ::close(fd);
            return false;
        }
        written += step;
    }
    // Some file systems report a failed write only on close.
    if (::close(fd) != 0) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

bool FolderWriter::writePng(const QString &relativePath, const QImage &image, QString *error) const
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        *error = QStringLiteral("cannot encode %1").arg(filePath(relativePath));
        return false;
    }
    return write(relativePath, data, error);
}
