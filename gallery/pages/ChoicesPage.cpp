// Check boxes, switches, radio buttons and the check indicators of item and
// header views, each check state in each widget state.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTimer>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {


QString stateName(Qt::CheckState check)
{
    switch (check) {
    case Qt::Checked:
        return QStringLiteral("checked");
    case Qt::PartiallyChecked:
        return QStringLiteral("partial");
    default:
        return QStringLiteral("unchecked");
    }
}

template <typename Box>
QWidget *checkBox(Qt::CheckState check, const QString &state)
{
    auto *box = new Box(stateName(check));
    box->setTristate(check == Qt::PartiallyChecked);
    box->setCheckState(check);
    WidgetStates::applyState(box, state);
    return box;
}

QWidget *radioButton(bool selected, const QString &state)
{
    auto *radio = new QRadioButton(selected ? QStringLiteral("selected") : QStringLiteral("not selected"));
    // The cells share one page; each radio button keeps its own state.
    radio->setAutoExclusive(false);
    radio->setChecked(selected);
    WidgetStates::applyState(radio, state);
    return radio;
}

// An item view holding one checkable item.
QWidget *itemView(Qt::CheckState check, const QString &state)
{
    if (state == focus)
        return nullptr;  // Qt's item drawing never hands focus to the indicator
    auto *view = new CAbstractItemView;
    auto *model = new QStandardItemModel(view);
    auto *item = new QStandardItem(QStringLiteral("Camera 1"));
    item->setCheckable(true);
    item->setUserTristate(check == Qt::PartiallyChecked);
    item->setCheckState(check);
    item->setEditable(false);
    model->appendRow(item);
    view->setModel(model);
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->setFixedSize(150, 40);
    const QModelIndex index = model->index(0, 0);
    if (state == hover) {
        WidgetStates::pinItemHover(view, index);
    } else if (state == pressed) {
        view->doItemsLayout();
        WidgetStates::pressAt(view->viewport(), view->visualRect(index).center());
    } else if (state == disabled) {
        view->setEnabled(false);
    }
    return view;
}

// A one-column header whose first section carries the check indicator.
QWidget *headerView(Qt::CheckState check, const QString &state)
{
    auto *header = new CHeaderView(Qt::Horizontal);
    auto *model = new QStandardItemModel(0, 1, header);
    model->setHorizontalHeaderLabels({QStringLiteral("        Name")});
    header->setModel(model);
    header->setDefaultSectionSize(150);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFixedSize(150, 36);
    header->setCheckable(true);
    header->setCheckState(check);
    if (state == pressed) {
        // The sections have their places once the header is shown.
        QTimer::singleShot(0, header, [header] { WidgetStates::pressAt(header->viewport(), header->indicatorRect().center()); });
    } else {
        WidgetStates::applyState(header, state);
    }
    return header;
}

template <typename Switch>
QWidget *switchBox(bool on, const QString &state)
{
    auto *box = new Switch;
    box->setChecked(on);
    WidgetStates::applyState(box, state);
    return box;
}

QWidget *buildChoicesPage()
{
    auto *page = new QWidget;
    Gallery::StateGrid grid(page, {normal, hover, focus, pressed, disabled});

    for (Qt::CheckState check : {Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked})
        grid.addRow(QStringLiteral("CCheckBox ") + stateName(check),
                    [check](const QString &state) { return checkBox<CCheckBox>(check, state); });
    // A plain check box takes the text colour only; its indicator is the
    // base style's.
    grid.addRow(QStringLiteral("QCheckBox checked"), [](const QString &state) -> QWidget * {
        return state == normal || state == disabled ? checkBox<QCheckBox>(Qt::Checked, state) : nullptr;
    });
    for (bool on : {true, false}) {
        grid.addRow(QStringLiteral("CSwitchBox ") + (on ? "on" : "off"),
                    [on](const QString &state) { return switchBox<CSwitchBox>(on, state); });
        grid.addRow(QStringLiteral("CMiddleSwitchBox ") + (on ? "on" : "off"),
                    [on](const QString &state) { return switchBox<CMiddleSwitchBox>(on, state); });
    }
    // Held down, a radio button shows the picture of the other state.
    for (bool selected : {true, false})
        grid.addRow(QStringLiteral("QRadioButton ") + (selected ? "selected" : "not selected"),
                    [selected](const QString &state) { return radioButton(selected, state); });
    for (Qt::CheckState check : {Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked})
        grid.addRow(QStringLiteral("CAbstractItemView item ") + stateName(check),
                    [check](const QString &state) { return itemView(check, state); });
    for (Qt::CheckState check : {Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked})
        grid.addRow(QStringLiteral("CHeaderView ") + stateName(check),
                    [check](const QString &state) { return headerView(check, state); });
    return page;
}

const Gallery::PageRegistration registration(QStringLiteral("Check boxes and radio buttons"), 60, buildChoicesPage);

} // namespace
