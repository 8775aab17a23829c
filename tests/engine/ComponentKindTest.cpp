/*
 * Checks that a component's own answers about its kind agree with the language's casts. Each kind
 * is built by a factory and held as a plain Component, then asked four questions whose answers are
 * compared with dynamic_cast on the same pointer.
 */
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using engine::Component;

// Returns the base type whatever T is, so that factories for different kinds fit the one
// std::function type in the table.
template <class T> std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
}

// Layout and graphics tell the kinds of a node's components apart by asking them, not by
// casting: a kind that forgot to answer would silently be skipped, so every answer must match
// the cast.
TEST(ComponentKind, EveryKindAskedForAnswersAsItsCastDoes) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<Component>()> make;
    };
    const Case cases[] = {
        {"rect transform", Make<engine::RectTransform>},
        {"canvas", Make<engine::Canvas>},
        {"canvas group", Make<engine::CanvasGroup>},
        {"horizontal layout group", Make<engine::HorizontalLayoutGroup>},
        {"vertical layout group", Make<engine::VerticalLayoutGroup>},
        {"grid layout group", Make<engine::GridLayoutGroup>},
        {"scroll view", Make<engine::ScrollRect>},
        {"image", Make<engine::Image>},
        {"camera", Make<engine::Camera>},
    };
    for (const Case& c : cases) {
        // The expectations below carry no text of their own, so this names the kind in a failure.
        SCOPED_TRACE(c.what);
        const std::unique_ptr<Component> component = c.make();
        // The cast gives null for other kinds, so a component that wrongly claims to be a rect
        // transform fails here just as one that forgets to answer does.
        EXPECT_EQ(component->AsRectTransform(),
                  dynamic_cast<engine::RectTransform*>(component.get()));
        EXPECT_EQ(component->AsCanvas(), dynamic_cast<const engine::Canvas*>(component.get()));
        EXPECT_EQ(component->AsLayoutController(),
                  dynamic_cast<engine::LayoutController*>(component.get()));
        EXPECT_EQ(component->AsCanvasGroup(),
                  dynamic_cast<const engine::CanvasGroup*>(component.get()));
    }
}

} // namespace
