/*
 * Records in a coroutine's promise what it waits for, and manages who owns its frame. Nothing here
 * watches a wait end: the stepping code reads the promise and resumes the handle. An awaited
 * routine is linked to its awaiter both ways while it is unfinished.
 */
#include "engine/Routine.h"

#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

void Routine::promise_type::MarkSuspended(Wait kind) {
    wait = kind;
    suspendedFrame = Time::FrameCount();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    MarkSuspended(Wait::NextFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds seconds) {
    MarkSuspended(Wait::Seconds);
    // Started at 10 s, a wait of 0.5 is due at 10.5.
    resumeAt = Time::TimeSinceStart() + seconds.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil until) {
    MarkSuspended(Wait::Until);
    condition = std::move(until.condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitEndOfFrame) {
    MarkSuspended(Wait::EndOfFrame);
    // Begun while a frame's end is being stepped, the wait is for the next frame's end, whichever
    // host runs the routine and whenever in that step it was started.
    const Scene* scene = Scene::Instance();
    // Begun in frame 7's updates this gives 7; begun in its end step, 8.
    endOfFrame = suspendedFrame + (scene && scene->IsSteppingEndOfFrame() ? 1 : 0);
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        // Emptied so that the frame is destroyed once.
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool RoutineChildAwaiter::await_ready() {
    if (!child.Valid()) return true;
    // The child was created suspended; if it ends without waiting, the awaiting routine never
    // suspends.
    child.GetHandle().resume();
    return child.Done();
}

void RoutineChildAwaiter::await_suspend(Routine::Handle awaiting) {
    parent.wait = Routine::Wait::Child;
    parent.child = child.GetHandle();
    child.GetHandle().promise().parent = awaiting;
}

void RoutineChildAwaiter::await_resume() {
    parent.wait = Routine::Wait::Nothing;
    // Unlinked before the rethrow, so a routine that catches the error holds no handle to the
    // finished child.
    parent.child = {};
    if (child.Valid() && child.GetHandle().promise().error) {
        std::rethrow_exception(child.GetHandle().promise().error);
    }
}

} // namespace engine
