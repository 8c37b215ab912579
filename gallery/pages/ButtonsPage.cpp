// The six button classes in each of their states.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

// Builds one cell: each row's lambda fixes the class and the label and passes the column's name on
// as the state. The class needs a default constructor and setText, since the label is set after
// construction.
template <typename Button>
QWidget *button(const QString &text, const QString &state)
{
    auto *widget = new Button;
    widget->setText(text);
    // A floor, not a fixed size: a longer label can still widen the button.
    widget->setMinimumSize(96, 30);
    WidgetStates::applyState(widget, state);
    return widget;
}

QWidget *buildButtonsPage()
{
    auto *page = new QWidget;
    Gallery::StateGrid grid(page, {normal, hover, focus, pressed, disabled});
    grid.addRow(QStringLiteral("CPushButton"), [](const QString &s) { return button<CPushButton>(QStringLiteral("Push"), s); });
    grid.addRow(QStringLiteral("CCommandButton"), [](const QString &s) { return button<CCommandButton>(QStringLiteral("Confirm"), s); });
    grid.addRow(QStringLiteral("CSecondaryButton"), [](const QString &s) { return button<CSecondaryButton>(QStringLiteral("Cancel"), s); });
    grid.addRow(QStringLiteral("CIconToolButton"), [](const QString &s) { return button<CIconToolButton>(QStringLiteral("Icon"), s); });
    grid.addRow(QStringLiteral("CToolPushButton"), [](const QString &s) { return button<CToolPushButton>(QStringLiteral("Tool"), s); });
    grid.addRow(QStringLiteral("CHyperlinkButton"), [](const QString &s) { return button<CHyperlinkButton>(QStringLiteral("Link"), s); });
    return page;
}

// Built during static initialisation, when no widget may be created yet, so it is given the
// builder function and not a finished page.
const Gallery::PageRegistration registration(QStringLiteral("Buttons"), 20, buildButtonsPage);

} // namespace
