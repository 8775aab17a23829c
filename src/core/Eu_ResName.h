#pragma once

#include <string>
#include <string_view>

namespace td {

// The templates that code asks the pool for by member rather than by text. A member's name is
// the template's name, so renaming one renames what the pool looks for.
enum class Eu_ResName {
    bulletArrow,      // a crossbow arrow
    hitArrow,         // the arrow's hit effect
    bulletEnergyWave, // an energy wave
    bulletFire,       // a fire bullet
    bulletTracker,    // a tracer bullet
    hitTracker,       // the tracer's hit effect
    bulletLightning,  // a lightning bolt; one template per pattern, see BulletLightningName
    PrivacyPolicy,    // the privacy window
};

// The member's name, which is the name of its template.
std::string_view ResName(Eu_ResName name);

// A lightning bolt comes in patterns 1 to 3, each its own template: "bulletLightning_2".
inline constexpr int kBulletLightningPatterns = 3;
std::string BulletLightningName(int pattern);

} // namespace td
