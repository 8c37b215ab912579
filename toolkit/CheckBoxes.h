#pragma once

// Stand-ins for the toolkit's check boxes and switches.

#include <QCheckBox>

namespace QuorGUIToolkit {

class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

// The switches are check boxes whose indicator is the whole switch picture.
// The middle switch box does not derive from the switch box: each class has
// its own pictures, and a subclass would also match the other's rules.
class CSwitchBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

class CMiddleSwitchBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

} // namespace QuorGUIToolkit
