/*
 * Each frame tests the arrow's position before moving it, so the wall is hurt on the update after
 * the one that carries the arrow to x -4.
 */
#include "battle/EnemyBullet.h"

#include "battle/Wall.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace td {

void EnemyBullet::Update() {
    engine::Transform& transform = GetTransform();
    if (transform.Position().x <= kWallX) {
        ReturnToPool();
        // Only archers shoot at the wall.
        Wall::Instance()->WallGetDamage(damage, Eu_EnemyType::arrow);
        return;
    }
    const engine::Vector3 back = -transform.Right();
    transform.SetPosition(transform.Position() + back * (MoveSpeed * engine::Time::DeltaTime()));
}

} // namespace td
