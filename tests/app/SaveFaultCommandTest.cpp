#include "engine/SqlitePreferenceStore.h"
#include "gamesupport/ProgramRun.h"
#include "support/PermissionBitsBind.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using support::ProgramRun;
using support::TempFolder;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

constexpr const char* kFile = engine::SqlitePreferenceStore::FileName;

// A save the game made, consent given, as a player's would be after a first run.
void MakeSave(const fs::path& folder) {
    fs::create_directories(folder);
    ASSERT_EQ(
        ProgramRun::Of("sim --frames 1 --accept-privacy --save-dir " + folder.string()).exitCode,
        0);
}

// Holds another connection's write lock on a save while it lives, as a second copy of the game
// in the middle of a write would.
class HeldLock {
public:
    explicit HeldLock(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~HeldLock() { sqlite3_close(db); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    sqlite3* db = nullptr;
};

// Where a fault's save is and how the game is started on it.
struct Setting {
    // The save's folder, named by --save-dir or found as the player's own.
    fs::path folder;
    bool bySaveDir = true;
    // Variables and programs the game is started with.
    std::string launcher;
};

struct Fault {
    const char* what;
    std::function<Setting(const fs::path& scratch)> make;
    const char* why;
    // Read-only bits bind root only without its capabilities.
    bool bitsMustBind = false;
    // Keeps something held (a lock) for the runs.
    std::function<std::shared_ptr<void>(const fs::path& folder)> hold;
};

std::vector<std::string> CommandsFor(const Setting& setting) {
    if (!setting.bySaveDir) return {"save list", "save set Money 5"};
    return {"sim --stages 1 --accept-privacy", "sim --frames 1", "save list", "save set Money 5",
            "play --accept-privacy"};
}

// A save that cannot be kept stops every command that would write it, before the first frame:
// one line names the file and why, the exit code is 1, and no stage is played whose progress
// would be thrown away.
TEST(SaveFaultCommand, ASaveThatCannotBeOpenedForWritingStopsTheCommandSayingWhy) {
    const support::ScopedVariable noDisplay("SDL_VIDEODRIVER", "offscreen");
    std::string whyBitsDoNotBind;
    const std::string withBits = support::PermissionBitsBind::Launcher(whyBitsDoNotBind);
    const Fault faults[] = {
        {"a read-only file",
         [&withBits](const fs::path& scratch) {
             const fs::path folder = scratch / "save";
             MakeSave(folder);
             fs::permissions(folder / kFile, fs::perms::owner_read | fs::perms::group_read);
             return Setting{folder, true, withBits};
         },
         "attempt to write a readonly database", true},
        {"a read-only folder",
         [&withBits](const fs::path& scratch) {
             const fs::path folder = scratch / "data" / "tdgame";
             MakeSave(folder);
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
             return Setting{folder, false,
                            "XDG_DATA_HOME=" + (scratch / "data").string() + " " + withBits};
         },
         "permission denied", true},
        {"a folder that cannot be made",
         [](const fs::path& scratch) {
             std::ofstream(scratch / "a-file") << "in the way";
             return Setting{scratch / "a-file" / "data" / "tdgame", false,
                            "XDG_DATA_HOME=" + (scratch / "a-file" / "data").string() + " "};
         },
         "its folder cannot be made: not a directory"},
        {"a lock held by another program",
         [](const fs::path& scratch) {
             MakeSave(scratch / "save");
             return Setting{scratch / "save", true, ""};
         },
         "database is locked", false,
         [](const fs::path& folder) { return std::make_shared<HeldLock>(folder / kFile); }},
        {"a full disk",
         [](const fs::path& scratch) {
             fs::create_directory(scratch / "save");
             // 2 KiB (the shell counts 512-byte blocks): room for the program's own output, none
             // for a page of the save.
             return Setting{scratch / "save", true, "trap '' XFSZ; ulimit -f 4; exec "};
         },
         "disk I/O error: file too large"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        if (fault.bitsMustBind && !whyBitsDoNotBind.empty()) {
            std::cout << "skipped " << fault.what << ": " << whyBitsDoNotBind << '\n';
            continue;
        }
        const TempFolder scratch;
        const Setting setting = fault.make(scratch.Path());
        const std::shared_ptr<void> held =
            fault.hold ? fault.hold(setting.folder) : std::shared_ptr<void>();
        const std::string line =
            "tdgame: the save " + (setting.folder / kFile).string() + " cannot be opened: ";
        for (const std::string& command : CommandsFor(setting)) {
            const std::string arguments =
                command + (setting.bySaveDir ? " --save-dir " + setting.folder.string() : "");
            const ProgramRun run = ProgramRun::Under(setting.launcher, arguments);
            EXPECT_EQ(run.exitCode, 1) << arguments << "\n" << run.out << run.err;
            EXPECT_THAT(run.err, MatchesRegex("[^\n]+\n")) << arguments;
            EXPECT_THAT(run.err, testing::StartsWith(line)) << arguments;
            EXPECT_THAT(run.err, HasSubstr(fault.why)) << arguments;
            EXPECT_THAT(run.out, Not(HasSubstr("level="))) << arguments << ": a stage was played";
        }
        std::error_code ignored;
        fs::permissions(setting.folder, fs::perms::owner_all, ignored);
    }
}

// A disk that fills up during the run: the run stops at the end of the frame that lost a write,
// its summary says why it stopped, and its last line names the file and why, with exit code 1.
TEST(SaveFaultCommand, AWriteLostDuringTheRunStopsItAtTheEndOfThatFrame) {
    const TempFolder scratch;
    const fs::path folder = scratch.Path() / "save";
    MakeSave(folder);
    // 64 KiB: the save opens, and its log of writes outgrows it within the first stage.
    const ProgramRun run = ProgramRun::Under(
        "trap '' XFSZ; ulimit -f 128; exec ",
        "sim --stages 3 --bot aim --accept-privacy --save-dir " + folder.string());
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    // The log's lines about each lost write come before it.
    EXPECT_THAT(run.err, testing::EndsWith("\ntdgame: the save " + (folder / kFile).string() +
                                           " cannot be written: disk I/O error: file too large\n"));
    EXPECT_THAT(run.out, MatchesRegex("(level=[^\n]*\n)*sim: stopped: the save cannot be "
                                      "written\nsim: stages=[0-2] [^\n]*\n"));
}

// plan plays on a copy and never writes, so a save it may only read still gives its plan.
TEST(SaveFaultCommand, PlanReadsASaveItMayNotWrite) {
    std::string whyBitsDoNotBind;
    const std::string withBits = support::PermissionBitsBind::Launcher(whyBitsDoNotBind);
    if (!whyBitsDoNotBind.empty()) GTEST_SKIP() << whyBitsDoNotBind;
    const TempFolder scratch;
    const fs::path folder = scratch.Path() / "save";
    MakeSave(folder);
    const std::string where = " --save-dir " + folder.string();
    ASSERT_EQ(ProgramRun::Of("save set Level 12" + where).exitCode, 0);
    fs::permissions(folder / kFile, fs::perms::owner_read);

    const ProgramRun run = ProgramRun::Under(withBits, "plan --json" + where);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("\"level\":12"));
}

} // namespace
