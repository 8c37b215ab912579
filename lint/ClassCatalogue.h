#pragma once

// The classes a type selector may name: the stand-in toolkit's, by their
// static meta-objects (ToolkitClasses.h), and Qt's widget classes
// (QtStyleFacts.h). Sheets write a namespace's "::" as "--".

#include <QHash>
#include <QMetaObject>
#include <QString>
#include <QStringList>

class ClassCatalogue
{
public:
    ClassCatalogue();

    // The class a selector's type names ("QuorGUIToolkit--CPushButton",
    // "QLabel"); null if neither the toolkit nor Qt has it.
    const QMetaObject *find(const QString &selectorName) const;

    // Whether the name is written as a class of some namespace ("A--B").
    static bool isNamespaced(const QString &selectorName);
    // The namespace part of such a name ("QuorGUIToolkit").
    static QString namespaceOf(const QString &selectorName);
    // Whether the toolkit's classes live in that namespace.
    bool isToolkitNamespace(const QString &name) const;

    // The toolkit class a misspelled name most likely means, as the sheet
    // would write it; empty if none is close.
    QString nearestToolkitClass(const QString &selectorName) const;

private:
    QHash<QString, const QMetaObject *> m_toolkit;  // by selector name
    QStringList m_toolkitNamespaces;
};
