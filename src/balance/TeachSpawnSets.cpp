#include "balance/TeachSpawnSets.h"

#include "core/Eu_EnemyType.h"

#include <initializer_list>
#include <map>

namespace td {

namespace {

constexpr int kSlime = static_cast<int>(Eu_EnemyType::slm);
constexpr float kAbove = 1;
constexpr float kBelow = -1;

using Set = std::vector<TeachSpawnInfo>;

// A slime above the line and one below, or the other way round.
void AddPair(Set& set, int layer, float x, bool belowFirst = false) {
    set.push_back({kSlime, layer, x, belowFirst ? kBelow : kAbove});
    set.push_back({kSlime, layer, x, belowFirst ? kAbove : kBelow});
}

// For each lane in turn, a pair at each x.
Set LanesThenRows(std::initializer_list<int> layers, std::initializer_list<float> xs,
                  bool belowFirst = false) {
    Set set;
    for (const int layer : layers) {
        for (const float x : xs) AddPair(set, layer, x, belowFirst);
    }
    return set;
}

// For each x in turn, a pair in each lane.
Set RowsThenLanes(std::initializer_list<float> xs, std::initializer_list<int> layers) {
    Set set;
    for (const float x : xs) {
        for (const int layer : layers) AddPair(set, layer, x);
    }
    return set;
}

// Three of a heavier kind in the middle lanes' front, a row of slime pairs behind them.
Set LeadersThenSlimes(Eu_EnemyType leader, float slimeX) {
    const int kind = static_cast<int>(leader);
    Set set{{kind, 2, 7.6f, 0}, {kind, 1, 7.6f, 0}, {kind, 3, 7.6f, 0}};
    for (const int layer : {1, 2, 3}) AddPair(set, layer, slimeX, true);
    return set;
}

Set RockSpearSet() {
    // The slime in the middle of the group comes first, so it is the one pointed at.
    Set set{{kSlime, 1, 8.6f, kBelow}};
    for (const float x : {7.6f, 8.6f, 9.6f}) AddPair(set, 0, x);
    AddPair(set, 1, 7.6f);
    set.push_back({kSlime, 1, 8.6f, kAbove});
    AddPair(set, 1, 9.6f);
    for (const float x : {7.6f, 8.6f, 9.6f}) AddPair(set, 2, x);
    return set;
}

Set TracerSet() {
    Set set;
    AddPair(set, 0, 8.6f, true);
    AddPair(set, 2, 7.6f, true);
    AddPair(set, 2, 9.6f, true);
    AddPair(set, 4, 8.6f, true);
    return set;
}

Set FingerSlashSet() {
    Set set;
    for (const auto& [layer, x] :
         {std::pair{1, 7.6f}, {1, 8.6f}, {2, 8.6f}, {2, 9.6f}, {3, 9.6f}, {3, 10.6f}}) {
        AddPair(set, layer, x, true);
    }
    return set;
}

std::map<Eu_SkillName, Set> MakeSets() {
    using enum Eu_SkillName;
    return {
        {Arrow, LanesThenRows({2}, {7.6f})},
        {Fire, LanesThenRows({0, 1, 2, 3}, {7.6f, 8.6f})},
        {Laser, LanesThenRows({2, 3}, {7.6f, 8.6f, 9.6f, 10.6f, 11.6f})},
        {Lightning, LanesThenRows({1, 3}, {7.6f}, true)},
        {Tracer, TracerSet()},
        {FingerSlash, FingerSlashSet()},
        {RockSpear, RockSpearSet()},
        {EnergyWave, RowsThenLanes({7.6f, 8.6f, 9.6f, 10.6f}, {2, 3})},
        {BladeStome, LanesThenRows({1, 2, 3}, {7.6f, 8.6f, 9.6f, 10.6f}, true)},
        {SlowDown, LeadersThenSlimes(Eu_EnemyType::dragon, 9.6f)},
        {ArcaneWall, LeadersThenSlimes(Eu_EnemyType::wolf, 10.6f)},
    };
}

} // namespace

const std::vector<TeachSpawnInfo>& TeachSpawnSet(Eu_SkillName skill) {
    static const std::map<Eu_SkillName, Set> sets = MakeSets();
    static const Set none;
    const auto found = sets.find(skill);
    return found == sets.end() ? none : found->second;
}

} // namespace td
