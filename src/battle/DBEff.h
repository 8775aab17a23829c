#pragma once

#include "battle/DBEffOwner.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"

#include <string>
#include <string_view>

namespace engine {
class Armature;
struct ArmatureEvent;
} // namespace engine

namespace td {

enum class DBEffPlayType { OneShot = 0, Loop = 1 };
enum class DBEffPositionType { Ground = 0, Follow = 1 };

// A pooled effect drawn by a skeletal animation: a burst that plays its first animation once,
// or a looping one ("in", then "run" for `lifeTime` seconds, then "out") that can stay on an
// enemy and follow it. Hitting the same enemy again with it brings a fading loop back and gives
// it its whole life again. It goes back to the pool by itself at the end of its life, or at
// once when its owner leaves the field.
class DBEff final : public engine::Behaviour {
public:
    DBEffPlayType playType = DBEffPlayType::OneShot;
    DBEffPositionType positionType = DBEffPositionType::Ground;
    float lifeTime = 0.2f;
    float totalLifeTime = 0;
    // Most degrees of the random tilt about z; 0 for none.
    int randomRote = 0;

    // An effect of that name from the pool; null, with an error line, when the pool has none or
    // the template is no skeletal effect.
    static DBEff* Take(std::string_view name);

    void Init(engine::Vector3 pos);
    void Init(engine::Vector3 pos, const std::string& sortLayer, int sortOrder);
    void Init(DBEffOwner& enemy, const std::string& sortLayer, int sortOrder);
    void Repeat(const std::string& sortLayer, int sortOrder);
    void OnOwnerDie();

    // The owner while it is still the one the effect was put on; null otherwise.
    DBEffOwner* Owner() const { return owner.Get(); }
    void Fields(engine::FieldVisitor& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OnArmatureComplete(const engine::ArmatureEvent& event);
    void SetSorting(const std::string& sortLayer, int sortOrder);
    void PlayOnce(const std::string& animation);
    void EndOfLife();
    void ReturnToPool();

    // Found below the effect's own object, so it lives exactly as long as the effect.
    engine::Armature* armature = nullptr;
    engine::Handle<DBEffOwner> owner;
};

} // namespace td
