#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/sdl/LineBreaker.h"
#include "engine/sdl/SdlFont.h"
#include "gamesupport/GameFixture.h"
#include "gamesupport/MenuFixture.h"
#include "gamesupport/OffscreenScreen.h"
#include "localisation/LanguageManager.h"
#include "windows/SaveLostTip.h"
#include "windows/StoreRating.h"
#include "windows/UI_ADMoreMagicGem.h"
#include "windows/UI_ADMoreMoney.h"
#include "windows/UI_ADUpgrade.h"
#include "windows/UI_AutoShoot.h"
#include "windows/UI_Book.h"
#include "windows/UI_Language.h"
#include "windows/UI_Menu.h"
#include "windows/UI_SkillInfo.h"
#include "windows/UI_TipRate.h"
#include "windows/UI_TopTips.h"

#include <SDL2/SDL_ttf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::SystemLanguage;
using td::Eu_FX;
using td::LanguageManager;

std::filesystem::path DataFolder() {
    return engine::Resources::LocateDataFolder(std::nullopt);
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// The game's text table, read as the game reads it.
TEST(LanguageText, TheFontHasEveryCharacterOfEveryText) {
    support::OffscreenScreen screen;
    engine::SdlFont& font = screen.Device().Font();
    const nlohmann::json table =
        ReadJson(DataFolder() / (std::string(LanguageManager::kFile) + ".json"));
    for (const nlohmann::json& row : table.at("dataList")) {
        for (const char* language : {"chs", "cht", "en"}) {
            // A line feed breaks the line; it is never drawn.
            std::string text = row.at(language);
            std::erase(text, '\n');
            EXPECT_EQ(font.MissingGlyphs(text), std::vector<char32_t>{})
                << row.at("id") << " " << language << ": " << text;
        }
    }
    for (const SystemLanguage language : LanguageManager::VaildLanguage) {
        const std::string name(LanguageManager::DisplayName(language));
        EXPECT_EQ(font.MissingGlyphs(name), std::vector<char32_t>{}) << name;
    }
}

// Whether a text, laid out as the renderer lays it out (broken at spaces or between Chinese
// characters), stays inside its box; the reason when it does not. The last line needs its font
// size, each line above it a whole line height.
class TextBoxes {
public:
    explicit TextBoxes(engine::SdlFont& face)
        : font(face) {}

    std::string Overflow(const engine::Text& text) {
        const engine::RectTransform* rect = engine::RectTransform::Of(text.GetGameObject());
        if (!rect || text.text.empty()) return "";
        const int width = static_cast<int>(rect->Width());
        const int height = static_cast<int>(rect->Height());
        // Line feeds start new lines before any breaking, as the renderer does.
        std::vector<Paragraph> paragraphs(1);
        int lineHeight = 0;
        int size = 0;
        for (const engine::RichText::Run& run : text.Runs()) {
            lineHeight = std::max(lineHeight, TTF_FontLineSkip(font.At(run.size)));
            size = std::max(size, run.size);
            std::size_t start = 0;
            for (std::size_t end = run.text.find('\n'); end != std::string::npos;
                 end = run.text.find('\n', start)) {
                paragraphs.back().Add(run.text.substr(start, end - start), run);
                paragraphs.emplace_back();
                start = end + 1;
            }
            paragraphs.back().Add(run.text.substr(start), run);
        }
        engine::LineBreaker breaker(font, width);
        std::size_t lineCount = 0;
        for (const Paragraph& paragraph : paragraphs) {
            const std::vector<engine::LineBreaker::Line> lines = breaker.Break(paragraph.written);
            if (BreaksAWord(lines, paragraph.whole)) return "a word is broken across two lines";
            lineCount += lines.size();
        }
        const int needed = static_cast<int>(lineCount - 1) * lineHeight + size;
        if (needed > height) {
            return std::to_string(lineCount) + " line(s) need " + std::to_string(needed) +
                   " px, the box is " + std::to_string(width) + " x " + std::to_string(height);
        }
        return "";
    }

private:
    // The text between two line feeds.
    struct Paragraph {
        void Add(std::string piece, const engine::RichText::Run& run) {
            whole += piece;
            written.push_back({std::move(piece), run.color, run.size});
        }
        engine::LineBreaker::Line written;
        std::string whole;
    };

    // A line ends inside a word when the text goes on there with no space between two letters.
    static bool BreaksAWord(const std::vector<engine::LineBreaker::Line>& lines,
                            const std::string& whole) {
        const auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
        std::size_t at = 0;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            for (const engine::LineBreaker::Piece& piece : lines[i]) at += piece.text.size();
            if (at > 0 && at < whole.size() && letter(whole[at - 1]) && letter(whole[at])) {
                return true;
            }
            while (at < whole.size() && whole[at] == ' ') ++at;
        }
        return false;
    }

    engine::SdlFont& font;
};

