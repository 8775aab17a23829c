/*
 * Applies a pose's offsets to a figure's setup and carries each bone through its parent's map, in
 * a single pass over the bones in data order.
 */
#include "engine/ArmatureSkeleton.h"

#include "engine/ArmatureData.h"
#include "engine/ArmaturePose.h"

namespace engine {

void ArmatureSkeleton::Place(const ArmatureData& data, const ArmaturePose& pose) {
    bones.resize(data.bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const ArmatureData::Bone& setup = data.bones[i];
        // Offsets match bones by index, so the pose needs one for each bone.
        const BoneOffset& offset = pose.boneOffsets[i];
        Bone& bone = bones[i];
        bone.local = {{setup.x + offset.x, setup.y + offset.y, 0},
                      setup.rotation + offset.rotation,
                      {setup.scaleX * offset.scaleX, setup.scaleY * offset.scaleY, 1}};
        const Affine local =
            Affine::Of(bone.local.position, bone.turn.For(bone.local.eulerZ), bone.local.scale);
        if (!setup.parent) {
            bone.map = local;
            bone.within = bone.local;
            continue;
        }
        // Parents come first in the data, so the parent's place is this frame's.
        const Bone& parent = bones[*setup.parent];
        bone.map = parent.map.Then(local);
        // The position is read off the combined map, so it carries the turns and scales above it,
        // while angles just add: 15 under 30 gives 45.
        bone.within = {bone.map.Origin(), parent.within.eulerZ + bone.local.eulerZ,
                       Vector3::Scale(parent.within.scale, bone.local.scale)};
    }
}

} // namespace engine
