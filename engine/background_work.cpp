#include "engine/background_work.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>

#include <cerrno>
#elif defined(__APPLE__)
#include <pthread.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace crayonix {

namespace {

thread_local bool t_worker = false;

// The window's thread, and the threads Qt paints with, have the processor first.
void lowerThisThread() {
#if defined(__linux__)
    // On Linux the nice value belongs to the thread. Relative: a program started niced
    // stays below what it was started at.
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, 0);
    if (errno == 0) (void)setpriority(PRIO_PROCESS, 0, std::min(now + 10, 19));
#elif defined(__APPLE__)
    (void)pthread_set_qos_class_self_np(QOS_CLASS_UTILITY, 0);
#elif defined(_WIN32)
    (void)SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#endif
}

// Marks and lowers a worker thread the first time it runs a task.
void enterWorker() {
    if (t_worker) return;
    t_worker = true;
    lowerThisThread();
}

} // namespace

// ---- Task --------------------------------------------------------------------------------

struct Task::State {
    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool finished = false;
    CancelToken token;

    void finish() {
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        finishedChanged.notify_all();
    }
};

bool Task::isFinished() const {
    if (!m_state) return true;
    std::lock_guard lock(m_state->mutex);
    return m_state->finished;
}

void Task::wait() const {
    if (!m_state) return;
    std::unique_lock lock(m_state->mutex);
    m_state->finishedChanged.wait(lock, [this] { return m_state->finished; });
}

void Task::cancel() const {
    if (!m_state) return;
    // Under the lock: once this returns, no result of this task is posted any more.
    std::lock_guard lock(m_state->mutex);
    m_state->token.cancel();
}

bool Task::isCancelled() const {
    return m_state && m_state->token.isCancelled();
}

CancelToken Task::token() const {
    return m_state ? m_state->token : CancelToken();
}

// ---- BackgroundWork ----------------------------------------------------------------------

struct BackgroundWork::Pools {
    // Long work: renders, reads, exports, the serial queue. Enough threads that one long
    // render never holds up a read or the freeing of its leftovers.
    QThreadPool workers;
    // The other halves of work split for both cores, for a caller that waits at its own
    // (normal) priority.
    QThreadPool helpers;
};

BackgroundWork::BackgroundWork() : m_pools(std::make_unique<Pools>()) {
    m_pools->workers.setMaxThreadCount(std::max(6, QThread::idealThreadCount() + 2));
    m_pools->workers.setExpiryTimeout(30000);
    m_pools->helpers.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
}

BackgroundWork::~BackgroundWork() {
    m_pools->workers.waitForDone();
    m_pools->helpers.waitForDone();
}

BackgroundWork& BackgroundWork::instance() {
    static BackgroundWork work;
    return work;
}

bool BackgroundWork::onWorker() {
    return t_worker;
}

Task BackgroundWork::run(QObject* context, std::function<void(const CancelToken&)> work,
                         std::function<void()> done) {
    auto state = std::make_shared<Task::State>();
    QPointer<QObject> target(context);
    // The result is posted to an object that outlives the context on its thread (the
    // application, for the window's thread), so a context deleted while the work runs is
    // simply not called, instead of being posted to.
    QObject* mailbox = context;
    if (context && QCoreApplication::instance() &&
        context->thread() == QCoreApplication::instance()->thread())
        mailbox = QCoreApplication::instance();
    m_pools->workers.start(
        [state, target, mailbox, work = std::move(work), done = std::move(done)]() mutable {
            enterWorker();
            work(state->token);
            work = nullptr; // what it captured goes here, not on the window's thread
            {
                // Posted under the lock, so a cancel that returned has stopped it for good;
                // finished under the same lock, so the result never finds its task unfinished.
                std::lock_guard lock(state->mutex);
                if (mailbox && done && !state->token.isCancelled())
                    QMetaObject::invokeMethod(
                        mailbox,
                        [state, target, done = std::move(done)] {
                            if (target && !state->token.isCancelled()) done();
                        },
                        Qt::QueuedConnection);
                state->finished = true;
            }
            state->finishedChanged.notify_all();
        });
    return Task(state);
}

void BackgroundWork::runParts(int count, const std::function<void(int)>& part) {
    if (count <= 0) return;
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        int running = 0;
    };
    auto shared = std::make_shared<Shared>();
    QThreadPool& pool = onWorker() ? m_pools->workers : m_pools->helpers;
    std::vector<int> here{0};
    for (int i = 1; i < count; ++i) {
        {
            std::lock_guard lock(shared->mutex);
            ++shared->running;
        }
        const bool started = pool.tryStart([shared, &part, i] {
            part(i);
            std::lock_guard lock(shared->mutex);
            if (--shared->running == 0) shared->done.notify_all();
        });
        if (!started) {
            std::lock_guard lock(shared->mutex);
            --shared->running;
            here.push_back(i); // no helper free: this thread does it
        }
    }
    for (int i : here) part(i);
    std::unique_lock lock(shared->mutex);
    shared->done.wait(lock, [&] { return shared->running == 0; });
}

void BackgroundWork::waitForIdle() {
    m_pools->workers.waitForDone();
    m_pools->helpers.waitForDone();
}

// ---- SerialQueue -------------------------------------------------------------------------

struct SerialQueue::Queue {
    struct Item {
        std::shared_ptr<Task::State> state;
        std::function<void(const CancelToken&)> work;
    };
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<Item> items;
    bool draining = false;
};

SerialQueue& SerialQueue::instance() {
    static SerialQueue queue;
    return queue;
}

SerialQueue::SerialQueue() : m_queue(std::make_shared<Queue>()) {
    BackgroundWork::instance(); // made first, so it goes after this queue has emptied
}

SerialQueue::~SerialQueue() {
    waitForIdle();
}

Task SerialQueue::post(std::function<void(const CancelToken&)> work) {
    auto state = std::make_shared<Task::State>();
    bool start = false;
    {
        std::lock_guard lock(m_queue->mutex);
        m_queue->items.push_back({state, std::move(work)});
        start = !std::exchange(m_queue->draining, true);
    }
    if (start)
        BackgroundWork::instance().run(nullptr, [queue = m_queue](const CancelToken&) {
            while (true) {
                Queue::Item item;
                {
                    std::lock_guard lock(queue->mutex);
                    if (queue->items.empty()) {
                        queue->draining = false;
                        queue->idle.notify_all();
                        return;
                    }
                    item = std::move(queue->items.front());
                    queue->items.pop_front();
                }
                if (!item.state->token.isCancelled()) item.work(item.state->token);
                item.work = nullptr;
                item.state->finish();
            }
        });
    return Task(state);
}

void SerialQueue::free(std::shared_ptr<void> leftovers) {
    if (!leftovers) return;
    post([gone = std::move(leftovers)](const CancelToken&) mutable { gone.reset(); });
}

void SerialQueue::waitForIdle() {
    std::unique_lock lock(m_queue->mutex);
    m_queue->idle.wait(lock, [this] { return !m_queue->draining; });
}

} // namespace crayonix
