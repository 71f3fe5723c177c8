#include "engine/thread_priority.h"

#if defined(__linux__)
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#elif defined(__APPLE__)
#include <pthread.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace crayonix {

void lowerThreadPriority() {
#if defined(__linux__)
    // On Linux the nice value belongs to the thread; the threads it starts inherit it.
    // Relative: a program started niced stays below what it was started at.
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, 0);
    if (errno == 0) (void)setpriority(PRIO_PROCESS, 0, std::min(now + 10, 19));
#elif defined(__APPLE__)
    (void)pthread_set_qos_class_self_np(QOS_CLASS_UTILITY, 0);
#elif defined(_WIN32)
    (void)SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#endif
}

} // namespace crayonix
