#include "engine/SqlitePreferenceStore.h"

#include "support/LogCapture.h"
#include "support/PermissionBitsBind.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::SqlitePreferenceStore;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.native() + suffix);
}

// The damaged files a store set aside in `folder`, without the journals that went along.
std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
    std::vector<fs::path> aside;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const bool journal =
            name.ends_with("-wal") || name.ends_with("-journal") || name.ends_with("-shm");
        if (name.starts_with(std::string(SqlitePreferenceStore::FileName) + ".corrupt-") &&
            !journal) {
            aside.push_back(entry.path());
        }
    }
    std::ranges::sort(aside);
    return aside;
}

class SqlitePreferenceStoreTest : public testing::Test {
protected:
    fs::path File() const { return folder.Path() / SqlitePreferenceStore::FileName; }
    std::unique_ptr<SqlitePreferenceStore> Open() const {
        return SqlitePreferenceStore::OpenInFolder(folder.Path());
    }
    std::vector<fs::path> SetAside() const { return SetAsideFiles(folder.Path()); }

    support::LogCapture log;
    support::TempFolder folder;
};

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveClosingAndReopening) {
    {
        auto store = Open();
        store->SetString("language", "zh");
        store->SetString("coins", "1200");
        store->SetString("stage", "3");
        store->SetString("coins", "1350");
        store->DeleteKey("stage");
        store->SetString("music", "off");
    }
    auto reopened = Open();
    EXPECT_THAT(reopened->Keys(), ElementsAre("language", "coins", "music"));
    EXPECT_EQ(reopened->GetString("coins"), "1350");
    EXPECT_FALSE(reopened->HasKey("stage"));
    EXPECT_THAT(SetAside(), IsEmpty());
    EXPECT_THAT(log.Faults(), IsEmpty());
}

// The child never closes, flushes or destroys its store: whatever is not on disk when SetString
// and DeleteKey return dies with it.
TEST_F(SqlitePreferenceStoreTest, WritesSurviveTheProcessBeingKilledRightAfterTheyReturn) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(ready[0]);
        SqlitePreferenceStore store(File());
        store.SetString("best stage", "12");
        store.SetString("doomed", "x");
        store.DeleteKey("doomed");
        const char done = '!';
        if (write(ready[1], &done, 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(ready[1]);
    char done = 0;
    ssize_t got = 0;
    do {
        got = read(ready[0], &done, 1);
    } while (got == -1 && errno == EINTR);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    ASSERT_EQ(got, 1) << "the child died before it finished writing";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto reopened = Open();
    EXPECT_EQ(reopened->GetString("best stage"), "12");
    EXPECT_FALSE(reopened->HasKey("doomed"));
    EXPECT_THAT(SetAside(), IsEmpty());
}

constexpr std::size_t PageSize = 4096; // SQLite's default page size

std::string RandomBytes(std::size_t count) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(byte(random));
    return bytes;
}

// A real SQLite file made by hand, for files that are SQLite but not a store of ours.
std::string DatabaseBytes(const fs::path& scratch, const char* sql) {
    const fs::path file = scratch / "built.sqlite";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return ReadBytes(file);
}

// A store of ours several pages long, for damage to a file that once was healthy.
std::string StoreBytes(const fs::path& scratch) {
    const fs::path file = scratch / "whole.sqlite";
    {
        SqlitePreferenceStore store(file);
        for (int i = 0; i < 60; ++i) {
            store.SetString("stage " + std::to_string(i), std::string(500, 'a' + i % 26));
        }
    }
    std::string bytes = ReadBytes(file);
    EXPECT_GT(bytes.size(), 6u * PageSize) << "too small to damage its inner pages";
    return bytes;
}

