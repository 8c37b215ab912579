// Text entry: the line edit, the fancy and multi-line edits and the search
// field in each state, and the status-bearing fields with each status.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

#include <QLabel>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

const QString focusHover = QStringLiteral("focus + hover");

// Serves the edits filled through setText. A null return leaves the cell empty, as an edit has no
// pressed look to show.
template <typename Edit>
QWidget *edit(const QString &state)
{
    if (state == pressed)
        return nullptr;
    auto *widget = new Edit;
    widget->setText(QStringLiteral("Camera 01"));
    widget->setFixedSize(150, 28);
    WidgetStates::applyState(widget, state);
    return widget;
}

// Specialised because the text is set with setPlainText and its two lines need twice the height,
// 56 instead of 28. It has to stand before buildTextEntryPage, whose use of edit<CTextEdit> would
// otherwise instantiate the general template.
template <>
QWidget *edit<CTextEdit>(const QString &state)
{
    if (state == pressed)
        return nullptr;
    auto *widget = new CTextEdit;
    widget->setPlainText(QStringLiteral("Entrance, north side\nsecond line"));
    widget->setFixedSize(150, 56);
    WidgetStates::applyState(widget, state);
    return widget;
}

// The search field; its states go to the text part, or with `button` to the
// magnifier.
QWidget *searchField(const QString &state, bool button)
{
    // Cells the part cannot show stay empty.
    if (button ? (state == focus || state == focusHover) : state == pressed)
        return nullptr;  // the magnifier takes no focus; the text is not pressed
    auto *field = new CSearchLineEdit;
    field->lineEdit()->setText(QStringLiteral("Camera"));
    field->setFixedSize(170, 30);
    // Disabling goes to the whole field, so the text part and the magnifier are disabled together
    // and both rows show the same thing in this column. The other states go to one child only.
    if (state == disabled) {
        field->setEnabled(false);
    } else if (button) {
        WidgetStates::applyState(field->searchButton(), state);
    } else {
        WidgetStates::applyState(field->lineEdit(), state);
    }
    return field;
}

// The status-bearing fields, by the status they carry.
const QString unset = QStringLiteral("unset");
// The quotation marks belong to the strings. statusOf reads the quoted digit at the front and
// applyStatusColumn the word at the end, so a new column must keep the form of digit in quotes,
// space, state.
const QString valid = QStringLiteral("\"1\"");
const QString validHover = QStringLiteral("\"1\" hover");
const QString validFocus = QStringLiteral("\"1\" focus");
const QString validDisabled = QStringLiteral("\"1\" disabled");
const QString invalid = QStringLiteral("\"2\"");
const QString invalidHover = QStringLiteral("\"2\" hover");
const QString other = QStringLiteral("\"0\"");

// Matching by prefix lets "1" hover and "1" focus both give 1, and the closing quote in the prefix
// would keep a "10" from passing as "1". The "0" column is compared whole, so a "0" with a state
// after it would give no status.
QString statusOf(const QString &column)
{
    if (column.startsWith(valid))
        return QStringLiteral("1");
    if (column.startsWith(invalid))
        return QStringLiteral("2");
    if (column == other)
        return QStringLiteral("0");
    // An empty result is what the "unset" column gets; applyStatusColumn then leaves the property
    // alone.
    return QString();
}

// Splits a column name into its two halves: "2" hover first sets the property to 2 and
// re-polishes, then pins the hover. A name without a known ending gets the status only.
void applyStatusColumn(QWidget *widget, const char *property, const QString &column)
{
    const QString status = statusOf(column);
    if (!status.isEmpty()) {
        // Style sheet rules that select on a property are matched at polishing, so a changed
        // property alone would not bring a new look to a widget already polished.
        widget->setProperty(property, status);
        // The host re-polishes a field when its status changes.
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
    if (column.endsWith(QLatin1String(" hover")))
        WidgetStates::pinHover(widget);
    else if (column.endsWith(QLatin1String(" focus")))
        WidgetStates::markFocus(widget);
    else if (column.endsWith(QLatin1String(" disabled")))
        widget->setEnabled(false);
}

// The default property name may stand only here, as a specialisation cannot repeat it, yet calls
// to the specialisations below use it too.
template <typename Field>
QWidget *statusField(const QString &column, const char *property = "LineEditStatus")
{
    auto *field = new Field;
    field->setFixedSize(130, 32);
    // The cast is made at run time, so one template also compiles for fields that are no spin box;
    // those skip the range and value.
    if (auto *spinBox = qobject_cast<QSpinBox *>(field)) {
        spinBox->setRange(0, 100);
        spinBox->setValue(50);
    }
    applyStatusColumn(field, property, column);
    return field;
}

// This class and ValidateStatusEdit are specialised because they take their text in the
// constructor and are 28 high, not 32.
template <>
QWidget *statusField<CStatusLineEdit>(const QString &column, const char *property)
{
    auto *field = new CStatusLineEdit(QStringLiteral("D:/Record"));
    field->setFixedSize(130, 28);
    applyStatusColumn(field, property, column);
    return field;
}

template <>
QWidget *statusField<ValidateStatusEdit>(const QString &column, const char *property)
{
    auto *field = new ValidateStatusEdit(QStringLiteral("192.168.1.20"));
    field->setFixedSize(130, 28);
    applyStatusColumn(field, property, column);
    return field;
}

QWidget *buildTextEntryPage()
{
    auto *page = new QWidget;
    new QVBoxLayout(page);

    Gallery::StateGrid fields(Gallery::addSection(page, QStringLiteral("Entry fields")),
                              {normal, hover, focus, focusHover, pressed, disabled});
    fields.addRow(QStringLiteral("CLineEdit"), edit<CLineEdit>);
    fields.addRow(QStringLiteral("CFancyLineEdit"), edit<CFancyLineEdit>);
    fields.addRow(QStringLiteral("CTextEdit"), edit<CTextEdit>);
    // The lambdas fix which part of the field the state goes to, since a builder is handed only
    // the column name.
    fields.addRow(QStringLiteral("CSearchLineEdit text"), [](const QString &s) { return searchField(s, false); });
    fields.addRow(QStringLiteral("CSearchLineEdit magnifier"), [](const QString &s) { return searchField(s, true); });

    Gallery::StateGrid status(Gallery::addSection(page, QStringLiteral("Status-bearing fields (LineEditStatus)")),
                              {unset, valid, validHover, invalid, invalidHover, other, validFocus, validDisabled});
    // A lambda is needed even where the default property is meant: a pointer to statusField would
    // lose its default argument.
    status.addRow(QStringLiteral("CStatusLineEdit"), [](const QString &c) { return statusField<CStatusLineEdit>(c); });
    status.addRow(QStringLiteral("ValidateStatusEdit"), [](const QString &c) { return statusField<ValidateStatusEdit>(c); });
    status.addRow(QStringLiteral("CSpinBox"), [](const QString &c) { return statusField<CSpinBox>(c); });
    status.addRow(QStringLiteral("C3TimeEdit"), [](const QString &c) { return statusField<C3TimeEdit>(c); });
    // The same class and columns again, with the status written to another property, so that rules
    // keyed on that name can be seen separately.
    status.addRow(QStringLiteral("CStatusLineEdit\n(PathComboBoxStatus)"), [](const QString &c) {
        return statusField<CStatusLineEdit>(c, "PathComboBoxStatus");
    });
    page->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return page;
}

// Constructed during static initialisation; the builder is passed as a function and not called
// here.
const Gallery::PageRegistration registration(QStringLiteral("Text entry"), 30, buildTextEntryPage);

} // namespace