// Every text under `root`, hidden ones too when asked, with where it overflows.
void ExpectAllFit(TextBoxes& boxes, engine::GameObject& root, bool hiddenToo,
                  const std::string& language) {
    for (const engine::Text* text : root.GetComponentsInChildren<engine::Text>(hiddenToo)) {
        const std::string overflow = boxes.Overflow(*text);
        EXPECT_EQ(overflow, "") << language << ", " << root.Name() << "/"
                                << text->GetGameObject().Name() << ": \"" << text->text << "\"";
    }
}

struct Language {
    SystemLanguage language;
    const char* stored;
};

constexpr Language kLanguages[] = {
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::English, "English"},
};

// The windows' templates, each text translated as a window is when it shows.
TEST(LanguageText, EveryAuthoredTextFitsItsBoxInEveryLanguage) {
    support::OffscreenScreen screen;
    TextBoxes boxes(screen.Device().Font());
    std::vector<std::string> templates;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / "Modul")) {
        const std::string file = entry.path().string();
        std::ifstream in(file);
        const std::string content((std::istreambuf_iterator<char>(in)), {});
        if (content.find("\"Text\"") != std::string::npos) {
            templates.push_back(entry.path().stem().string());
        }
    }
    ASSERT_THAT(templates, testing::Contains("UI_Menu"));
    for (const Language& language : kLanguages) {
        support::GameFixture game({.privacyAccepted = true});
        game.StepFrames(1);
        LanguageManager::Instance()->ChangeLanguage(language.language);
        for (const std::string& name : templates) {
            engine::GameObject* window = td::GameObjectPool::Instance()->GetObject(name);
            ASSERT_NE(window, nullptr) << name;
            LanguageManager::Instance()->TranslateAllText(*window,
                                                          SystemLanguage::ChineseSimplified);
            ExpectAllFit(boxes, *window, true, language.stored);
        }
    }
}

// The menu and its settings window as a player sees them, with the texts the code writes: the
// stage, the next unlock, both upgrade offers and both "forever" counters.
TEST(LanguageText, TheMenuAndTheSettingsFitTheirBoxesInEveryLanguage) {
    support::OffscreenScreen screen;
    TextBoxes boxes(screen.Device().Font());
    for (const Language& language : kLanguages) {
        support::MenuFixture menu(30, {{Eu_FX::LanguageManager_language, language.stored},
                                       {Eu_FX::AutoShootEnableTimes, "1000"},
                                       {Eu_FX::UnlockMagicGemADWtachedTimes, "1000"}});
        menu.Game().Click(menu.Part("body/btns/btn_lan"));
        menu.WaitForInput();
        ExpectAllFit(boxes, menu.Menu().GetGameObject(), false, language.stored);
        ExpectAllFit(boxes, td::UI_Language::Instance()->GetGameObject(), false, language.stored);
    }
}

