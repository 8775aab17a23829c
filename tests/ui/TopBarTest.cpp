#include "ui/TopBar.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/NumberText.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "gamesupport/BattleFixture.h"
#include "persistence/SaveData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using support::BattleFixture;
using td::TopBar;

// A logged-in game whose player has 100 coins, which the counter shows.
class CoinGame {
public:
    CoinGame()
        : battle({.saved = {{td::Eu_FX::Money, "100"}}}) {}

    static int Shown() {
        return engine::NumberText::ParseInt(TopBar::Instance()->txt_money->text).value();
    }
    static void SetMoney(int money) { td::SaveData::Instance()->SetInt(td::Eu_FX::Money, money); }
    // The number shown after each of `frames` frames.
    std::vector<int> CountFor(int frames) {
        std::vector<int> shown;
        for (int frame = 0; frame < frames; ++frame) {
            battle.StepFrames(1);
            shown.push_back(Shown());
        }
        return shown;
    }

    BattleFixture battle;
};

class TopBarTest : public ::testing::Test, protected CoinGame {};

TEST_F(TopBarTest, AChangeCountsFromTheShownNumberToTheStoredOneInHalfASecond) {
    ASSERT_EQ(Shown(), 100);
    SetMoney(40);
    EXPECT_EQ(Shown(), 100) << "the count starts in the next frame";

    const std::vector<int> shown = CountFor(30);
    EXPECT_GT(shown[13], 40);
    EXPECT_LT(shown[13], 100) << "a quarter of a second in, it is on its way";
    for (std::size_t frame = 1; frame < shown.size(); ++frame) {
        EXPECT_LE(shown[frame], shown[frame - 1]) << "frame " << frame << " counts back up";
    }
    EXPECT_EQ(shown.back(), 40) << "at half a second the count is done";
}

TEST(TopBar, AChangeWhileCountingGoesOnFromTheNumberShownAndNeverJumpsBack) {
    // Far above, and just above the number shown: the old count, were it still running, would
    // drag the number down again.
    for (const int raise : {1000, 3}) {
        CoinGame game;
        game.SetMoney(40);
        const int midway = game.CountFor(10).back();
        game.SetMoney(midway + raise);

        const std::vector<int> shown = game.CountFor(30);
        EXPECT_GE(shown.front(), midway) << "neither back to 100 nor on to 40; raise " << raise;
        EXPECT_LT(shown.front(), midway + 100) << "no jump to the new end; raise " << raise;
        for (std::size_t frame = 1; frame < shown.size(); ++frame) {
            EXPECT_GE(shown[frame], shown[frame - 1]) << "frame " << frame << ", raise " << raise;
        }
        EXPECT_EQ(shown.back(), midway + raise);
    }
}

TEST_F(TopBarTest, NotHavingEnoughMoneyShakesTheCounter) {
    TopBar& bar = *TopBar::Instance();
    ASSERT_FALSE(bar.ani_moneyBar->IsInState("NotEnoughMoney"));
    bar.NotEnoughMoney();
    battle.StepFrames(1);
    EXPECT_TRUE(bar.ani_moneyBar->IsInState("NotEnoughMoney"));
    battle.StepSeconds(1);
    EXPECT_TRUE(bar.ani_moneyBar->IsInState("Idle")) << "the shake plays once";
}

// The flying coins of a call, in the order they were handed out.
std::vector<engine::GameObject*> FlyingCoins() {
    const TopBar& bar = *TopBar::Instance();
    const engine::GameObject& parent = *bar.obj_flyCoin->Parent();
    std::vector<engine::GameObject*> coins;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::GameObject* child = parent.Child(i);
        if (child != bar.obj_flyCoin && child->Name() == bar.obj_flyCoin->Name() &&
            child->ActiveSelf()) {
            coins.push_back(child);
        }
    }
    return coins;
}

// Coin i bursts out, waits, leaves for the counter 0.5 + 0.05 i s after the call and lands
// 0.8 s later, when it is hidden: frames 30 + 3i and 78 + 3i at 60 frames a second.
TEST_F(TopBarTest, WonCoinsLeaveForTheCounterOneAfterAnotherAndVanishOnArrival) {
    TopBar& bar = *TopBar::Instance();
    constexpr int kCoins = 10;
    bar.ShowGetCoin({0, -100, 0}, kCoins);
    const std::vector<engine::GameObject*> coins = FlyingCoins();
    ASSERT_EQ(coins.size(), static_cast<std::size_t>(kCoins));
    const engine::Vector3 target = bar.tran_coin->Position();

    std::vector<std::vector<engine::Vector3>> path(kCoins);
    std::vector<int> hiddenAt(kCoins, -1);
    for (int frame = 1; frame <= 110; ++frame) {
        battle.StepFrames(1);
        for (int i = 0; i < kCoins; ++i) {
            path[i].push_back(coins[i]->GetTransform().Position());
            if (hiddenAt[i] < 0 && !coins[i]->ActiveSelf()) hiddenAt[i] = frame;
        }
    }
    for (int i = 0; i < kCoins; ++i) {
        const int leaves = 30 + 3 * i;
        const int lands = 78 + 3 * i;
        // path[f - 1] is where the coin stood after frame f.
        EXPECT_EQ(path[i][leaves - 1], path[i][18]) << "coin " << i << " waits until it leaves";
        EXPECT_NE(path[i][leaves], path[i][leaves - 1]) << "coin " << i << " leaves on time";
        EXPECT_NE(path[i][lands - 2], target) << "coin " << i << " is still on its way";
        EXPECT_LT(engine::Vector3::Distance(path[i][lands - 1], target), 0.01f) << "coin " << i;
        EXPECT_EQ(hiddenAt[i], lands) << "coin " << i << " vanishes as it lands";
    }
}

// A second shower while the first is in the air takes the coins over: the first one's flights
// neither move them nor hide them on the way of the second.
TEST_F(TopBarTest, ASecondShowerTakesTheCoinsOverFromTheFirst) {
    TopBar& bar = *TopBar::Instance();
    bar.ShowGetCoin({0, -100, 0}, 3);
    battle.StepFrames(36);
    bar.ShowGetCoin({0, -100, 0}, 3);
    const std::vector<engine::GameObject*> coins = FlyingCoins();
    ASSERT_EQ(coins.size(), 3u);
    // The first shower's coin 0 would land 78 frames after its start; the second's lands 78
    // frames after its own.
    battle.StepFrames(60);
    for (const engine::GameObject* coin : coins) EXPECT_TRUE(coin->ActiveSelf()) << "on its way";
    battle.StepFrames(30);
    for (const engine::GameObject* coin : coins) EXPECT_FALSE(coin->ActiveSelf()) << "landed";
}

} // namespace
