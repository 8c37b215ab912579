#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace Gallery {

// Applies the skin's sheets from a folder being edited, in the skin's order,
// and applies them again whenever a file there changes. Images still come
// from the loaded plugin's collections; a sheet the folder does not hold
// comes from the skin.
class LivePreview : public QObject
{
    Q_OBJECT

public:
    // `lintProgram` (may be empty) is run over the folder after every change,
    // against the collections of `pluginFile`.
    LivePreview(const QString &folder, const QString &chrome, const QString &lintProgram = QString(),
                const QString &pluginFile = QString(), QObject *parent = nullptr);

    // Reads and applies the sheets. Returns the problems (empty when they
    // applied cleanly): a folder or sheet that cannot be read, a sheet Qt
    // drops in part or in whole, and Qt's remarks as it reads them.
    // `faithful` is false when what Qt applies is not the folder's sheets as
    // they stand; then nothing is applied, or not all of it.
    QStringList apply(bool *faithful = nullptr);
    // What the last application found.
    QStringList problems() const { return m_problems; }

    // The folder's sheets in the skin's order, joined as the host joins
    // them. `problems` receives, as "Sheet.qss: ...", every sheet the folder
    // holds that cannot be read; those and the sheets it lacks come from
    // the skin.
    static QString joinedSheets(const QString &folder, QStringList *problems);

    // The lint's findings for one sheet of the folder ("Sheet.qss:12: error: ...").
    QStringList lint(const QString &sheetName) const;

signals:
    // After every application: the changed sheet, the lint's findings for it
    // and the problems of the application.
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
    QStringList m_problems;
    bool m_folderGone = false;
};

} // namespace Gallery
