// Base widgets: separators, title labels, the division-count selector and the
// custom-layout list.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

#include <QLabel>
#include <QListWidgetItem>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

const QString selected = QStringLiteral("selected");
const QString hoverSelected = QStringLiteral("hover + selected");
const QString other = QStringLiteral("other shape / name");

QWidget *separator(QFrame::Shape shape)
{
    auto *line = new CFrame;
    line->setFrameShape(shape);
    line->setFixedSize(shape == QFrame::HLine ? QSize(160, 16) : QSize(16, 40));
    return line;
}

// A custom-layout editor holding one layout item in the given state.
QWidget *layoutItem(const QString &state)
{
    auto *editor = new CCustomLayoutEdit;
    CListWidget *list = editor->layoutList();
    list->addItem(QStringLiteral("2 x 2 layout"));
    // The host gives the list dark text; the skin sets it only when hovered
    // or selected.
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, Qt::black);
    list->setPalette(palette);
    // Items are 60 px of content plus the plate's 4 and 5 px slices.
    editor->setFixedSize(160, 69);
    if (state == selected || state == hoverSelected)
        list->item(0)->setSelected(true);
    if (state == hover || state == hoverSelected)
        WidgetStates::pinItemHover(list, list->model()->index(0, 0));
    return editor;
}

QWidget *buildBasePage()
{
    auto *page = new QWidget;
    Gallery::StateGrid grid(page, {normal, hover, selected, hoverSelected, other});

    grid.addRow(QStringLiteral("CFrame"), [](const QString &state) -> QWidget * {
        if (state == normal)
            return separator(QFrame::HLine);
        if (state == other)
            return separator(QFrame::VLine);  // frame shape 5: not a separator line
        return nullptr;
    });
    grid.addRow(QStringLiteral("CTitleWidget"), [](const QString &state) -> QWidget * {
        if (state != normal && state != other)
            return nullptr;
        auto *title = new CTitleWidget;
        title->titleLabel()->setText(state == normal ? QStringLiteral("pTitleLabel") : QStringLiteral("otherLabel"));
        if (state == other)
            title->titleLabel()->setObjectName(QStringLiteral("otherLabel"));
        return title;
    });
    grid.addRow(QStringLiteral("CSelectCutNum"), [](const QString &state) -> QWidget * {
        if (state != normal && state != hover)
            return nullptr;
        auto *selector = new CSelectCutNum;
        // The host writes dark text on this light panel.
        for (QWidget *child : selector->findChildren<QWidget *>()) {
            QPalette palette = child->palette();
            palette.setColor(QPalette::WindowText, Qt::black);
            palette.setColor(QPalette::ButtonText, Qt::black);
            child->setPalette(palette);
        }
        if (state == hover)
            WidgetStates::pinHover(selector->divisionButton(1));
        return selector;
    });
    grid.addRow(QStringLiteral("CCustomLayoutEdit item"), [](const QString &state) -> QWidget * {
        return state == other ? nullptr : layoutItem(state);
    });
    return page;
}

const Gallery::PageRegistration registration(QStringLiteral("Base widgets"), 10, buildBasePage);

} // namespace
