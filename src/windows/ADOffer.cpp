/*
 * Delivers an offer's reward through one callback, whether it comes from a stored free turn or
 * from a video. A free turn is the value 1 under the offer's key in SaveData; taking it writes 0,
 * so it works once until the key is set again.
 */
#include "windows/ADOffer.h"

#include "localisation/LanguageManager.h"
#include "persistence/SaveData.h"
#include "services/ADManager.h"

#include <utility>

namespace td {

bool ADOffer::IsFree(Eu_FX freeKey) {
    return SaveData::Instance()->GetInt(freeKey) == 1;
}

bool ADOffer::TakeFree(Eu_FX freeKey) {
    if (!IsFree(freeKey)) return false;
    SaveData::Instance()->SetInt(freeKey, 0);
    return true;
}

void ADOffer::Play(Eu_ADType type, std::function<void(Eu_ADResult)> onResult, int tipsOffset) {
    if (ADManager* ads = ADManager::Instance())
        ads->ReAD_Show(type, std::move(onResult), tipsOffset);
}

void ADOffer::UseFreeOrPlay(Eu_FX freeKey, Eu_ADType type,
                            const std::function<void(Eu_ADResult)>& onResult) {
    if (TakeFree(freeKey)) {
        onResult(Eu_ADResult::Sucess);
        return;
    }
    // Play takes the callback by value, so this copies it and the caller's function stays usable
    // after the move inside Play.
    Play(type, onResult, kTipsOffset);
}

std::string ADOffer::Progress(int taken, int forever) {
    return fmt::format("({0}/{1})", taken, forever);
}

const std::string& ADOffer::TextOf(Eu_TextID id) {
    return LanguageManager::Instance()->GetString(id);
}

} // namespace td
