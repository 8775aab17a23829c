#pragma once

#include "battle/Eu_SFX.h"
#include "engine/Behaviour.h"

#include <string>

namespace td {

// Put by hand on a button that should sound when it is clicked: the sound is set on the object.
// A button left without a sound, or this put where there is no button, only writes an error
// naming where it sits, so the designer finds it; the button goes on working in silence.
class UIButtonSound final : public engine::Behaviour {
public:
    static constexpr const char* kNoSound = "UIButtonSound没有设置声音，";
    static constexpr const char* kNoButton = "UIButtonSound找不到Button组件，";
    // How many ancestors the error's path names: enough to find a button in any window.
    static constexpr int kPathDepth = 10;

    Eu_SFX eu_SFX = Eu_SFX::Default;

    void Fields(engine::FieldVisitor& fields) override;

private:
    void Awake() override;
    void OnClick() const;
    // The object's name, then "/" and each ancestor's name upward.
    std::string PathUpward() const;
};

} // namespace td
