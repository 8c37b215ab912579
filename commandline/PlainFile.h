#pragma once

// Reading a file named on the command line: only a plain file is read. A
// FIFO would block the reader until someone writes into it, a device
// (/dev/zero) never ends, and a folder has nothing to read; each is refused
// with one line that says what it is. A link is followed: reading through
// one writes nothing.

#include <QByteArray>
#include <QString>

namespace PlainFile {

// Whether `path` is a plain file that can be opened for reading; else the
// reason ("... is a FIFO, not a file").
bool check(const QString &path, QString *error);

// The whole of `path`, or false with the reason. Larger files than
// `largest` bytes are refused rather than read.
bool read(const QString &path, QByteArray *bytes, QString *error, qint64 largest = qint64(1) << 30);

} // namespace PlainFile
