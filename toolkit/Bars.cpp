/*
 * Builds two scroll bars of fixed orientation and a tool bar whose second row of buttons folds
 * out. The constructor creates both rows once; the extend button's checked state and the second
 * row's visibility then move together, since a click and a call from code both end in
 * setExtended().
 */
#include "Bars.h"

#include "HostPictures.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace QuorGUIToolkit {

CComplexHorScrollBar::CComplexHorScrollBar(QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
}

CComplexVerScrollBar::CComplexVerScrollBar(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
}

namespace {

QToolButton *newToolButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(CPlayWndToolBar::toolButtonSize());
    button->setAutoRaise(true);
    return button;
}

} // namespace

void CPlayWndToolBar::setToolIcon(int index, const QIcon &icon)
{
    // toolButton() gives null for an index outside the first row, so such an icon is dropped. With
    // four tools, index 4 does not run on into the extended ones.
    if (QToolButton *button = toolButton(index))
        setIconAtPictureSize(button, icon);
}

CPlayWndToolBar::CPlayWndToolBar(int toolCount, int extendedToolCount, QWidget *parent)
    : QWidget(parent)
    , m_pFrameToolBtns(new QFrame(this))
    , m_pBtnExtend(new QToolButton(this))
    , m_pFrameExtend(new QFrame(this))
{
    m_pFrameToolBtns->setObjectName(QStringLiteral("m_pFrameToolBtns"));
    m_pBtnExtend->setObjectName(QStringLiteral("m_pBtnExtend"));
    m_pFrameExtend->setObjectName(QStringLiteral("m_pFrameExtend"));

    auto *tools = new QHBoxLayout(m_pFrameToolBtns);
    tools->setContentsMargins(2, 0, 2, 0);
    tools->setSpacing(0);
    for (int i = 0; i < toolCount; ++i) {
        m_tools.append(newToolButton(m_pFrameToolBtns));
        tools->addWidget(m_tools.last());
    }

    m_pBtnExtend->setCheckable(true);
    m_pBtnExtend->setAutoRaise(true);
    m_pBtnExtend->setToolTip(tr("More tools"));
    connect(m_pBtnExtend, &QToolButton::toggled, this, &CPlayWndToolBar::setExtended);

    auto *extended = new QHBoxLayout(m_pFrameExtend);
    extended->setContentsMargins(2, 0, 2, 0);
    extended->setSpacing(0);
    for (int i = 0; i < extendedToolCount; ++i) {
        m_extendedTools.append(newToolButton(m_pFrameExtend));
        extended->addWidget(m_extendedTools.last());
    }
    // Hidden explicitly to match the unchecked extend button; otherwise showing the bar would show
    // this frame too.
    m_pFrameExtend->hide();

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pFrameToolBtns);
    row->addWidget(m_pBtnExtend, 0, Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(row);
    layout->addWidget(m_pFrameExtend, 0, Qt::AlignRight);
}

void CPlayWndToolBar::setExtended(bool extended)
{
    // setChecked() emits toggled() only on a change, and toggled() calls this method again. The
    // inner call finds the state already set, so the recursion ends after one level.
    m_pBtnExtend->setChecked(extended);
    m_pFrameExtend->setVisible(extended);
}

} // namespace QuorGUIToolkit
