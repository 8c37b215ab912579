// Every dialog kind, with its buttons in each of their states: a cell's state
// is given to all of the dialog's buttons at once.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

// Builds the gallery page that shows the toolkit's dialogs in their different states. Each builder
// takes a state name and returns a new dialog, or nullptr for a state in which that dialog is not
// shown. It gets the dialog from embedded(), fills in sample text and, where button states are
// shown, hands the buttons to applyToButtons(). buildDialogsPage() gives the builders to a state
// grid as rows, and the object at the end registers the page with the gallery.
const QString checked = QStringLiteral("checked");

// Checked is handled here; the other states, normal included, go to WidgetStates::applyState().
void applyToButtons(const QList<QAbstractButton *> &buttons, const QString &state)
{
    for (QAbstractButton *button : buttons) {
        if (state == checked) {
            // The order matters: QAbstractButton ignores setChecked(true) while the button is not
            // checkable.
            button->setCheckable(true);
            button->setChecked(true);
        } else {
            WidgetStates::applyState(button, state);
        }
    }
}

// The dialogs are shown as widgets of the page, not as windows of their own.
template <typename Dialog>
Dialog *embedded(const QSize &size)
{
    auto *dialog = new Dialog;
    // Clearing the window type lets a layout hold the dialog as an ordinary child. The caller
    // receives it without a parent and has to hand it on.
    dialog->setWindowFlags(Qt::Widget);
    dialog->setFixedSize(size);
    return dialog;
}

QLabel *bodyLabel(CBaseDialog *dialog, const QString &text)
{
    // A widget takes only one layout, so one already on the content area is reused. The cast is
    // unchecked: that layout has to be a QVBoxLayout.
    auto *layout = dialog->contentArea()->layout() ? static_cast<QVBoxLayout *>(dialog->contentArea()->layout())
                                                   : new QVBoxLayout(dialog->contentArea());
    auto *label = new QLabel(text, dialog->contentArea());
    layout->addWidget(label);
    return label;
}

QWidget *baseDialog(const QString &state)
{
    if (state != normal && state != hover && state != pressed && state != checked && state != disabled)
        return nullptr;
    auto *dialog = embedded<CBaseDialog>(QSize(250, 110));
    dialog->setTitle(QStringLiteral("Device"));
    QLabel *label = bodyLabel(dialog, state == disabled ? QStringLiteral("Disabled label") : QStringLiteral("Label"));
    // For disabled, only the label is disabled and the close button is left alone; in the other
    // states it is the button that changes.
    if (state == disabled)
        label->setEnabled(false);
    else
        applyToButtons({dialog->closeButton()}, state);
    return dialog;
}

QWidget *dialogWithBottom(const QString &state)
{
    // Focus passes this test, so the dialog is built for five of the page's six states.
    if (state == checked)
        return nullptr;
    auto *dialog = embedded<CBaseDialogWithBottom>(QSize(300, 130));
    dialog->setTitle(QStringLiteral("Confirm"));
    bodyLabel(dialog, QStringLiteral("Delete 3 recordings?"));
    applyToButtons({dialog->leftButton(), dialog->confirmButton(), dialog->cancelButton()}, state);
    return dialog;
}

QWidget *warningDialog(const QString &state)
{
    // No button is given a state here, so the dialog is built for normal only.
    if (state != normal)
        return nullptr;
    auto *dialog = embedded<CWarningDlg>(QSize(300, 150));
    dialog->setTitle(QStringLiteral("Warning"));
    dialog->infoLabel()->setText(QStringLiteral("The disk is almost full. Recording stops when it is full."));
    return dialog;
}

QWidget *printCaptureDialog(const QString &state)
{
    if (state != normal)
        return nullptr;
    auto *dialog = embedded<CPrintCaptureDialog>(QSize(300, 170));
    dialog->setTitle(QStringLiteral("Print"));
    dialog->textEdit()->setPlainText(QStringLiteral("Captured at 12:04:31"));
    return dialog;
}

// The wait indicator at its own size inside the dialog's margins.
QWidget *chaseDialog(const QString &state)
{
    return state == normal ? embedded<CChaseDialog>(QSize(248, 248)) : nullptr;
}

