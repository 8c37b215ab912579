/*
 * A scroll bar that builds its own context menu, and a menu row with a text and an icon button at
 * its right end. The menu's edge, page and step entries go through the slider's triggerAction(),
 * so they obey its range and step sizes. The row paints itself through the style so that
 * style-sheet rules reach it.
 */
#include "Menus.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>

namespace QuorGUIToolkit {

// The menu is a child of the scroll bar and lives as long as it does unless the caller deletes it
// sooner. Labels follow the orientation, while the slider actions are the same for both.
QMenu *CScrollBar::createContextMenu()
{
    auto *menu = new QMenu(this);
    const bool horizontal = orientation() == Qt::Horizontal;
    menu->addAction(tr("Scroll here"));
    menu->addSeparator();
    menu->addAction(horizontal ? tr("Left edge") : tr("Top"), this, [this] { triggerAction(SliderToMinimum); });
    menu->addAction(horizontal ? tr("Right edge") : tr("Bottom"), this, [this] { triggerAction(SliderToMaximum); });
    menu->addSeparator();
    menu->addAction(horizontal ? tr("Page left") : tr("Page up"), this, [this] { triggerAction(SliderPageStepSub); });
    menu->addAction(horizontal ? tr("Page right") : tr("Page down"), this, [this] { triggerAction(SliderPageStepAdd); });
    menu->addSeparator();
    menu->addAction(horizontal ? tr("Scroll left") : tr("Scroll up"), this, [this] { triggerAction(SliderSingleStepSub); });
    menu->addAction(horizontal ? tr("Scroll right") : tr("Scroll down"), this, [this] { triggerAction(SliderSingleStepAdd); });
    return menu;
}

void CScrollBar::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    // popup() returns at once, so the menu has to delete itself on closing; otherwise each right
    // click would leave another child behind.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

CActionwithRightIcon::CActionwithRightIcon(const QString &text, const QIcon &icon, QWidget *parent)
    : QWidget(parent)
    , m_textLabel(new QLabel(text, this))
    , m_pBtnIcon(new QPushButton(this))
{
    setObjectName(QStringLiteral("CActionwithRightIcon"));
    // Hover is a state the style sheet tests; plain widgets track it only so.
    setAttribute(Qt::WA_Hover, true);
    m_pBtnIcon->setObjectName(QStringLiteral("m_pBtnIcon"));
    m_pBtnIcon->setIcon(icon);
    m_pBtnIcon->setIconSize(QSize(16, 16));
    m_pBtnIcon->setFixedSize(24, 24);
    m_pBtnIcon->setFlat(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 4, 10, 4);
    // The stretch gives all spare width to the text, which keeps the button at the right edge.
    layout->addWidget(m_textLabel, 1);
    layout->addWidget(m_pBtnIcon);
}

// A QWidget subclass does not draw its style-sheet background by itself. initFrom() carries the
// hover state into the option, so hover rules match.
void CActionwithRightIcon::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

} // namespace QuorGUIToolkit
