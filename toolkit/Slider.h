#pragma once

// The toolkit's slider. Its rules style the groove, the pages on either side
// of the knob and the knob itself, in both orientations, so it stands on
// QSlider and adds nothing.

#include <QSlider>

namespace QuorGUIToolkit {

class CSlider : public QSlider
{
    Q_OBJECT
public:
    using QSlider::QSlider;
};

} // namespace QuorGUIToolkit
