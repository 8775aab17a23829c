#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "support/Journal.h"

#include <functional>
#include <map>
#include <string>

namespace support {

// A behaviour that notes every hook the scene calls on it as "name.Hook" in a journal, then
// runs whatever the test asked it to do at that hook (destroy an object, add a component, ...).
// Its execution order is 0; OrderedRecorder<N> runs at order N.
class Recorder : public engine::Behaviour {
public:
    enum class Hook { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };

    Recorder(Journal& journal, std::string name);

    const std::string& Name() const { return name; }
    // Runs `action` each time `hook` is called, after the hook has been noted.
    void On(Hook hook, std::function<void()> action) { actions[hook] = std::move(action); }
    void Note(const std::string& what) { journal.Add(name + "." + what); }

    // A routine for this recorder to host: "name.Routine" in every frame after it starts, until
    // it is stopped.
    engine::Routine NoteEveryFrame();

private:
    void Awake() override { Called(Hook::Awake, "Awake"); }
    void OnEnable() override { Called(Hook::OnEnable, "OnEnable"); }
    void Start() override { Called(Hook::Start, "Start"); }
    void Update() override { Called(Hook::Update, "Update"); }
    void LateUpdate() override { Called(Hook::LateUpdate, "LateUpdate"); }
    void OnDisable() override { Called(Hook::OnDisable, "OnDisable"); }
    void OnDestroy() override { Called(Hook::OnDestroy, "OnDestroy"); }

    void Called(Hook hook, const char* hookName);

    Journal& journal;
    std::string name;
    std::map<Hook, std::function<void()>> actions;
};

template <int Order> class OrderedRecorder final : public Recorder {
public:
    using Recorder::Recorder;
    int ExecutionOrder() const override { return Order; }
};

} // namespace support
