#pragma once

#include "core/ItemPool.h"
#include "engine/Singleton.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"
#include "ui/UIElement.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Animator;
class Button;
class Text;
class Transform;
} // namespace engine

namespace td {

// The bar across the top of the screen: the player's coins, counted up or down whenever they
// change and fed by coins that fly in from a win, and beside them the pause and double-speed
// buttons of a running stage. It lives with the scene and shows the coins from Init on, which
// the boot calls once the player has logged in.
class TopBar final : public UIElement, public engine::Singleton<TopBar> {
public:
    static constexpr float kMoneyTweenTime = 0.5f;
    static constexpr float kCoinBurstTime = 0.3f;
    static constexpr float kCoinWaitTime = 0.2f;
    static constexpr float kCoinStagger = 0.05f;
    static constexpr float kCoinFlightTime = 0.8f;
    // A coin swells by this share of its own size as it bursts out.
    static constexpr float kCoinPunch = 1.2f;

    TopBar()
        : Singleton(Claim::Later) {}

    engine::Animator* ani_moneyBar = nullptr;
    engine::Text* txt_money = nullptr;
    engine::Transform* tran_coin = nullptr;
    engine::GameObject* obj_flyCoin = nullptr;
    engine::Button* btn_pause = nullptr;
    engine::Animator* ani_speedUp = nullptr;
    engine::Tween moneyTween;
    engine::Animator* ani = nullptr;
    std::optional<ItemPool<engine::Transform>> itemPool;
    float minSpawnCoinSize = 0.5f;
    float maxSpawnCoinSize = 1.2f;
    float spawnCoinRandomPos = 80;
    // Whether the pause is offered now: a normal stage is running.
    bool pauseVaild = false;
    // Our own addition beside the pause button.
    engine::Button* btn_speedUp = nullptr;

    void Init();
    void OnMoneyChange();
    // Coins burst out around `startPos` (a position on the interface) and fly one after another
    // to the counter's coin, where each one vanishes.
    void ShowGetCoin(engine::Vector3 startPos, int coinNum);
    void NotEnoughMoney();

private:
    void Awake() override;
    void OnButtonClick(const std::string& btnKey) override;
    void FlyCoin(int index, engine::Vector3 startPos);
    void ShowMoney(int money);
    int ShownMoney() const;
    // The buttons follow what the stage's pace offers and is.
    void OnPaceChange();

    // The shown number is written here and copied into the text, whose room it reuses, so that
    // counting allocates nothing from frame to frame.
    std::array<char, 16> moneyDigits{};
};

} // namespace td
