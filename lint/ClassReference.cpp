#include "ClassReference.h"

#include "ClassCatalogue.h"
#include "FolderWriter.h"
#include "PlainFile.h"
#include "SheetReader.h"
#include "ToolkitClasses.h"

#include <QColor>
#include <QMetaObject>
#include <QMetaProperty>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <memory>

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
    "  it, of that Qt class and with that object name, spelled exactly so. Where the\n"
    "  toolkit builds the part as a toolkit class whose own rules give it its look (\"a\n"
    "  `QuorGUIToolkit::CCommandButton`\"), the host builds it of that class too: a plain Qt\n"
    "  widget of that name takes the part's rules alone and is drawn by the base style\n"
    "  otherwise. \"Inside\" names the row's other parts it lies in, outermost first: the\n"
    "  rules of the outer part paint what lies behind it.\n"
    "- **Properties set**: what `qproperty-` sets at polish, with the property's type in\n"
    "  the class and the value. Qt sets none from a rule with a pseudo-state or sub-control\n"
    "  (marked \"never set\"): a host that wants that value sets it itself.\n"
    "- **Properties tested**: attribute selectors, the value and what it means. The host\n"
    "  sets the property and re-polishes the widget (`style()->unpolish(w);\n"
    "  style()->polish(w)`) when it changes.\n"
    "- **Sizes**: sizes a rule gives, on the widget or on a sub-control. Every other size\n"
    "  is the host's (see [the host guide](host-guide.md) for the sizes the skin is drawn at).\n"
    "\n";

const char *const qtClassesHead =
    "\n"
    "## Qt classes the sheets select\n"
    "\n"
    "These rules name a Qt class outside any toolkit class, so they style every widget\n"
    "of that class in the application, a host's own plain Qt widgets included, and every\n"
    "subclass (the second column names the toolkit's), unless a rule of the subclass wins.\n"
    "A host needs no class of its own for them.\n"
    "\n";

const char *const tableHead =
    "| Class | Qt base | Selected by | Object names and parts | Properties set | Properties tested | Sizes |\n"
    "|---|---|---|---|---|---|---|\n";
const char *const qtTableHead =
    "| Qt class | Toolkit classes it reaches | Selected by | Object names and parts | Properties set | Properties tested | Sizes |\n"
    "|---|---|---|---|---|---|---|\n";

// Whether `metaObject` is `base` or derives from it.
bool derivesFrom(const QMetaObject *metaObject, const QMetaObject *base)
{
    for (; metaObject; metaObject = metaObject->superClass())
        if (metaObject == base)
            return true;
    return false;
}

// A widget as a part's text names it: "QWidget#m_pNoBottomWidget",
// "QuorGUIToolkit::CTitleWidget".
QString widgetText(const QWidget *widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += QLatin1Char('#') + widget->objectName();
    return text;
}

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
                if (!metaObject)
                    continue;
                const bool toolkit = QLatin1String(metaObject->className()).startsWith(toolkitNamespace);
                if (!toolkit) {
                    // A plain Qt class has a row of its own where no toolkit
                    // class stands before it in the selector; after one, it
                    // is a part of that class's row.
                    bool insideToolkitClass = ClassCatalogue::isNamespaced(compound.elementName);
                    for (int d = 0; d < c && !insideToolkitClass; ++d) {
                        const QMetaObject *outer = m_classes.find(compounds.at(d).elementName);
                        insideToolkitClass = outer && QLatin1String(outer->className()).startsWith(toolkitNamespace);
                    }
                    if (insideToolkitClass)
                        continue;
                }
                Entry &entry = m_entries[compound.elementName];
                entry.metaObject = metaObject;
                entry.toolkit = toolkit;
                entry.name = toolkit ? QString::fromLatin1(metaObject->className()) : compound.elementName;
                QVector<int> &rules = entry.rules[name];
                if (!rules.contains(number))
                    rules.append(number);

                for (const QString &id : compound.ids)
                    mention(&entry.names, code(QLatin1Char('#') + id), where);
                if (c + 1 < compounds.size()) {
                    QStringList chain;
                    for (int d = c + 1; d < compounds.size(); ++d)
                        chain.append(compoundText(compounds.at(d)));
                    const QString text = code(chain.join(QLatin1Char(' ')));
                    mention(&entry.names, text, where);
                    const BasicSelector &last = compounds.last();
                    entry.parts.insert(text, {QString(last.elementName).replace(QStringLiteral("--"), QStringLiteral("::")), last.ids});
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

void ClassReference::rulesOf(const QString &className, QMap<QString, QVector<int>> *rules) const
{
    const auto found = m_entries.constFind(QString(className).replace(QStringLiteral("::"), QStringLiteral("--")));
    if (found == m_entries.cend())
        return;
    for (auto it = found->rules.cbegin(); it != found->rules.cend(); ++it) {
        QVector<int> &numbers = (*rules)[it.key()];
        for (int number : it.value())
            if (!numbers.contains(number))
                numbers.append(number);
        std::sort(numbers.begin(), numbers.end());
    }
}

QMap<QString, QString> ClassReference::partNotes(const Entry &entry) const
{
    QMap<QString, QString> notes;
    if (!entry.toolkit || entry.parts.isEmpty())
        return notes;
    const std::unique_ptr<QWidget> widget(newToolkitWidget(entry.metaObject));
    if (!widget)
        return notes;
    const QList<QWidget *> descendants = widget->findChildren<QWidget *>();

    // Each part the widget has, found by its class and object name; a part
    // of a plain Qt class without a name could be any of several.
    QMap<QString, QWidget *> found;
    for (auto it = entry.parts.cbegin(); it != entry.parts.cend(); ++it) {
        const PartKey &key = it.value();
        if (key.ids.isEmpty() && !key.className.startsWith(toolkitNamespace))
            continue;
        for (QWidget *candidate : descendants) {
            if (!key.className.isEmpty() && !candidate->inherits(key.className.toLatin1().constData()))
                continue;
            bool named = true;
            for (const QString &id : key.ids)
                named = named && candidate->objectName() == id;
            if (named) {
                found.insert(it.key(), candidate);
                break;
            }
        }
    }

    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        QStringList said;
        // The toolkit class it is, where that class's own rules draw it.
        const QMetaObject *metaObject = it.value()->metaObject();
        const QString className = QString::fromLatin1(metaObject->className());
        if (className != entry.parts.value(it.key()).className) {
            QMap<QString, QVector<int>> rules;
            for (const QMetaObject *m = metaObject; m && QLatin1String(m->className()).startsWith(toolkitNamespace); m = m->superClass())
                rulesOf(QString::fromLatin1(m->className()), &rules);
            QStringList sheets;
            for (auto r = rules.cbegin(); r != rules.cend(); ++r)
                sheets.append(r.key() + QLatin1Char(' ') + ruleList(r.value()));
            if (!sheets.isEmpty())
                said.append(QStringLiteral("a %1, whose rules give its look (%2)").arg(code(className), sheets.join(QStringLiteral("; "))));
        }
        // The other parts it lies inside, outermost first.
        QStringList outer;
        for (QWidget *parent = it.value()->parentWidget(); parent && parent != widget.get(); parent = parent->parentWidget())
            if (std::find(found.cbegin(), found.cend(), parent) != found.cend())
                outer.prepend(code(widgetText(parent)));
        if (!outer.isEmpty())
            said.append(QStringLiteral("inside ") + outer.join(QStringLiteral(" > ")));
        if (!said.isEmpty())
            notes.insert(it.key(), QStringLiteral(": ") + said.join(QStringLiteral(", ")));
    }
    return notes;
}

