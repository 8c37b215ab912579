#pragma once

#include "ISkinInterface.h"
#include "PluginIdentifier.h"

#include <QObject>

namespace Tarvisco {

// The plugin's root object: it names the skin. Everything else the skin
// delivers is resource data registered while the library loads.
class CorvethSkin : public QObject, public ISkinInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CorvethSkin_plugin_iid)
    Q_INTERFACES(Tarvisco::ISkinInterface)

public:
    const char *skinName() override;
};

} // namespace Tarvisco
