#include "ui/UIItem_Tips.h"

#include "engine/CanvasGroup.h"
#include "engine/DataError.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

#include <limits>

namespace td {

void UIItem_Tips::Fields(engine::FieldVisitor& fields) {
    fields("FadeTime", FadeTime)("ShowTime", ShowTime);
}

engine::CanvasGroup& UIItem_Tips::group() {
    if (!_group) _group = GetGameObject().GetComponent<engine::CanvasGroup>();
    if (!_group) throw engine::DataError(GetGameObject().Name() + ": a tip needs a CanvasGroup");
    return *_group;
}

void UIItem_Tips::OnEnable() {
    group().alpha = 0;
    // A fade time of none, or a negative one from a slip in the template, fades at once: a
    // negative speed would keep the tip fading in for ever.
    fadeSpeed = FadeTime > 0 ? 1 / FadeTime : std::numeric_limits<float>::infinity();
    StopAllCoroutines();
    StartCoroutine(Life());
}

engine::Routine UIItem_Tips::Life() {
    engine::CanvasGroup& fading = group();
    while (fading.alpha < 1) {
        fading.alpha += fadeSpeed * engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    fading.alpha = 1;
    co_await engine::WaitSeconds{ShowTime};
    while (fading.alpha > 0) {
        fading.alpha -= fadeSpeed * engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    GetGameObject().SetActive(false);
}

} // namespace td
