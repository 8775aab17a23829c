/*
 * Turns a built-in table of text grids into formation objects and picks one to match a hit-point
 * limit. The constructor parses the grids once into EnemySquadCFGList, then sorts pointers to them
 * into singleList and mulList, so the list has to stay unchanged while those pointers are used. A
 * request passes through three steps: choose the list by the number of kinds, keep the formations
 * within the limit, and draw among the two strongest levels of hit points. The same formation can
 * be strong in one request and weak in another, because its hit points depend on the kinds asked
 * for.
 */
#include "balance/EnemySquadManager.h"

#include "engine/Random.h"

#include <algorithm>
#include <cstddef>

namespace td {

namespace {

// One table row before parsing. Both views point at string literals, which last for the whole
// program, so the table can be constexpr and hold no copies.
struct SquadText {
    // Should be unique: a lookup by id stops at the first match, so a later row with the same id
    // could be drawn at random but not found by name.
    std::string_view ID;
    // The layout white space is harmless: the parser skips lines without a comma, such as the
    // empty first one and the tabs at the end, and drops whatever follows a row's last comma. A
    // row therefore needs its trailing comma, even with a single cell.
    std::string_view grid;
};

// The designers' formations as they wrote them: one lane a line, one cell per comma. The
// first 36 take one kind, the rest two.
constexpr SquadText kSquadTexts[] = {
    {"3_0", "\r\n"
            "\t\t\t0,1,\r\n"
            "\t\t\t1,0,\r\n"
            "\t\t\t0,1,\r\n"
            "\t\t"},
    {"3_1", "\r\n"
            "\t\t\t1,\r\n"
            "\t\t\t1,\r\n"
            "\t\t\t1,\r\n"
            "\t\t"},
    {"3_2", "\r\n"
            "\t\t\t1,\r\n"
            "\t\t\t0,\r\n"
            "\t\t\t1,\r\n"
            "\t\t\t0,\r\n"
            "\t\t\t1,\r\n"
            "\t\t"},
    {"3_4", "\r\n"
            "\t\t\t1,1,1,\r\n"
            "\t\t"},
    {"4_0", "\r\n"
            "\t\t\t1,1,0,\r\n"
            "\t\t\t0,1,1,\r\n"
            "\t\t"},
    {"4_0_1", "\r\n"
              "\t\t\t0,1,1,\r\n"
              "\t\t\t1,1,0,\r\n"
              "\t\t"},
    {"4_2", "\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t"},
    {"4_4", "\r\n"
            "\t\t\t0,1,\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t\t0,1,\r\n"
            "\t\t"},
    {"4_7", "\r\n"
            "\t\t\t0,1,0,\r\n"
            "\t\t\t1,0,1,\r\n"
            "\t\t\t0,1,0,\r\n"
            "\t\t"},
    {"4_8", "\r\n"
            "\t\t\t1,0,1,\r\n"
            "\t\t\t0,0,0,\r\n"
            "\t\t\t1,0,1,\r\n"
            "\t\t"},
    {"4_10", "\r\n"
             "\t\t\t1,\r\n"
             "\t\t\t1,\r\n"
             "\t\t\t1,\r\n"
             "\t\t\t1,\r\n"
             "\t\t"},
    {"4_11", "\r\n"
             "\t\t\t1,0,\r\n"
             "\t\t\t0,1,\r\n"
             "\t\t\t1,0,\r\n"
             "\t\t\t0,1,\r\n"
             "\t\t"},
    {"4_13", "\r\n"
             "\t\t\t1,\r\n"
             "\t\t\t1,\r\n"
             "\t\t\t0,\r\n"
             "\t\t\t1,\r\n"
             "\t\t\t1,\r\n"
             "\t\t"},
    {"4_14", "\r\n"
             "\t\t\t1,1,1,1,\r\n"
             "\t\t"},
    {"5_0", "\r\n"
            "\t\t\t1,\r\n"
            "\t\t\t1,\r\n"
            "\t\t\t1,\r\n"
            "\t\t\t1,\r\n"
            "\t\t\t1,\r\n"
            "\t\t"},
    {"5_2", "\r\n"
            "\t\t\t1,0,1,\r\n"
            "\t\t\t0,1,0,\r\n"
            "\t\t\t1,0,1,\r\n"
            "\t\t"},
    {"5_4", "\r\n"
            "\t\t\t0,1,0,\r\n"
            "\t\t\t1,1,1,\r\n"
            "\t\t\t0,1,0,\r\n"
            "\t\t"},
    {"5_5", "\r\n"
            "\t\t\t1,1,1,1,1,\r\n"
            "\t\t"},
    {"6_0", "\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t"},
    {"6_2", "\r\n"
            "\t\t\t1,1,0,0,\r\n"
            "\t\t\t0,1,1,0,\r\n"
            "\t\t\t0,0,1,1,\r\n"
            "\t\t"},
    {"6_2_1", "\r\n"
              "\t\t\t0,0,1,1,\r\n"
              "\t\t\t0,1,1,0,\r\n"
              "\t\t\t1,1,0,0,\r\n"
              "\t\t"},
    {"6_4", "\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t\t0,0,\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t\t0,0,\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t"},
    {"6_5", "\r\n"
            "\t\t\t1,1,1,\r\n"
            "\t\t\t1,1,1,\r\n"
            "\t\t"},
    {"7_0", "\r\n"
            "\t\t\t1,1,1,\r\n"
            "\t\t\t0,1,0,\r\n"
            "\t\t\t1,1,1,\r\n"
            "\t\t"},
    {"7_1", "\r\n"
            "\t\t\t0,1,\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t\t0,1,\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t\t0,1,\r\n"
            "\t\t"},
    {"8_0", "\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t\t0,0,\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t\t1,1,\r\n"
            "\t\t"},
    {"8_2", "\r\n"
            "\t\t\t0,1,0,\r\n"
            "\t\t\t1,1,1,\r\n"
            "\t\t\t0,0,0,\r\n"
            "\t\t\t1,1,1,\r\n"
            "\t\t\t0,1,0,\r\n"
            "\t\t"},
    {"8_3", "\r\n"
            "\t\t\t0,1,0,\r\n"
            "\t\t\t1,1,1,\r\n"
            "\t\t\t1,1,1,\r\n"
            "\t\t\t0,1,0,\r\n"
            "\t\t"},
    {"8_5", "\r\n"
            "\t\t\t0,1,1,\r\n"
            "\t\t\t1,1,0,\r\n"
            "\t\t\t1,1,0,\r\n"
            "\t\t\t0,1,1,\r\n"
            "\t\t"},
    {"9_0", "\r\n"
            "\t\t\t1,1,1,\r\n"
            "\t\t\t1,1,1,\r\n"
            "\t\t\t1,1,1,\r\n"
            "\t\t"},
    {"9_3", "\r\n"
            "\t\t\t0,0,1,\r\n"
            "\t\t\t0,1,1,\r\n"
            "\t\t\t1,1,1,\r\n"
            "\t\t\t0,1,1,\r\n"
            "\t\t\t0,0,1,\r\n"
            "\t\t"},
    {"9_5", "\r\n"
            "\t\t\t0,1,0,1,0,1,\r\n"
            "\t\t\t1,0,1,0,1,0,\r\n"
            "\t\t\t0,1,0,1,0,1,\r\n"
            "\t\t"},
    {"10_0", "\r\n"
             "\t\t\t1,1,\r\n"
             "\t\t\t1,1,\r\n"
             "\t\t\t1,1,\r\n"
             "\t\t\t1,1,\r\n"
             "\t\t\t1,1,\r\n"
             "\t\t"},
    {"10_2", "\r\n"
             "\t\t\t1,1,1,1,1,\r\n"
             "\t\t\t1,1,1,1,1,\r\n"
             "\t\t"},
    {"10_3", "\r\n"
             "\t\t\t0,0,1,1,\r\n"
             "\t\t\t0,1,1,0,\r\n"
             "\t\t\t1,1,0,0,\r\n"
             "\t\t\t0,1,1,0,\r\n"
             "\t\t\t0,0,1,1,\r\n"
             "\t\t"},
    {"10_5", "\r\n"
             "\t\t\t1,0,1,0,\r\n"
             "\t\t\t0,1,0,1,\r\n"
             "\t\t\t1,0,1,0,\r\n"
             "\t\t\t0,1,0,1,\r\n"
             "\t\t\t1,0,1,0,\r\n"
             "\t\t"},
    {"3_100", "\r\n"
              "\t\t\t0,1,\r\n"
              "\t\t\t2,0,\r\n"
              "\t\t\t0,1,\r\n"
              "\t\t"},
    {"3_101", "\r\n"
              "\t\t\t1,\r\n"
              "\t\t\t2,\r\n"
              "\t\t\t1,\r\n"
              "\t\t"},
    {"4_100", "\r\n"
              "\t\t\t1,2,\r\n"
              "\t\t\t1,2,\r\n"
              "\t\t"},
    {"4_101", "\r\n"
              "\t\t\t1,2,0,\r\n"
              "\t\t\t0,1,2,\r\n"
              "\t\t"},
    {"4_101_1", "\r\n"
                "\t\t\t0,1,2,\r\n"
                "\t\t\t1,2,0,\r\n"
                "\t\t"},
    {"4_102", "\r\n"
              "\t\t\t0,1,\r\n"
              "\t\t\t1,2,\r\n"
              "\t\t\t0,1,\r\n"
              "\t\t"},
    {"5_100", "\r\n"
              "\t\t\t0,1,0,\r\n"
              "\t\t\t1,2,1,\r\n"
              "\t\t\t0,1,0,\r\n"
              "\t\t"},
    {"5_101", "\r\n"
              "\t\t\t1,0,1,\r\n"
              "\t\t\t0,2,0,\r\n"
              "\t\t\t1,0,1,\r\n"
              "\t\t"},
    {"5_102", "\r\n"
              "\t\t\t1,\r\n"
              "\t\t\t1,\r\n"
              "\t\t\t2,\r\n"
              "\t\t\t1,\r\n"
              "\t\t\t1,\r\n"
              "\t\t"},
    {"6_100", "\r\n"
              "\t\t\t1,2,2,\r\n"
              "\t\t\t1,2,2,\r\n"
              "\t\t"},
    {"6_101", "\r\n"
              "\t\t\t1,2,\r\n"
              "\t\t\t1,2,\t\t\t\t\r\n"
              "\t\t\t1,2,\r\n"
              "\t\t"},
    {"6_102", "\r\n"
              "\t\t\t1,2,0,0,\r\n"
              "\t\t\t0,1,2,0,\r\n"
              "\t\t\t0,0,1,2,\r\n"
              "\t\t"},
    {"6_102_1", "\r\n"
                "\t\t\t0,0,1,2,\r\n"
                "\t\t\t0,1,2,0,\r\n"
                "\t\t\t1,2,0,0,\r\n"
                "\t\t"},
    {"8_100", "\r\n"
              "\t\t\t1,1,\r\n"
              "\t\t\t1,1,\r\n"
              "\t\t\t0,0,\r\n"
              "\t\t\t2,2,\r\n"
              "\t\t\t2,2,\r\n"
              "\t\t"},
    {"8_101", "\r\n"
              "\t\t\t0,1,0,\r\n"
              "\t\t\t1,1,1,\r\n"
              "\t\t\t0,0,0,\r\n"
              "\t\t\t2,2,2,\r\n"
              "\t\t\t0,2,0,\r\n"
              "\t\t"},
    {"9_100", "\r\n"
              "\t\t\t1,2,2,\r\n"
              "\t\t\t1,2,2,\r\n"
              "\t\t\t1,2,2,\r\n"
              "\t\t"},
    {"9_101", "\r\n"
              "\t\t\t0,0,2,\r\n"
              "\t\t\t0,1,2,\r\n"
              "\t\t\t1,1,2,\r\n"
              "\t\t\t0,1,2,\r\n"
              "\t\t\t0,0,2,\r\n"
              "\t\t"},
    {"9_102", "\r\n"
              "\t\t\t1,1,1,\r\n"
              "\t\t\t1,2,1,\r\n"
              "\t\t\t1,1,1,\r\n"
              "\t\t"},
    {"10_100", "\r\n"
               "\t\t\t1,2,\r\n"
               "\t\t\t1,2,\r\n"
               "\t\t\t1,2,\r\n"
               "\t\t\t1,2,\r\n"
               "\t\t\t1,2,\r\n"
               "\t\t"},
    {"10_101", "\r\n"
               "\t\t\t1,1,2,2,2,\r\n"
               "\t\t\t1,1,2,2,2,\r\n"
               "\t\t"},
    {"10_102", "\r\n"
               "\t\t\t0,0,1,2,\r\n"
               "\t\t\t0,1,2,0,\r\n"
               "\t\t\t1,2,0,0,\r\n"
               "\t\t\t0,1,2,0,\r\n"
               "\t\t\t0,0,1,2,\r\n"
               "\t\t"},
    {"10_103", "\r\n"
               "\t\t\t1,0,2,0,\r\n"
               "\t\t\t0,1,0,2,\r\n"
               "\t\t\t1,0,2,0,\r\n"
               "\t\t\t0,1,0,2,\r\n"
               "\t\t\t1,0,2,0,\r\n"
               "\t\t"},
};

// A formation that fits the limit, paired with its hit points for the kinds of this one request.
// It lives only during a single draw.
struct Candidate {
    // Borrowed from the manager's list, not owned.
    const EnemySquadCFG* squad;
    // Kept so that sorting and the search for levels need not ask GetHP again, which looks up the
    // enemy table on each call.
    int hp;
};

// The limit is inclusive: a formation worth exactly HPLimit stays. A kind without a table row
// counts as 0 hit points, so a formation made up only of such kinds fits any limit that is not
// negative. The result keeps the table's order and may be empty, which the caller has to check
// before ordering it.
std::vector<Candidate> WithinBudget(const std::vector<const EnemySquadCFG*>& squads, int HPLimit,
                                    const std::vector<int>& enemyIDList, const CFG_Enemy& table) {
    std::vector<Candidate> candidates;
    for (const EnemySquadCFG* squad : squads) {
        const int hp = squad->GetHP(enemyIDList, table);
        if (hp <= HPLimit) candidates.push_back({squad, hp});
    }
    return candidates;
}

// Strongest first; returns how many lead the list with the highest or the second-highest hit
// points, so that the draw is never left with a single level of strength when two fit.
std::size_t OrderStrongestTwoLevels(std::vector<Candidate>& candidates) {
    // The sort is stable, so formations of equal strength stay in table order and the one an index
    // picks does not depend on how the library sorts.
    std::ranges::stable_sort(candidates, std::ranges::greater{}, &Candidate::hp);
    // On the sorted list, the first candidate below a level's hit points is where the next level
    // starts. The search is strict, so ties stay together in one level.
    const auto weakerThan = [&candidates](int hp) {
        return std::ranges::find_if(candidates, [hp](const Candidate& c) { return c.hp < hp; });
    };
    // Calling front() needs at least one candidate; the caller returns the fallback before it gets
    // here with an empty list.
    const auto second = weakerThan(candidates.front().hp);
    // All candidates are equally strong, so the whole list takes part in the draw.
    if (second == candidates.end()) return candidates.size();
    // With hit points 500, 500, 400, 400, 300, the second level starts at index 2 and the first
    // weaker one is at index 4, so 4 is returned. If nothing is weaker than the second level, the
    // search ends at end() and the difference is the full size.
    return static_cast<std::size_t>(weakerThan(second->hp) - candidates.begin());
}

} // namespace

EnemySquadManager::EnemySquadManager(engine::Random& randomSource)
    : random(randomSource) {
    // Room for the whole table at once, so the formations are not moved while the list is being
    // filled.
    EnemySquadCFGList.reserve(std::size(kSquadTexts));
    for (const SquadText& text : kSquadTexts) {
        EnemySquadCFGList.emplace_back(std::string(text.ID), text.grid);
    }
    // A separate pass, run once the list is complete: a pointer taken while the vector could still
    // grow would dangle after a reallocation. The split follows the parsed cells, not the ids or
    // the position in the table.
    for (const EnemySquadCFG& squad : EnemySquadCFGList) {
        (squad.IsSingleEnemy ? singleList : mulList).push_back(&squad);
    }
}

// With one kind of 100 hit points and a limit of 450, the ten formations of four (400) and the
// four of three (300) are kept, 14 in all. Levels go by hit points, not by head count: with kinds
// of 100 and 200, 4_100 and 5_100 both come to 600.
const EnemySquadCFG& EnemySquadManager::GetRandomSquad(int HPLimit,
                                                       const std::vector<int>& enemyIDList,
                                                       const CFG_Enemy& table) const {
    // An empty list of kinds also takes the single-kind formations, all of which then count 0 hit
    // points. From two kinds up the mixed ones are used, and GetHP reads only the first two
    // entries.
    const std::vector<const EnemySquadCFG*>& squads = enemyIDList.size() < 2 ? singleList : mulList;
    std::vector<Candidate> candidates = WithinBudget(squads, HPLimit, enemyIDList, table);
    // The fallback may exceed the limit: with a kind of 100 hit points and a limit of 299, it
    // still brings 300. It holds only 1-cells, so a request for two kinds gets just the first. The
    // dereference relies on the table keeping a row with this id.
    if (candidates.empty()) return *GetSquadCFGByID(kFallbackSquadID);
    const int kept = static_cast<int>(OrderStrongestTwoLevels(candidates));
    // The upper bound has to be exclusive, as kept can equal the number of candidates. The
    // reference returned is to the manager's own formation, not to the local list, so it outlives
    // this call.
    return *candidates[static_cast<std::size_t>(random.Range(0, kept))].squad;
}

// A linear search through the table. The pointer refers into EnemySquadCFGList and is valid only
// as long as the manager is; callers with an id that may be unknown must check for null.
const EnemySquadCFG* EnemySquadManager::GetSquadCFGByID(std::string_view id) const {
    const auto squad = std::ranges::find(EnemySquadCFGList, id, &EnemySquadCFG::ID);
    return squad == EnemySquadCFGList.end() ? nullptr : &*squad;
}

} // namespace td
