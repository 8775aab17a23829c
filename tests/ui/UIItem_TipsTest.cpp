#include "ui/UIItem_Tips.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/ObjectBuilder.h"
#include "gamesupport/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using support::GameFixture;

constexpr double kFrame = 1.0 / 60;

engine::GameObject& BuildTip(GameFixture& game, float fadeTime = 0.5f) {
    const engine::ObjectBuilder builder(game.GetEngine().GetScene(), "tip.json");
    nlohmann::json tip = nlohmann::json::parse(R"({
        "name": "tip", "active": false,
        "components": [{"type": "CanvasGroup"}, {"type": "UIItem_Tips", "ShowTime": 1}]})");
    tip["components"][1]["FadeTime"] = fadeTime;
    return builder.Build(tip);
}

// Switched on, the tip fades in over its fade time, stays whole for its show time, fades out
// over the fade time again and then switches itself off.
TEST(UIItem_Tips, ItFadesInStaysAndFadesOutThenGoes) {
    struct Moment {
        double at;
        float alpha;
        bool active;
    };
    const Moment moments[] = {
        {0.25, 0.5f, true}, // halfway in
        {0.6, 1, true},     // in
        {1.45, 1, true},    // still staying
        {1.75, 0.5f, true}, // halfway out
        {2.1, 0, false},    // gone
    };
    GameFixture game;
    engine::GameObject& tip = BuildTip(game);
    const engine::CanvasGroup& group = *tip.GetComponent<engine::CanvasGroup>();
    tip.SetActive(true);
    double now = 0;
    for (const Moment& m : moments) {
        game.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_NEAR(group.alpha, m.alpha, 0.06) << "at " << m.at;
        EXPECT_EQ(tip.ActiveSelf(), m.active) << "at " << m.at;
    }
}

// Switched on again while it fades out, it starts over from invisible and gets its whole time.
TEST(UIItem_Tips, SwitchedOnAgainItStartsOver) {
    GameFixture game;
    engine::GameObject& tip = BuildTip(game);
    const engine::CanvasGroup& group = *tip.GetComponent<engine::CanvasGroup>();
    tip.SetActive(true);
    game.StepSeconds(1.75);
    tip.SetActive(false);
    tip.SetActive(true);
    EXPECT_LT(group.alpha, 0.05f) << "the first frame of a new fade-in";
    game.StepSeconds(1.45);
    EXPECT_FLOAT_EQ(group.alpha, 1) << "the first showing's fade-out went on";
    game.StepSeconds(0.65 + 2 * kFrame);
    EXPECT_FALSE(tip.ActiveSelf());
}

// A tip set to fade in no time, or in a negative time, shows whole at once, stays and goes,
// instead of fading in for ever.
TEST(UIItem_Tips, ATipWithoutAFadeTimeShowsAtOnceAndStillGoes) {
    for (const float fadeTime : {0.0f, -1.0f}) {
        GameFixture game;
        engine::GameObject& tip = BuildTip(game, fadeTime);
        const engine::CanvasGroup& group = *tip.GetComponent<engine::CanvasGroup>();
        tip.SetActive(true);
        game.StepSeconds(0.5);
        EXPECT_FLOAT_EQ(group.alpha, 1) << fadeTime;
        game.StepSeconds(0.5 + 3 * kFrame);
        EXPECT_FALSE(tip.ActiveSelf()) << fadeTime;
    }
}

} // namespace
