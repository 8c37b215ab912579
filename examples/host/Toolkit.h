#pragma once

// The host's own toolkit classes, as few as this example shows. A sheet
// selects a class by its namespace and name with "::" written "--"
// (QuorGUIToolkit--CPushButton), which Qt's style-sheet engine finds in the
// class's meta-object: each class needs Q_OBJECT, and the Qt base class whose
// sub-controls and states its rules use.

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace QuorGUIToolkit {

class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

class CCommandButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

// A horizontal line (frameShape 4) is the skin's engraved separator.
class CFrame : public QFrame
{
    Q_OBJECT
public:
    using QFrame::QFrame;
};

} // namespace QuorGUIToolkit
