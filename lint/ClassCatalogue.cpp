/*
 * Resolves the type names in style sheet selectors to Qt meta-objects and suggests a toolkit class
 * for a misspelt one. The constructor fills a hash keyed by the selector spelling and collects the
 * namespaces it meets. The lookups only read those two members, and find tries the toolkit before
 * Qt's widget classes.
 */
#include "ClassCatalogue.h"

#include "QtStyleFacts.h"
#include "ToolkitClasses.h"

#include <QVector>

#include <algorithm>

namespace {

const QString namespaceMark = QStringLiteral("--");

QString selectorNameOf(const QMetaObject *metaObject)
{
    return QString::fromLatin1(metaObject->className()).replace(QStringLiteral("::"), namespaceMark);
}

int editDistance(const QString &a, const QString &b)
{
    // Two rows of the edit distance table are enough. After each swap, previous holds the finished
    // row, so an empty a gives b.size().
    QVector<int> previous(b.size() + 1), current(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int substitution = previous[j - 1] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        previous.swap(current);
    }
    return previous[b.size()];
}

} // namespace

ClassCatalogue::ClassCatalogue()
{
    for (const QMetaObject *metaObject : toolkitClasses()) {
        const QString name = selectorNameOf(metaObject);
        m_toolkit.insert(name, metaObject);
        const QString space = namespaceOf(name);
        if (!m_toolkitNamespaces.contains(space))
            m_toolkitNamespaces.append(space);
    }
}

const QMetaObject *ClassCatalogue::find(const QString &selectorName) const
{
    if (const QMetaObject *metaObject = m_toolkit.value(selectorName))
        return metaObject;
    return QtStyleFacts::widgetClass(selectorName);
}

bool ClassCatalogue::isNamespaced(const QString &selectorName)
{
    return selectorName.contains(namespaceMark);
}

QString ClassCatalogue::namespaceOf(const QString &selectorName)
{
    // Cuts at the last mark, so A--B--C gives A--B; a name without a mark comes back whole.
    return selectorName.left(selectorName.lastIndexOf(namespaceMark));
}

bool ClassCatalogue::isToolkitNamespace(const QString &name) const
{
    return m_toolkitNamespaces.contains(name);
}

QString ClassCatalogue::nearestToolkitClass(const QString &selectorName) const
{
    QString nearest;
    int best = 4;  // a few slips of the keyboard, no more
    for (auto it = m_toolkit.constBegin(); it != m_toolkit.constEnd(); ++it) {
        const int distance = editDistance(selectorName, it.key());
        // The first candidate needs a distance below 4, so at most three edits. QHash has no fixed
        // order, so a tie goes to the smaller name to keep the suggestion stable.
        if (distance < best || (distance == best && !nearest.isEmpty() && it.key() < nearest)) {
            best = distance;
            nearest = it.key();
        }
    }
    return nearest;
}
