#include "windows/SaveLostTip.h"

#include "battle/BattleStage.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "localisation/LanguageManager.h"
#include "windows/UI_TopTips.h"

#include <fmt/format.h>

namespace td {

namespace {

// The common place on the menu; below the top bar in a stage, where the bar would hide it.
constexpr int kMenuOffset = 0;
constexpr int kStageOffset = 2;

} // namespace

engine::Routine SaveLostTip::WatchStore(const engine::PreferenceStore* store) {
    if (!store->FirstFault())
        co_await engine::WaitUntil{[store] { return store->FirstFault() != nullptr; }};
    const engine::PreferenceStore::Fault& fault = *store->FirstFault();
    engine::Log::Warning(fmt::format("save: this session's progress is not kept ({}: {}); the "
                                     "player is told so",
                                     fault.where, fault.why));
    UI_TopTips::ShowTips(LanguageManager::Instance()->GetString(kTextID),
                         BattleStage::Running() ? kStageOffset : kMenuOffset);
}

} // namespace td
