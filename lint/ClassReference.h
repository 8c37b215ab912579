#pragma once

// The host's reference of toolkit classes (docs/host-classes.md): for every
// toolkit class a sheet selects, its Qt base, the rules that select it, the
// object names and parts its rules pick, the properties they set and test,
// and the sizes they give; and the same for each plain Qt class a selector
// styles outside any toolkit class. Built from the same two sources as the
// lint: the toolkit's meta-objects (moc's description of toolkit/*.h) and the
// sheets as Qt's parser reads them. Where a part's look comes from the rules
// of a toolkit class (a dialog's confirm button is a CCommandButton), and
// where one part lies inside another, the toolkit's own widgets say so: each
// class is built once and its parts are looked up in it.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class ClassCatalogue;
struct QMetaObject;

class ClassReference
{
public:
    explicit ClassReference(const ClassCatalogue &classes);

    // Adds what the sheet `text` (reported as `name`, "Tab.qss") selects.
    void addSheet(const QString &name, const QString &text);

    // The whole document.
    QString document() const;

    // How `written` (the document as it stands) differs from document():
    // one line per class whose row is missing, stale or changed, or per part
    // of the text around the table. Empty when they agree.
    QStringList differences(const QString &written) const;

    // Attribute selectors whose meaning the reference does not record
    // ("QuorGUIToolkit--CLineEdit[LineEditStatus=\"3\"]", with its rule).
    QStringList unexplainedTests() const { return m_unexplained; }

private:
    struct Mention
    {
        QString text;     // what is said, as it stands in the cell
        QStringList where;  // "Tab.qss 3", in the order met
    };
    // The last compound of a part's selector chain: what finds it in a
    // built widget.
    struct PartKey
    {
        QString className;  // "QPushButton", "QuorGUIToolkit::CTitleWidget"; empty for "*"
        QStringList ids;
    };
    struct Entry
    {
        QString name;  // as the row shows it: "QuorGUIToolkit::CTabBar", "QRadioButton"
        bool toolkit = true;
        const QMetaObject *metaObject = nullptr;
        QMap<QString, PartKey> parts;  // by the part's text in `names`
        QMap<QString, QVector<int>> rules;  // by sheet
        QVector<Mention> names;
        QVector<Mention> settings;
        QVector<Mention> tests;
        QVector<Mention> sizes;
    };

    static void mention(QVector<Mention> *list, const QString &text, const QString &where);
    QString row(const Entry &entry) const;
    // What the toolkit's own widget of the entry's class says of each part:
    // the toolkit class whose rules give it its look, and the parts it lies
    // inside; by the part's text.
    QMap<QString, QString> partNotes(const Entry &entry) const;
    // Adds the rules selecting `className` ("QuorGUIToolkit::CCommandButton"), by sheet.
    void rulesOf(const QString &className, QMap<QString, QVector<int>> *rules) const;
    QMap<QString, QString> rows() const;  // by class name as the row shows it

    const ClassCatalogue &m_classes;
    QMap<QString, Entry> m_entries;  // by selector name
    QStringList m_unexplained;
};

// The two commands of the lint: write the reference to `file`, or compare
// `file` with it (each difference on stderr, naming the class; exit 1).
// Both exit 2 when the file cannot be written or read.
int writeClassReference(const ClassReference &reference, const QString &file);
int checkClassReference(const ClassReference &reference, const QString &file);
