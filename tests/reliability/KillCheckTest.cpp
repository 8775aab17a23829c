#include "reliability/KillCheck.h"
#include "engine/SqlitePreferenceStore.h"
#include "persistence/Eu_FX.h"
#include "persistence/SaveData.h"
#include "reliability/CommitLog.h"
#include "reliability/KillWriteSequence.h"
#include "reliability/KillWriter.h"
#include "reliability/OpenedSave.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using reliability::CommitLog;
using reliability::KillCheck;
using reliability::KillWriteSequence;
using reliability::OpenedSave;
using testing::HasSubstr;
using testing::IsEmpty;

// A save the kill test's writer has written, with its commit log beside it, ready to be
// damaged the way a lost write or a broken disk would.
class WrittenSave {
public:
    static constexpr long long kWrites = 50;

    WrittenSave() {
        std::filesystem::create_directory(save);
        WriteMore(kWrites);
    }

    // `count` more writes, as the next writer started on the same save makes them.
    void WriteMore(long long count) const {
        CommitLog commits(log);
        OpenedSave opened(TDGAME_EXECUTABLE, save);
        reliability::KillWriter::Run(opened.Save(), commits, count);
    }

    // A write that reaches the save but not the log, as one cut off by a kill does.
    void WriteUnrecorded(long long write) const {
        OpenedSave opened(TDGAME_EXECUTABLE, save);
        KillWriteSequence::Write(opened.Save(), write);
    }
    void DeleteEntry(td::Eu_FX key) const {
        OpenedSave opened(TDGAME_EXECUTABLE, save);
        opened.Save().DeleteByKey(key);
    }
    // Bytes of the store's second page overwritten, as a bad sector or a stray write would.
    void OverwriteSecondPage() const {
        constexpr std::streamoff kPage = 4096;
        std::fstream file(StoreFile(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(kPage);
        const std::string garbage(kPage, '\xa5');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    void SetStoreAside() const {
        std::filesystem::rename(StoreFile(), StoreFile().string() + ".corrupt-20260101T000000Z");
    }
    void AppendToLog(const std::string& text) const { std::ofstream(log, std::ios::app) << text; }

    KillCheck::Result Check() const { return KillCheck::Run(TDGAME_EXECUTABLE, save, log); }

private:
    std::filesystem::path StoreFile() const {
        return save / engine::SqlitePreferenceStore::FileName;
    }

    support::TempFolder root;
    std::filesystem::path save = root.Path() / "save";
    std::filesystem::path log = root.Path() / "commits";
};

// The checker passes a save that kept every promise, and fails, naming what is wrong, every way
// a save can break one: otherwise a kill test that never fails would prove nothing.
TEST(KillCheck, FailsEachWayTheSaveCanLoseACommittedWrite) {
    constexpr long long kLast = WrittenSave::kWrites;
    struct Case {
        const char* what;
        std::function<void(WrittenSave&)> damage;
        // Empty when the check must pass.
        std::string fault;
    };
    const Case cases[] = {
        {"nothing lost", [](WrittenSave&) {}, ""},
        {"the write after the last record landed too",
         [](WrittenSave& save) { save.WriteUnrecorded(kLast + 1); }, ""},
        {"a kill tore the log's last line", [](WrittenSave& save) { save.AppendToLog("5"); }, ""},
        {"an entry went back to an older write",
         [](WrittenSave& save) { save.WriteUnrecorded(kLast - KillWriteSequence::kCycle); },
         KillWriteSequence::EntryOf(kLast) + ": holds"},
        {"an entry was lost", [](WrittenSave& save) { save.DeleteEntry(td::Eu_FX::HeartBeat); },
         "HeartBeat: holds \"\", but write"},
        {"a page of the file was overwritten",
         [](WrittenSave& save) { save.OverwriteSecondPage(); }, "integrity check: "},
        {"the store was set aside as damaged", [](WrittenSave& save) { save.SetStoreAside(); },
         "the store set it aside as damaged"},
        {"the log skips a write", [](WrittenSave& save) { save.AppendToLog("60\n"); },
         "line 51: write 60 where 51 belongs"},
        {"the log holds a line that is no number",
         [](WrittenSave& save) { save.AppendToLog("5x\n"); }, "line 51: not a write number"},
    };
    for (const Case& c : cases) {
        WrittenSave save;
        c.damage(save);
        const KillCheck::Result result = save.Check();
        if (c.fault.empty()) {
            EXPECT_THAT(result.faults, IsEmpty()) << c.what;
            EXPECT_EQ(result.committed, kLast) << c.what;
        } else {
            EXPECT_THAT(result.faults, testing::Contains(HasSubstr(c.fault))) << c.what;
        }
    }
}

// The writer started after a kill goes on from the last whole record, past a line the kill tore.
TEST(KillCheck, TheNextWriterGoesOnFromTheLastWholeRecord) {
    WrittenSave save;
    save.AppendToLog("5");
    save.WriteMore(10);
    const KillCheck::Result result = save.Check();
    EXPECT_THAT(result.faults, IsEmpty());
    EXPECT_EQ(result.committed, WrittenSave::kWrites + 10);
}

} // namespace
