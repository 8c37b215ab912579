#pragma once

// Running the command-line tools as a user would, for the tests of their
// refusals: a folder or file the tool may not read is only unreadable to a
// user other than root, so under root such a run drops to "nobody" first.

#include "SkinTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <unistd.h>

namespace SkinTest {

// Runs `program` as a user without root's right to read every file.
inline ProgramRun runUnprivileged(const QString &program, const QStringList &arguments, int timeoutMs = 120000)
{
    if (geteuid() != 0)
        return runProgram(program, arguments, timeoutMs);
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        return {};
    return runProgram(setpriv,
                      QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--"), program} + arguments,
                      timeoutMs);
}

// Opens a test's temporary folder to that other user, as a user's own folder is.
inline bool openToOthers(const QString &path)
{
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

// A file's bytes, made with its folders; and read back (empty when absent).
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace SkinTest
