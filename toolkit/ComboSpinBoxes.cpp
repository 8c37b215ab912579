#include "ComboSpinBoxes.h"

#include <QStyledItemDelegate>

namespace QuorGUIToolkit {

namespace {

// Lists a combo box's items in `view`, drawn by a delegate that goes through
// the style's item drawing, so the view's ::item rules reach them.
void useListView(QComboBox *combo, QListView *view)
{
    combo->setView(view);
    combo->setItemDelegate(new QStyledItemDelegate(combo));
}

} // namespace

// ---- Combo boxes --------------------------------------------------------

CComboBox::CComboBox(QWidget *parent)
    : QComboBox(parent)
{
    useListView(this, new CListView(this));
}

CPathComboBox::CPathComboBox(QWidget *parent)
    : QComboBox(parent)
{
    useListView(this, new CListView(this));
}

C3ComboBox::C3ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    useListView(this, new C3ListView(this));
}

C3PathComboBox::C3PathComboBox(QWidget *parent)
    : QComboBox(parent)
{
    useListView(this, new C3ListView(this));
}

// ---- Date and time editors -----------------------------------------------

CYearMonthDayEdit::CYearMonthDayEdit(QWidget *parent)
    : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
}

} // namespace QuorGUIToolkit
