#include "engine/sdl/MaterialLooks.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// Only the materials of the folder the program names draw grey; a grey material kept anywhere
// else is none of its materials.
TEST(MaterialLooks, TheGreyMaterialsAreThoseOfTheFolderTheProgramNames) {
    struct Case {
        const char* folder;
        bool lockedIsGray;
        bool spentIsGray;
    };
    const Case cases[] = {
        {"Looks", true, false},
        {"Dynamic/Material", false, true},
        {"", false, false},
    };
    for (const Case& c : cases) {
        support::TestWorld world({.materials = c.folder});
        world.Write("Looks/Locked.json", R"({"grayscale": true})");
        world.Write("Looks/Glow.json", R"({"additive": true})");
        world.Write("Dynamic/Material/Spent.json", R"({"grayscale": true})");
        engine::MaterialLooks looks;
        EXPECT_EQ(looks.IsGray("Locked"), c.lockedIsGray) << c.folder;
        EXPECT_EQ(looks.IsGray("Spent"), c.spentIsGray) << c.folder;
        EXPECT_FALSE(looks.IsGray("Glow")) << c.folder;
    }
}

} // namespace
