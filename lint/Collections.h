#pragma once

// The skin's two resource collections as the loaded plugin serves them, beside
// the inventory that lists what they should hold.

#include "Inventory.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class Findings;

class Collections
{
public:
    // Reads what the resource system serves below the collections' roots
    // (the first path segments of the inventory's resource paths); call it
    // with the plugin loaded.
    Collections();

    bool serves(const QString &resourcePath) const { return m_served.contains(resourcePath); }
    // The family directory of an image path (":/QuorGUIToolkit/Tree"), when
    // neither the collections nor the inventory hold anything below it: a
    // family the skin does not have. Empty otherwise.
    QString absentFamily(const QString &resourcePath) const;
    // A path the resource system resolves, whether or not the skin serves it.
    static bool resolves(const QString &resourcePath);

    // The inventory, as the lint reports it: its file below the source tree
    // and the line of each resource path.
    QString inventoryFile() const { return m_inventoryFile; }
    int inventoryLine(const QString &resourcePath) const { return m_lines.value(resourcePath); }
    // The sheets the inventory lists, by file name.
    QStringList inventorySheets() const;

    // The collections' images against the inventory: each one decodes (PNG,
    // GIF, SVG) at its listed size, and the two list the same files.
    void checkImages(Findings &findings) const;
    // Each image a sheet names (`named`) or the host loads, and no other;
    // each inventory line's used-by column saying which.
    void checkUse(const QSet<QString> &named, Findings &findings) const;

private:
    void checkImage(const Inventory::Entry &entry, Findings &findings) const;

    QSet<QString> m_served;
    QString m_inventoryFile;
    QHash<QString, int> m_lines;
};
