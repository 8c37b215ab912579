#pragma once

// Sliders and volume controls. The toolkit's slider takes its groove, the
// pages on either side of the knob and the knob from its rules in both
// orientations, so it stands on QSlider and adds nothing. The volume pop-up
// and the volume button take their two speaker icons from the sheet through
// properties (m_iconOpen: sound on, m_iconClose: sound off) and show the one
// that fits their muted state.

#include <QIcon>
#include <QSlider>
#include <QToolButton>
#include <QWidget>

namespace QuorGUIToolkit {

class CSlider : public QSlider
{
    Q_OBJECT
public:
    using QSlider::QSlider;
};

// The volume pop-up: the toolkit's vertical slider above the tool button
// "m_pVolumnBtn" (spelled as the host spells it), which mutes and unmutes.
// A plain QWidget subclass, so it paints its style-sheet background itself.
class CVolumeWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen READ iconOpen WRITE setIconOpen)
    Q_PROPERTY(QIcon m_iconClose READ iconClose WRITE setIconClose)
public:
    explicit CVolumeWidget(QWidget *parent = nullptr);

    QIcon iconOpen() const { return m_iconOpen; }
    void setIconOpen(const QIcon &icon);
    QIcon iconClose() const { return m_iconClose; }
    void setIconClose(const QIcon &icon);

    bool isMuted() const { return m_muted; }
    void setMuted(bool muted);

    CSlider *volumeSlider() const { return m_slider; }
    QToolButton *muteButton() const { return m_pVolumnBtn; }

signals:
    void mutedChanged(bool muted);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showIcon();

    QIcon m_iconOpen;
    QIcon m_iconClose;
    bool m_muted = false;
    CSlider *m_slider;
    QToolButton *m_pVolumnBtn;
};

// The volume button: a tool button showing the sound-on or the sound-off
// icon; a click mutes or unmutes.
class CVolumeButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen READ iconOpen WRITE setIconOpen)
    Q_PROPERTY(QIcon m_iconClose READ iconClose WRITE setIconClose)
public:
    explicit CVolumeButton(QWidget *parent = nullptr);

    QIcon iconOpen() const { return m_iconOpen; }
    void setIconOpen(const QIcon &icon);
    QIcon iconClose() const { return m_iconClose; }
    void setIconClose(const QIcon &icon);

    bool isMuted() const { return m_muted; }
    void setMuted(bool muted);

signals:
    void mutedChanged(bool muted);

private:
    void showIcon();

    QIcon m_iconOpen;
    QIcon m_iconClose;
    bool m_muted = false;
};

} // namespace QuorGUIToolkit
