#pragma once

#include <cstdint>

namespace td {

// The prices of the next crossbow and magic upgrades, as a player who always buys the cheaper
// one meets them. The crossbow wins a tie. Kept wide, so that buying on from the dearest price an
// int holds goes on counting up instead of turning negative.
struct UpgradePrices {
    std::int64_t atk = 0;
    std::int64_t magic = 0;

    bool MagicIsCheaper() const { return magic < atk; }
    std::int64_t Cheaper() const { return MagicIsCheaper() ? magic : atk; }
    // Buys the cheaper upgrade, which makes its next level `priceStep` dearer.
    void BuyCheaper(int priceStep) { (MagicIsCheaper() ? magic : atk) += priceStep; }
};

} // namespace td
