#include "engine/SpriteLibrary.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Sprite;
using engine::SpriteLibrary;

// A front end keeps what it makes of each sprite by index: every sprite the library hands out,
// stand-ins for missing names included, has its own, from 0 up without gaps.
TEST(SpriteLibrary, EverySpriteItHandsOutHasItsOwnIndexStandInsAfterTheFolders) {
    support::TestWorld world;
    for (const char* file : {"wall.png", "e1.svg", "e1.png"}) {
        world.Write(std::string("Dynamic/Sprite/") + file, "image");
    }
    SpriteLibrary& library = SpriteLibrary::Instance();

    struct Case {
        const char* name;
        std::size_t index;
        bool known;
    };
    const Case cases[] = {
        {"e1", 0, true},         {"wall", 2, true},     {"nowhere", 3, false},
        {"elsewhere", 4, false}, {"nowhere", 3, false},
    };
    for (const Case& c : cases) {
        const Sprite& sprite = library.Named(c.name);
        EXPECT_EQ(sprite.Name(), c.name);
        EXPECT_EQ(sprite.Index(), c.index) << c.name;
        EXPECT_EQ(sprite.IsKnown(), c.known) << c.name;
    }
    EXPECT_EQ(&library.Named("e1"), library.Find("e1")) << "the folder's own sprite";
    EXPECT_EQ(&library.Named("nowhere"), &library.Named("nowhere")) << "one stand-in a name";
    EXPECT_EQ(library.Find("nowhere"), nullptr) << "a stand-in is not found by name";
}

} // namespace
