#include "reliability/KillWriteSequence.h"

#include "persistence/Eu_FX.h"
#include "persistence/SaveData.h"

#include <fmt/format.h>

namespace reliability {

namespace {

using td::Eu_FX;

enum class Entry { Money, Level, AtkLv, EnemyKinds, SuffixValue, Text };

// The suffixed values are named slot0, slot1, ...
constexpr const char* kSuffixPrefix = "slot";
constexpr int kEnemyKinds = 10;

// The save key each entry is kept under; the suffixed value is one of several under its key.
Eu_FX KeyOf(Entry entry) {
    switch (entry) {
    case Entry::Money:
        return Eu_FX::Money;
    case Entry::Level:
        return Eu_FX::Level;
    case Entry::AtkLv:
        return Eu_FX::AtkLv;
    case Entry::EnemyKinds:
        return Eu_FX::StageSpawnEnemyID;
    case Entry::SuffixValue:
        return Eu_FX::LevelExpectHP;
    case Entry::Text:
        return Eu_FX::HeartBeat;
    }
    return Eu_FX::HeartBeat;
}

Entry EntryFor(long long write) {
    return static_cast<Entry>(write % KillWriteSequence::kEntries);
}

std::string SuffixOf(long long write) {
    return fmt::format("{}{}", kSuffixPrefix,
                       (write / KillWriteSequence::kEntries) % KillWriteSequence::kSuffixes);
}

// Within the ranges the game keeps each key to, so that no rule of the save changes a value
// on its way in.
int LevelFor(long long write) {
    return static_cast<int>(1 + write % 90);
}
int AtkLvFor(long long write) {
    return static_cast<int>(1 + write % 1000);
}
std::vector<int> EnemyKindsFor(long long write) {
    return {static_cast<int>(1 + write % kEnemyKinds),
            static_cast<int>(1 + (write / kEnemyKinds) % kEnemyKinds)};
}
std::string TextFor(long long write) {
    return fmt::format("beat {}", write);
}

} // namespace

void KillWriteSequence::Write(td::SaveData& save, long long write) {
    const Eu_FX key = KeyOf(EntryFor(write));
    switch (EntryFor(write)) {
    case Entry::Money:
        // The coins rise to the write's number, by the one call the game moves them with.
        save.OperateInt(key, static_cast<int>(write) - save.GetInt(key));
        return;
    case Entry::Level:
        save.SetInt(key, LevelFor(write));
        return;
    case Entry::AtkLv:
        save.SetInt(key, AtkLvFor(write));
        return;
    case Entry::EnemyKinds:
        save.SetIntList(key, EnemyKindsFor(write));
        return;
    case Entry::SuffixValue:
        save.SetIntWithSuffix(key, SuffixOf(write), static_cast<int>(write));
        return;
    case Entry::Text:
        save.SetString(key, TextFor(write));
        return;
    }
}

std::string KillWriteSequence::EntryOf(long long write) {
    const Eu_FX key = KeyOf(EntryFor(write));
    if (EntryFor(write) == Entry::SuffixValue) {
        return fmt::format("{}_{}", td::FXName(key), SuffixOf(write));
    }
    return std::string(td::FXName(key));
}

std::string KillWriteSequence::ExpectedAfter(long long write) {
    switch (EntryFor(write)) {
    case Entry::Money:
    case Entry::SuffixValue:
        return std::to_string(write);
    case Entry::Level:
        return std::to_string(LevelFor(write));
    case Entry::AtkLv:
        return std::to_string(AtkLvFor(write));
    case Entry::EnemyKinds:
        return fmt::format("{}", fmt::join(EnemyKindsFor(write), ","));
    case Entry::Text:
        return TextFor(write);
    }
    return {};
}

std::string KillWriteSequence::Read(td::SaveData& save, long long write) {
    const Eu_FX key = KeyOf(EntryFor(write));
    if (EntryFor(write) == Entry::SuffixValue)
        return save.GetStringWithSuffix(key, SuffixOf(write));
    return save.GetValueText(key);
}

} // namespace reliability
