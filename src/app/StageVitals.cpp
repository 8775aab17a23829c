#include "app/StageVitals.h"

#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace td {

namespace {

std::size_t ObjectsIn(const engine::GameObject& object) {
    std::size_t count = 1;
    for (std::size_t child = 0; child < object.ChildCount(); ++child) {
        count += ObjectsIn(*object.Child(child));
    }
    return count;
}

std::size_t ObjectsIn(const engine::Scene& scene) {
    std::size_t count = 0;
    for (std::size_t root = 0; root < scene.RootCount(); ++root)
        count += ObjectsIn(*scene.Root(root));
    return count;
}

// The second number of /proc/self/statm is the resident set in pages. Read into a buffer on the
// stack, so taking it allocates nothing.
long long ResidentKb() {
    const int file = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0) return 0;
    char text[128] = {};
    const ssize_t read = ::read(file, text, sizeof text - 1);
    ::close(file);
    long long totalPages = 0;
    long long residentPages = 0;
    if (read <= 0 || std::sscanf(text, "%lld %lld", &totalPages, &residentPages) != 2) return 0;
    return residentPages * (::sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

StageVitals StageVitals::Of(const engine::Scene& scene) {
    StageVitals vitals;
    vitals.sceneObjects = ObjectsIn(scene);
    vitals.objectsInPlay = vitals.sceneObjects;
    if (const GameObjectPool* pool = GameObjectPool::Instance()) {
        vitals.poolMade = pool->MadeCount();
        vitals.poolFree = pool->KeptCount();
        vitals.poolLive = vitals.poolMade > vitals.poolFree ? vitals.poolMade - vitals.poolFree : 0;
        // What the pool keeps sits under its own object, the pool's object included.
        vitals.objectsInPlay -= ObjectsIn(pool->GetGameObject());
    }
    vitals.behaviours = scene.BehaviourCount();
    vitals.residentKb = ResidentKb();
    return vitals;
}

} // namespace td
