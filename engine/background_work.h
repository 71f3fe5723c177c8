#pragma once

#include <atomic>
#include <functional>
#include <memory>

class QObject;

namespace crayonix {

/// Says to work beside the window that its result is no longer wanted. Copies share one flag;
/// the work looks at it between steps and stops early.
class CancelToken {
public:
    CancelToken() : m_flag(std::make_shared<std::atomic<bool>>(false)) {}
    void cancel() const { m_flag->store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return m_flag->load(std::memory_order_relaxed); }

private:
    std::shared_ptr<std::atomic<bool>> m_flag;
};

/// One piece of work handed to a worker: whether it is done, waiting for it, cancelling it.
/// A default-made task is none and counts as finished.
class Task {
public:
    Task() = default;
    bool isValid() const { return m_state != nullptr; }
    bool isFinished() const;
    /// Blocks until the work has returned (not until its result was delivered).
    void wait() const;
    /// Its result is not delivered; the work itself stops where it looks at the token.
    void cancel() const;
    bool isCancelled() const;
    CancelToken token() const;

private:
    friend class BackgroundWork;
    friend class SerialQueue;
    struct State;
    explicit Task(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
};

/// The one way work runs beside the window: a fixed set of worker threads below the window's
/// priority (so the window paints and answers first), each result delivered on the thread of
/// a context object between its events. Workers get copies of what they need and touch no
/// widget.
class BackgroundWork {
public:
    /// The program's workers.
    static BackgroundWork& instance();

    /// Runs work on a worker, then done on context's thread, unless the task was cancelled
    /// meanwhile or context is gone. Without a context nothing is delivered.
    Task run(QObject* context, std::function<void(const CancelToken&)> work,
             std::function<void()> done = {});
    /// Runs part(0) .. part(count - 1) side by side and returns when all are done: the
    /// calling thread takes the first part, and any part no helper is free for. Parts run at
    /// the caller's priority, so the window never waits for a lowered thread.
    void runParts(int count, const std::function<void(int)>& part);
    /// Waits until every task handed out so far has returned.
    void waitForIdle();
    /// Whether the calling thread is one of the workers.
    static bool onWorker();

    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

private:
    BackgroundWork();
    ~BackgroundWork();
    struct Pools;
    std::unique_ptr<Pools> m_pools;
};

/// Work done in order, one piece at a time, on the workers: freeing what long work leaves
/// behind, syncing the journal to the disk, writing its compactions. Nothing posted waits for
/// a thread to start.
class SerialQueue {
public:
    /// The program's queue.
    static SerialQueue& instance();
    SerialQueue();
    ~SerialQueue(); // waits for what was posted
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    Task post(std::function<void(const CancelToken&)> work);
    /// Frees what it is given on the queue, not on the caller's thread.
    void free(std::shared_ptr<void> leftovers);
    void waitForIdle();

private:
    struct Queue;
    std::shared_ptr<Queue> m_queue;
};

} // namespace crayonix
