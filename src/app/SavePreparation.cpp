#include "app/SavePreparation.h"

#include "game/GameLoader.h"
#include "persistence/SaveData.h"

namespace td {

void SavePreparation::Apply() const {
    if (acceptPrivacy) GameLoader::StorePrivacyConsent();
    if (level) SaveData::Instance()->PutLevel(*level);
}

} // namespace td
