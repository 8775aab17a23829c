#include "engine/RoutineRunner.h"

#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>

namespace engine {

namespace {

using Handle = Routine::Handle;

Handle Innermost(Handle handle) {
    while (handle.promise().wait == Routine::Wait::Child && handle.promise().child) {
        handle = handle.promise().child;
    }
    return handle;
}

bool IsWaitOver(const Routine::promise_type& promise, RoutineRunner::Phase phase) {
    const bool laterFrame = Time::FrameCount() > promise.suspendedFrame;
    if (phase == RoutineRunner::Phase::EndOfFrame) {
        return promise.wait == Routine::Wait::EndOfFrame &&
               Time::FrameCount() >= promise.endOfFrame;
    }
    switch (promise.wait) {
    case Routine::Wait::Nothing:
        return true;
    case Routine::Wait::NextFrame:
        return laterFrame;
    case Routine::Wait::Seconds:
        return laterFrame && Time::TimeSinceStart() + Time::kTolerance >= promise.resumeAt;
    case Routine::Wait::Until:
        return laterFrame && promise.condition && promise.condition();
    case Routine::Wait::EndOfFrame:
    case Routine::Wait::Child:
        return false;
    }
    return false;
}

} // namespace

RoutineRunner::~RoutineRunner() = default;

RoutineId RoutineRunner::Start(Routine routine) {
    if (!routine.Valid()) return 0;
    entries.push_back(TakeEntry());
    Entry& entry = *entries.back();
    entry = Entry{++lastId, std::move(routine)};
    const RoutineId id = entry.id;
    ++stepDepth;
    // Running to the first wait now is what callers expect: the first lines happen at once.
    entry.routine.GetHandle().resume();
    if (entry.routine.Done()) Finish(entry);
    --stepDepth;
    SweepStopped();
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& entry : entries) {
        if (entry->id == id) entry->stopped = true;
    }
    SweepStopped();
}

void RoutineRunner::StopAll() {
    for (auto& entry : entries) entry->stopped = true;
    SweepStopped();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(entries.begin(), entries.end(),
                       [id](const auto& entry) { return entry->id == id && !entry->stopped; });
}

void RoutineRunner::Step(Phase phase) {
    ++stepDepth;
    // Routines started during this step have already run their first part: they wait for the
    // next step, which also keeps an end-of-frame wait from being met twice in one frame.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
        if (!entries[i]->stopped) Advance(*entries[i], phase);
    }
    --stepDepth;
    SweepStopped();
}

void RoutineRunner::Advance(Entry& entry, Phase phase) {
    Handle current = Innermost(entry.routine.GetHandle());
    if (!IsWaitOver(current.promise(), phase)) return;
    current.promise().wait = Routine::Wait::Nothing;
    current.resume();
    // A finished inner routine hands control straight back to the routine that awaited it.
    while (current.done() && !entry.stopped) {
        const Handle parent = current.promise().parent;
        if (!parent) {
            Finish(entry);
            return;
        }
        current = parent;
        current.resume();
    }
    if (entry.routine.Done() && !entry.stopped) Finish(entry);
}

void RoutineRunner::Finish(Entry& entry) {
    entry.stopped = true;
    const std::exception_ptr error = entry.routine.GetHandle().promise().error;
    if (error) Log::Exception(Error::MessageOf(error), Error::TraceOf(error));
}

// Stopped routines' frames are freed here, as they always were; their entries are kept for the
// next starts. Freed only once off the list, so a frame's last words may start or stop others.
void RoutineRunner::SweepStopped() {
    if (stepDepth > 0) return;
    const std::size_t alreadySpare = spare.size();
    for (std::unique_ptr<Entry>& entry : entries) {
        if (entry->stopped) spare.push_back(std::move(entry));
    }
    std::erase(entries, nullptr);
    for (std::size_t i = alreadySpare; i < spare.size(); ++i) spare[i]->routine = Routine{};
}

std::unique_ptr<RoutineRunner::Entry> RoutineRunner::TakeEntry() {
    if (spare.empty()) return std::make_unique<Entry>();
    std::unique_ptr<Entry> entry = std::move(spare.back());
    spare.pop_back();
    return entry;
}

} // namespace engine
