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

// The sprites are the ones of the folder the program names, and none when it names none: the
// folder of another program, or the data folder itself, holds none of them.
TEST(SpriteLibrary, ItHoldsTheSpritesOfTheFolderTheProgramNames) {
    struct Case {
        const char* folder;
        std::vector<std::string> known;
    };
    const Case cases[] = {
        {"Art/Sprites", {"tower"}},
        {"Dynamic/Sprite", {"wall"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        support::TestWorld world({.sprites = c.folder});
        world.Write("Art/Sprites/tower.png", "image");
        world.Write("Dynamic/Sprite/wall.png", "image");
        world.Write("gate.png", "image");
        std::vector<std::string> known;
        for (const char* name : {"tower", "wall", "gate"}) {
            if (SpriteLibrary::Instance().Find(name)) known.emplace_back(name);
        }
        EXPECT_EQ(known, c.known) << "sprites in \"" << c.folder << "\"";
    }
}

} // namespace
