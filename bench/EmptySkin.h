#pragma once

#include "ISkinInterface.h"

#include <QObject>

// A skin of the same interface with nothing in it: the benchmark's yardstick
// for what loading the real skin costs beyond loading any plugin.
class EmptySkin : public QObject, public Tarvisco::ISkinInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "team.Quillmont.Tarvisco.SkinInterface.EmptySkin")
    Q_INTERFACES(Tarvisco::ISkinInterface)

public:
    const char *skinName() override { return "EmptySkin"; }
};
