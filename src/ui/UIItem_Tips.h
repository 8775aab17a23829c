#pragma once

#include "engine/Routine.h"
#include "ui/BaseUIItem.h"

namespace engine {
class CanvasGroup;
}

namespace td {

// A tip that fades in each time it is switched on, stays for a while and fades out, then
// switches itself off. How long each part lasts is set on the object; switching it on again
// halfway starts it over from invisible.
class UIItem_Tips final : public BaseUIItem {
public:
    // Seconds for one fade, in or out, and seconds the tip stays fully shown between them.
    float FadeTime = 0.3f;
    float ShowTime = 1.5f;

    void Fields(engine::FieldVisitor& fields) override;

private:
    void OnEnable() override;
    engine::Routine Life();
    // The canvas group on the tip's own object, taken on first use: it lives as long as the tip.
    engine::CanvasGroup& group();

    float fadeSpeed = 0;
    engine::CanvasGroup* _group = nullptr;
};

} // namespace td
