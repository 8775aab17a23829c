/*
 * Builds an animated object from JSON through the engine's own object builder, with two components
 * for clips to act on: one takes values, the other events. The constructor registers both, so
 * templates given to Build can name them.
 */
#include "support/AnimatorStage.h"

#include "engine/ComponentRegistry.h"
#include "engine/ObjectBuilder.h"

namespace support {

bool Gauge::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "Alpha") return false;
    alpha = value;
    return true;
}

bool Gauge::SetAnimatedText(std::string_view property, const std::string& value) {
    if (property != "label") return false;
    label = value;
    return true;
}

bool EventLog::ReceiveAnimationEvent(std::string_view method,
                                     const std::optional<std::string>& key) {
    if (!takes.empty() && !takes.contains(method)) return false;
    // A missing key adds nothing, while an empty one still adds the colon: "Hit" against "Hit:".
    const std::string heardAs = std::string(method) + (key ? ":" + *key : "");
    heard.push_back(heardAs);
    if (onEvent) onEvent(heardAs);
    return true;
}

AnimatorStage::AnimatorStage() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<Gauge>("Gauge");
    registry.Register<EventLog>("EventLog");
}

engine::Animator& AnimatorStage::Build(const nlohmann::json& controller, nlohmann::json object) {
    WriteJson(std::string(kController) + ".json", controller);
    // A template without "components" gets the list here, as push_back turns a null JSON value
    // into an array.
    object["components"].push_back({{"type", "Animator"}, {"controller", kController}});
    actor = &engine::ObjectBuilder(GetScene(), "Modul/actor.json").Build(object);
    return GetAnimator();
}

nlohmann::json AnimatorStage::OneState(const nlohmann::json& clip) {
    // The extra braces make "states" an array of one object instead of the object itself.
    return {{"states", {{{"name", "Play"}, {"clip", clip}}}}};
}

} // namespace support
