#pragma once

namespace td {

// The prices of the next crossbow and magic upgrades, as a player who always buys the cheaper
// one meets them. The crossbow wins a tie.
struct UpgradePrices {
    int atk = 0;
    int magic = 0;

    bool MagicIsCheaper() const { return magic < atk; }
    int Cheaper() const { return MagicIsCheaper() ? magic : atk; }
    // Buys the cheaper upgrade, which makes its next level `priceStep` dearer.
    void BuyCheaper(int priceStep) { (MagicIsCheaper() ? magic : atk) += priceStep; }
};

} // namespace td
