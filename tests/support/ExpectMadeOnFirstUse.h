#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string_view>

namespace support {

// What a manager that the live scene makes on first use must show: no object before the first
// Instance(), then one top-level object called `name` that carries it, and the same manager on
// every later call. A missing object is fatal, so call it inside ASSERT_NO_FATAL_FAILURE.
template <class Manager>
void ExpectMadeOnFirstUse(const engine::Scene& scene, std::string_view name) {
    EXPECT_EQ(scene.RootCount(), 0u);
    Manager* manager = Manager::Instance();
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(scene.RootCount(), 1u);
    engine::GameObject* object = scene.Find(name);
    ASSERT_NE(object, nullptr) << name;
    EXPECT_EQ(object->GetComponent<Manager>(), manager);
}

} // namespace support
