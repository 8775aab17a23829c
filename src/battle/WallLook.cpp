#include "battle/WallLook.h"

#include "core/EventManager.h"
#include "engine/DataError.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

#include <string>

namespace td {

namespace {
constexpr const char* kWhole = "field_wall_0";
constexpr const char* kCracked = "field_wall_1";
constexpr const char* kBroken = "field_wall_2";
} // namespace

void WallLook::Fields(engine::FieldVisitor& fields) {
    fields("crackedAt", crackedAt)("brokenAt", brokenAt);
}

const char* WallLook::SpriteFor(float fraction) const {
    if (fraction <= brokenAt) return kBroken;
    if (fraction <= crackedAt) return kCracked;
    return kWhole;
}

// A wrong setting would show the wrong wall for a whole stage without a word, so it stops the
// start-up instead.
void WallLook::Awake() {
    const std::string who = "WallLook on \"" + GetGameObject().Name() + "\"";
    look = GetGameObject().GetComponent<engine::SpriteRenderer>();
    if (!look) throw engine::DataError(who + " needs a SpriteRenderer to show the wall with");
    if (!(0 <= brokenAt && brokenAt <= crackedAt && crackedAt <= 1)) {
        throw engine::DataError(who + ": expected 0 <= \"brokenAt\" <= \"crackedAt\" <= 1");
    }
}

void WallLook::OnEnable() {
    EventManager<float>::Instance()->Registe(Eu_Event::OnWallHPChange,
                                             {this, &WallLook::OnWallHPChange});
}

// The bus goes with the scene, so a wall taken down with it has no bus left to leave.
void WallLook::OnDisable() {
    if (EventManager<float>* bus = EventManager<float>::Instance()) {
        bus->UnRegiste(Eu_Event::OnWallHPChange, {this, &WallLook::OnWallHPChange});
    }
}

void WallLook::OnWallHPChange(float fraction) {
    look->SetSprite(SpriteFor(fraction));
}

} // namespace td
