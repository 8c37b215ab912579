/*
 * Assembles the search field from a line edit that a layout stretches over the widget and a button
 * inside that line edit, which no layout manages and each resize places by hand.
 */
#include "TextEntry.h"

#include <QHBoxLayout>

namespace QuorGUIToolkit {

CSearchLineEdit::CSearchLineEdit(QWidget *parent)
    : QWidget(parent)
    , m_lineEdit(new QLineEdit(this))
    , m_searchButton(new QPushButton(m_lineEdit))
{
    m_lineEdit->setPlaceholderText(tr("Search"));
    m_lineEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_searchButton->setFixedSize(24, 24);
    m_searchButton->setCursor(Qt::PointingHandCursor);
    m_searchButton->setFocusPolicy(Qt::NoFocus);
    // The text stops short of the magnifier.
    m_lineEdit->setTextMargins(0, 0, 24, 0);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lineEdit);
    // Focus given to the outer widget lands in the line edit.
    setFocusProxy(m_lineEdit);
}

void CSearchLineEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize button = m_searchButton->size();
    // In a 200 x 30 line edit the button goes to (172, 3).
    m_searchButton->move(m_lineEdit->width() - button.width() - 4, (m_lineEdit->height() - button.height()) / 2);
}

} // namespace QuorGUIToolkit
