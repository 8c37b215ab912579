#include "CorvethSkin.h"

#include <QMutex>
#include <QPointer>

namespace Tarvisco {

const char *CorvethSkin::skinName()
{
    static const char name[] = "CorvethSkin";
    return name;
}

namespace {

// The root object belongs to whoever loaded the plugin; we only keep a weak
// reference so that a deleted object is noticed and recreated. The lock makes
// concurrent first calls agree on one object. QBasicMutex is constant-
// initialised and has no destructor, so it adds no unload handler.
template <typename Root>
QObject *sharedRootObject()
{
    static QBasicMutex creationLock;
    static QPointer<QObject> instance;
    QMutexLocker locker(&creationLock);
    if (!instance)
        instance = new Root;
    return instance;
}

} // namespace

} // namespace Tarvisco

// moc writes the plugin entry points with Qt's unguarded instance holder; ours
// adds the lock above. The metadata block stays exactly as moc writes it.
#undef Q_PLUGIN_INSTANCE
#define Q_PLUGIN_INSTANCE(IMPLEMENTATION) \
    { return Tarvisco::sharedRootObject<IMPLEMENTATION>(); }

#include "moc_CorvethSkin.cpp"
