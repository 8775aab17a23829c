/*
 * Checks a client that stores analytics events as JSON lines and posts them to a service, through
 * what is left in the queue file and what a local test server received. Tracking appends a line; a
 * successful answer removes the lines its post carried, while a refusal keeps them. The fixture
 * gives each test a temporary folder and a simulated clock. Tests that deliver wait for the server
 * to receive or answer a given event, then destroy the client before they read the file.
 */
#include "platform/QueuedAnalyticsClient.h"

#include "engine/Clock.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>

namespace {

using support::TempFolder;
using support::TestHttpServer;
using td::AnalyticsQueue;
using td::HttpEndpoint;
using td::QueuedAnalyticsClient;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The local time every line is stamped with.
const engine::DateTime kNow{2026, 12, 23, 12, 0, 0};

// A file that is missing or cannot be opened gives no lines, the same as an empty one. The line
// feeds are stripped, and a last line without one still counts.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class QueuedAnalyticsClientTest : public testing::Test {
protected:
    std::filesystem::path QueueFile() const { return folder.Path() / AnalyticsQueue::kFileName; }

    // A client on the folder (or on memory), started the way the game starts it.
    static std::unique_ptr<QueuedAnalyticsClient>
    Started(std::optional<std::filesystem::path> queueFolder,
            std::optional<std::string> endpoint = std::nullopt, bool deliver = true) {
        auto client = std::make_unique<QueuedAnalyticsClient>(std::move(queueFolder));
        // The service is named before the start, and without an endpoint this call is skipped, so
        // the client has nowhere to deliver to.
        if (endpoint) client->DeliverTo(HttpEndpoint::Parse(*endpoint));
        client->Start("a1b2c3d4e5f6g7h8i9", "GLIM", "1.2.0", deliver);
        client->SetUserId("player-1");
        return client;
    }

    // Whether some answered request carried `line`.
    static TestHttpServer::Condition Carried(const std::string& line) {
        // The line is captured by value because the condition outlives this call, whose argument
        // is often a temporary made from a literal. The inner lambda may hold a reference, as it
        // runs only while the outer one does.
        return [line](const std::vector<TestHttpServer::Request>& requests) {
            return std::ranges::any_of(requests, [&line](const TestHttpServer::Request& request) {
                return request.body.find(line) != std::string::npos;
            });
        };
    }

    // The clock is a member, so it already stands at kNow when a test body creates its client.
    engine::Clock clock{engine::Clock::Kind::Simulated, kNow.ToWallClock()};
    TempFolder folder;
};

TEST_F(QueuedAnalyticsClientTest, EachEventIsOneLineOfTimeUserEventAndProperties) {
    auto client = Started(folder.Path());
    ASSERT_TRUE(client->Track("#gameData", {{"#gameData", "GD1;\n金"}}));
    client->SetUserId("player-2");
    ASSERT_TRUE(client->Track("other", {{"a", "1"}, {"b", ""}}));

    const std::vector<std::string> lines = LinesOf(QueueFile());
    // The feed in "GD1;\n金" has to be escaped in the JSON; written raw it would make three lines
    // out of two events and break the parsing below.
    ASSERT_EQ(lines.size(), 2u) << "a line feed in a value stays inside its line";
    const nlohmann::json first = nlohmann::json::parse(lines[0]);
    // Parsed values are compared, so neither key order nor the way characters are escaped matters
    // here.
    EXPECT_EQ(first, (nlohmann::json{{"time", "2026-12-23T12:00:00"},
                                     {"user", "player-1"},
                                     {"event", "#gameData"},
                                     {"properties", {{"#gameData", "GD1;\n金"}}}}));
    const nlohmann::json second = nlohmann::json::parse(lines[1]);
    // The user is the one set when the event is tracked: the first line keeps player-1 although
    // the id changed afterwards.
    EXPECT_EQ(second["user"], "player-2");
    EXPECT_EQ(second["properties"], (nlohmann::json{{"a", "1"}, {"b", ""}}));
}

// Analytics begins only after the player's consent, which is when the game starts the client.
TEST_F(QueuedAnalyticsClientTest, NothingIsStoredBeforeTheClientIsStarted) {
    QueuedAnalyticsClient client(folder.Path());
    client.SetUserId("player-1");
    EXPECT_FALSE(client.Track("#gameData", {{"#gameData", "GD1"}}));
    // Creating the client must not leave an empty queue file behind either.
    EXPECT_FALSE(std::filesystem::exists(QueueFile()));
}

// The caller keeps whatever the client could not store, so a false must mean nothing is kept
// and a true that the line is on the disk.
TEST_F(QueuedAnalyticsClientTest, AQueueThatCannotBeWrittenRefusesTheEvent) {
    struct Case {
        const char* what;
        // Gets the test's temporary folder, prepares the obstacle inside it and returns the folder
        // to give the client.
        std::function<std::filesystem::path(const std::filesystem::path&)> folderIn;
    };
    const Case cases[] = {
        {"a folder that is gone", [](const auto& root) { return root / "gone"; }},
        {"a folder where the queue's file should be",
         [](const auto& root) {
             // A directory under the queue's own file name keeps that name from being opened for
             // writing.
             std::filesystem::create_directories(root / "in" / AnalyticsQueue::kFileName);
             return root / "in";
         }},
        {"a full disk",
         [](const auto& root) {
             std::filesystem::create_directories(root / "full");
             // On Linux /dev/full opens normally and fails each write with "no space left", so
             // this case is caught only by checking that the data got written, not merely that the
             // file opened.
             std::filesystem::create_symlink("/dev/full",
                                             root / "full" / AnalyticsQueue::kFileName);
             return root / "full";
         }},
    };
    for (const Case& c : cases) {
        auto client = Started(c.folderIn(folder.Path()));
        EXPECT_FALSE(client->Track("#gameData", {{"#gameData", "GD1"}})) << c.what;
    }
}

