/*
 * Supplies the template names that code asks the pool for, matched to the enum by position.
 */
#include "core/Eu_ResName.h"

#include "engine/EnumNames.h"

#include <fmt/format.h>

namespace td {

namespace {

constexpr engine::EnumNames<Eu_ResName, 8> kResNames({
    "bulletArrow",
    "hitArrow",
    "bulletEnergyWave",
    "bulletFire",
    "bulletTracker",
    "hitTracker",
    "bulletLightning",
    "PrivacyPolicy",
});

} // namespace

std::string_view ResName(Eu_ResName name) {
    return kResNames.NameOf(name);
}

// The number is appended as given, so the caller must keep it within 1 to
// kBulletLightningPatterns.
std::string BulletLightningName(int pattern) {
    return fmt::format("{0}_{1}", ResName(Eu_ResName::bulletLightning), pattern);
}

} // namespace td
