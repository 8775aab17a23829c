/*
 * Opens a save on an in-memory store, and reads or writes that store's encoded entries directly,
 * past the save.
 */
#include "gamesupport/SaveFixture.h"

#include "persistence/SaveData.h"
#include "persistence/Tool_RunTime.h"

namespace support {

td::SaveData& SaveFixture::Open() {
    // The old state is destroyed before its successor is built, so two never coexist; `store` and
    // `random` carry over.
    state.reset();
    state.emplace(store, random);
    return Save();
}

td::SaveData& SaveFixture::Save() {
    if (!state) Open();
    return *td::SaveData::Instance();
}

void SaveFixture::Keep(td::Eu_FX key, const std::string& value) {
    store.SetString(KeyOf(std::string(td::FXName(key))), td::Tool_RunTime::ToFX(value));
}

std::string SaveFixture::KeyOf(const std::string& name) {
    return td::Tool_RunTime::ToFX(name);
}

std::string SaveFixture::RawEntry(td::Eu_FX key) const {
    return store.GetString(KeyOf(std::string(td::FXName(key))));
}

} // namespace support
