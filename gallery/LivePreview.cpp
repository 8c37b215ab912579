#include "LivePreview.h"

#include "SkinHost.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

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

} // namespace

LivePreview::LivePreview(const QString &folder, const QString &chrome, const QString &lintProgram,
                         const QString &pluginFile, QObject *parent)
    : QObject(parent)
    , m_folder(QDir(folder).absolutePath())
    , m_chrome(chrome)
    , m_lintProgram(lintProgram)
    , m_pluginFile(pluginFile)
{
    watch();
    m_settle.setSingleShot(true);
    m_settle.setInterval(100);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        watch();
        const QStringList problems = apply();
        emit applied(m_changed, lint(m_changed) + problems);
    });
    // Editors save by replacing the file, which ends the watch on it: watch
    // the folder too and take up the new files.
    auto changed = [this](const QString &path) {
        if (path != m_folder)
            m_changed = QFileInfo(path).fileName();
        m_settle.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
}

void LivePreview::watch()
{
    QStringList files{m_folder};
    for (const QString &name : SkinHost::sheetOrder())
        if (QFileInfo::exists(m_folder + QLatin1Char('/') + name))
            files.append(m_folder + QLatin1Char('/') + name);
    m_watcher.addPaths(files);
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

QStringList LivePreview::apply()
{
    QStringList problems;
    collected = &problems;
    previousHandler = qInstallMessageHandler(collectWarnings);
    qApp->setStyleSheet(SkinHost::combinedStyleSheet(m_folder) + m_chrome);
    qInstallMessageHandler(previousHandler);
    collected = nullptr;
    return problems;
}

} // namespace Gallery
