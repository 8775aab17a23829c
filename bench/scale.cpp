// How a battle frame's cost grows with the field, next to the same battle written plainly in the
// same run. For each size, with arrows that strike and with arrows that only scan (they test
// every enemy and strike none), the game's frame is timed in its parts: the logic (the engine's
// bookkeeping and the scene's passes), the draw list handed to the headless device, and the whole
// frame, once as a headless run steps it (no picture) and once with the picture; the plain loop
// does the frame's battle work over structs in vectors. Times are the processor time of the
// benchmark's thread, so that other work on a shared machine does not count. Each part's time is
// also given over the plain loop's ("x_bare"), with its allocations a frame, and a table of all of
// it follows the runs.

#include "alloc/AllocationCounter.h"
#include "balance/ConfigManager.h"
#include "core/CFG_Enemy.h"
#include "engine/Resources.h"
#include "gamesupport/SteadyBattle.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using support::SteadyBattle;
using Arrows = SteadyBattle::Arrows;

constexpr std::array<SteadyBattle::Size, 5> kSizes = {
    {{15, 5}, {150, 60}, {300, 120}, {600, 120}, {1200, 120}}};
constexpr std::array<Arrows, 2> kModes = {Arrows::Hit, Arrows::Scan};
// Two seconds of play before the clock runs: every arrow has lived its life out and been shot
// again. The pools still make an object now and then for some seconds more, a small share of the
// allocations counted.
constexpr int kWarmUpFrames = 120;
// Frames timed for each part; more on small fields, whose frames are short.
constexpr int kFrameBudget = 36000;
constexpr int kLeastFrames = 120;

struct Scale {
    SteadyBattle::Size size;
    Arrows arrows;

    int Frames() const { return std::max(kLeastFrames, kFrameBudget / size.enemies); }
    std::string Name() const {
        return fmt::format("{}/{}/{}", size.enemies, size.arrows,
                           arrows == Arrows::Hit ? "hit" : "scan");
    }
};

// The whole frame two ways: as a headless run steps it (its device wants no picture and gets
// none) and as a front end that draws steps it (the picture taken too).
enum class Part { Bare, Logic, DrawList, HeadlessFrame, Frame };
constexpr std::array kParts = {Part::Bare, Part::Logic, Part::DrawList, Part::HeadlessFrame,
                               Part::Frame};

const char* NameOf(Part part) {
    switch (part) {
    case Part::Bare:
        return "Bare";
    case Part::Logic:
        return "GameLogic";
    case Part::DrawList:
        return "GameDrawList";
    case Part::HeadlessFrame:
        return "GameHeadlessFrame";
    case Part::Frame:
        return "GameFrame";
    }
    return "";
}

constexpr double kMicro = 1e6;

// One timed part of one frame.
struct Sample {
    double seconds = 0;
    std::uint64_t allocations = 0;
};

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What reading the thread's clock at both ends adds to a timed part, taken off each time:
// beside the bare loop's smallest frames it is not small. The median of many empty readings.
double ClockCost() {
    constexpr std::size_t kReadings = 1001;
    std::vector<double> readings;
    for (std::size_t i = 0; i < kReadings; ++i) {
        const double start = ThreadSeconds();
        readings.push_back(ThreadSeconds() - start);
    }
    std::ranges::nth_element(readings, readings.begin() + kReadings / 2);
    return readings[kReadings / 2];
}

template <class Work> Sample Timed(Work&& work) {
    static const double clockCost = ClockCost();
    const alloc::AllocationCounter counter;
    const double start = ThreadSeconds();
    work();
    const double end = ThreadSeconds();
    return {std::max(0.0, end - start - clockCost), counter.Count()};
}

// What one benchmark measured, a frame on average.
struct Measured {
    double seconds = 0;
    double allocations = 0;
    double kills = 0;
    // The game's time over that of the bare frames stepped beside it; none for the bare loop.
    double overBare = 0;
};

