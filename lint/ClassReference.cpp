#include "ClassReference.h"

#include "ClassCatalogue.h"
#include "FolderWriter.h"
#include "PlainFile.h"
#include "SheetReader.h"

#include <QColor>
#include <QMetaObject>
#include <QMetaProperty>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

using namespace QCss;

namespace {

// A property's type as a host declares it ("QFrame::Shape", "QPixmap").
QString typeOf(const QMetaObject *metaObject, const QString &name, const QString &absent)
{
    const int index = metaObject->indexOfProperty(name.toLatin1().constData());
    if (index < 0)
        return absent;
    const QMetaProperty property = metaObject->property(index);
    if (property.isEnumType())
        return QString::fromLatin1(property.enumerator().scope()) + QStringLiteral("::")
               + QString::fromLatin1(property.enumerator().name());
    return QString::fromLatin1(property.typeName());
}

const QLatin1String toolkitNamespace("QuorGUIToolkit::");
const QLatin1String qpropertyPrefix("qproperty-");
const QLatin1String rowStart("| `QuorGUIToolkit::");

// What each value of a tested property means to the host. A value the
// sheets test and this table lacks is reported, so the reference never
// shows a test without its meaning.
struct TestMeaning
{
    const char *property;
    const char *value;
    const char *meaning;
};

const TestMeaning testMeanings[] = {
    {"LineEditStatus", "1", "a valid entry: green border #01AD0D"},
    {"LineEditStatus", "2", "an invalid entry: red border #F5252C"},
    {"PathComboBoxStatus", "1", "a valid path: green border #01AD0D"},
    {"PathComboBoxStatus", "2", "an invalid path: red border #F5252C"},
    {"m_bCheckable", "true", "the header shows a check box in its first section"},
    {"frameShape", "4", "QFrame::HLine: a horizontal separator line"},
    {"shape", "0", "QTabBar::RoundedNorth: tabs above the pages"},
};

QString meaningOf(const QString &property, const QString &value)
{
    for (const TestMeaning &m : testMeanings)
        if (property == QLatin1String(m.property) && value == QLatin1String(m.value))
            return QLatin1String(m.meaning);
    return QString();
}

// The properties that fix a size of what a rule draws.
bool isSizeProperty(const QString &property)
{
    static const QStringList names = {
        QStringLiteral("width"),     QStringLiteral("height"),     QStringLiteral("min-width"),
        QStringLiteral("min-height"), QStringLiteral("max-width"), QStringLiteral("max-height"),
        QStringLiteral("qproperty-minimumSize"), QStringLiteral("qproperty-maximumSize"),
        QStringLiteral("qproperty-iconSize"),
    };
    return names.contains(property);
}

QString selectorName(const QMetaObject *metaObject)
{
    return QString::fromLatin1(metaObject->className()).replace(QStringLiteral("::"), QStringLiteral("--"));
}

// A declaration's value as the sheet writes it, spacing simplified.
QString valueText(const Declaration &declaration)
{
    QStringList parts;
    for (const Value &value : declaration.d->values) {
        switch (value.type) {
        case Value::Uri:
            parts.append(QStringLiteral("url(%1)").arg(value.variant.toString()));
            break;
        case Value::Color:
            parts.append(value.variant.value<QColor>().name(QColor::HexRgb).toUpper());
            break;
        case Value::Function: {
            const QStringList function = value.variant.toStringList();
            parts.append(function.value(0) + QLatin1Char('(') + function.value(1).simplified() + QLatin1Char(')'));
            break;
        }
        case Value::String:
            parts.append(QLatin1Char('"') + value.variant.toString() + QLatin1Char('"'));
            break;
        default:
            parts.append(value.toString());
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

// One compound as a selector writes it, without its pseudo-states and
// sub-control ("QLabel#m_pWideLabel").
QString compoundText(const BasicSelector &compound)
{
    QString text = compound.elementName.isEmpty() ? QStringLiteral("*") : compound.elementName;
    for (const QString &id : compound.ids)
        text += QLatin1Char('#') + id;
    for (const AttributeSelector &attribute : compound.attributeSelectors)
        text += QStringLiteral("[%1=\"%2\"]").arg(attribute.name, attribute.value);
    return text.replace(QStringLiteral("QuorGUIToolkit--"), QStringLiteral("QuorGUIToolkit::"));
}

// The sub-control and pseudo-states of a compound (":hover", "::handle").
QString pseudoText(const BasicSelector &compound)
{
    QString text;
    for (const Pseudo &pseudo : compound.pseudos) {
        const bool subControl = pseudo.type == PseudoClass_Unknown;
        text += (subControl ? QStringLiteral("::") : QStringLiteral(":")) + (pseudo.negated ? QStringLiteral("!") : QString())
                + pseudo.name;
    }
    return text;
}

QString code(const QString &text)
{
    return QLatin1Char('`') + text + QLatin1Char('`');
}

// "Tab.qss: 1-3, 7"
QString ruleList(const QVector<int> &rules)
{
    QStringList runs;
    for (int i = 0; i < rules.size();) {
        int j = i;
        while (j + 1 < rules.size() && rules.at(j + 1) == rules.at(j) + 1)
            ++j;
        runs.append(j == i ? QString::number(rules.at(i))
                           : QStringLiteral("%1-%2").arg(rules.at(i)).arg(rules.at(j)));
        i = j + 1;
    }
    return runs.join(QStringLiteral(", "));
}

const char *const header =
    "# Toolkit classes the sheets select\n"
    "\n"
    "Generated by `scripts/lint --write-class-reference` from the toolkit's headers (as moc\n"
    "describes them) and the skin's sheets (as Qt's style-sheet parser reads them);\n"
    "`tst_classreference` fails when this file and they differ. Do not edit it by hand.\n"
    "\n"
    "A host's class must carry the name in the first column, in the namespace\n"
    "`QuorGUIToolkit` with `Q_OBJECT`, and derive from the Qt base in the second, whose\n"
    "sub-controls and states the rules use; the sheets write it with \"--\" for \"::\". A\n"
    "type selector also matches subclasses, so a class derived from a listed one (\"via\")\n"
    "takes that one's rules too.\n"
    "\n"
    "- **Selected by**: the sheets and rule numbers (in file order, as the rule tables\n"
    "  number them) whose selectors name the class, as the styled widget or as an ancestor.\n"
    "- **Object names and parts**: `#name` is an object name the widget itself must carry\n"
    "  for that rule; a part (`QLabel#m_pWideLabel`) is a descendant the host builds inside\n"
    "  it, of that Qt class and with that object name, spelled exactly so.\n"
    "- **Properties set**: what `qproperty-` sets at polish, with the property's type in\n"
    "  the class and the value. Qt sets none from a rule with a pseudo-state or sub-control\n"
    "  (marked \"never set\"): a host that wants that value sets it itself.\n"
    "- **Properties tested**: attribute selectors, the value and what it means. The host\n"
    "  sets the property and re-polishes the widget (`style()->unpolish(w);\n"
    "  style()->polish(w)`) when it changes.\n"
    "- **Sizes**: sizes a rule gives, on the widget or on a sub-control. Every other size\n"
    "  is the host's (see the README's host guide for the sizes the skin is drawn at).\n"
    "\n";

const char *const tableHead =
    "| Class | Qt base | Selected by | Object names and parts | Properties set | Properties tested | Sizes |\n"
    "|---|---|---|---|---|---|---|\n";

} // namespace

ClassReference::ClassReference(const ClassCatalogue &classes)
    : m_classes(classes)
{
}

void ClassReference::mention(QVector<Mention> *list, const QString &text, const QString &where)
{
    for (Mention &m : *list) {
        if (m.text == text) {
            if (!m.where.contains(where))
                m.where.append(where);
            return;
        }
    }
    list->append({text, {where}});
}

void ClassReference::addSheet(const QString &name, const QString &text)
{
    const SheetReader reader(text);
    if (!reader.acceptedByQt())
        return;  // the lint reports it; Qt's engine reads none of it
    for (int r = 0; r < reader.rules().size(); ++r) {
        const RulePlace &rule = reader.rules().at(r);
        const int number = r + 1;
        const QString where = QStringLiteral("%1 %2").arg(name).arg(number);
        for (const SelectorPlace &place : rule.selectors) {
            const QVector<BasicSelector> &compounds = place.selector.basicSelectors;
            for (int c = 0; c < compounds.size(); ++c) {
                const BasicSelector &compound = compounds.at(c);
                const QMetaObject *metaObject = m_classes.find(compound.elementName);
                if (!metaObject || !QLatin1String(metaObject->className()).startsWith(toolkitNamespace))
                    continue;
                Entry &entry = m_entries[compound.elementName];
                entry.metaObject = metaObject;
                QVector<int> &rules = entry.rules[name];
                if (!rules.contains(number))
                    rules.append(number);

                for (const QString &id : compound.ids)
                    mention(&entry.names, code(QLatin1Char('#') + id), where);
                if (c + 1 < compounds.size()) {
                    QStringList chain;
                    for (int d = c + 1; d < compounds.size(); ++d)
                        chain.append(compoundText(compounds.at(d)));
                    mention(&entry.names, code(chain.join(QLatin1Char(' '))), where);
                }

                for (const AttributeSelector &attribute : compound.attributeSelectors) {
                    const QString type = typeOf(metaObject, attribute.name, QStringLiteral("dynamic property"));
                    QString meaning = meaningOf(attribute.name, attribute.value);
                    if (meaning.isEmpty()) {
                        const QString test = QStringLiteral("%1[%2=\"%3\"]").arg(compound.elementName, attribute.name, attribute.value);
                        if (!m_unexplained.contains(test + QStringLiteral(" (") + where + QLatin1Char(')')))
                            m_unexplained.append(test + QStringLiteral(" (") + where + QLatin1Char(')'));
                        meaning = QStringLiteral("meaning not recorded");
                    }
                    mention(&entry.tests,
                            QStringLiteral("%1 (%2) = %3: %4")
                                .arg(code(attribute.name), type, code(QLatin1Char('"') + attribute.value + QLatin1Char('"')), meaning),
                            where);
                }

                if (c + 1 != compounds.size())
                    continue;  // declarations belong to the selector's last compound
                const QString pseudos = pseudoText(compound);
                for (const DeclarationPlace &declaration : rule.declarations) {
                    const QString property = declaration.declaration.d->property;
                    const QString value = valueText(declaration.declaration);
                    if (isSizeProperty(property))
                        mention(&entry.sizes, code((pseudos.isEmpty() ? QString() : pseudos + QLatin1Char(' ')) + property + QStringLiteral(": ") + value),
                                where);
                    if (!property.startsWith(qpropertyPrefix, Qt::CaseInsensitive))
                        continue;
                    const QString propertyName = property.mid(qpropertyPrefix.size());
                    const QString type = typeOf(metaObject, propertyName, QStringLiteral("no such property"));
                    QString text = QStringLiteral("%1 (%2) = %3").arg(code(property), type, code(value));
                    if (!pseudos.isEmpty())
                        text += QStringLiteral(", never set (%1)").arg(code(pseudos));
                    mention(&entry.settings, text, where);
                }
            }
        }
    }
}

QString ClassReference::row(const Entry &entry) const
{
    const QString className = QString::fromLatin1(entry.metaObject->className());
    // The Qt class it stands on, and the toolkit classes in between.
    QStringList via;
    const QMetaObject *base = entry.metaObject->superClass();
    while (base && QLatin1String(base->className()).startsWith(toolkitNamespace)) {
        via.append(QString::fromLatin1(base->className()).mid(toolkitNamespace.size()));
        base = base->superClass();
    }
    QString qtBase = base ? code(QString::fromLatin1(base->className())) : QStringLiteral("none");
    if (!via.isEmpty())
        qtBase += QStringLiteral(" via ") + code(via.join(QStringLiteral(", ")));

    QStringList selected;
    for (auto it = entry.rules.cbegin(); it != entry.rules.cend(); ++it)
        selected.append(it.key() + QStringLiteral(": ") + ruleList(it.value()));

    // "Tab.qss 3", "Tab.qss 4", "Menu.qss 1" as "Tab.qss 3-4; Menu.qss 1".
    const auto places = [](const QStringList &where) {
        QStringList sheets;
        QMap<QString, QVector<int>> bySheet;
        for (const QString &place : where) {
            const QString sheet = place.section(QLatin1Char(' '), 0, 0);
            if (!sheets.contains(sheet))
                sheets.append(sheet);
            bySheet[sheet].append(place.section(QLatin1Char(' '), 1).toInt());
        }
        QStringList parts;
        for (const QString &sheet : sheets)
            parts.append(sheet + QLatin1Char(' ') + ruleList(bySheet.value(sheet)));
        return parts.join(QStringLiteral("; "));
    };
    const auto cell = [&](const QVector<Mention> &mentions) {
        if (mentions.isEmpty())
            return QStringLiteral("-");
        QStringList lines;
        for (const Mention &m : mentions)
            lines.append(m.text + QStringLiteral(" (") + places(m.where) + QLatin1Char(')'));
        return lines.join(QStringLiteral("<br>"));
    };
    const QStringList cells = {
        code(className), qtBase, selected.join(QStringLiteral("<br>")), cell(entry.names),
        cell(entry.settings), cell(entry.tests), cell(entry.sizes),
    };
    return QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |");
}

QMap<QString, QString> ClassReference::rows() const
{
    QMap<QString, QString> byClass;
    for (const Entry &entry : m_entries)
        byClass.insert(QString::fromLatin1(entry.metaObject->className()), row(entry));
    return byClass;
}

QString ClassReference::document() const
{
    QString text = QLatin1String(header);
    text += QStringLiteral("%1 classes.\n\n").arg(m_entries.size());
    text += QLatin1String(tableHead);
    for (const QString &line : rows())
        text += line + QLatin1Char('\n');
    return text;
}

QStringList ClassReference::differences(const QString &written) const
{
    QStringList found;
    QMap<QString, QString> writtenRows;
    QString writtenRest;
    static const QRegularExpression rowName(QStringLiteral("^\\| `(QuorGUIToolkit::[A-Za-z0-9_]+)`"));
    for (const QString &line : written.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = rowName.match(line);
        if (match.hasMatch())
            writtenRows.insert(match.captured(1), line);
        else
            writtenRest += line + QLatin1Char('\n');
    }
    const QMap<QString, QString> current = rows();
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        if (!writtenRows.contains(it.key()))
            found.append(QStringLiteral("%1: no row, though the sheets select it").arg(it.key()));
        else if (writtenRows.value(it.key()) != it.value())
            found.append(QStringLiteral("%1: the row differs from the sheets and the toolkit: it reads\n    %2\n  and should read\n    %3")
                             .arg(it.key(), writtenRows.value(it.key()), it.value()));
    }
    for (auto it = writtenRows.cbegin(); it != writtenRows.cend(); ++it)
        if (!current.contains(it.key()))
            found.append(QStringLiteral("%1: a stale row; no sheet selects the class (or the toolkit lacks it)").arg(it.key()));

    QString currentRest;
    for (const QString &line : document().split(QLatin1Char('\n')))
        if (!rowName.match(line).hasMatch())
            currentRest += line + QLatin1Char('\n');
    if (writtenRest != currentRest)
        found.append(QStringLiteral("the text around the table differs"));
    return found;
}

namespace {

QTextStream &errors()
{
    static QTextStream stream(stderr);
    return stream;
}

} // namespace

int writeClassReference(const ClassReference &reference, const QString &file)
{
    for (const QString &test : reference.unexplainedTests())
        errors() << "corveth-lint: " << test << " tests a value whose meaning the reference does not record\n";
    // As every tool writes: never through a link, into a FIFO or over a
    // device, and whole or not at all.
    QString name, error;
    if (!FolderWriter::forFile(file, &name).write(name, reference.document().toUtf8(), &error)) {
        errors() << "corveth-lint: " << error << '\n';
        return 2;
    }
    return reference.unexplainedTests().isEmpty() ? 0 : 1;
}

int checkClassReference(const ClassReference &reference, const QString &file)
{
    QByteArray bytes;
    QString error;
    if (!PlainFile::read(file, &bytes, &error)) {
        errors() << "corveth-lint: " << error << '\n';
        return 2;
    }
    QStringList problems = reference.differences(QString::fromUtf8(bytes));
    for (const QString &test : reference.unexplainedTests())
        problems.append(test + QStringLiteral(" tests a value whose meaning the reference does not record"));
    for (const QString &problem : problems)
        errors() << file << ": " << problem << '\n';
    if (!problems.isEmpty())
        errors() << file << ": " << problems.size() << (problems.size() == 1 ? " difference" : " differences")
                 << "; regenerate it with scripts/lint --write-class-reference\n";
    return problems.isEmpty() ? 0 : 1;
}
