#include "engine/MemoryPreferenceStore.h"
#include "engine/SqlitePreferenceStore.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// What every store promises its callers, run against each kind of store, so that the in-memory
// store the tests use cannot drift from the one the player's save lives in.
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MemoryStoreMaker {
    std::unique_ptr<engine::PreferenceStore> Make() {
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
};

struct SqliteStoreMaker {
    support::TempFolder folder;
    std::unique_ptr<engine::PreferenceStore> Make() {
        return engine::SqlitePreferenceStore::OpenInFolder(folder.Path());
    }
};

struct StoreNames {
    template <class Maker> static std::string GetName(int) {
        return std::is_same_v<Maker, MemoryStoreMaker> ? "Memory" : "Sqlite";
    }
};

template <class Maker> class PreferenceStoreContract : public testing::Test {
protected:
    // A store failing quietly (a statement that does not prepare, a bind that is refused) only
    // logs, so every contract test also checks that normal use logged no fault.
    void TearDown() override { EXPECT_THAT(log.Faults(), IsEmpty()); }

    support::LogCapture log;
    Maker maker;
    std::unique_ptr<engine::PreferenceStore> made = maker.Make();
    engine::PreferenceStore& store = *made;
};

using StoreMakers = testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
TYPED_TEST_SUITE(PreferenceStoreContract, StoreMakers, StoreNames);

TYPED_TEST(PreferenceStoreContract, AnAbsentKeyReadsEmptyAndDeletingItDoesNothing) {
    this->store.DeleteKey("never set");
    EXPECT_FALSE(this->store.HasKey("never set"));
    EXPECT_EQ(this->store.GetString("never set"), "");
    EXPECT_THAT(this->store.Keys(), IsEmpty());
}

// Keys and values are data, whatever they look like: nothing is trimmed, cut at a NUL, re-encoded
// or read as SQL. All are written before any is read, so a key that damaged the table shows.
TYPED_TEST(PreferenceStoreContract, TextsComeBackVerbatim) {
    struct Case {
        std::string key;
        std::string value;
    };
    const std::vector<Case> cases = {
        {"coins", "1200"},
        {"empty value", ""},
        {"关卡进度", "第三关：已通关 ★★★"},
        {"player's \"name\"", "O'Brien \"the wall\""},
        {"a;b;c", "x; y; z;"},
        {"'); DROP TABLE preferences; --", "' OR '1'='1"},
        {"?1", "?2 :name @at $dollar"},
        {"%s%n", "%d %x {}"},
        {"lines\nand\ttabs", "one\r\ntwo\n"},
        {std::string("nul\0inside", 10), std::string("\0\0", 2)},
        {"long", std::string(200000, 'x')},
    };
    for (const Case& c : cases) this->store.SetString(c.key, c.value);

    std::vector<std::string> keys;
    for (const Case& c : cases) {
        EXPECT_TRUE(this->store.HasKey(c.key)) << c.key;
        EXPECT_EQ(this->store.GetString(c.key), c.value) << c.key;
        keys.push_back(c.key);
    }
    EXPECT_EQ(this->store.Keys(), keys);
}

TYPED_TEST(PreferenceStoreContract, OverwritingReplacesTheValueAndKeepsItsPlace) {
    this->store.SetString("music", "on");
    this->store.SetString("sound", "on");
    this->store.SetString("language", "en");
    this->store.SetString("music", "off");
    this->store.Flush();

    EXPECT_EQ(this->store.GetString("music"), "off");
    EXPECT_THAT(this->store.Keys(), ElementsAre("music", "sound", "language"));
}

TYPED_TEST(PreferenceStoreContract, DeletingRemovesOnlyThatKeyAndSettingItAgainPutsItLast) {
    this->store.SetString("music", "on");
    this->store.SetString("sound", "on");
    this->store.SetString("language", "en");

    this->store.DeleteKey("sound");
    EXPECT_FALSE(this->store.HasKey("sound"));
    EXPECT_EQ(this->store.GetString("sound"), "");
    EXPECT_EQ(this->store.GetString("music"), "on");
    EXPECT_EQ(this->store.GetString("language"), "en");
    EXPECT_THAT(this->store.Keys(), ElementsAre("music", "language"));

    this->store.SetString("sound", "off");
    EXPECT_THAT(this->store.Keys(), ElementsAre("music", "language", "sound"));
}

} // namespace