// The same battle as a programmer would write it without an engine: plain structs in vectors,
// the enemies walking left and kept sorted by x, every arrow flying right and tested against
// every enemy alive with the game's rule (the enemy's radius and the arrow's reach together,
// the nearest one struck), struck enemies losing the arrow's damage, and the dead, those at
// their line and the ended arrows replaced as the game's battle replaces them. The kinds' numbers
// come from the game's enemy table, the lanes, the arrow and the field's ends are the game's.
class BareBattle final {
public:
    BareBattle(const Scale& scale, const td::CFG_Enemy& table)
        : arrowsMode(scale.arrows) {
        for (const td::Eu_EnemyType kind : SteadyBattle::kKinds)
            kinds.push_back(KindOf(kind, table));
        enemies.reserve(static_cast<std::size_t>(scale.size.enemies));
        for (int slot = 0; slot < scale.size.enemies; ++slot) {
            Enemy& enemy = enemies.emplace_back(Placed(slot));
            if (slot > 0) {
                enemy.x =
                    kRightEdge - (kRightEdge - enemy.line) * EvenlyAt(slot, scale.size.enemies);
            }
        }
        for (int slot = 0; slot < scale.size.arrows; ++slot) {
            Arrow& arrow = arrows.emplace_back(Shot(slot));
            arrow.x = kMuzzleX + (kRightEdge - kMuzzleX) * EvenlyAt(slot, scale.size.arrows);
        }
    }

    void StepFrame() {
        Walk();
        Fly();
        Replace();
        std::ranges::sort(enemies, {}, &Enemy::x);
        benchmark::DoNotOptimize(enemies.data());
        benchmark::DoNotOptimize(arrows.data());
        benchmark::ClobberMemory();
    }

    long long Kills() const { return kills; }

private:
    static constexpr float kDelta = 1.0f / 60;
    static constexpr std::array kLaneY = {1.6f, 0.6f, -0.4f, -1.4f, -2.4f};
    static constexpr float kRightEdge = td::ConfigManager::EnemySpawnX;
    static constexpr float kMuzzleX = -4.8f;
    static constexpr float kArrowSpeed = 15;
    static constexpr float kArrowReach = 0.15f;
    static constexpr float kArrowLife = 2;
    static constexpr int kArrowDamage = 300;

    struct Enemy {
        float x = 0;
        float y = 0;
        float speed = 0;
        float radius = 0;
        float line = 0;
        int hp = 0;
        int fullHp = 0;
    };

    struct Arrow {
        float x = 0;
        float y = 0;
        float life = 0;
        bool ended = false;
    };

    static Enemy KindOf(td::Eu_EnemyType kind, const td::CFG_Enemy& table) {
        const auto row =
            std::ranges::find(table.dataList, static_cast<int>(kind), &td::CFG_Enemy_Data::id);
        return {0,
                0,
                row->moveSpeed,
                row->hitDistance,
                row->attackDistance + SteadyBattle::kLineMargin,
                row->hp,
                row->hp};
    }

