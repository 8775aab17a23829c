// The save read from whatever a damaged disk or a meddling player leaves in the store's file.
// An input that starts with 'k' is a list of entries, each "key<TAB>value<NEWLINE>", put into a
// healthy store (with a key that names a save key encoded as the game encodes it, and a value
// both raw and encoded, in turns); any other input is the file itself, byte for byte. Then the
// store is opened as the game opens it and the save reads every key it has.

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SqlitePreferenceStore.h"
#include "game/SavedState.h"
#include "persistence/Deployment.h"
#include "persistence/Eu_FX.h"
#include "persistence/SaveData.h"
#include "persistence/Tool_RunTime.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using td::Tool_RunTime;

// A folder of its own in the working folder, which scripts/fuzz keeps in the build folder.
const fs::path kFolder = "save-under-test";

struct Settings {
    engine::Resources resources{engine::Resources::LocateDataFolder(std::nullopt)};
    td::Deployment deployment{resources};
};

fs::path FreshStoreFile() {
    fs::remove_all(kFolder);
    fs::create_directories(kFolder);
    return kFolder / engine::SqlitePreferenceStore::FileName;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

// A key that names a save key is stored under that key's encoded name, as the save writes it.
std::string StoredKey(std::string_view key) {
    return td::ParseFX(key) ? Tool_RunTime::ToFX(key) : std::string(key);
}

void WriteEntries(const fs::path& file, std::string_view entries) {
    engine::SqlitePreferenceStore store(file);
    bool encode = false;
    while (!entries.empty()) {
        const std::string_view line = entries.substr(0, entries.find('\n'));
        entries.remove_prefix(std::min(entries.size(), line.size() + 1));
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        const std::string_view value = line.substr(tab + 1);
        store.SetString(StoredKey(line.substr(0, tab)),
                        encode ? Tool_RunTime::ToFX(value) : std::string(value));
        encode = !encode;
    }
}

void ReadEveryKey(td::SaveData& save) {
    for (const td::Eu_FX key : td::AllFX()) {
        save.GetValueText(key);
        save.StoredText(key);
    }
    save.GetLevelSpawnEnemyIDList();
    save.IsAutoShootEnable();
    save.GetNextGemLvUpgradeMagicLv();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Settings settings;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const fs::path file = FreshStoreFile();
    if (input.starts_with('k')) {
        WriteEntries(file, input.substr(1));
    } else {
        WriteFile(file, input);
    }
    engine::SqlitePreferenceStore store(file);
    engine::Random random(1);
    const td::SavedState state(store, random);
    ReadEveryKey(*td::SaveData::Instance());
    return 0;
}