// Its second half gone, as a full disk or a pulled card can leave it.
std::string CutStoreBytes(const fs::path& scratch) {
    std::string bytes = StoreBytes(scratch);
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// One page of rows scribbled over while the first page, which holds the schema, is intact: only
// an integrity check sees this on opening.
std::string ScribbledStoreBytes(const fs::path& scratch) {
    std::string bytes = StoreBytes(scratch);
    bytes.replace(4 * PageSize, PageSize, RandomBytes(PageSize));
    return bytes;
}

// Each damaged file is moved aside with its bytes as they were, one warning says from where to
// where, and the game carries on with a fresh store that really keeps what is set in it.
TEST(SqlitePreferenceStoreDamage, ADamagedFileIsSetAsideAndAFreshStoreTakesItsPlace) {
    struct Damage {
        const char* what;
        std::function<std::string(const fs::path& scratch)> bytes;
    };
    const Damage damages[] = {
        {"random bytes", [](const fs::path&) { return RandomBytes(8192); }},
        {"an SQLite header over random bytes",
         [](const fs::path&) { return std::string("SQLite format 3\0", 16) + RandomBytes(8176); }},
        {"a store cut in half", CutStoreBytes},
        {"a store with a page scribbled over", ScribbledStoreBytes},
        {"a text file", [](const fs::path&) { return std::string("music=on\nlanguage=zh\n"); }},
        {"somebody else's database",
         [](const fs::path& scratch) {
             return DatabaseBytes(scratch, "CREATE TABLE scores (player TEXT, points INTEGER);"
                                           "INSERT INTO scores VALUES ('ann', 3)");
         }},
        {"our table in another shape",
         [](const fs::path& scratch) {
             return DatabaseBytes(scratch,
                                  "CREATE TABLE preferences (key TEXT PRIMARY KEY, "
                                  "value TEXT); INSERT INTO preferences VALUES ('a', 'b')");
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        support::TempFolder scratch;
        support::TempFolder folder;
        const std::string original = damage.bytes(scratch.Path());
        const fs::path file = folder.Path() / SqlitePreferenceStore::FileName;
        WriteBytes(file, original);

        support::LogCapture log;
        {
            auto store = SqlitePreferenceStore::OpenInFolder(folder.Path());
            EXPECT_THAT(store->Keys(), IsEmpty());
            store->SetString("music", "off");
        }
        const std::vector<fs::path> aside = SetAsideFiles(folder.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the damaged bytes were changed";
        const std::vector<std::string> warnings = log.Messages(LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], AllOf(HasSubstr(file.string()), HasSubstr(aside[0].string())));
        EXPECT_THAT(log.Messages(LogType::Error), IsEmpty());

        auto reopened = SqlitePreferenceStore::OpenInFolder(folder.Path());
        EXPECT_EQ(reopened->GetString("music"), "off");
        EXPECT_EQ(SetAsideFiles(folder.Path()).size(), 1u);
        EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
    }
}

TEST_F(SqlitePreferenceStoreTest, ADamagedFilesJournalsGoAsideWithIt) {
    WriteBytes(File(), "not a database at all");
    WriteBytes(WithSuffix(File(), "-wal"), "log bytes");
    WriteBytes(WithSuffix(File(), "-journal"), "journal bytes");

    auto store = Open();
    const std::vector<fs::path> aside = SetAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), "not a database at all");
    EXPECT_EQ(ReadBytes(WithSuffix(aside[0], "-wal")), "log bytes");
    EXPECT_EQ(ReadBytes(WithSuffix(aside[0], "-journal")), "journal bytes");
    EXPECT_THAT(log.Messages(LogType::Warning),
                ElementsAre(AllOf(HasSubstr("-wal"), HasSubstr("-journal"))));

    store->SetString("music", "off");
    EXPECT_EQ(store->GetString("music"), "off");
}

// Two damaged files within the same second must not share a name: the second would overwrite
// the first one set aside.
TEST_F(SqlitePreferenceStoreTest, ADamagedFileNeverReplacesOneSetAsideBefore) {
    WriteBytes(File(), "first damage");
    Open();
    WriteBytes(File(), "second damage");
    Open();

    std::vector<std::string> kept;
    for (const fs::path& file : SetAside()) kept.push_back(ReadBytes(file));
    std::ranges::sort(kept);
    EXPECT_THAT(kept, ElementsAre("first damage", "second damage"));
}

// A zero-byte file is what an interrupted first start leaves: a new store, not a damaged one.
TEST_F(SqlitePreferenceStoreTest, AnEmptyFileIsANewStore) {
    WriteBytes(File(), "");
    Open()->SetString("music", "off");
    EXPECT_EQ(Open()->GetString("music"), "off");
    EXPECT_THAT(SetAside(), IsEmpty());
    EXPECT_THAT(log.Faults(), IsEmpty());
}

// Something in the way that is not a damaged store (here a folder) is no reason to move it: the
// error is logged, the thing is left as it was, and this session still keeps its values.
TEST_F(SqlitePreferenceStoreTest, WhatCannotBeOpenedIsLeftAloneAndTheSessionPlaysOn) {
    fs::create_directories(File() / "keep me");

    auto store = Open();
    EXPECT_THAT(log.Messages(LogType::Warning), IsEmpty());
    EXPECT_THAT(log.Messages(LogType::Error), ElementsAre(HasSubstr(File().string())));
    EXPECT_TRUE(fs::is_directory(File() / "keep me"));
    EXPECT_THAT(SetAside(), IsEmpty());

    store->SetString("music", "off");
    EXPECT_EQ(store->GetString("music"), "off");
}

// Lowers the largest file this process may write until it goes out of scope, as a full disk
// would; SIGXFSZ is ignored meanwhile so the write fails instead of killing the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &savedAction);
        rlimit lowered = saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        sigaction(SIGXFSZ, &savedAction, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    struct sigaction savedAction {};
};

TEST_F(SqlitePreferenceStoreTest, AWriteTheDiskRefusesIsLoggedAndPlayGoesOn) {
    auto store = Open();
    store->SetString("coins", "100");
    {
        // The log grows with every write, so no write fits once it may not grow.
        const FileSizeLimit full(fs::file_size(WithSuffix(File(), "-wal")));
        store->SetString("replay", std::string(1 << 20, 'r'));
        store->DeleteKey("coins");
    }
    // The keys are the owner's names, which the owner reports; the store names its file and why.
    const std::vector<std::string> errors = log.Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], AllOf(HasSubstr(File().string()), HasSubstr("written"),
                                 HasSubstr("disk I/O error: file too large")));
    EXPECT_THAT(errors[1], AllOf(HasSubstr(File().string()), HasSubstr("deleted")));
    for (const std::string& error : errors) {
        EXPECT_THAT(error, testing::Not(testing::AnyOf(HasSubstr("replay"), HasSubstr("coins"))));
    }
    ASSERT_NE(store->FirstFault(), nullptr);
    EXPECT_EQ(store->FirstFault()->kind, engine::PreferenceStore::Fault::Kind::WriteLost);
    EXPECT_EQ(store->FirstFault()->where, File().string());
    EXPECT_EQ(store->FirstFault()->why, "disk I/O error: file too large");

    // The refused writes left nothing half done, and with room again the store writes as before.
    EXPECT_FALSE(store->HasKey("replay"));
    EXPECT_EQ(store->GetString("coins"), "100");
    store->SetString("music", "off");
    EXPECT_EQ(store->LastFailure(), "") << "a write that took is no failure";
    EXPECT_EQ(store->FirstFault()->why, "disk I/O error: file too large") << "the first one stays";
    store.reset();
    EXPECT_THAT(Open()->Keys(), ElementsAre("coins", "music"));
}

