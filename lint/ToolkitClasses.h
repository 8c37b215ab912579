#pragma once

// The stand-in toolkit's classes, each by its static meta-object. The list is
// generated at build time from moc's description of toolkit/*.h
// (ToolkitClasses.cmake), so it follows the toolkit without being kept by hand.

#include <QMetaObject>
#include <QVector>

class QWidget;

const QVector<const QMetaObject *> &toolkitClasses();

// A new widget of the toolkit class, as its constructor builds it with no
// parent, parts and all; null for a class that is no widget or cannot be
// built without arguments. The caller owns it.
QWidget *newToolkitWidget(const QMetaObject *metaObject);
