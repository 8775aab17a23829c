#include "platform/URLOpener.h"

#include "platform/RecordingURLOpener.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using td::URLOpener;

// Only addresses of the game's own making get through; anything else could be an option to the
// desktop's opener or something that is no address at all.
TEST(URLOpener, OnlyPlainFileHttpsAndStoreAddressesAreOpened) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"file:///usr/share/tdgame/data/Docs/privacy-policy.html", true},
        {"https://example.invalid/privacy?lang=zh&v=2", true},
        {"glim://openTopic?type=gamedetail&gameId=204816", true},
        {"http://example.invalid/privacy", false}, // not encrypted
        {"glim:openTopic", false},                 // no store link
        {"glimx://openTopic", false},
        {"javascript:alert(1)", false},
        {"--help", false},                               // an option, not an address
        {"file:privacy.html", false},                    // relative
        {"https://example.invalid/a b", false},          // a space
        {"https://example.invalid/a\nb", false},         // a line break
        {"https://example.invalid/\x7f", false},         // a control character
        {"https://example.invalid/\xe9\x9a\x90", false}, // not percent-encoded
        {"", false},
    };
    for (const Case& c : cases) {
        support::LogCapture log;
        td::RecordingURLOpener opener;
        opener.Open(c.address);
        EXPECT_EQ(opener.Opened().size(), c.opened ? 1u : 0u) << c.address;
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.opened ? 0 : 1) << c.address;
    }
}

TEST(URLOpener, AFileAddressEncodesEveryByteThatCouldMeanSomething) {
    EXPECT_EQ(URLOpener::FileURL("/opt/td game/data/Docs/隐私.html"),
              "file:///opt/td%20game/data/Docs/%E9%9A%90%E7%A7%81.html");
    EXPECT_EQ(URLOpener::FileURL("/a;b/$(x)/`y`/'q'&r|s#t?u%v"),
              "file:///a%3Bb/%24%28x%29/%60y%60/%27q%27%26r%7Cs%23t%3Fu%25v");
    EXPECT_TRUE(URLOpener::IsOpenable(URLOpener::FileURL("/tmp/a b\n\"c\"")));
}

} // namespace
