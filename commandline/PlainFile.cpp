/*
 * Opens a path first and judges it afterwards through the descriptor, so the file that was tested
 * is the one that gets read, even if the path is replaced in between. openPlain() does this for
 * both public functions and hands its caller an open descriptor to close; check() closes it at
 * once, while read() passes it on to a QFile.
 */
#include "PlainFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PlainFile {

namespace {

// Opens `path` without blocking on a FIFO and without reading anything, and
// keeps the descriptor only when it is a plain file.
int openPlain(const QString &path, struct stat *status, QString *error)
{
    // O_NONBLOCK lets the open return at once on a FIFO with no writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *error = errno == ENOENT ? QStringLiteral("no file %1").arg(path)
                                 : QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return -1;
    }
    if (::fstat(fd, status) != 0 || !S_ISREG(status->st_mode)) {
        const mode_t mode = status->st_mode;
        ::close(fd);
        if (S_ISDIR(mode))
            *error = QStringLiteral("%1 is a folder, not a file").arg(path);
        else if (S_ISFIFO(mode))
            *error = QStringLiteral("%1 is a FIFO, not a file; not reading from it").arg(path);
        else if (S_ISCHR(mode) || S_ISBLK(mode))
            *error = QStringLiteral("%1 is a device, not a file; not reading from it").arg(path);
        else
            *error = QStringLiteral("%1 is not a file").arg(path);
        return -1;
    }
    // A plain file never blocks; reads wait for the disk as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

bool check(const QString &path, QString *error)
{
    struct stat status;
    const int fd = openPlain(path, &status, error);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool read(const QString &path, QByteArray *bytes, QString *error, qint64 largest)
{
    struct stat status;
    const int fd = openPlain(path, &status, error);
    if (fd < 0)
        return false;
    // Refuses by the recorded size before any memory is used; a file of exactly `largest` bytes
    // passes.
    if (status.st_size > largest) {
        ::close(fd);
        *error = QStringLiteral("%1 is larger than %2 bytes; not reading it").arg(path).arg(largest);
        return false;
    }
    QFile file;
    // With AutoCloseHandle the QFile owns the descriptor once open() succeeds, and closes it on
    // the returns below. Until then it is closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    *bytes = file.read(largest + 1);
    // The file may have grown since its size was taken, so one byte beyond the limit is requested:
    // with `largest` 100, getting 101 bytes means it is too large.
    if (file.error() != QFileDevice::NoError || bytes->size() > largest) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace PlainFile
