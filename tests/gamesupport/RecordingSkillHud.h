#pragma once

#include "battle/SkillHud.h"
#include "engine/Component.h"

#include <vector>

namespace support {

// A battle screen that keeps what the battle told it, in order, handed to the stage as the stage
// cycle hands the real one, for tests of the battle's side alone.
class RecordingSkillHud final : public engine::Component, public td::SkillHud {
public:
    struct EnergyBar {
        float maxEnergy = 0;
        td::Eu_SkillName skill = td::Eu_SkillName::Arrow;
    };

    // A screen of its own in the current scene, given to the stage.
    static RecordingSkillHud& HandToStage();

    std::vector<EnergyBar> shownBars;
    std::vector<float> values;
    int fingerHidden = 0;
    std::vector<td::Eu_SkillName> placed;

    // Starts the record afresh.
    void Forget() {
        shownBars.clear();
        values.clear();
        fingerHidden = 0;
        placed.clear();
    }

    void ShowEnergyBar(float maxEnergy, td::Eu_SkillName skill) override {
        shownBars.push_back({maxEnergy, skill});
    }
    void SetEnergyBarValue(float process) override { values.push_back(process); }
    void HideTeachFinger() override { ++fingerHidden; }
    void OnUseAPPSkill(td::Eu_SkillName skill) override { placed.push_back(skill); }
    // Every button stands at the origin; the support skills are always ready and their
    // explanation is closed as soon as it is shown.
    engine::Vector3 GetSkillUIPos(td::Eu_SkillName /*skill*/) const override { return {}; }
    void ActiveSupportSkill() override {}
    void ShowSupportSkillTips(td::Eu_SkillName /*skill*/, std::function<void()> onClose,
                              const void* /*registrant*/) override {
        if (onClose) onClose();
    }
    void ForgetSupportSkillTips(const void* /*registrant*/) override {}
};

} // namespace support