TEST_F(QueuedAnalyticsClientTest, TheNextRunAppendsToTheLinesTheLastOneLeft) {
    // The temporary client is destroyed at the end of this statement, so the second one opens the
    // folder after the first is gone, as a new run would.
    ASSERT_TRUE(Started(folder.Path())->Track("first", {}));
    ASSERT_TRUE(Started(folder.Path())->Track("second", {}));
    const std::vector<std::string> lines = LinesOf(QueueFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "first");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "second");
}

TEST_F(QueuedAnalyticsClientTest, LinesTheServiceTookLeaveTheQueue) {
    TestHttpServer server({200});
    auto client = Started(folder.Path(), server.Address());
    ASSERT_TRUE(client->Track("first", {}));
    ASSERT_TRUE(client->Track("second", {}));
    // The two events may travel in one post or in two, depending on timing, so each is waited for
    // by itself.
    ASSERT_TRUE(server.WaitUntilAnswered(Carried(R"("event":"first")")));
    ASSERT_TRUE(server.WaitUntilAnswered(Carried(R"("event":"second")")));
    // An answer sent by the server need not have been handled by the client yet, so the file is
    // read only once the client is gone.
    client.reset();

    EXPECT_THAT(LinesOf(QueueFile()), ElementsAre());
    const TestHttpServer::Request request = server.Received().front();
    EXPECT_THAT(request.head, HasSubstr("POST /collect HTTP/1.1\r\n"));
    EXPECT_THAT(request.head, HasSubstr("Content-Type: application/x-ndjson\r\n"));
    EXPECT_THAT(request.head, HasSubstr("X-Analytics-Client: a1b2c3d4e5f6g7h8i9\r\n"));
    // The JSON library sorts object keys, which puts "event" ahead of "properties", "time" and
    // "user" in each line.
    EXPECT_THAT(request.body, StartsWith(R"({"event":"first")"));
}

TEST_F(QueuedAnalyticsClientTest, LinesTheServiceRefusedStayQueued) {
    TestHttpServer server({500});
    auto client = Started(folder.Path(), server.Address());
    ASSERT_TRUE(client->Track("first", {}));
    // Without this wait the line could still be in the file simply because it had never been sent.
    ASSERT_TRUE(server.WaitUntilAnswered(Carried(R"("event":"first")")));
    client.reset();
    const std::vector<std::string> lines = LinesOf(QueueFile());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "first");
}

// An event tracked while a post waits for its answer is not among the lines that answer takes
// away, whether the queue is a file or, for a scratch save, memory.
TEST_F(QueuedAnalyticsClientTest, AnAnswerDropsOnlyTheLinesItsPostCarried) {
    for (const bool inFile : {true, false}) {
        // The file pass leaves its "second" line behind; on the first pass there is no file, which
        // remove accepts without an error.
        std::filesystem::remove(QueueFile());
        TestHttpServer server({200, 500});
        // Answers are held before the client exists, so the first post is sure to be still waiting
        // when "second" is tracked.
        server.HoldAnswers();
        auto client =
            Started(inFile ? std::optional(folder.Path()) : std::nullopt, server.Address());
        ASSERT_TRUE(client->Track("first", {}));
        // Waits for the request to arrive, not for its answer, which is being held and would not
        // come.
        ASSERT_TRUE(server.WaitUntilReceived(Carried(R"("event":"first")")));
        ASSERT_TRUE(client->Track("second", {}));
        server.ReleaseAnswers();
        ASSERT_TRUE(server.WaitUntilAnswered(Carried(R"("event":"second")")));
        client.reset();

        const std::vector<TestHttpServer::Request> requests = server.Received();
        // The 200 goes to the post with "first" and the 500 to the one with "second", so one event
        // is dropped and the other stays.
        ASSERT_EQ(requests.size(), 2u) << inFile;
        EXPECT_THAT(requests[1].body, Not(HasSubstr(R"("event":"first")"))) << inFile;
        // Each line ends in a feed, so one feed means the post carried a single event.
        EXPECT_EQ(std::ranges::count(requests[1].body, '\n'), 1) << inFile;
        // A queue in memory leaves no file to look at, so that pass is judged by the second
        // request alone.
        if (inFile) {
            const std::vector<std::string> lines = LinesOf(QueueFile());
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "second");
        }
    }
}

TEST_F(QueuedAnalyticsClientTest, NothingLeavesTheDeviceUnlessAServiceIsNamedAndAllowed) {
    TestHttpServer server({200});
    struct Case {
        const char* what;
        std::optional<std::string> endpoint;
        bool deliver;
    };
    const Case cases[] = {
        {"no service named", std::nullopt, true},
        {"delivery not allowed", server.Address(), false},
    };
    // Both clients use the same folder, so the second appends to the first one's line and two
    // lines are expected at the end.
    for (const Case& c : cases) {
        auto client = Started(folder.Path(), c.endpoint, c.deliver);
        ASSERT_TRUE(client->Track("kept", {}));
        client.reset();
    }
    EXPECT_TRUE(server.Received().empty());
    EXPECT_EQ(LinesOf(QueueFile()).size(), 2u);
}

} // namespace
