/*
 * Takes a settled battlefield into a real stage and finds the parts of its battle screen. Lookups
 * throw when something is missing, so a test stops with a message instead of following a null
 * pointer. Points are converted to screen pixels for the pointer methods of GameFixture.
 */
#include "gamesupport/HudFixture.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "game/GameLoader.h"
#include "persistence/SaveData.h"
#include "ui/UILayer.h"
#include "windows/UIItem_SkillBarItem.h"
#include "windows/UI_Main.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace support {

HudFixture::HudFixture(int level, BattleFixture::Options options)
    : battle(std::move(options)) {
    // Set after the boot and before the stage starts, so this level replaces the one in options,
    // which only the boot used.
    td::SaveData::Instance()->PutLevel(level);
    td::GameLoader::Instance()->StageStart();
    battle.StepSeconds(td::GameLoader::kStageOpening + BattleFixture::kSettleTime);
}

td::UI_Main& HudFixture::Hud() {
    td::UI_Main* hud = td::UI_Main::Instance();
    if (!hud) throw std::logic_error("the stage opened without its battle screen");
    return *hud;
}

engine::GameObject& HudFixture::Part(const std::string& path) {
    engine::GameObject* part = Hud().GetGameObject().Find(path);
    if (!part) throw std::logic_error("the battle screen has no " + path);
    return *part;
}

td::UIItem_SkillBarItem& HudFixture::Button(td::Eu_SkillName skill) {
    // A skill's button may sit in either bar, so both are searched and the first match is
    // returned.
    for (const char* bar : {"UIItem_ImmediateSkillBar", "UIItem_AppointSkillBar"}) {
        for (td::UIItem_SkillBarItem* item :
             Part(bar).GetComponentsInChildren<td::UIItem_SkillBarItem>(true)) {
            if (item->SkillName == skill) return *item;
        }
    }
    throw std::logic_error("the battle screen has no button for a skill");
}

engine::Vector3 HudFixture::OnScreen(engine::Vector3 world) {
    // Field points go through the main camera, while widgets below need the interface camera.
    // Convert again if the camera has moved.
    return engine::Camera::Main()->WorldToScreenPoint(world);
}

engine::Vector3 HudFixture::OnScreen(const engine::GameObject& widget) {
    const auto corners = engine::RectTransform::WorldCornersOf(widget);
    return td::UILayer::Instance()->UICamera->WorldToScreenPoint((corners[0] + corners[2]) / 2);
}

} // namespace support
