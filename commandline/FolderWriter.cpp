/*
 * Turns a relative name into a vetted full path and puts bytes there in a single rename. Both
 * check() and write() go through place(), which tests the name, then the base folder, then the
 * folders below it, then the target. Its `make` flag is the difference: a check leaves the disk as
 * it is, a write creates what is missing. writePng() encodes in memory and hands the bytes to
 * write(). Failures come back as false or an empty path, with the reason in *error.
 */
#include "FolderWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError()
{
    // Reads errno, so call it before another library call can change it.
    return QString::fromLocal8Bit(std::strerror(errno));
}

// What stands at `path` without following a link: "" when nothing does or a
// plain file does, else why it may not be written over.
QString notAPlainFile(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("%1 is a symbolic link; not writing through it").arg(path);
    if (S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("%1 is a folder, not a file").arg(path);
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("%1 is a FIFO, not a file; not writing into it").arg(path);
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return QStringLiteral("%1 is a device, not a file; not writing over it").arg(path);
    return QStringLiteral("%1 is not a file").arg(path);
}

} // namespace

// A relative folder is fixed against the current directory here, so a later change of directory
// does not move the output. cleanPath() also folds "..": "/tmp/out/../a" becomes "/tmp/a".
FolderWriter::FolderWriter(const QString &folder)
    : m_folder(QDir::cleanPath(QDir(folder).absolutePath()))
{
}

FolderWriter FolderWriter::forFile(const QString &file, QString *name)
{
    const QFileInfo info(file);
    *name = info.fileName();
    // With /home/u as current directory, "shots/a.png" gives the folder /home/u/shots and the name
    // "a.png". A path ending in a slash gives an empty name, which place() refuses.
    FolderWriter writer(info.absolutePath());
    writer.m_makeFolder = false;
    return writer;
}

QString FolderWriter::filePath(const QString &relativePath) const
{
    return m_folder + QLatin1Char('/') + relativePath;
}

bool FolderWriter::create(QString *error) const
{
    const QFileInfo info(m_folder);
    // isDir() follows links, so the base folder itself may be a link to a folder; place() refuses
    // links only below it.
    if (info.isDir())
        return true;
    if (!m_makeFolder) {
        *error = QStringLiteral("no folder %1").arg(m_folder);
        return false;
    }
    // isSymLink() is asked as well because exists() is false for a link whose target is gone.
    if (info.exists() || info.isSymLink() || !QDir().mkpath(m_folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(m_folder);
        return false;
    }
    return true;
}

QString FolderWriter::place(const QString &relativePath, bool make, QString *error) const
{
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    // Whole parts are compared, so "..a" passes while "a/../b" does not. The empty part catches
    // "a//b" and a trailing slash.
    if (relativePath.isEmpty() || QDir::isAbsolutePath(relativePath) || parts.contains(QStringLiteral(".."))
        || parts.contains(QString()) || parts.contains(QStringLiteral("."))) {
        *error = QStringLiteral("%1 does not name a file inside %2").arg(relativePath, m_folder);
        return {};
    }
    if (!m_makeFolder && !QFileInfo(m_folder).isDir()) {
        *error = QStringLiteral("cannot write %1: no folder %2").arg(filePath(relativePath), m_folder);
        return {};
    }
    if (make) {
        if (!create(error))
            return {};
    } else {
        const QFileInfo folder(m_folder);
        // Something other than a folder holds the name. create() is called only for its message:
        // it stops at this same condition before reaching mkpath(), so a check still makes
        // nothing.
        if (!folder.isDir() && (folder.exists() || folder.isSymLink())) {
            create(error);
            return {};
        }
    }
    // Each folder on the way: a real folder, made here if missing.
    QString path = m_folder;
    // True only during a check, since with `make` create() has just succeeded.
    bool missing = !QFileInfo(m_folder).isDir();
    for (int i = 0; i < parts.size() - 1; ++i) {
        path += QLatin1Char('/') + parts.at(i);
        // Nothing can exist below a missing folder, so the remaining parts are only appended to
        // the path.
        if (missing)
            continue;
        const QFileInfo step(path);
        // Tested before exists(), which follows links and would take a dangling link for a missing
        // folder.
        if (step.isSymLink()) {
            *error = QStringLiteral("%1 is a symbolic link; not writing through it").arg(path);
            return {};
        }
        if (!step.exists()) {
            if (!make) {
                missing = true;
                continue;
            }
            if (!QDir().mkdir(path)) {
                *error = QStringLiteral("cannot create the folder %1").arg(path);
                return {};
            }
        }
        // A new QFileInfo, because `step` may have cached its answer from before mkdir().
        if (!QFileInfo(path).isDir()) {
            *error = QStringLiteral("%1 is not a folder").arg(path);
            return {};
        }
    }
    path += QLatin1Char('/') + parts.last();
    if (!missing) {
        const QString refusal = notAPlainFile(path);
        if (!refusal.isEmpty()) {
            *error = refusal;
            return {};
        }
    }
    return path;
}

bool FolderWriter::check(const QString &relativePath, QString *error) const
{
    return !place(relativePath, false, error).isEmpty();
}

bool FolderWriter::write(const QString &relativePath, const QByteArray &data, QString *error) const
{
    const QString path = place(relativePath, true, error);
    if (path.isEmpty())
        return false;
    // A fresh name beside the target (mkstemp opens it O_EXCL: never a file
    // or link that was there), written whole, then renamed over the target;
    // rename() replaces a link put there since the check above, and never
    // writes through it.
    const QFileInfo target(path);
    // mkostemp() replaces the six X's in this buffer, so afterwards it holds the real name for
    // unlink() and rename(). The same folder means the same file system, which rename() needs.
    QByteArray temporary = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                                             + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, systemError());
        return false;
    }
    const auto fail = [&](const QString &reason) {
        ::close(fd);
        ::unlink(temporary.constData());
        *error = QStringLiteral("cannot write %1: %2").arg(path, reason);
        return false;
    };
    // As a file made with open(0666) would be: the user's umask decides.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // mkostemp() creates the file with mode 0600. With a umask of 022 this makes it 0666 & ~022 =
    // 0644.
    if (::fchmod(fd, 0666 & ~mask) != 0)
        return fail(systemError());
    qint64 written = 0;
    // write() may take fewer bytes than offered: if 4 of 10 go out, the next round offers the 6
    // from offset 4. Empty data skips the loop and yields an empty file.
    while (written < data.size()) {
        const ssize_t step = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return fail(systemError());
        written += step;
    }
    // A delayed write error can surface at close, so it is checked before the rename. fail() is
    // not used here because it would close the descriptor a second time.
    if (::close(fd) != 0) {
        const QString reason = systemError();
        ::unlink(temporary.constData());
        *error = QStringLiteral("cannot write %1: %2").arg(path, reason);
        return false;
    }
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        // Saved before unlink(), which may overwrite errno.
        const QString reason = systemError();
        ::unlink(temporary.constData());
        *error = QStringLiteral("cannot write %1: %2").arg(path, reason);
        return false;
    }
    return true;
}

bool FolderWriter::writePng(const QString &relativePath, const QImage &image, QString *error) const
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Encoding comes before write(), so an image that cannot be encoded creates no folder and
    // leaves an existing file as it was.
    if (!image.save(&buffer, "PNG")) {
        *error = QStringLiteral("cannot encode %1").arg(filePath(relativePath));
        return false;
    }
    return write(relativePath, data, error);
}
