#pragma once

// What the host knows of the skin before it loads it: the two identifiers,
// where the sheets lie and the order it applies them in, and the palette it
// sets for everything the sheets leave to the palette. A host copies these
// with the rest of this example; nothing here comes from the skin's tree.

#include <QPalette>
#include <QString>
#include <QStringList>

namespace HostSkin {

// The identifier in the plugin's metadata, read before anything of the
// plugin runs, and the name the skin answers once it does.
extern const char *const pluginIdentifier;
extern const char *const skinName;

// Where the host reads a sheet, and every sheet in the order it joins them.
QString sheetPath(const QString &sheetName);
QStringList sheetOrder();

// The palette, `base` changed in the roles and groups the skin is drawn with.
QPalette palette(QPalette base);

} // namespace HostSkin
