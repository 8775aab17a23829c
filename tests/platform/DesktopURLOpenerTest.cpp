#include "platform/DesktopURLOpener.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using testing::HasSubstr;

// A stand-in for xdg-open that writes the number of arguments it was given and then each one,
// a line apiece, into a pipe. The test reads the pipe to its end, which comes when every writer
// is gone: the program has ended, or it never ran. So nothing waits on a clock.
class ArgumentWitness {
public:
    ArgumentWitness() {
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        // The program inherits the writing end, and only that one.
        fcntl(ends[1], F_SETFD, 0);
        program = folder.Path() / "opener";
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > /dev/fd/" << ends[1]
                               << "\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    ~ArgumentWitness() {
        CloseWriter();
        close(ends[0]);
    }

    const std::filesystem::path& Program() const { return program; }

    // What the program wrote, once it has ended.
    std::string Heard() {
        CloseWriter();
        std::string heard;
        char buffer[256];
        for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
            heard.append(buffer, got);
        return heard;
    }

private:
    void CloseWriter() {
        if (ends[1] >= 0) close(ends[1]);
        ends[1] = -1;
    }

    support::TempFolder folder;
    std::filesystem::path program;
    int ends[2] = {-1, -1};
};

// Were the address handed to a shell, the first would run two commands, the second would
// substitute and the others would split, glob or redirect.
TEST(DesktopURLOpener, TheAddressReachesTheProgramUnchangedAsItsOneArgument) {
    const char* const addresses[] = {
        "https://example.invalid/p?a=1;touch${IFS}/tmp/tdgame-pwned",
        "https://example.invalid/p?q=$(id)&r=`id`",
        "file:///tmp/it's/\"quoted\"/*/policy.html|cat>/tmp/tdgame-out",
    };
    for (const char* address : addresses) {
        support::LogCapture log;
        ArgumentWitness witness;
        {
            td::DesktopURLOpener opener(witness.Program().string());
            opener.Open(address);
        }
        EXPECT_EQ(witness.Heard(), std::string("1\n") + address + "\n");
        EXPECT_THAT(log.Faults(), testing::IsEmpty()) << address;
    }
}

TEST(DesktopURLOpener, AnAddressThatIsNotOursStartsNothing) {
    support::LogCapture log;
    ArgumentWitness witness;
    td::DesktopURLOpener opener(witness.Program().string());
    opener.Open("--version");
    EXPECT_EQ(witness.Heard(), "");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST(DesktopURLOpener, AnOpenerThatCannotStartIsReportedAtOnce) {
    support::TempFolder folder;
    support::LogCapture log;
    td::DesktopURLOpener opener((folder.Path() / "no-such-opener").string());
    opener.Open("https://example.invalid/privacy");
    EXPECT_THAT(log.Messages(engine::LogType::Warning),
                testing::ElementsAre(HasSubstr("cannot open https://example.invalid/privacy")));
}

// A stand-in for xdg-mime: to the one query the opener should make, about links of the store's
// scheme, it answers `answer`; to any other it answers nothing.
std::filesystem::path HandlerQuery(const support::TempFolder& folder, const std::string& answer) {
    const std::filesystem::path program = folder.Path() / "handler-query";
    std::ofstream(program) << "#!/bin/sh\n"
                           << "[ \"$*\" = 'query default x-scheme-handler/glim' ] && printf '"
                           << answer << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
}

// The store's link only reaches the opener where the desktop has a program for it; elsewhere it
// would only put up an error box, so one line in the log says what was not opened and why.
TEST(DesktopURLOpener, AStoreLinkIsOpenedOnlyWhereTheDesktopHasAHandlerForIt) {
    struct Case {
        const char* what;
        const char* address;
        // What the handler query answers; none when there is no such program at all.
        std::optional<std::string> handler;
        bool opened;
    };
    const char* const link = "glim://openTopic?type=gamedetail&gameId=204816";
    const Case cases[] = {
        {"https needs no handler", "https://example.invalid/rate", std::nullopt, true},
        {"a registered handler", link, "glimmer-store.desktop\\n", true},
        {"no handler registered", link, "", false},
        {"an empty line", link, "\\n", false},
        {"no xdg-mime", link, std::nullopt, false},
    };
    for (const Case& c : cases) {
        support::LogCapture log;
        support::TempFolder folder;
        ArgumentWitness witness;
        const std::filesystem::path query =
            c.handler ? HandlerQuery(folder, *c.handler) : folder.Path() / "no-xdg-mime";
        {
            td::DesktopURLOpener opener(witness.Program().string(), query.string());
            opener.Open(c.address);
        }
        EXPECT_EQ(witness.Heard(), c.opened ? std::string("1\n") + c.address + "\n" : "") << c.what;
        EXPECT_THAT(log.Faults(), testing::IsEmpty()) << c.what;
        if (c.opened) continue;
        EXPECT_THAT(log.Messages(engine::LogType::Message),
                    testing::ElementsAre(testing::AllOf(
                        HasSubstr(c.address), HasSubstr("nothing on this desktop opens glim:"))))
            << c.what;
    }
}

} // namespace
