#pragma once

#include "engine/Affine.h"
#include "engine/BonePlacement.h"
#include "engine/KeptTurn.h"

#include <cstddef>
#include <vector>

namespace engine {

struct ArmatureData;
struct ArmaturePose;

// Where the bones of one figure stand in a pose: each bone against its parent bone, and each
// bone within the whole figure, worked out down the tree parents first. A slot stands where its
// bone stands within the figure, so the slots are placed from this alone, without reading any
// object's world values; and as the bones are no objects, a figure that moves marks only its
// slots stale, not a tree of bones as well.
class ArmatureSkeleton final {
public:
    // Works every place out anew from `pose`, in the storage kept from the last time.
    void Place(const ArmatureData& data, const ArmaturePose& pose);

    // Against the parent bone; against the figure for a root.
    const BonePlacement& Local(std::size_t bone) const { return bones[bone].local; }
    const BonePlacement& WithinFigure(std::size_t bone) const { return bones[bone].within; }

private:
    struct Bone {
        BonePlacement local;
        BonePlacement within;
        // What `within` stands for as a map, for the bones below this one.
        Affine map;
        KeptTurn turn;
    };

    std::vector<Bone> bones;
};

} // namespace engine
