#pragma once

#include "engine/Component.h"
#include "engine/RoutineRunner.h"

#include <cstdint>

namespace engine {

// A component with per-frame steps. The scene calls its hooks: Awake once when its object is
// first active, OnEnable and OnDisable as it comes and goes, Start before its first Update,
// Update and LateUpdate every frame while active and enabled. Routines it starts run on the
// frame between those two passes and stop when its object goes inactive. A hook that throws is
// reported and the frame goes on without it (see Scene).
class Behaviour : public Component {
public:
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsActiveAndEnabled() const;

    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id) { routines.Stop(id); }
    void StopAllCoroutines() { routines.StopAll(); }
    bool IsCoroutineRunning(RoutineId id) const { return routines.IsRunning(id); }

    // An animation event naming `method`, raised by a clip of an animation on this object, with
    // the clip's text key when it has one. A behaviour that has such a method runs it and says
    // true; the others say false and the event passes them by.
    virtual bool ReceiveAnimationEvent(std::string_view /*method*/,
                                       const std::optional<std::string>& /*key*/) {
        return false;
    }

    // Lower runs earlier in every pass; equal orders run in the order the behaviours were made.
    virtual int ExecutionOrder() const { return 0; }
    std::uint64_t Serial() const { return serial; }

    Behaviour* AsBehaviour() override { return this; }

private:
    friend class Scene;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    RoutineRunner routines;
    std::uint64_t serial = 0;
    bool enabled = true;
    bool awoken = false;
    // Start has been called (it never is again), and it has returned (only then do the steps run).
    bool startCalled = false;
    bool started = false;
    bool enableNotified = false;
    bool destroyed = false;
    // The hooks that have thrown, a bit for each of the scene's hook names, so that a fault is
    // reported once and not every frame. It is the behaviour's own, so it goes with it: a new
    // behaviour made in the same memory starts with a clean slate.
    std::uint8_t faultedHooks = 0;
};

} // namespace engine