QWidget *tipDialog(const QString &state)
{
    if (state == checked)
        return nullptr;
    auto *dialog = embedded<TipDialog>(QSize(280, 130));
    dialog->titleLabel()->setText(QStringLiteral("Tip"));
    dialog->textLabel()->setText(QStringLiteral("Save the changes?"));
    applyToButtons({dialog->closeButton(), dialog->okButton(), dialog->cancelButton()}, state);
    return dialog;
}

QWidget *tipWithoutButton(const QString &state)
{
    if (state != normal && state != hover && state != pressed)
        return nullptr;
    auto *dialog = embedded<TipDialogWithoutButton>(QSize(240, 50));
    dialog->textLabel()->setText(QStringLiteral("Saved."));
    applyToButtons({dialog->closeButton()}, state);
    return dialog;
}

QWidget *progressDialog(const QString &state)
{
    if (state != normal && state != hover && state != pressed)
        return nullptr;
    auto *dialog = embedded<ProgressDialogWithClose>(QSize(260, 70));
    dialog->setText(QStringLiteral("Exporting... 40%"));
    // Text and bar are set independently, so this value has to be kept equal to the percentage in
    // the text.
    dialog->progressBar()->setValue(40);
    applyToButtons({dialog->closeButton()}, state);
    return dialog;
}

// One body serves both information windows; the dialog type needs a parts() that gives the two
// labels and the four page buttons. An empty name leaves the dialog's object name as it was.
template <typename Dialog>
QWidget *informationWindow(const QString &state, const QString &name = QString())
{
    if (state != normal && state != hover && state != disabled)
        return nullptr;
    auto *dialog = embedded<Dialog>(QSize(300, 250));
    if (!name.isEmpty())
        dialog->setObjectName(name);
    const InformationParts &parts = dialog->parts();
    parts.m_pLabelPath->setPlainText(QStringLiteral("/data/snapshots/cam01_1204.jpg"));
    parts.m_pLabelPage->setText(QStringLiteral("1/3"));
    if (state != normal)
        applyToButtons({parts.pHomePageBtn, parts.pPreviousBtn, parts.pNextBtn, parts.pLastPageBtn}, state);
    return dialog;
}

QWidget *buildDialogsPage()
{
    auto *page = new QWidget;
    Gallery::StateGrid grid(page, {normal, hover, focus, pressed, checked, disabled});
    grid.addRow(QStringLiteral("CBaseDialog"), baseDialog);
    grid.addRow(QStringLiteral("CBaseDialogWithBottom"), dialogWithBottom);
    grid.addRow(QStringLiteral("CWarningDlg"), warningDialog);
    grid.addRow(QStringLiteral("CPrintCaptureDialog"), printCaptureDialog);
    grid.addRow(QStringLiteral("TipDialog"), tipDialog);
    grid.addRow(QStringLiteral("TipDialogWithoutButton"), tipWithoutButton);
    grid.addRow(QStringLiteral("ProgressDialogWithClose"), progressDialog);
    grid.addRow(QStringLiteral("CChaseDialog"), chaseDialog);
    // The lambda supplies the default for the name parameter, which a function pointer would not
    // carry.
    grid.addRow(QStringLiteral("CInformationDlg"), [](const QString &state) {
        return informationWindow<CInformationDlg>(state);
    });
    grid.addRow(QStringLiteral("CRightBottomInformationDlg"), [](const QString &state) {
        return informationWindow<CRightBottomInformationDlg>(state);
    });
    // Under another object name only the window-wide rules drop out.
    grid.addRow(QStringLiteral("CInformationDlg, other name"), [](const QString &state) {
        return informationWindow<CInformationDlg>(state, QStringLiteral("otherInfoWnd"));
    });
    return page;
}

// Constructed during static initialisation, before a QApplication exists, so it is given the
// builder function and not a finished page: no widget may be created that early.
const Gallery::PageRegistration registration(QStringLiteral("Dialogs"), 80, buildDialogsPage);

} // namespace
