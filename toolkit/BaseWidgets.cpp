#include "BaseWidgets.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace QuorGUIToolkit {

CTitleWidget::CTitleWidget(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
{
    m_titleLabel->setObjectName(QStringLiteral("pTitleLabel"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(m_titleLabel);
    layout->addStretch();
}

CSelectCutNum::CSelectCutNum(QWidget *parent)
    : QFrame(parent)
    , m_standardLabel(new QLabel(tr("Standard"), this))
{
    m_standardLabel->setObjectName(QStringLiteral("m_pStanderdLabel"));
    auto *wideLabel = new QLabel(tr("Wide"), this);
    wideLabel->setObjectName(QStringLiteral("m_pWideLabel"));
    auto *customLabel = new QLabel(tr("Custom"), this);
    customLabel->setObjectName(QStringLiteral("m_pCustomLabel"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    const struct { QLabel *label; QVector<int> counts; } rows[] = {
        {m_standardLabel, {1, 4, 9, 16}},
        {wideLabel, {3, 6}},
        {customLabel, {2}},
    };
    for (const auto &row : rows) {
        layout->addWidget(row.label);
        auto *buttons = new QHBoxLayout;
        for (int count : row.counts) {
            auto *button = new QToolButton(this);
            button->setText(QString::number(count));
            button->setFixedWidth(44);
            buttons->addWidget(button);
            m_buttons.append(button);
        }
        buttons->addStretch();
        layout->addLayout(buttons);
    }
}

// Qt lays a list's items out at once whenever its style changes, and it
// changes each time the list or a widget around it is given a parent. Before
// the list is polished that layout takes the items' sizes without the style
// sheet's item rules, and Qt keeps it: the styled items then overlap. Once
// polished, the items are laid out again at their styled size.
bool CListWidget::event(QEvent *event)
{
    const bool handled = QListWidget::event(event);
    if (event->type() == QEvent::Polish)
        scheduleDelayedItemsLayout();
    return handled;
}

CCustomLayoutEdit::CCustomLayoutEdit(QWidget *parent)
    : QWidget(parent)
    , m_list(new CListWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
}

} // namespace QuorGUIToolkit
