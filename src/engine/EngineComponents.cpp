/*
 * Fills the registry it is handed with the engine's component types, one call for each, and keeps
 * nothing itself. The type is a template argument and its name a separate string, so the compiler
 * checks the first but not the second.
 */
#include "engine/EngineComponents.h"

#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/EventTrigger.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TrailRenderer.h"
#include "engine/VerticalLayoutGroup.h"

namespace engine {

void EngineComponents::RegisterAll(ComponentRegistry& registry) {
    // The string is what templates and scenes spell, so it has to stay as it is even if the class
    // is renamed; a changed one would no longer match data that says "Animator".
    registry.Register<Animator>("Animator");
    registry.Register<Armature>("Armature");
    registry.Register<AudioSource>("AudioSource");
    registry.Register<Button>("Button");
    registry.Register<Camera>("Camera");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<EventTrigger>("EventTrigger");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<Image>("Image");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<Text>("Text");
    registry.Register<TrailRenderer>("TrailRenderer");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
}

} // namespace engine
