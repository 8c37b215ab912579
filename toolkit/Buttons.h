#pragma once

// Stand-ins for the toolkit's buttons. The host's command, secondary, tool and
// link buttons do not derive from CPushButton: each class's rules give its
// whole look.

#include <QPushButton>
#include <QToolButton>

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

class CSecondaryButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

class CIconToolButton : public QToolButton
{
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};

class CToolPushButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

class CHyperlinkButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

} // namespace QuorGUIToolkit
