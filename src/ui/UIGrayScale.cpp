#include "ui/UIGrayScale.h"

#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Log.h"

namespace td {

// A widget grayed while it was still hidden takes its gray on as it first shows.
void UIGrayScale::Awake() {
    graphics = GetGameObject().GetComponentsInChildren<engine::Graphic>(true);
    for (const engine::Graphic* graphic : graphics) ownMaterials.push_back(graphic->material);
    if (!GameObjectPool::Instance()->GetMaterial(kGrayMaterial)) {
        engine::Log::Error(std::string("UIGrayScale: no material ") + kGrayMaterial);
    }
    Apply();
}

void UIGrayScale::SetGray(bool pIsGray) {
    if (pIsGray == isGray) return;
    isGray = pIsGray;
    Apply();
}

void UIGrayScale::Apply() {
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        graphics[i]->material = isGray ? kGrayMaterial : ownMaterials[i];
    }
}

} // namespace td