    static float EvenlyAt(int index, int count) {
        return (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    }

    // Lanes in turn, and the kinds in turn within each lane, each at the right edge.
    Enemy Placed(int slot) const {
        const auto place = static_cast<std::size_t>(slot);
        Enemy enemy = kinds[place / kLaneY.size() % kinds.size()];
        enemy.x = kRightEdge;
        enemy.y = kLaneY[place % kLaneY.size()];
        return enemy;
    }

    Arrow Shot(int slot) const {
        return {kMuzzleX, RowOf(static_cast<std::size_t>(slot)), kArrowLife, false};
    }

    float RowOf(std::size_t slot) const {
        if (arrowsMode == Arrows::Hit) return kLaneY[slot % kLaneY.size()];
        return slot % 2 == 0 ? kLaneY.front() + SteadyBattle::kScanClearance
                             : kLaneY.back() - SteadyBattle::kScanClearance;
    }

    void Walk() {
        for (Enemy& enemy : enemies) enemy.x -= enemy.speed * kDelta;
    }

    void Fly() {
        for (Arrow& arrow : arrows) {
            arrow.x += kArrowSpeed * kDelta;
            arrow.life -= kDelta;
            arrow.ended = arrow.life <= 0 || Strike(arrow);
        }
    }

    bool Strike(const Arrow& arrow) {
        Enemy* nearest = nullptr;
        float nearestSqr = 0;
        for (Enemy& enemy : enemies) {
            if (enemy.hp <= 0) continue;
            const float dx = enemy.x - arrow.x;
            const float dy = enemy.y - arrow.y;
            const float distanceSqr = dx * dx + dy * dy;
            const float reach = enemy.radius + kArrowReach;
            if (distanceSqr > reach * reach || (nearest && distanceSqr >= nearestSqr)) continue;
            nearest = &enemy;
            nearestSqr = distanceSqr;
        }
        if (!nearest) return false;
        nearest->hp -= kArrowDamage;
        if (nearest->hp <= 0) ++kills;
        return true;
    }

    // A fresh enemy of the same kind in the same lane, back at the right edge.
    void Replace() {
        for (Enemy& enemy : enemies) {
            if (enemy.hp > 0 && enemy.x > enemy.line) continue;
            enemy.x = kRightEdge;
            enemy.hp = enemy.fullHp;
        }
        for (std::size_t slot = 0; slot < arrows.size(); ++slot) {
            if (arrows[slot].ended) arrows[slot] = Shot(static_cast<int>(slot));
        }
    }

    Arrows arrowsMode;
    std::vector<Enemy> kinds;
    std::vector<Enemy> enemies;
    std::vector<Arrow> arrows;
    long long kills = 0;
};

// The game's battle of the scale last asked for: the parts of one scale are timed in turn on
// one battle, and only one game may live at a time.
class LiveBattle final {
public:
    SteadyBattle& At(const Scale& wanted) {
        if (scale != &wanted) {
            battle.reset();
            battle.emplace(wanted.size, wanted.arrows);
            battle->StepFrames(kWarmUpFrames);
            scale = &wanted;
        }
        return *battle;
    }

    void End() {
        battle.reset();
        scale = nullptr;
    }

private:
    std::optional<SteadyBattle> battle;
    const Scale* scale = nullptr;
};

// The game's frame, the part being timed on the clock and the rest of it off.
Sample GameFrame(SteadyBattle& battle, Part part) {
    switch (part) {
    case Part::Logic: {
        const Sample logic = Timed([&battle] { battle.StepLogic(); });
        battle.ShowFrame();
        return logic;
    }
    case Part::DrawList:
        battle.StepLogic();
        return Timed([&battle] { battle.ShowFrame(); });
    case Part::HeadlessFrame:
        return Timed([&battle] { battle.StepHeadlessFrame(); });
    case Part::Bare:
    case Part::Frame:
        break;
    }
    return Timed([&battle] { battle.StepFrame(); });
}

class ScaleRun final {
public:
    explicit ScaleRun(td::CFG_Enemy enemyTable)
        : table(std::move(enemyTable)) {
        for (const SteadyBattle::Size size : kSizes) {
            for (const Arrows arrows : kModes) scales.push_back({size, arrows});
        }
        results.resize(scales.size());
    }

    void Register() {
        for (std::size_t index = 0; index < scales.size(); ++index) {
            for (const Part part : kParts) {
                const std::string name = fmt::format("{}/{}", NameOf(part), scales[index].Name());
                benchmark::internal::Benchmark* timed = benchmark::RegisterBenchmark(
                    name.c_str(),
                    [this, index, part](benchmark::State& state) { Run(state, index, part); });
                timed->Iterations(scales[index].Frames())->Unit(benchmark::kMicrosecond);
                // The game's parts each leave the rest of their frame off the clock.
                if (part != Part::Bare) timed->UseManualTime();
            }
        }
    }

