/*
 * Restarts from zero scale on every enable, waits out the delay, then each frame grows, turns and
 * sets the collected glyphs upright again.
 */
#include "battle/SlowDownEffAni.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>

namespace td {

void SlowDownEffAni::Fields(engine::FieldVisitor& fields) {
    fields("ScaleSpeed", ScaleSpeed)("RotaSpeed", RotaSpeed)("Delate", Delate);
}

void SlowDownEffAni::Awake() {
    const engine::GameObject* words = GetGameObject().Find("Words");
    if (!words) return;
    for (std::size_t i = 0; i < words->ChildCount(); ++i) {
        Words.push_back(&words->Child(i)->GetTransform());
    }
}

void SlowDownEffAni::OnEnable() {
    DelateCount = 0;
    GetTransform().SetLocalScale({0, 0, 1});
}

void SlowDownEffAni::Update() {
    // The frame that uses up the wait still returns, so growth starts on the next one.
    if (DelateCount < Delate) {
        DelateCount += engine::Time::DeltaTime();
        return;
    }
    Grow();
    GetTransform().Rotate(RotaSpeed * engine::Time::DeltaTime());
    Angle = GetTransform().LocalEulerZ();
    // Done after the turn, since the glyphs are children and would otherwise keep the tilt.
    for (engine::Transform* word : Words) word->SetEulerZ(0);
}

// By frames rather than by time: the circle pops open in the same few frames however the game
// is paced.
void SlowDownEffAni::Grow() {
    const float scale = GetTransform().LocalScale().x;
    if (scale >= 1) return;
    // At 0.08 a frame, twelve frames reach 0.96 and the thirteenth is capped at 1.
    const float grown = std::min(1.0f, scale + ScaleSpeed);
    GetTransform().SetLocalScale({grown, grown, 1});
}

} // namespace td
