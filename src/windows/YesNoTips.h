#pragma once

#include "engine/Button.h"
#include "engine/DataError.h"
#include "engine/Text.h"
#include "ui/BaseUI.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace td {

// What every yes/no question of the game shares, whatever it asks: a title, a sentence, and two
// buttons that tell the caller which one was tapped before the dialog closes. The answer goes to
// the callback of the last ShowTips, once. The window `T` finds its parts below its card and may
// add to a yes of its own.
template <class T> class YesNoTips : public BaseUI<T> {
public:
    engine::Text* txt_content = nullptr;
    engine::Text* txt_tittle = nullptr;
    engine::Button* btn_yes = nullptr;
    engine::Button* btn_no = nullptr;

    // Right after Show(). An empty callback makes a dialog that only informs.
    void ShowTips(const std::string& tittle, const std::string& content,
                  std::function<void(bool)> pCallback) {
        callback = std::move(pCallback);
        txt_tittle->text = tittle;
        txt_content->text = content;
    }

protected:
    // The four parts below the card at `card`; a template without one of them cannot ask.
    void FindParts(const std::string& card) {
        txt_content = this->template ChildComponent<engine::Text>(card + "/bg2/txt_content");
        txt_tittle = this->template ChildComponent<engine::Text>(card + "/txt_tittle");
        btn_yes = this->ChildButton(card + "/btn_yes");
        btn_no = this->ChildButton(card + "/btn_no");
        if (!txt_content || !txt_tittle || !btn_yes || !btn_no) {
            throw engine::DataError("the window " + std::string(T::kWindowName) +
                                    " misses one of its parts");
        }
    }

    // Before the caller hears the yes.
    virtual void OnYes() {}

    void OnButtonClick(const std::string& btnKey) override {
        // A second tap while the dialog is on its way out would answer twice.
        if (this->UIState != td::UIState::Showing) return;
        if (btnKey == "btn_yes") {
            OnYes();
            Answer(true);
        } else if (btnKey == "btn_no") {
            Answer(false);
        }
    }

private:
    void Answer(bool yes) {
        // Cleared first, so that nothing can answer the caller a second time.
        std::function<void(bool)> answer = std::exchange(callback, nullptr);
        if (answer) answer(yes);
        this->AnimationClose();
    }

    std::function<void(bool)> callback;
};

} // namespace td
