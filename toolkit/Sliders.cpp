/*
 * Builds the volume pop-up and the flat volume button and keeps each one's icon in step with its
 * muted flag. Clicks and program calls both go through setMuted, which stores the flag, swaps the
 * icon and then emits the signal. The icon setters refresh the picture too, so an icon handed over
 * after construction shows at once.
 */
#include "Sliders.h"

#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace QuorGUIToolkit {

namespace {

// The speaker icons are drawn for 24 x 24 px.
const QSize speakerIconSize(24, 24);

} // namespace

CVolumeWidget::CVolumeWidget(QWidget *parent)
    : QWidget(parent)
    , m_slider(new CSlider(Qt::Vertical, this))
    , m_pVolumnBtn(new QToolButton(this))
{
    m_pVolumnBtn->setObjectName(QStringLiteral("m_pVolumnBtn"));
    m_pVolumnBtn->setIconSize(speakerIconSize);
    m_slider->setRange(0, 100);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 8, 6, 4);
    layout->setSpacing(4);
    // Stretch 1 against 0 gives the slider all the spare height.
    layout->addWidget(m_slider, 1, Qt::AlignHCenter);
    layout->addWidget(m_pVolumnBtn, 0, Qt::AlignHCenter);

    connect(m_pVolumnBtn, &QToolButton::clicked, this, [this] { setMuted(!m_muted); });
}

void CVolumeWidget::setIconOpen(const QIcon &icon)
{
    m_iconOpen = icon;
    showIcon();
}

void CVolumeWidget::setIconClose(const QIcon &icon)
{
    m_iconClose = icon;
    showIcon();
}

void CVolumeWidget::setMuted(bool muted)
{
    // Setting the state already held emits nothing, so a slot that writes the value back through
    // setMuted ends the round here.
    if (muted == m_muted)
        return;
    m_muted = muted;
    showIcon();
    emit mutedChanged(muted);
}

void CVolumeWidget::showIcon()
{
    m_pVolumnBtn->setIcon(m_muted ? m_iconClose : m_iconOpen);
}

void CVolumeWidget::paintEvent(QPaintEvent *)
{
    // A QWidget subclass gets no style-sheet background by itself; PE_Widget makes the style draw
    // it.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

CVolumeButton::CVolumeButton(QWidget *parent)
    : QToolButton(parent)
{
    // A flat icon button: the sheet gives it pictures, no plate.
    setAutoRaise(true);
    setIconSize(speakerIconSize);
    connect(this, &QToolButton::clicked, this, [this] { setMuted(!m_muted); });
}

void CVolumeButton::setIconOpen(const QIcon &icon)
{
    m_iconOpen = icon;
    showIcon();
}

void CVolumeButton::setIconClose(const QIcon &icon)
{
    m_iconClose = icon;
    showIcon();
}

void CVolumeButton::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    showIcon();
    emit mutedChanged(muted);
}

void CVolumeButton::showIcon()
{
    setIcon(m_muted ? m_iconClose : m_iconOpen);
}

} // namespace QuorGUIToolkit
