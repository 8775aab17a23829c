#pragma once

#include "engine/RecycledBlocks.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>

namespace engine {

// What a routine can wait for. `co_await` one of these inside a routine.
struct NextFrame {}; // the routine step of the next frame
struct WaitSeconds { // at least this much game time
    float seconds;
};
struct WaitUntil { // checked once a frame, from the next frame on
    std::function<bool()> condition;
};
struct WaitEndOfFrame {}; // after every update of this frame

// A frame-stepped routine: a C++ coroutine that a behaviour (or the routine host) runs a step
// at a time. It starts running the moment it is started and goes on until its first wait.
// `co_await` another routine to run that one to its end first; a fault inside it comes out of
// the `co_await`. Routines take their arguments by value: a reference would outlive its object.
class Routine final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait { Nothing, NextFrame, Seconds, Until, EndOfFrame, Child };

    struct promise_type {
        Wait wait = Wait::Nothing;
        long long suspendedFrame = 0;
        double resumeAt = 0;
        long long endOfFrame = 0; // the frame whose end an end-of-frame wait waits for
        std::function<bool()> condition;
        Handle child;  // the routine awaited, owned by the awaiting expression
        Handle parent; // set on a routine while another one awaits it
        std::exception_ptr error;

        // Frames are recycled, so starting a routine reuses a finished one's frame.
        static void* operator new(std::size_t size) { return RecycledBlocks::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RecycledBlocks::Give(frame, size);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitSeconds seconds);
        std::suspend_always await_transform(WaitUntil until);
        std::suspend_always await_transform(WaitEndOfFrame);
        auto await_transform(Routine routine);

    private:
        void MarkSuspended(Wait kind);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept
        : handle(other.handle) {
        other.handle = {};
    }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    Handle GetHandle() const { return handle; }

private:
    explicit Routine(Handle h)
        : handle(h) {}

    Handle handle;
};

// Runs an awaited routine at once; the awaiting routine sleeps until it has ended.
struct RoutineChildAwaiter {
    Routine child;
    Routine::promise_type& parent;

    bool await_ready();
    void await_suspend(Routine::Handle);
    void await_resume();
};

inline auto Routine::promise_type::await_transform(Routine routine) {
    return RoutineChildAwaiter{std::move(routine), *this};
}

} // namespace engine
