#pragma once

// The stand-in toolkit's classes, each by its static meta-object. The list is
// generated at build time from moc's description of toolkit/*.h
// (ToolkitClasses.cmake), so it follows the toolkit without being kept by hand.

#include <QMetaObject>
#include <QVector>

const QVector<const QMetaObject *> &toolkitClasses();