QString ClassReference::row(const Entry &entry) const
{
    const QString className = entry.name;
    // The Qt class it stands on, and the toolkit classes in between; for a
    // Qt class, the toolkit classes its rules reach.
    QString qtBase;
    if (!entry.toolkit) {
        // A name Qt's engine gives a widget of another class (QToolTip, a
        // QLabel) reaches no toolkit class.
        const bool ownClass = className == QLatin1String(entry.metaObject->className());
        QStringList reached;
        int widgetClasses = 0;
        for (const QMetaObject *toolkitClass : toolkitClasses()) {
            if (!derivesFrom(toolkitClass, &QWidget::staticMetaObject))
                continue;
            ++widgetClasses;
            if (ownClass && derivesFrom(toolkitClass, entry.metaObject))
                reached.append(QString::fromLatin1(toolkitClass->className()).mid(toolkitNamespace.size()));
        }
        std::sort(reached.begin(), reached.end());
        if (reached.isEmpty())
            qtBase = QStringLiteral("-");
        else if (reached.size() == widgetClasses)
            qtBase = QStringLiteral("every one");
        else
            qtBase = code(reached.join(QStringLiteral(", ")));
        if (!ownClass)
            qtBase += QStringLiteral(" (Qt's engine gives the name to a %1 of its own)").arg(code(QString::fromLatin1(entry.metaObject->className())));
    }
    QStringList via;
    const QMetaObject *base = entry.metaObject->superClass();
    while (base && QLatin1String(base->className()).startsWith(toolkitNamespace)) {
        via.append(QString::fromLatin1(base->className()).mid(toolkitNamespace.size()));
        base = base->superClass();
    }
    if (entry.toolkit) {
        qtBase = base ? code(QString::fromLatin1(base->className())) : QStringLiteral("none");
        if (!via.isEmpty())
            qtBase += QStringLiteral(" via ") + code(via.join(QStringLiteral(", ")));
    }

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
    const QMap<QString, QString> notes = partNotes(entry);
    const auto cell = [&](const QVector<Mention> &mentions) {
        if (mentions.isEmpty())
            return QStringLiteral("-");
        QStringList lines;
        for (const Mention &m : mentions)
            lines.append(m.text + QStringLiteral(" (") + places(m.where) + QLatin1Char(')') + notes.value(m.text));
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
        byClass.insert(entry.name, row(entry));
    return byClass;
}

QString ClassReference::document() const
{
    int toolkitCount = 0;
    for (const Entry &entry : m_entries)
        toolkitCount += entry.toolkit ? 1 : 0;
    const QMap<QString, QString> all = rows();
    QString text = QLatin1String(header);
    text += QStringLiteral("%1 classes.\n\n").arg(toolkitCount);
    text += QLatin1String(tableHead);
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (it.key().startsWith(toolkitNamespace))
            text += it.value() + QLatin1Char('\n');
    text += QLatin1String(qtClassesHead);
    text += QStringLiteral("%1 classes.\n\n").arg(m_entries.size() - toolkitCount);
    text += QLatin1String(qtTableHead);
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (!it.key().startsWith(toolkitNamespace))
            text += it.value() + QLatin1Char('\n');
    return text;
}

QStringList ClassReference::differences(const QString &written) const
{
    QStringList found;
    QMap<QString, QString> writtenRows;
    QString writtenRest;
    static const QRegularExpression rowName(QStringLiteral("^\\| `((?:QuorGUIToolkit::)?[A-Za-z0-9_]+)` \\|"));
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
