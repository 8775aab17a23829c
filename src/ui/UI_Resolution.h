#pragma once

#include "ui/BaseUI.h"

#include <string_view>

namespace td {

// The start-up screen that fits the interface and battle cameras to the player's screen: asked
// to start, it waits a moment, adapts both cameras and closes itself, which runs what the
// start-up chained to its close (the main menu).
class UI_Resolution final : public BaseUI<UI_Resolution> {
public:
    static constexpr std::string_view kWindowName = "UI_Resolution";

    float lifeTime = 1.0f;
    float lifeTimeCount = 0;
    bool startAdapt = false;

    void StartAdapt() { startAdapt = true; }
    void Fields(engine::FieldVisitor& fields) override;

protected:
    void OnOpen() override;

private:
    void Update() override;
};

} // namespace td
