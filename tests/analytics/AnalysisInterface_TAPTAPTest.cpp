/*
 * Checks the adapter between the game's analytics and a client, using a client that records what
 * it is given: what Init starts it with, when the game is told it is ready, and how a payload
 * becomes an event. The fixture boots a game on a copy of the data folder whose deployment
 * settings name an endpoint, so that a delivering build is tested while the real data stays
 * untouched.
 */
#include "analytics/AnalysisInterface_TAPTAP.h"

#include "engine/Application.h"
#include "gamesupport/GameFixture.h"
#include "persistence/Deployment.h"
#include "persistence/GUIDManager.h"
#include "platform/RecordingAnalyticsClient.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using td::AnalysisInterface_TAPTAP;
using td::RecordingAnalyticsClient;

// The build's data, in a build that delivers its records to a service.
std::filesystem::path DeliveringData(const support::TempFolder& folder) {
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::copy(engine::Resources::LocateDataFolder(std::nullopt), data,
                          std::filesystem::copy_options::recursive);
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(data / "deployment.json"));
    settings["analyticsEndpoint"] = "http://127.0.0.1:9/collect";
    // The reading stream ended with its statement above, and this one is flushed and closed at the
    // end of its own, so the file is complete before the game reads it.
    std::ofstream(data / "deployment.json") << settings.dump();
    return data;
}

// A game past the privacy consent, where analytics starts: the install identifier is made.
class AnalysisInterface_TAPTAPTest : public testing::Test {
protected:
    AnalysisInterface_TAPTAPTest() { game.StepFrames(1); }

    // The order of the members matters: DeliveringData(folder) runs while the game is being built,
    // and the folder is destroyed after the game that uses it. The client likewise comes before
    // the adapter built on it.
    support::TempFolder folder;
    support::GameFixture game{{.privacyAccepted = true, .dataFolder = DeliveringData(folder)}};
    RecordingAnalyticsClient client;
    AnalysisInterface_TAPTAP analysis{client, "GLIM"};
};

TEST_F(AnalysisInterface_TAPTAPTest, InitStartsTheClientForThisGameAndInstall) {
    int readyCalls = 0;
    bool sentWhenReady = false;
    analysis.Init([&] {
        ++readyCalls;
        sentWhenReady = analysis.Send("GDready");
    });

    ASSERT_TRUE(client.StartedWith());
    EXPECT_EQ(client.StartedWith()->clientId, td::Deployment::Instance()->AnalyticsClientId());
    EXPECT_EQ(client.StartedWith()->channel, "GLIM");
    EXPECT_EQ(client.StartedWith()->version, engine::Application::Instance()->Version());
    EXPECT_TRUE(client.StartedWith()->deliver);
    // The endpoint written by DeliveringData comes back split into host, port as text, and path.
    EXPECT_EQ(client.DeliveredTo(), (td::HttpEndpoint{"127.0.0.1", "9", "/collect"}));
    EXPECT_TRUE(client.IsCrashReportStarted());

    EXPECT_EQ(readyCalls, 1);
    EXPECT_TRUE(sentWhenReady) << "the client takes payloads as soon as the game is told so";
    ASSERT_EQ(client.TrackedEvents().size(), 1u);
    EXPECT_EQ(client.TrackedEvents()[0].userId, td::GUIDManager::Instance()->GUID);
}

TEST_F(AnalysisInterface_TAPTAPTest, APayloadIsOneEventWithItAsItsOneProperty) {
    EXPECT_FALSE(analysis.Send("GDearly")) << "nothing is taken before analytics starts";
    analysis.Init([] {});
    EXPECT_TRUE(analysis.Send("GDabc=="));
    client.RefuseWrites(true);
    EXPECT_FALSE(analysis.Send("GDrefused")) << "the caller keeps what the client could not store";

    // Three payloads were offered and one event exists: the early one and the refused one left
    // nothing behind.
    ASSERT_EQ(client.TrackedEvents().size(), 1u);
    const RecordingAnalyticsClient::Tracked& tracked = client.TrackedEvents()[0];
    EXPECT_EQ(tracked.event, "#gameData");
    EXPECT_EQ(tracked.properties, (td::AnalyticsClient::Properties{{"#gameData", "GDabc=="}}));
}

} // namespace
