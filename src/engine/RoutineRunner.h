#pragma once

#include "engine/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Identifies a started routine on its host; 0 is never handed out.
using RoutineId = std::uint64_t;

// The routines one host runs, in the order they were started. A routine that is stopped while
// it runs finishes its current step and is never resumed again; its frame is freed once no
// step is under way, so a routine may stop itself or its host safely.
class RoutineRunner final {
public:
    enum class Phase { Frame, EndOfFrame };

    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    RoutineId Start(Routine routine);
    void Stop(RoutineId id);
    void StopAll();
    bool IsRunning(RoutineId id) const;
    // True while no routine is held, so that a step can be skipped without looking further.
    bool Empty() const { return entries.empty(); }

    // Resumes every routine whose wait is over in this phase of the current frame.
    void Step(Phase phase);

private:
    struct Entry {
        RoutineId id = 0;
        Routine routine;
        bool stopped = false;
    };

    void Advance(Entry& entry, Phase phase);
    void Finish(Entry& entry);
    void SweepStopped();
    std::unique_ptr<Entry> TakeEntry();

    // By pointer, so that an entry stays put while the routines it runs start others.
    std::vector<std::unique_ptr<Entry>> entries;
    // Entries of routines swept away, kept so that starting a routine allocates no new one.
    std::vector<std::unique_ptr<Entry>> spare;
    RoutineId lastId = 0;
    int stepDepth = 0;
};

} // namespace engine
