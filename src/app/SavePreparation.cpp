/*
 * Writes the chosen values into the save in a fixed order, consent, level, language, skipping each
 * one not given.
 */
#include "app/SavePreparation.h"

#include "localisation/LanguageManager.h"
#include "persistence/SaveData.h"
#include "services/PrivacyPolicy.h"

namespace td {

void SavePreparation::Apply() const {
    if (acceptPrivacy) PrivacyPolicy::StoreConsent();
    if (level) SaveData::Instance()->PutLevel(*level);
    if (language) LanguageManager::Instance()->ChangeLanguage(*language);
}

} // namespace td
