#pragma once

namespace td {

struct CFG_Enemy;

// What a stage's plan needs of the battle's tables, which are loaded after the balance is made:
// the enemy table, and the damage of one arrow as the battle's skill records give it now. The
// game hands them to the balance once they are loaded.
class StageTables {
public:
    virtual const CFG_Enemy& EnemyTable() const = 0;
    // 0 when the records have no arrow.
    virtual int ArrowDamage() const = 0;

protected:
    ~StageTables() = default;
};

} // namespace td
