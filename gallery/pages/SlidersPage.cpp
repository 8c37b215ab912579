// Sliders in both orientations, each at rest, with the pointer on the knob,
// with the knob held down and disabled; the volume pop-up and the volume
// button, sound on and muted.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

#include <QVBoxLayout>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

// The grid receives these constants as column names and applyVolumeState compares against the same
// ones, so a column and its test cannot drift apart.
const QString soundOn = QStringLiteral("sound on");
const QString muted = QStringLiteral("muted");

QWidget *slider(Qt::Orientation orientation, const QString &state)
{
    auto *slider = new CSlider(orientation);
    // The range comes before the value because setValue clamps to the range in force; 40 of 0 to
    // 100 leaves the knob clear of both ends.
    slider->setRange(0, 100);
    slider->setValue(40);
    if (orientation == Qt::Horizontal)
        slider->setFixedSize(160, 30);
    else
        slider->setFixedSize(30, 120);
    WidgetStates::applyState(slider, state);
    return slider;
}

// Sound on or muted; "disabled" disables the control while sound is on.
void applyVolumeState(QWidget *control, const QString &state)
{
    // The control arrives as a plain QWidget, so the casts choose whose setMuted is called. In the
    // "disabled" column the comparison with muted is false, which leaves the sound on.
    if (auto *widget = qobject_cast<CVolumeWidget *>(control))
        widget->setMuted(state == muted);
    else if (auto *button = qobject_cast<CVolumeButton *>(control))
        button->setMuted(state == muted);
    control->setEnabled(state != disabled);
}

QWidget *volumeWidget(const QString &state)
{
    auto *widget = new CVolumeWidget;
    widget->setFixedSize(40, 150);
    widget->volumeSlider()->setValue(60);
    applyVolumeState(widget, state);
    return widget;
}

QWidget *volumeButton(const QString &state)
{
    auto *button = new CVolumeButton;
    applyVolumeState(button, state);
    return button;
}

QWidget *buildSlidersPage()
{
    auto *page = new QWidget;
    // Passing the page as parent installs the layout, which page->layout() below depends on.
    new QVBoxLayout(page);

    Gallery::StateGrid sliders(Gallery::addSection(page, QStringLiteral("Sliders")),
                               {normal, hover, pressed, disabled});
    // The grid calls a row's builder with the column name alone, so the lambda supplies the
    // orientation.
    sliders.addRow(QStringLiteral("CSlider horizontal"),
                   [](const QString &state) { return slider(Qt::Horizontal, state); });
    sliders.addRow(QStringLiteral("CSlider vertical"),
                   [](const QString &state) { return slider(Qt::Vertical, state); });

    Gallery::StateGrid volume(Gallery::addSection(page, QStringLiteral("Volume controls")),
                              {soundOn, muted, disabled});
    volume.addRow(QStringLiteral("CVolumeWidget"), volumeWidget);
    volume.addRow(QStringLiteral("CVolumeButton"), volumeButton);

    // The expanding spacer takes the spare height, keeping the grids together at the top.
    page->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return page;
}

const Gallery::PageRegistration registration(QStringLiteral("Sliders and volume controls"), 120, buildSlidersPage);

} // namespace
