#pragma once

#include <QString>
#include <QStringList>

namespace Gallery {

// Compares two folders of page screenshots of the same names. For each page
// it writes <page>-a.png, <page>-b.png and <page>-diff.png (the differing
// pixels marked) into `outDir`, never through a symbolic link, and prints
// "PAGE: N pixels differ". Returns the number of pages that differ, or -1
// when the folders cannot be compared.
int comparePages(const QString &dirA, const QString &dirB, const QString &outDir, QString *error);

} // namespace Gallery
