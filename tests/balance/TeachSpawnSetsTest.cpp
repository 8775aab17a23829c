/*
 * Compares the group of enemies that TeachSpawnSet gives for each lesson with a table of expected
 * sizes, first enemies and numbers of other kinds. Beyond the first enemy the order within a set
 * is left free, as the rest is only counted.
 */
#include "balance/TeachSpawnSets.h"

#include "core/Eu_EnemyType.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using td::Eu_EnemyType;
using td::Eu_SkillName;
using td::TeachSpawnInfo;

constexpr int kSlime = static_cast<int>(Eu_EnemyType::slm);

// Each lesson's set: how many enemies, the one spawned first (the one an aimed lesson points
// at), and how many are not slimes. Slimes come in pairs, one above and one below the line.
TEST(TeachSpawnSets, EachLessonHasItsGroupAndItsFirstEnemy) {
    struct Case {
        Eu_SkillName skill;
        std::size_t count;
        TeachSpawnInfo first;
        int leaders;
    };
    const Case cases[] = {
        {Eu_SkillName::Arrow, 2, {kSlime, 2, 7.6f, 1}, 0},
        {Eu_SkillName::Fire, 16, {kSlime, 0, 7.6f, 1}, 0},
        {Eu_SkillName::Laser, 20, {kSlime, 2, 7.6f, 1}, 0},
        {Eu_SkillName::Lightning, 4, {kSlime, 1, 7.6f, -1}, 0},
        {Eu_SkillName::Tracer, 8, {kSlime, 0, 8.6f, -1}, 0},
        {Eu_SkillName::FingerSlash, 12, {kSlime, 1, 7.6f, -1}, 0},
        {Eu_SkillName::RockSpear, 18, {kSlime, 1, 8.6f, -1}, 0},
        {Eu_SkillName::EnergyWave, 16, {kSlime, 2, 7.6f, 1}, 0},
        {Eu_SkillName::BladeStome, 24, {kSlime, 1, 7.6f, -1}, 0},
        {Eu_SkillName::SlowDown, 9, {static_cast<int>(Eu_EnemyType::dragon), 2, 7.6f, 0}, 3},
        {Eu_SkillName::ArcaneWall, 9, {static_cast<int>(Eu_EnemyType::wolf), 2, 7.6f, 0}, 3},
    };
    for (const Case& c : cases) {
        const std::vector<TeachSpawnInfo>& set = td::TeachSpawnSet(c.skill);
        // Stops here on a wrong size, so that set[0] below exists.
        ASSERT_EQ(set.size(), c.count) << td::SkillName(c.skill);
        EXPECT_EQ(set[0].monsterID, c.first.monsterID) << td::SkillName(c.skill);
        EXPECT_EQ(set[0].layer, c.first.layer) << td::SkillName(c.skill);
        EXPECT_FLOAT_EQ(set[0].x, c.first.x) << td::SkillName(c.skill);
        EXPECT_FLOAT_EQ(set[0].y, c.first.y) << td::SkillName(c.skill);
        const auto slimes = std::ranges::count(set, kSlime, &TeachSpawnInfo::monsterID);
        EXPECT_EQ(static_cast<int>(set.size()) - slimes, c.leaders) << td::SkillName(c.skill);
        // The heights are compared exactly, so a slime at any y other than 1 or -1 is missing from
        // the sum below.
        const auto above = std::ranges::count(set, 1.0f, &TeachSpawnInfo::y);
        const auto below = std::ranges::count(set, -1.0f, &TeachSpawnInfo::y);
        // For SlowDown, nine enemies less three leaders leave six slimes: three above the line and
        // three below.
        EXPECT_EQ(above, below) << td::SkillName(c.skill);
        EXPECT_EQ(above + below, slimes) << td::SkillName(c.skill);
    }
    // A skill without a lesson gets an empty set.
    EXPECT_TRUE(td::TeachSpawnSet(Eu_SkillName::WallHP).empty());
}

} // namespace
