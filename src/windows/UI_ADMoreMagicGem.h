#pragma once

#include "services/Eu_ADResult.h"
#include "ui/BaseUI.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace td {

// The offer of faster-charging magic gems for the next stages, paid by a rewarded video; taken
// often enough, it is granted for good. A success below the limit leaves the window open with
// the count moved on, so the player can watch again.
class UI_ADMoreMagicGem final : public BaseUI<UI_ADMoreMagicGem> {
public:
    static constexpr std::string_view kWindowName = "UI_ADMoreMagicGem";

    engine::Button* btn_blackMask = nullptr;
    engine::Button* btn_no = nullptr;
    engine::Button* btn_yes = nullptr;
    engine::GameObject* obj_freeAD = nullptr;
    engine::Text* txt_des1 = nullptr;
    engine::Text* txt_des2 = nullptr;

    void OnADResult(Eu_ADResult result);
    // Whether a free use was taken, after which the player may be asked to rate the game.
    bool ShowRate() const { return showRate; }

protected:
    void UIGetComponent() override;
    void OnOpen() override;
    void OnClose() override;
    void OnButtonClick(const std::string& btnKey) override;

private:
    void OnYes();
    void OnWatched();
    void UpdateTexts();
    void AskForRating() const;

    bool showRate = false;
};

} // namespace td
