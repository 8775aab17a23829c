#include "services/UABridge.h"

#include "core/EventManager.h"
#include "gamesupport/GameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

struct HeardMessages {
    HeardMessages() {
        td::EventManager<std::vector<std::string>>::Instance()->Registe(
            td::Eu_Event::OnUABridgeEvent, {this, &HeardMessages::Heard});
    }
    ~HeardMessages() {
        td::EventManager<std::vector<std::string>>::Instance()->UnRegiste(
            td::Eu_Event::OnUABridgeEvent, {this, &HeardMessages::Heard});
    }
    void Heard(const std::vector<std::string>& fields) { messages.push_back(fields); }

    std::vector<std::vector<std::string>> messages;
};

// Answers wait for the frame's end and come out split at every ";", empty fields kept, in the
// order they arrived; a text without ";" is one field.
TEST(UABridge, AnswersComeOutAfterTheFrameSplitIntoFieldsInOrder) {
    support::GameFixture game;
    HeardMessages heard;
    td::UABridge& bridge = *td::UABridge::Instance();
    bridge.FromAndroid("kuaishou;AD_Init_Result;0");
    bridge.FromAndroid("ylh;;x;");
    bridge.FromAndroid("lonely");
    EXPECT_TRUE(heard.messages.empty());
    game.StepFrames(1);
    EXPECT_THAT(heard.messages,
                ElementsAre(ElementsAre("kuaishou", "AD_Init_Result", "0"),
                            ElementsAre("ylh", "", "x", ""), ElementsAre("lonely")));
}

} // namespace
