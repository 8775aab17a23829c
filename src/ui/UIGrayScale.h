#pragma once

#include "engine/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Graphic;
}

namespace td {

// Turns a widget gray while it cannot be used: every image and text under it, hidden ones too,
// is drawn with the gray material, and with its own again once it can. The graphics are found
// once, when the widget is made, so that graying a button in the middle of a stage looks nothing
// up.
class UIGrayScale final : public engine::Behaviour {
public:
    static constexpr const char* kGrayMaterial = "UI-Default-Gray";

    bool IsGray() const { return isGray; }
    void SetGray(bool pIsGray);

private:
    void Awake() override;
    void Apply();

    bool isGray = false;
    // Below the widget's own object: they live as long as it does.
    std::vector<engine::Graphic*> graphics;
    // What each of them is drawn with when not gray, in the same order.
    std::vector<std::string> ownMaterials;
};

} // namespace td
