#pragma once

#include "persistence/Eu_FX.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace td {

// The "do not ask again" box of an offer dialog: unticked whenever the dialog is set up, flipped
// by its button, and kept for good under the offer's key when the dialog closes ticked, whether
// or not a video was watched.
class DoNotTipsTick final {
public:
    static constexpr const char* kRootPath = "btns/obj_doNotTips";
    static constexpr const char* kMarkPath =
        "btns/obj_doNotTips/layout/Image (1)/obj_doNotTipsMark";
    static constexpr const char* kTextPath = "btns/obj_doNotTips/layout/txt_noMore";
    static constexpr const char* kButtonPath = "btns/obj_doNotTips/layout/btn_doNotTips";

    // The parts below the dialog's root; `button` is the dialog's own, wired to its clicks.
    // Throws engine::DataError naming `window` when one is missing.
    void Find(const engine::GameObject& root, engine::Button* button, const char* window);

    void Untick();
    void Flip();
    // Stores 1 under `key` when ticked.
    void KeepIfTicked(Eu_FX key) const;

    engine::GameObject* obj_doNotTips = nullptr;
    engine::GameObject* obj_doNotTipsMark = nullptr;
    engine::Text* txt_noMore = nullptr;
    engine::Button* btn_doNotTips = nullptr;
    bool isDoNotTips = false;

private:
    void ShowMark();
};

} // namespace td
