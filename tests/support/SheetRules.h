#pragma once

// A sheet read as its rules, independently of Qt's style-sheet engine: each
// rule's selectors and its declarations in file order, runs of white space
// inside a selector or value folded to one space. Quotation marks are kept:
// how a font family is written is part of the sheet. Tests compare a sheet
// with the rules it is meant to hold, written out in the test either as
// SheetRule values or as text (see ruleTable).

#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtTest>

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

inline QStringList readSelectors(const QString &text)
{
    QStringList selectors;
    for (const QString &selector : text.split(QLatin1Char(',')))
        selectors.append(foldSpaces(selector));
    return selectors;
}

// The declarations of a block "property: value; ...". A declaration without
// a colon comes back as a property without a value, so that a comparison
// shows it.
inline QVector<QPair<QString, QString>> readDeclarations(const QString &block)
{
    QVector<QPair<QString, QString>> declarations;
    for (const QString &declaration : block.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (declaration.trimmed().isEmpty())
            continue;
        const int colon = declaration.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            declarations.append({foldSpaces(declaration), QString()});
            continue;
        }
        declarations.append({declaration.left(colon).trimmed(), foldSpaces(declaration.mid(colon + 1))});
    }
    return declarations;
}

// The rules of `sheet`, comments dropped. Text outside a rule comes back as a
// rule without selectors holding that text as a property, and a last
// declaration without its ";" as a property "missing ;", so that a comparison
// shows them.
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
        rule.selectors = readSelectors(sheet.mid(position, open - position));
        const QString block = sheet.mid(open + 1, close - open - 1);
        if (!block.trimmed().isEmpty() && !block.trimmed().endsWith(QLatin1Char(';')))
            rule.declarations.append({QStringLiteral("missing ;"), QString()});
        rule.declarations += readDeclarations(block);
        rules.append(rule);
        position = close + 1;
    }
    return rules;
}

// The rules with the quotation marks of each font family dropped, as the
// sheets' tables give them: `font-family` "Microsoft YaHei" and `font` "12px
// Microsoft YaHei" stand for the quoted and the unquoted form alike.
inline QVector<SheetRule> withFontFamiliesUnquoted(QVector<SheetRule> rules)
{
    for (SheetRule &rule : rules)
        for (auto &declaration : rule.declarations)
            if (declaration.first == QLatin1String("font-family") || declaration.first == QLatin1String("font"))
                declaration.second.remove(QLatin1Char('"'));
    return rules;
}

// Rules written as text, one a line or an entry: "selector, selector |
// property: value; property: value". Empty lines are skipped.
inline QVector<SheetRule> ruleTable(const QStringList &lines)
{
    QVector<SheetRule> rules;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const int bar = line.indexOf(QLatin1Char('|'));
        rules.append(SheetRule{readSelectors(line.left(bar)), readDeclarations(line.mid(bar + 1))});
    }
    return rules;
}

inline QVector<SheetRule> ruleTable(const QString &table)
{
    return ruleTable(table.split(QLatin1Char('\n')));
}

inline QString describe(const SheetRule &rule)
{
    QStringList declarations;
    for (const auto &declaration : rule.declarations)
        declarations.append(declaration.first + QStringLiteral(": ") + declaration.second);
    return rule.selectors.join(QStringLiteral(", ")) + QStringLiteral(" { ") + declarations.join(QStringLiteral("; "))
        + QStringLiteral(" }");
}

// The first rule where `actual` and `expected` part, or where one runs out;
// empty when they hold the same rules.
inline QString firstDifference(const QVector<SheetRule> &actual, const QVector<SheetRule> &expected)
{
    for (int i = 0; i < qMin(actual.size(), expected.size()); ++i) {
        if (!(actual[i] == expected[i]))
            return QStringLiteral("rule %1 is %2\nexpected %3").arg(i + 1).arg(describe(actual[i]), describe(expected[i]));
    }
    if (actual.size() > expected.size())
        return QStringLiteral("rule %1 is %2\nexpected no more rules").arg(expected.size() + 1).arg(describe(actual[expected.size()]));
    if (actual.size() < expected.size())
        return QStringLiteral("the sheet ends after %1 rules\nexpected rule %2: %3")
            .arg(actual.size())
            .arg(actual.size() + 1)
            .arg(describe(expected[actual.size()]));
    return QString();
}

} // namespace SkinTest

// QCOMPARE-like check of a sheet's rules, naming the first rule that differs.
#define SKIN_COMPARE_RULES(actual, expected)                                             \
    do {                                                                                 \
        const QString skinDifference_ = SkinTest::firstDifference((actual), (expected)); \
        if (!skinDifference_.isEmpty())                                                  \
            QFAIL(qPrintable(skinDifference_));                                          \
    } while (false)
