/*
 * Exercises BackgroundWork and SerialQueue from the test's own thread, which handles Qt events
 * only when a test asks for it. Work functions run on another thread and their effects are awaited
 * with task.wait(). Completion callbacks are delivered to the calling thread between events, so a
 * test that expects one pumps events through processUntil. Work and callbacks capture test locals
 * by reference, so those locals have to outlive both.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/background_work.h"

#if defined(__linux__)
#include <sys/resource.h>
#endif

using namespace crayonix;

namespace {

// Processes events until pred holds; false after five seconds.
template <class Pred> bool processUntil(Pred pred) {
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // processing an event.
    while (!pred()) {
        if (t.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace

TEST(BackgroundWork, WorkRunsBesideAndItsResultComesBackBetweenEvents) {
    QObject context;
    // Null means "not run yet", so doneThread doubles as the sign that the callback was delivered.
    QThread* workThread = nullptr;
    QThread* doneThread = nullptr;
    bool worker = false;
    Task task = BackgroundWork::instance().run(
        &context,
        [&](const CancelToken&) {
            workThread = QThread::currentThread();
            worker = BackgroundWork::onWorker();
        },
        [&] { doneThread = QThread::currentThread(); });
    task.wait();
    EXPECT_TRUE(task.isFinished());
    EXPECT_EQ(doneThread, nullptr); // never inside the caller: only between events
    ASSERT_TRUE(processUntil([&] { return doneThread != nullptr; }));
    EXPECT_NE(workThread, QThread::currentThread());
    EXPECT_TRUE(worker);
    EXPECT_FALSE(BackgroundWork::onWorker());
    EXPECT_EQ(doneThread, QThread::currentThread());
}

TEST(BackgroundWork, CancelledWorkStopsAndDeliversNothing) {
    // Cancelled before it starts, while it runs, with its context gone after the work, and
    // with its context gone while the work runs (never cancelled).
    for (const int when : {0, 1, 2, 3}) {
        SCOPED_TRACE(when);
        auto context = std::make_unique<QObject>();
        // The atomics are shared with the worker while it runs; delivered is a plain bool because
        // callbacks run on this thread.
        std::atomic<bool> started{false}, sawCancel{false}, release{false};
        bool delivered = false;
        Task task = BackgroundWork::instance().run(
            context.get(),
            [&](const CancelToken& cancel) {
                started = true;
                // Cases 0 and 1 loop until cancelled, for two seconds at most, so a lost cancel
                // fails the sawCancel check instead of hanging. Case 2 skips both loops, and case
                // 3 stays in the second until released.
                QElapsedTimer t;
                t.start();
                while (!cancel.isCancelled() && t.elapsed() < 2000 && when < 2) QThread::msleep(1);
                while (when == 3 && !release) QThread::msleep(1);
                sawCancel = cancel.isCancelled();
            },
            [&] { delivered = true; });
        // Case 0 skips this wait, so its cancel may come before the work has begun.
        if (when == 1 || when == 3)
            while (!started) QThread::msleep(1);
        if (when == 3) {
            // The work is still held in its loop here, so the context is gone before the work can
            // end.
            context.reset();
            release = true;
            task.wait();
        } else if (when == 2) {
            task.wait();
            context.reset(); // the queued result goes with it
        } else {
            task.cancel();
            task.wait();
            // Only the work function sets this, so even in case 0 it has to be entered and find
            // its token cancelled.
            EXPECT_TRUE(sawCancel);
        }
        EXPECT_TRUE(task.isFinished());
        // Gives a wrongly queued result the chance to arrive while delivered still exists.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_FALSE(delivered);
    }
}

// A result arrives only once its task counts as finished, even when the worker loses the
// processor right after posting it (here: two threads keep both cores busy).
TEST(BackgroundWork, AResultFindsItsTaskFinished) {
    std::atomic<bool> stop = false;
    std::vector<std::thread> busy;
    for (int i = 0; i < 2; ++i)
        busy.emplace_back([&] {
            while (!stop) {}
        });
    QObject context;
    int delivered = 0, unfinished = 0;
    constexpr int Tasks = 400;
    for (int i = 0; i < Tasks; ++i) {
        // The callback needs the Task that run() has yet to return. Sharing it works because the
        // callback waits for this thread's events, by which time the assignment is done.
        auto task = std::make_shared<Task>();
        *task = BackgroundWork::instance().run(
            &context, [](const CancelToken&) {},
            [&, task] {
                ++delivered;
                if (!task->isFinished()) ++unfinished;
            });
        // One task is in flight at a time: the first must bring delivered to 1 before the second
        // starts.
        const int want = i + 1;
        ASSERT_TRUE(processUntil([&] { return delivered == want; }));
    }
    // The busy threads spin until this is set, so it has to precede the joins.
    stop = true;
    for (std::thread& t : busy) t.join();
    EXPECT_EQ(unfinished, 0);
}

TEST(BackgroundWork, PartsRunSideBySideAndAllEnd) {
    for (const bool fromWorker : {false, true}) {
        SCOPED_TRACE(fromWorker ? "from a worker" : "from the window");
        // Each part touches only its own element, so no lock is needed. Counting up shows a
        // skipped part as 0 and a repeated one as 2.
        std::vector<int> done(5, 0);
        const auto runAll = [&] {
            BackgroundWork::instance().runParts(5, [&](int i) { done[size_t(i)] += 1; });
        };
        // With true, the caller of runParts itself occupies a worker, and the parts must still all
        // end.
        if (fromWorker)
            BackgroundWork::instance().run(nullptr, [&](const CancelToken&) { runAll(); }).wait();
        else
            runAll();
        EXPECT_EQ(done, std::vector<int>(5, 1));
    }
}

// The window's thread keeps its priority; the workers run below it.
TEST(BackgroundWork, WorkersRunBelowTheCallersPriority) {
#if defined(__linux__)
    const int before = getpriority(PRIO_PROCESS, 0);
    // A higher nice value means a lower priority and 19 is the limit, so from there no worker
    // could show a greater one.
    if (before >= 19) GTEST_SKIP() << "started at the lowest priority already";
    // Starting from the caller's value makes the comparison fail if the work never runs.
    int worker = before;
    BackgroundWork::instance()
        .run(nullptr, [&](const CancelToken&) { worker = getpriority(PRIO_PROCESS, 0); })
        .wait();
    EXPECT_GT(worker, before);
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);
#else
    GTEST_SKIP() << "checked where the nice value is per thread";
#endif
}

TEST(SerialQueue, RunsWhatIsPostedInOrderOneAtATime) {
    SerialQueue queue;
    std::mutex mutex;
    std::vector<int> order;
    std::atomic<int> running{0}, most{0};
    std::vector<Task> tasks;
    for (int i = 0; i < 20; ++i)
        tasks.push_back(queue.post([&, i](const CancelToken&) {
            most = std::max(most.load(), ++running);
            // Lengthens each item so that two running at once would overlap and push most to 2.
            QThread::usleep(200);
            std::lock_guard lock(mutex);
            order.push_back(i);
            --running;
        }));
    // Waiting for the last item alone is enough if the order holds, which the check on the first
    // one relies on.
    tasks.back().wait();
    EXPECT_TRUE(tasks.front().isFinished());
    std::vector<int> expected(20);
    for (int i = 0; i < 20; ++i) expected[size_t(i)] = i;
    EXPECT_EQ(order, expected);
    EXPECT_EQ(most.load(), 1);

    // What is freed goes on the queue's thread.
    struct Noted {
        QThread** where = nullptr;
        ~Noted() { *where = QThread::currentThread(); }
    };
    QThread* freedOn = nullptr;
    auto noted = std::make_shared<Noted>();
    noted->where = &freedOn;
    // Hands over the only reference, so the destructor runs wherever the queue lets go of it.
    queue.free(std::move(noted));
    queue.waitForIdle();
    EXPECT_NE(freedOn, nullptr);
    EXPECT_NE(freedOn, QThread::currentThread());
}
