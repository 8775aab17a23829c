#include "windows/SaveLostTip.h"

#include "engine/SystemLanguage.h"
#include "engine/Text.h"
#include "game/GameLoader.h"
#include "gamesupport/GameFixture.h"
#include "persistence/SaveData.h"
#include "support/FailingStore.h"
#include "windows/UI_TopTips.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using engine::LogType;
using engine::SystemLanguage;
using support::FailingStore;
using support::GameFixture;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The toast's time on screen, from UI_TopTips' animation, with a margin.
constexpr double kToastTime = 2.5;

std::optional<std::string> Tip() {
    const td::UI_TopTips* tips = td::UI_TopTips::Instance();
    if (!tips || tips->UIState == td::UIState::Hide) return std::nullopt;
    return tips->txt_tips->text;
}

// A disk that fills up mid-run: the player reads once, in their language, that this session's
// progress is not kept, and plays on; the writes that fail after it bring the tip back no more.
TEST(SaveLostTip, APlayerIsToldOnceInTheirLanguageThatTheSaveCannotBeWritten) {
    struct Case {
        SystemLanguage language;
        const char* tip;
    };
    const Case cases[] = {
        {SystemLanguage::ChineseSimplified, "无法写入存档，本次进度不会保存"},
        {SystemLanguage::ChineseTraditional, "無法寫入存檔，本次進度不會儲存"},
        {SystemLanguage::English, "Can't save: progress won't be kept."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::SystemLanguageName(c.language));
        FailingStore* failing = nullptr;
        GameFixture game(
            {.privacyAccepted = true,
             .savedBeforeBoot = {{td::Eu_FX::LanguageManager_language,
                                  std::string(engine::SystemLanguageName(c.language))}},
             .makeStore = [&failing] {
                 auto store = std::make_unique<FailingStore>();
                 failing = store.get();
                 return store;
             }});
        ASSERT_NE(failing, nullptr);
        game.StepSeconds(1);
        EXPECT_EQ(Tip(), std::nullopt) << "a healthy save is no news";

        failing->FailWrites("disk is full");
        game.Save().OperateInt(td::Eu_FX::Money, 5);
        game.StepFrames(2);
        EXPECT_EQ(Tip(), c.tip);
        const std::vector<std::string> told = game.GetLog().Messages(LogType::Warning);
        EXPECT_THAT(told,
                    ElementsAre(AllOf(HasSubstr(FailingStore::kWhere), HasSubstr("disk is full"))));

        game.StepSeconds(kToastTime);
        EXPECT_EQ(Tip(), std::nullopt);
        const int refusedBefore = failing->RefusedWrites();
        game.Save().OperateInt(td::Eu_FX::Money, 5);
        // Long enough for the heart-beat's own write too.
        game.StepSeconds(td::GameLoader::kHeartBeatInterval + 1);
        EXPECT_GT(failing->RefusedWrites(), refusedBefore + 1);
        EXPECT_EQ(Tip(), std::nullopt) << "told again";
        EXPECT_EQ(game.GetLog().Messages(LogType::Warning).size(), 1u);
    }
}

} // namespace
