#pragma once

// The checks of one sheet: what Qt's engine makes of its text, and whether
// everything it names exists: classes, sub-controls, pseudo-states,
// properties, images.

#include <QSet>
#include <QString>

class ClassCatalogue;
class Collections;
class Findings;
class SheetReader;
struct RulePlace;
struct SelectorPlace;
struct DeclarationPlace;

class SheetChecks
{
public:
    SheetChecks(const ClassCatalogue &classes, const Collections &collections, Findings &findings);

    // Lints the sheet `text`, reported as `name` ("Tab.qss").
    void check(const QString &name, const QString &text);

    // Every image path the checked sheets name, resolved or not.
    const QSet<QString> &namedPaths() const { return m_named; }

private:
    void checkSelector(const SheetReader &reader, const SelectorPlace &place);
    void checkDeclaration(const RulePlace &rule, const DeclarationPlace &place);
    void checkValues(const DeclarationPlace &place);
    void checkUrl(const QString &url, int line);
    void checkProperty(const RulePlace &rule, const DeclarationPlace &place, const QString &name);
    void checkContrast(const RulePlace &rule);

    void error(int line, const QString &message);
    void warning(int line, const QString &message);

    const ClassCatalogue &m_classes;
    const Collections &m_collections;
    Findings &m_findings;
    QString m_sheet;
    QSet<QString> m_named;
};
