#pragma once

// A sheet read as its rules, independently of Qt's style-sheet engine: each
// rule's selectors and its declarations in file order, runs of white space
// inside a selector or value folded to one space. Tests compare a sheet with
// the rules it is meant to hold.

#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

namespace SkinTest {

struct SheetRule
{
    QStringList selectors;
    QVector<QPair<QString, QString>> declarations;  // property, value

    bool operator==(const SheetRule &other) const
    {
        return selectors == other.selectors && declarations == other.declarations;
    }
};

inline QString foldSpaces(const QString &text)
{
    return text.simplified();
}

// The rules of `sheet`, comments dropped. Text outside a rule comes back as a
// rule without selectors holding that text as a property, a declaration
// without a colon as a property without a value, and a last declaration
// without its ";" as a property "missing ;", so that a comparison shows them.
inline QVector<SheetRule> sheetRules(QString sheet)
{
    sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                    QRegularExpression::DotMatchesEverythingOption));
    QVector<SheetRule> rules;
    int position = 0;
    while (true) {
        const int open = sheet.indexOf(QLatin1Char('{'), position);
        if (open < 0) {
            const QString rest = sheet.mid(position).trimmed();
            if (!rest.isEmpty())
                rules.append(SheetRule{{}, {{rest, QString()}}});
            break;
        }
        const int close = sheet.indexOf(QLatin1Char('}'), open);
        if (close < 0) {
            rules.append(SheetRule{{}, {{sheet.mid(position).trimmed(), QString()}}});
            break;
        }
        SheetRule rule;
        for (const QString &selector : sheet.mid(position, open - position).split(QLatin1Char(',')))
            rule.selectors.append(foldSpaces(selector));
        const QString block = sheet.mid(open + 1, close - open - 1);
        if (!block.trimmed().isEmpty() && !block.trimmed().endsWith(QLatin1Char(';')))
            rule.declarations.append({QStringLiteral("missing ;"), QString()});
        for (const QString &declaration : block.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (declaration.trimmed().isEmpty())
                continue;
            const int colon = declaration.indexOf(QLatin1Char(':'));
            if (colon < 0)
                rule.declarations.append({foldSpaces(declaration), QString()});
            else
                rule.declarations.append({declaration.left(colon).trimmed(), foldSpaces(declaration.mid(colon + 1))});
        }
        rules.append(rule);
        position = close + 1;
    }
    return rules;
}

inline QString describe(const SheetRule &rule)
{
    QStringList declarations;
    for (const auto &declaration : rule.declarations)
        declarations.append(declaration.first + QStringLiteral(": ") + declaration.second);
    return rule.selectors.join(QStringLiteral(", ")) + QStringLiteral(" { ") + declarations.join(QStringLiteral("; "))
        + QStringLiteral(" }");
}

} // namespace SkinTest
