#pragma once

#include "core/Eu_ADType.h"
#include "engine/Singleton.h"
#include "persistence/Eu_FX.h"

namespace engine {
class Random;
} // namespace engine

namespace td {

// When the two chance offers show: an ad-paid upgrade in the menu and a multiplied reward after
// a win. Each has odds in percent that rise when the player takes the offer and fall when the
// player passes it by, and a guarantee counter that forces the offer after enough misses. All of
// it lives in the save.
class OddsManager final : public engine::Singleton<OddsManager> {
public:
    static constexpr int OddsChange = 5;

    explicit OddsManager(engine::Random& randomSource);

    // Whether this menu visit offers an ad-paid upgrade (never below its level).
    bool GetIsShowUpgradeAD();
    // Whether this win offers a multiplied reward (never below its level).
    bool GetIsShowMoreMoneyAD();
    // An ad of `type` was watched: its offer grows likelier.
    void OnWatchReADSucess(Eu_ADType type);
    // A valid offer of `type` was passed by: it grows rarer.
    void OnSkipReAD(Eu_ADType type);

    int InADShowRate = 50;
    int minOdds = 18;
    int maxOdds = 75;

private:
    // Draws 1..100 against `triggerOdds`; a miss adds the odds to the counter, which forces the
    // offer when it reaches 100. Either way a shown offer sets the counter back to 0.
    bool CheckOddsWithBaoDi(int triggerOdds, Eu_FX baoDiKey);
    bool IsShown(int showLevel, Eu_FX oddsKey, Eu_FX baoDiKey);
    void ChangeOdds(Eu_ADType type, int change);

    engine::Random& draws;
};

} // namespace td
