#include "ToolBoxes.h"

#include <QApplication>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QStyleOptionToolBox>
#include <QVBoxLayout>

namespace QuorGUIToolkit {

QAbstractButton *CToolBox::tabButton(int index) const
{
    // Qt's tool box lays out each page's button above the scroll area that
    // holds the page.
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem *item = layout()->itemAt(2 * index);
    return item ? qobject_cast<QAbstractButton *>(item->widget()) : nullptr;
}

// ---- Custom tool box ----------------------------------------------------------

CToolBoxButton::CToolBoxButton(const QString &text, CCustomToolBox *toolBox)
    : QAbstractButton(toolBox)
    , m_toolBox(toolBox)
{
    setText(text);
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
}

void CToolBoxButton::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

// Sized as Qt sizes its own tool-box tabs: the text with 8 px of room, and
// the small icon when there is one.
QSize CToolBoxButton::sizeHint() const
{
    QSize iconSize(8, 8);
    if (!icon().isNull()) {
        const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_toolBox);
        iconSize += QSize(extent + 2, extent);
    }
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(0, 8);
    return QSize(iconSize.width() + textSize.width(), qMax(iconSize.height(), textSize.height()));
}

QSize CToolBoxButton::minimumSizeHint() const
{
    if (icon().isNull())
        return QSize();
    const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_toolBox);
    return QSize(extent + 8, extent + 8);
}

void CToolBoxButton::initStyleOption(QStyleOptionToolBox *option) const
{
    option->initFrom(this);
    if (m_selected)
        option->state |= QStyle::State_Selected;
    if (isDown())
        option->state |= QStyle::State_Sunken;
    option->text = text();
    option->icon = icon();
    const int index = m_toolBox->indexOf(this);
    const int count = m_toolBox->count();
    const int current = m_toolBox->currentIndex();
    option->position = count == 1 ? QStyleOptionToolBox::OnlyOneTab
        : index == 0              ? QStyleOptionToolBox::Beginning
        : index == count - 1      ? QStyleOptionToolBox::End
                                  : QStyleOptionToolBox::Middle;
    option->selectedPosition = current == index - 1 ? QStyleOptionToolBox::PreviousIsSelected
        : current == index + 1                      ? QStyleOptionToolBox::NextIsSelected
                                                    : QStyleOptionToolBox::NotAdjacent;
}

void CToolBoxButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionToolBox option;
    initStyleOption(&option);
    // Drawn for the tool box, as Qt's tool box draws its tabs: the rules
    // written for the tool box's ::tab apply.
    style()->drawControl(QStyle::CE_ToolBoxTab, &option, &painter, m_toolBox);
}

CCustomToolBox::CCustomToolBox(QWidget *parent)
    : QFrame(parent)
{
    // Laid out as Qt's tool box lays out its tabs and pages.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

int CCustomToolBox::addItem(QWidget *page, const QString &text)
{
    Item item;
    item.button = new CToolBoxButton(text, this);
    item.scrollArea = new QScrollArea(this);
    item.scrollArea->setWidget(page);
    item.scrollArea->setWidgetResizable(true);
    item.scrollArea->setFrameStyle(QFrame::NoFrame);
    item.scrollArea->hide();
    layout()->addWidget(item.button);
    layout()->addWidget(item.scrollArea);
    m_items.append(item);
    connect(item.button, &QAbstractButton::clicked, this, [this, button = item.button] { setCurrentIndex(indexOf(button)); });
    if (m_current < 0)
        setCurrentIndex(0);
    return m_items.size() - 1;
}

void CCustomToolBox::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_items.size() || index == m_current)
        return;
    if (m_current >= 0) {
        m_items[m_current].button->setSelected(false);
        m_items[m_current].scrollArea->hide();
    }
    m_current = index;
    m_items[index].button->setSelected(true);
    m_items[index].scrollArea->show();
    for (const Item &item : qAsConst(m_items))
        item.button->update();  // neighbours draw by where the selected tab is
    emit currentChanged(index);
}

int CCustomToolBox::indexOf(const CToolBoxButton *button) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].button == button)
            return i;
    return -1;
}

} // namespace QuorGUIToolkit
