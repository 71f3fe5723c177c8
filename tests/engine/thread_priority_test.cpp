#include <gtest/gtest.h>

#include <thread>

#include "engine/thread_priority.h"

#if defined(__linux__)
#include <sys/resource.h>
#endif

using namespace crayonix;

// Work beside the window lowers its own thread only: the window's keeps its priority.
TEST(ThreadPriority, LowersTheCallingThreadOnly) {
#if defined(__linux__)
    const int before = getpriority(PRIO_PROCESS, 0);
    if (before >= 19) GTEST_SKIP() << "started at the lowest priority already";
    int worker = before, child = before;
    std::thread([&] {
        lowerThreadPriority();
        worker = getpriority(PRIO_PROCESS, 0);
        std::thread([&] { child = getpriority(PRIO_PROCESS, 0); }).join();
    }).join();
    EXPECT_GT(worker, before);
    EXPECT_EQ(child, worker); // the threads it starts (a snapshot's halves) follow it
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);
#else
    GTEST_SKIP() << "checked where the nice value is per thread";
#endif
}
