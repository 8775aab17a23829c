#include "core/Eu_ResName.h"

#include <fmt/format.h>

namespace td {

std::string_view ResName(Eu_ResName name) {
    switch (name) {
    case Eu_ResName::bulletArrow:
        return "bulletArrow";
    case Eu_ResName::hitArrow:
        return "hitArrow";
    case Eu_ResName::bulletEnergyWave:
        return "bulletEnergyWave";
    case Eu_ResName::bulletFire:
        return "bulletFire";
    case Eu_ResName::bulletTracker:
        return "bulletTracker";
    case Eu_ResName::hitTracker:
        return "hitTracker";
    case Eu_ResName::bulletLightning:
        return "bulletLightning";
    case Eu_ResName::PrivacyPolicy:
        return "PrivacyPolicy";
    }
    return "Unknown";
}

std::string BulletLightningName(int pattern) {
    return fmt::format("{0}_{1}", ResName(Eu_ResName::bulletLightning), pattern);
}

} // namespace td
