#pragma once

#include <QtPlugin>

// The host's skin interface, as the host declares it. A skin answers one
// question: its name. Objects are never deleted through this interface, so it
// has no virtual destructor.
namespace Tarvisco {

struct ISkinInterface
{
    virtual const char *skinName() = 0;
};

} // namespace Tarvisco

#define ISkinInterface_iid "team.Sentrel.Tarvisco.SkinInterface"

Q_DECLARE_INTERFACE(Tarvisco::ISkinInterface, ISkinInterface_iid)
