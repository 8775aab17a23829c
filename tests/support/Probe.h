#pragma once

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"

#include <string>
#include <vector>

namespace support {

// A component with settings of several kinds and a note of what its Awake saw, to tell whether
// components and their settings come through building and copying, and when they wake.
class Probe final : public engine::Behaviour {
public:
    void Fields(engine::FieldVisitor& fields) override {
        fields("hp", hp)("speed", speed)("label", label)("offset", offset)("lanes", lanes)(
            "lookFor", lookFor);
    }

    int hp = 0;
    float speed = 1;
    std::string label;
    engine::Vector3 offset;
    std::vector<int> lanes;
    // A path below the probe's object that Awake looks up.
    std::string lookFor;

    int awakeCount = 0;
    engine::GameObject* foundInAwake = nullptr;

private:
    void Awake() override {
        ++awakeCount;
        if (!lookFor.empty()) foundInAwake = GetGameObject().Find(lookFor);
    }
};

} // namespace support
