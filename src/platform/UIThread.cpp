/*
 * Runs posted tasks and frame calls on one thread, with one mutex and one condition variable
 * shared by both sides. RunFrame raises framesAsked and sleeps until Loop has brought framesHeard
 * up to it.
 */
#include "platform/UIThread.h"

namespace td {

UIThread::UIThread(FrameHandler handler)
    : onFrame(std::move(handler))
    , thread([this] { Loop(); }) {}

UIThread::~UIThread() {
    {
        const std::lock_guard guard(lock);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void UIThread::Post(Task task) {
    {
        const std::lock_guard guard(lock);
        posted.push_back(std::move(task));
    }
    changed.notify_all();
}

void UIThread::RunFrame(double gameTime) {
    std::unique_lock guard(lock);
    frameTime = gameTime;
    const long long asked = ++framesAsked;
    changed.notify_all();
    changed.wait(guard, [&] { return framesHeard >= asked; });
}

void UIThread::Loop() {
    std::unique_lock guard(lock);
    for (;;) {
        changed.wait(guard,
                     [&] { return stopping || !posted.empty() || framesHeard < framesAsked; });
        // Going round again after each task empties the queue first, so tasks posted by tasks also
        // run before the frame, and stopping comes last.
        if (RunPosted(guard)) continue;
        if (framesHeard < framesAsked) {
            const double time = frameTime;
            guard.unlock();
            onFrame(time);
            guard.lock();
            framesHeard = framesAsked;
            changed.notify_all();
            continue;
        }
        if (stopping) return;
    }
}

bool UIThread::RunPosted(std::unique_lock<std::mutex>& guard) {
    if (posted.empty()) return false;
    Task task = std::move(posted.front());
    posted.pop_front();
    // Unlocked while the task runs, so the task can itself call Post without deadlocking.
    guard.unlock();
    task();
    guard.lock();
    return true;
}

} // namespace td