    void PrintTable() const;
    void End() { live.End(); }

private:
    void Run(benchmark::State& state, std::size_t index, Part part) {
        const Scale& scale = scales[index];
        if (part == Part::Bare) {
            BareBattle bare(scale, table);
            // Nothing of the frame is off the clock, so the whole run is timed at once.
            const Sample total = Timed([&state, &bare] {
                for (auto _ : state) bare.StepFrame();
            });
            Record(state, results[index][static_cast<std::size_t>(part)],
                   {total.seconds, total.allocations, bare.Kills()}, 0);
            return;
        }
        SteadyBattle& battle = live.At(scale);
        // A bare frame beside each of the game's, off its clock: both meet the same load of a
        // shared machine, so their ratio holds far better than either time does.
        BareBattle beside(scale, table);
        const long long killsBefore = battle.Kills();
        Sample total;
        double bareSeconds = 0;
        for (auto _ : state) {
            const Sample frame = GameFrame(battle, part);
            state.SetIterationTime(frame.seconds);
            total.seconds += frame.seconds;
            total.allocations += frame.allocations;
            bareSeconds += Timed([&beside] { beside.StepFrame(); }).seconds;
        }
        Record(state, results[index][static_cast<std::size_t>(part)],
               {total.seconds, total.allocations, battle.Kills() - killsBefore}, bareSeconds);
    }

    // What a benchmark's frames took together.
    struct Totals {
        double seconds = 0;
        std::uint64_t allocations = 0;
        long long kills = 0;
    };

    static void Record(benchmark::State& state, Measured& measured, const Totals& totals,
                       double bareSeconds) {
        const auto frames = static_cast<double>(state.iterations());
        measured = {totals.seconds / frames, static_cast<double>(totals.allocations) / frames,
                    static_cast<double>(totals.kills) / frames,
                    bareSeconds > 0 ? totals.seconds / bareSeconds : 0};
        state.counters["cpu_us"] = measured.seconds * kMicro;
        state.counters["allocs_per_frame"] = measured.allocations;
        state.counters["kills_per_frame"] = measured.kills;
        if (measured.overBare > 0) state.counters["x_bare"] = measured.overBare;
    }

    td::CFG_Enemy table;
    std::vector<Scale> scales;
    std::vector<std::array<Measured, kParts.size()>> results;
    LiveBattle live;
};

void ScaleRun::PrintTable() const {
    fmt::print("\nA frame, in microseconds of the thread's processor time; x: the game's time "
               "over the bare loop's, stepped beside it. headless: the whole frame as a headless "
               "run steps it, without the picture; drawn: with it. {} cores.\n",
               std::thread::hardware_concurrency());
    fmt::print("{:>14} {:>7} {:>8} {:>6} {:>8} {:>6} {:>8} {:>6} {:>8} {:>6} {:>22} {:>15}\n",
               "enemies/arrows", "bare", "logic", "x", "draw", "x", "headless", "x", "drawn", "x",
               "allocs logic/draw/hl/dr", "kills game/bare");
    for (std::size_t index = 0; index < scales.size(); ++index) {
        const auto& [bare, logic, draw, headless, frame] = results[index];
        if (bare.seconds == 0 || logic.seconds == 0 || draw.seconds == 0 || headless.seconds == 0 ||
            frame.seconds == 0) {
            continue;
        }
        fmt::print("{:>14} {:>7.1f} {:>8.1f} {:>6.1f} {:>8.1f} {:>6.1f} {:>8.1f} {:>6.1f} {:>8.1f} "
                   "{:>6.1f} {:>22} {:>15}\n",
                   scales[index].Name(), bare.seconds * kMicro, logic.seconds * kMicro,
                   logic.overBare, draw.seconds * kMicro, draw.overBare, headless.seconds * kMicro,
                   headless.overBare, frame.seconds * kMicro, frame.overBare,
                   fmt::format("{:.0f}/{:.0f}/{:.0f}/{:.0f}", logic.allocations, draw.allocations,
                               headless.allocations, frame.allocations),
                   fmt::format("{:.2f}/{:.2f}", frame.kills, bare.kills));
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Read before any game lives: the data folder is the one live resource manager while it is.
    ScaleRun run(
        td::CFG_Enemy::Load(engine::Resources(engine::Resources::LocateDataFolder(std::nullopt))));
    run.Register();
    benchmark::RunSpecifiedBenchmarks();
    run.End();
    run.PrintTable();
    benchmark::Shutdown();
    return 0;
}