// A file that cannot serve leaves the session in memory and tells its owner why, with the file,
// so the owner can tell the player; the file itself stays as it was.
TEST(SqlitePreferenceStoreFault, AFileThatCannotServeIsTheStoresFaultWithWhy) {
    struct Case {
        const char* what;
        // Makes the trouble in `folder`; returns the file the store is opened on.
        std::function<fs::path(const fs::path& folder)> make;
        const char* why;
        bool bitsMustBind = false;
    };
    const auto healthyFile = [](const fs::path& folder) {
        const fs::path file = folder / SqlitePreferenceStore::FileName;
        SqlitePreferenceStore(file).SetString("coins", "5");
        return file;
    };
    const Case cases[] = {
        {"a folder in the way",
         [](const fs::path& folder) {
             fs::create_directories(folder / "prefs.sqlite" / "keep me");
             return folder / "prefs.sqlite";
         },
         "unable to open database file"},
        {"a folder that cannot be made",
         [](const fs::path& folder) {
             WriteBytes(folder / "a file", "in the way");
             return folder / "a file" / "saves" / "prefs.sqlite";
         },
         "its folder cannot be made: not a directory"},
        {"a read-only file",
         [&healthyFile](const fs::path& folder) {
             const fs::path file = healthyFile(folder);
             fs::permissions(file, fs::perms::owner_read);
             return file;
         },
         "attempt to write a readonly database", true},
        {"a read-only folder",
         [](const fs::path& folder) {
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
             return folder / SqlitePreferenceStore::FileName;
         },
         "permission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::TempFolder scratch;
        const fs::path folder = scratch.Path() / "save";
        fs::create_directory(folder);
        support::LogCapture log;
        const fs::path file = c.make(folder);
        const support::PermissionBitsBind bits;
        if (c.bitsMustBind && !bits.WhyNot().empty()) {
            std::cout << "skipped " << c.what << ": " << bits.WhyNot() << '\n';
            continue;
        }
        SqlitePreferenceStore store(file);
        ASSERT_NE(store.FirstFault(), nullptr);
        EXPECT_EQ(store.FirstFault()->kind, engine::PreferenceStore::Fault::Kind::CannotOpen);
        EXPECT_EQ(store.FirstFault()->where, file.string());
        EXPECT_THAT(store.FirstFault()->why, HasSubstr(c.why));
        EXPECT_THAT(log.Messages(LogType::Error), ElementsAre(HasSubstr(file.string())));

        store.SetString("music", "off");
        EXPECT_EQ(store.GetString("music"), "off") << "the session keeps its values in memory";
        EXPECT_EQ(store.LastFailure(), "");
        fs::permissions(folder, fs::perms::owner_all);
    }
}

// Another program holding the save (a second copy of the game in the middle of a write) is no
// damage: the file is left alone, and the store says it is locked.
TEST_F(SqlitePreferenceStoreTest, AFileLockedByAnotherProgramIsAFaultAndStaysAsItIs) {
    Open()->SetString("coins", "5");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    auto store = Open();
    ASSERT_NE(store->FirstFault(), nullptr);
    EXPECT_EQ(store->FirstFault()->why, "database is locked");
    EXPECT_THAT(SetAside(), IsEmpty());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Open()->GetString("coins"), "5");
}

mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// The save holds the install's identifier: it is the owner's alone, and so are the folders made
// for it and the journals beside it. A file found readable by others loses those bits, and only
// those: a read-only file stays read-only.
TEST_F(SqlitePreferenceStoreTest, TheFileItsJournalsAndTheFoldersMadeForItAreTheOwnersAlone) {
    const fs::path there = folder.Path() / "home";
    fs::create_directory(there);
    chmod(there.c_str(), 0755);
    const fs::path made = there / "data home" / "game";
    {
        auto store = SqlitePreferenceStore::OpenInFolder(made);
        store->SetString("id", "install");
        EXPECT_EQ(ModeOf(made / SqlitePreferenceStore::FileName), 0600u);
        EXPECT_EQ(ModeOf(WithSuffix(made / SqlitePreferenceStore::FileName, "-wal")), 0600u);
        EXPECT_EQ(ModeOf(WithSuffix(made / SqlitePreferenceStore::FileName, "-shm")), 0600u);
    }
    EXPECT_EQ(ModeOf(made), 0700u);
    EXPECT_EQ(ModeOf(there / "data home"), 0700u);
    EXPECT_EQ(ModeOf(there), 0755u) << "a folder that was there is left as it was";

    struct Case {
        mode_t before;
        mode_t after;
    };
    const Case cases[] = {{0644, 0600}, {0666, 0600}, {0640, 0600}, {0444, 0400}, {0600, 0600}};
    for (const Case& c : cases) {
        const fs::path file = made / SqlitePreferenceStore::FileName;
        chmod(file.c_str(), c.before);
        SqlitePreferenceStore store(file);
        EXPECT_EQ(ModeOf(file), c.after) << std::oct << c.before;
        chmod(file.c_str(), 0600);
    }
}

TEST_F(SqlitePreferenceStoreTest, MissingFoldersAreCreated) {
    const fs::path chosenFolder = folder.Path() / "saves" / "slot 1";
    const fs::path chosenFile = folder.Path() / "elsewhere" / "deep" / "custom.db";
    SqlitePreferenceStore::OpenInFolder(chosenFolder)->SetString("a", "1");
    SqlitePreferenceStore(chosenFile).SetString("b", "2");

    EXPECT_EQ(SqlitePreferenceStore(chosenFolder / SqlitePreferenceStore::FileName).GetString("a"),
              "1");
    EXPECT_EQ(SqlitePreferenceStore(chosenFile).GetString("b"), "2");
    EXPECT_THAT(log.Faults(), IsEmpty());
}

// Sets HOME and XDG_DATA_HOME for one case and puts the test's own values back afterwards.
class DataHomeEnvironment {
public:
    DataHomeEnvironment(const char* home, const char* dataHome)
        : savedHome(Get("HOME"))
        , savedDataHome(Get("XDG_DATA_HOME")) {
        Put("HOME", home);
        Put("XDG_DATA_HOME", dataHome);
    }
    ~DataHomeEnvironment() {
        Put("HOME", savedHome ? savedHome->c_str() : nullptr);
        Put("XDG_DATA_HOME", savedDataHome ? savedDataHome->c_str() : nullptr);
    }
    DataHomeEnvironment(const DataHomeEnvironment&) = delete;
    DataHomeEnvironment& operator=(const DataHomeEnvironment&) = delete;

private:
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Put(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    std::optional<std::string> savedHome;
    std::optional<std::string> savedDataHome;
};

// Each program keeps its own folder in the data home, named after it.
TEST(SqlitePreferenceStoreFolder, TheDefaultFolderFollowsTheXdgDataHome) {
    struct Case {
        const char* dataHome; // null: not set at all
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/data", "/srv/data/sketch"},
        {nullptr, "/home/player/.local/share/sketch"},
        {"", "/home/player/.local/share/sketch"},
        {"relative/data", "/home/player/.local/share/sketch"}, // not absolute: ignored
    };
    for (const Case& c : cases) {
        const DataHomeEnvironment environment("/home/player", c.dataHome);
        EXPECT_EQ(SqlitePreferenceStore::DefaultFolder("sketch"), fs::path(c.expected))
            << "XDG_DATA_HOME=" << (c.dataHome ? c.dataHome : "(unset)");
    }
}

} // namespace
