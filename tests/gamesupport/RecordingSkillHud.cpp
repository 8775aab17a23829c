/*
 * Puts a new recorder on its own object in the current scene and points the stage's Hud at it, so
 * both must already exist.
 */
#include "gamesupport/RecordingSkillHud.h"

#include "battle/BattleStage.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace support {

RecordingSkillHud& RecordingSkillHud::HandToStage() {
    engine::GameObject& object = engine::Scene::Instance()->CreateObject("RecordingSkillHud");
    RecordingSkillHud& hud = *object.AddComponent<RecordingSkillHud>();
    td::BattleStage::Instance()->Hud = engine::Handle<td::SkillHud>(hud, object);
    return hud;
}

} // namespace support
