#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace td {

// The thread the plug-ins of the outside SDKs live on, as a phone's UI thread: every call into a
// plug-in is posted here and runs in the order posted, never on the game's thread, and the game
// never waits for one. Once a frame the game hands it the game time and waits until everything
// posted before has run and the plug-ins have seen that time, so what they answer depends on
// game time alone and a headless run repeats exactly.
//
// It starts with its owner and is joined when its owner goes; whatever is still posted by then
// runs first, so no call is lost and none runs after the owner is gone.
class UIThread final {
public:
    using Task = std::function<void()>;
    // Heard on this thread once a frame, after the tasks posted before it.
    using FrameHandler = std::function<void(double gameTime)>;

    explicit UIThread(FrameHandler onFrame);
    ~UIThread();
    UIThread(const UIThread&) = delete;
    UIThread& operator=(const UIThread&) = delete;

    // Safe from any thread, this one included.
    void Post(Task task);
    // Returns once every task posted so far has run and the frame handler has heard `gameTime`.
    void RunFrame(double gameTime);

    std::thread::id Id() const { return thread.get_id(); }

private:
    void Loop();
    // Runs what is posted, outside the lock; false when there was nothing.
    bool RunPosted(std::unique_lock<std::mutex>& lock);

    FrameHandler onFrame;
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Task> posted;
    // Frames asked for and frames heard; equal when the game may go on.
    long long framesAsked = 0;
    long long framesHeard = 0;
    double frameTime = 0;
    bool stopping = false;
    // Last, so it starts once everything it reads is built.
    std::thread thread;
};

} // namespace td
