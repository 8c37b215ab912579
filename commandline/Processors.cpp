#include "Processors.h"

#include <QThread>

#include <sched.h>

int usableProcessors()
{
    // Qt 5's QThread::idealThreadCount counts the online processors, whatever
    // the mask allows.
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) {
        const int count = CPU_COUNT(&mask);
        if (count > 0)
            return count;
    }
    return qMax(1, QThread::idealThreadCount());
}
