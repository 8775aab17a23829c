#pragma once

#include "core/Eu_SkillName.h"
#include "engine/Vector3.h"
#include "gamesupport/BattleFixture.h"

#include <string>

namespace engine {
class GameObject;
}

namespace td {
class UIItem_SkillBarItem;
class UI_Main;
} // namespace td

namespace support {

// A stage of `level` begun through the stage cycle and opened, with its battle screen up and the
// spawner and the crossbow started; the enemies of its plan come as they would.
class HudFixture {
public:
    explicit HudFixture(int level, BattleFixture::Options options = {});

    BattleFixture& Battle() { return battle; }
    GameFixture& Game() { return battle.Game(); }
    td::UI_Main& Hud();
    // A part of the screen by its path below the window.
    engine::GameObject& Part(const std::string& path);
    td::UIItem_SkillBarItem& Button(td::Eu_SkillName skill);

    // The finger on the field, in world units, or on a part of the screen, in the middle of it.
    static engine::Vector3 OnScreen(engine::Vector3 world);
    static engine::Vector3 OnScreen(const engine::GameObject& widget);

private:
    BattleFixture battle;
};

} // namespace support
