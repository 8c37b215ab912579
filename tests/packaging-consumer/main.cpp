// Loads the installed skin by the path its CMake package gives, casts it by
// the installed interface header, and prints what it found:
//   include DIR / plugin FILE / target FILE / name NAME
#include "ISkinInterface.h"

#include <QCoreApplication>
#include <QPluginLoader>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    std::printf("include %s\nplugin %s\ntarget %s\n", SKIN_INCLUDE_DIR, SKIN_PLUGIN, SKIN_PLUGIN_TARGET);
    QPluginLoader loader(QString::fromLocal8Bit(SKIN_PLUGIN));
    auto *skin = qobject_cast<Tarvisco::ISkinInterface *>(loader.instance());
    if (!skin) {
        std::fprintf(stderr, "skin-consumer: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    std::printf("name %s\n", skin->skinName());
    return 0;
}
