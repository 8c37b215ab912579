#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace Gallery {

// Applies the skin's sheets from a folder being edited, in the skin's order,
// and applies them again whenever a file there changes. Images still come
// from the loaded plugin's collections.
class LivePreview : public QObject
{
    Q_OBJECT

public:
    // `lintProgram` (may be empty) is run over the folder after every change,
    // against the collections of `pluginFile`.
    LivePreview(const QString &folder, const QString &chrome, const QString &lintProgram = QString(),
                const QString &pluginFile = QString(), QObject *parent = nullptr);

    // Reads and applies the sheets; returns what Qt's parser said of them
    // (empty when they applied cleanly).
    QStringList apply();

    // The lint's findings for one sheet of the folder ("Sheet.qss:12: error: ...").
    QStringList lint(const QString &sheetName) const;

signals:
    // After every application: the changed sheet, the lint's findings for it
    // and Qt's complaints.
    void applied(const QString &changedFile, const QStringList &problems);

private:
    void watch();

    QString m_folder;
    QString m_chrome;
    QString m_lintProgram;
    QString m_pluginFile;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;  // one application for a burst of file events
    QString m_changed;
};

} // namespace Gallery
