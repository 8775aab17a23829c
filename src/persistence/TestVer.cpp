/*
 * Settles the install's test group in the constructor. A stored value is decoded and kept, an
 * empty one leads to a draw, and an unreadable one gives no_welfare. The last two paths write the
 * result back through Keep, so the next start reads it instead of choosing again.
 */
#include "persistence/TestVer.h"

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "persistence/CodecError.h"
#include "persistence/Tool_RunTime.h"

namespace td {

TestVer::TestVer(engine::PreferenceStore& store, engine::Random& random) {
    const std::string key = Tool_RunTime::ToFX(saveKey);
    const std::string stored = store.GetString(key);
    if (stored.empty()) {
        Keep(store, key, static_cast<Eu_TestVer>(random.Range(0, kTestVerCount)));
    } else if (const std::optional<Eu_TestVer> group = Parse(stored)) {
        Version = *group;
    } else {
        engine::Log::Warning("TestVer: the stored test group cannot be read; the install is put "
                             "in no_welfare");
        Keep(store, key, Eu_TestVer::no_welfare);
    }
}

std::optional<Eu_TestVer> TestVer::Parse(const std::string& stored) {
    try {
        return ParseTestVer(Tool_RunTime::FromFXStrict(stored));
    } catch (const CodecError&) {
        // Damage becomes an empty result, which the constructor answers with no_welfare.
        return std::nullopt;
    }
}

void TestVer::Keep(engine::PreferenceStore& store, const std::string& key, Eu_TestVer group) {
    Version = group;
    store.SetString(key, Tool_RunTime::ToFX(TestVerName(group)));
}

} // namespace td
