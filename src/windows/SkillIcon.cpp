/*
 * Builds a sprite name from the skill's number, so number 3 gives "skill3", and puts that sprite
 * centred on an image.
 */
#include "windows/SkillIcon.h"

#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"

#include <fmt/format.h>

namespace td {

std::string SkillIcon::SpriteName(Eu_SkillName skill) {
    return fmt::format("skill{0}", static_cast<int>(skill));
}

void SkillIcon::Show(engine::Image& image, Eu_SkillName skill) {
    const std::string icon = SpriteName(skill);
    if (!GameObjectPool::Instance()->GetSprite(icon)) {
        engine::Log::Error(image.GetGameObject().Name() + " has no sprite " + icon);
    }
    image.SetSprite(icon);
    // Has to follow SetSprite, since the size comes from the sprite now set.
    image.SetNativeSize();
    if (engine::RectTransform* rect = engine::RectTransform::Of(image.GetGameObject())) {
        rect->SetAnchoredPosition(0, 0);
    }
}

} // namespace td
