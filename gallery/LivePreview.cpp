#include "LivePreview.h"

#include "ScannerStop.h"
#include "SkinHost.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include <algorithm>

namespace Gallery {

namespace {

QStringList *collected = nullptr;
QtMessageHandler previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (collected && type == QtWarningMsg)
        collected->append(message);
    else if (previousHandler)
        previousHandler(type, context, message);
}

// Whether the folder can be listed and its files opened.
QString folderProblem(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("the folder %1 is gone; waiting for it").arg(folder);
    if (!info.isDir())
        return QStringLiteral("%1 is not a folder").arg(folder);
    if (!info.isReadable() || !info.isExecutable())
        return QStringLiteral("cannot read the folder %1").arg(folder);
    return {};
}

// A sheet of the folder as Qt would take it, or a problem; `present` is
// false when the folder does not hold it.
QString readFolderSheet(const QString &path, bool *present, QString *problem)
{
    const QString name = QFileInfo(path).fileName();
    const QFileInfo info(path);
    *present = info.exists() || info.isSymLink();
    if (!*present)
        return {};
    if (!info.exists()) {
        *problem = QStringLiteral("%1: a symbolic link to nothing").arg(name);
        return {};
    }
    if (!info.isFile()) {
        *problem = QStringLiteral("%1: not a file").arg(name);
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("%1: cannot read it: %2").arg(name, file.errorString());
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *problem = QStringLiteral("%1: cannot read it: %2").arg(name, file.errorString());
        return {};
    }
    // Every character, a NUL too, as the editor saved it.
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

} // namespace

LivePreview::LivePreview(const QString &folder, const QString &chrome, const QString &lintProgram,
                         const QString &pluginFile, QObject *parent)
    : QObject(parent)
    , m_folder(QDir::cleanPath(QDir(folder).absolutePath()))
    , m_chrome(chrome)
    , m_lintProgram(lintProgram)
    , m_pluginFile(pluginFile)
{
    watch();
    m_settle.setSingleShot(true);
    m_settle.setInterval(100);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        watch();
        const bool wasGone = m_folderGone;
        const QStringList problems = apply();
        if (m_folderGone && wasGone)
            return;  // still waiting for the folder
        // The preview names a scanner stop in every sheet; the lint says
        // more of one in the changed sheet.
        const QStringList findings = lint(m_changed);
        QStringList reported = findings;
        for (const QString &problem : problems) {
            const bool said = std::any_of(findings.begin(), findings.end(),
                                          [&](const QString &finding) { return finding.startsWith(problem); });
            if (!said)
                reported.append(problem);
        }
        emit applied(m_changed, reported);
    });
    // Editors save by replacing the file, which ends the watch on it: watch
    // the folder too and take up the new files. A folder that is removed is
    // waited for in the nearest folder above it that is still there.
    auto changed = [this](const QString &path) {
        if (path.startsWith(m_folder + QLatin1Char('/')))
            m_changed = QFileInfo(path).fileName();
        m_settle.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
}

void LivePreview::watch()
{
    QStringList wanted;
    if (QFileInfo(m_folder).isDir()) {
        wanted.append(m_folder);
        for (const QString &name : SkinHost::sheetOrder())
            if (QFileInfo::exists(m_folder + QLatin1Char('/') + name))
                wanted.append(m_folder + QLatin1Char('/') + name);
    } else {
        QString above = QFileInfo(m_folder).absolutePath();
        while (!QFileInfo(above).isDir() && above != QFileInfo(above).absolutePath())
            above = QFileInfo(above).absolutePath();
        wanted.append(above);
    }
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    QStringList stale, fresh;
    for (const QString &path : watched)
        if (!wanted.contains(path))
            stale.append(path);
    for (const QString &path : wanted)
        if (!watched.contains(path))
            fresh.append(path);
    if (!stale.isEmpty())
        m_watcher.removePaths(stale);
    if (!fresh.isEmpty())
        m_watcher.addPaths(fresh);
}

QStringList LivePreview::lint(const QString &sheetName) const
{
    if (m_lintProgram.isEmpty() || sheetName.isEmpty() || !QFileInfo::exists(m_lintProgram))
        return {};
    QProcess lint;
    QStringList arguments{QStringLiteral("--sheets"), m_folder};
    if (!m_pluginFile.isEmpty())
        arguments << QStringLiteral("--plugin") << m_pluginFile;
    lint.start(m_lintProgram, arguments);
    if (!lint.waitForFinished(10000))
        return {QStringLiteral("the lint did not finish")};
    QStringList findings;
    for (const QString &line : QString::fromUtf8(lint.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(sheetName + QLatin1Char(':')))
            findings.append(line);
    return findings;
}

QString LivePreview::joinedSheets(const QString &folder, QStringList *problems)
{
    QString joined;
    for (const QString &name : SkinHost::sheetOrder()) {
        bool present = false;
        QString problem;
        const QString text = readFolderSheet(folder + QLatin1Char('/') + name, &present, &problem);
        if (!problem.isEmpty())
            problems->append(problem);
        joined += (present && problem.isEmpty() ? text : SkinHost::readSheet(name)) + QLatin1Char('\n');
    }
    return joined;
}

QStringList LivePreview::apply(bool *faithful)
{
    QStringList problems;
    bool whole = true;
    const QString folderTrouble = folderProblem(m_folder);
    m_folderGone = !QFileInfo::exists(m_folder);
    if (!folderTrouble.isEmpty()) {
        // Nothing of the folder can be read: the sheets applied last stay.
        problems.append(folderTrouble);
        whole = false;
    } else {
        const QString joined = joinedSheets(m_folder, &problems);
        whole = problems.isEmpty();
        // What Qt drops without a word, sheet by sheet.
        for (const QString &name : SkinHost::sheetOrder()) {
            bool present = false;
            QString unreadable;
            const QString text = readFolderSheet(m_folder + QLatin1Char('/') + name, &present, &unreadable);
            if (!present || !unreadable.isEmpty())
                continue;
            const ScannerStop stop = findScannerStop(text);
            const OpenComment comment = findOpenComment(text);
            if (stop.stopped()) {
                problems.append(QStringLiteral("%1:%2: error: %3").arg(name).arg(stop.line).arg(stop.what));
                whole = false;
            } else if (comment.open()) {
                problems.append(QStringLiteral("%1:%2: error: a comment opens here and never closes: Qt's engine skips "
                                               "the rest of the sheet and the sheets after it up to the next \"*/\"")
                                    .arg(name).arg(comment.line));
                whole = false;
            } else if (!qtParsesSheet(text)) {
                problems.append(QStringLiteral("%1: error: Qt's style-sheet parser rejects the sheet").arg(name));
                whole = false;
            }
        }
        if (whole && !qtParsesSheet(joined + m_chrome)) {
            problems.append(QStringLiteral("Qt's style-sheet parser rejects the joined sheets"));
            whole = false;
        }
        collected = &problems;
        previousHandler = qInstallMessageHandler(collectWarnings);
        qApp->setStyleSheet(joined + m_chrome);
        // Qt reads the sheet when it first styles a widget: style one here,
        // so that what Qt says of the sheet is heard before any page exists.
        {
            QWidget probe;
            probe.ensurePolished();
        }
        qInstallMessageHandler(previousHandler);
        collected = nullptr;
    }
    if (faithful)
        *faithful = whole;
    m_problems = problems;
    return problems;
}

} // namespace Gallery
