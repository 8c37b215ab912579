#include "CorvethSkin.h"

#include <QPointer>

#include <mutex>

namespace Tarvisco {

const char *CorvethSkin::skinName()
{
    static const char name[] = "CorvethSkin";
    return name;
}

namespace {

// The root object belongs to whoever loaded the plugin; we only keep a weak
// reference so that a deleted object is noticed and recreated. The lock makes
// concurrent first calls agree on one object. std::mutex is constant-
// initialised and trivially destructible here, so it adds no unload handler,
// and thread checkers see it (they cannot follow QBasicMutex's futex path).
template <typename Root>
QObject *sharedRootObject()
{
    static std::mutex creationLock;
    static QPointer<QObject> instance;
    const std::lock_guard<std::mutex> locker(creationLock);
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