// The dialogs whose texts the code fills: the book with every kind's description, and the card
// of a skill with the effect lines of its two gem levels, for the skill with the longest ones.
TEST(LanguageText, TheBookAndTheSkillCardFitTheirBoxesInEveryLanguage) {
    support::OffscreenScreen screen;
    TextBoxes boxes(screen.Device().Font());
    for (const Language& language : kLanguages) {
        support::MenuFixture menu(60, {{Eu_FX::LanguageManager_language, language.stored}});
        menu.Game().Click(menu.Part("body/btns/btn_book"));
        menu.WaitForInput();
        ExpectAllFit(boxes, td::UI_Book::Instance()->GetGameObject(), false, language.stored);
        for (const td::Eu_SkillName skill :
             {td::Eu_SkillName::Lightning, td::Eu_SkillName::Tracer, td::Eu_SkillName::SlowDown}) {
            td::UI_SkillInfo& card = *td::UI_SkillInfo::Show();
            card.SetDate(skill);
            ExpectAllFit(boxes, card.GetGameObject(), false, language.stored);
        }
    }
}

// The four ad offers with the texts the code fills: what the video brings, the multiplier, the
// stages and the progress toward "forever".
TEST(LanguageText, TheAdOffersFitTheirBoxesInEveryLanguage) {
    support::OffscreenScreen screen;
    TextBoxes boxes(screen.Device().Font());
    for (const Language& language : kLanguages) {
        support::MenuFixture menu(30, {{Eu_FX::LanguageManager_language, language.stored}});
        for (const bool isAtk : {true, false}) {
            td::UI_ADUpgrade& upgrade = *td::UI_ADUpgrade::Show();
            upgrade.SetData([] {}, isAtk);
            ExpectAllFit(boxes, upgrade.GetGameObject(), true, language.stored);
            upgrade.Close();
        }
        td::UI_ADMoreMoney& moreMoney = *td::UI_ADMoreMoney::Show();
        moreMoney.SetData(5, [](td::Eu_ADResult) {});
        ExpectAllFit(boxes, moreMoney.GetGameObject(), true, language.stored);
        ExpectAllFit(boxes, td::UI_AutoShoot::Show()->GetGameObject(), true, language.stored);
        ExpectAllFit(boxes, td::UI_ADMoreMagicGem::Show()->GetGameObject(), true, language.stored);
    }
}

// The store's prompt with the texts the code writes into it, the store's name among them, and the
// rating's tips at the top of the screen, which hold one line.
TEST(LanguageText, TheStorePromptAndTheRatingTipsFitTheirBoxesInEveryLanguage) {
    support::OffscreenScreen screen;
    TextBoxes boxes(screen.Device().Font());
    for (const Language& language : kLanguages) {
        support::MenuFixture menu(5, {{Eu_FX::LanguageManager_language, language.stored}});
        td::StoreRating::Show();
        const td::UI_TipRate* prompt = td::UI_TipRate::Instance();
        ASSERT_NE(prompt, nullptr);
        ExpectAllFit(boxes, prompt->GetGameObject(), false, language.stored);
        const LanguageManager& texts = *LanguageManager::Instance();
        for (const std::string& tip :
             {texts.GetString(td::Eu_TextID::rateFailed), texts.GetString("rateThank")}) {
            td::UI_TopTips::ShowTips(tip, 1);
            ExpectAllFit(boxes, td::UI_TopTips::Instance()->GetGameObject(), false,
                         language.stored);
        }
    }
}

// The tip that this session's progress is not kept holds one line at the top of the screen, over
// the menu or below the battle's top bar.
TEST(LanguageText, TheTipThatTheSaveIsNotKeptFitsItsBoxInEveryLanguage) {
    support::OffscreenScreen screen;
    TextBoxes boxes(screen.Device().Font());
    for (const Language& language : kLanguages) {
        support::MenuFixture menu(5, {{Eu_FX::LanguageManager_language, language.stored}});
        for (const int offset : {0, 2}) {
            td::UI_TopTips::ShowTips(
                LanguageManager::Instance()->GetString(td::SaveLostTip::kTextID), offset);
            ExpectAllFit(boxes, td::UI_TopTips::Instance()->GetGameObject(), false,
                         language.stored);
        }
    }
}

} // namespace
