#include "core/MarkReport.h"

#include "engine/Log.h"
#include "engine/Scene.h"

#include <set>
#include <string>

namespace td {

namespace {

// Kept with the scene, so that a new game (a new test) starts with no sink and nothing sent.
struct MarkState {
    // The marks this run has written to the log: each text once, so that a fault repeated
    // every frame does not flood it.
    std::set<std::string, std::less<>> loggedTexts;
    MarkReport::Sink sink;
};

MarkState* State() {
    engine::Scene* scene = engine::Scene::Instance();
    return scene ? &scene->Service<MarkState>() : nullptr;
}

} // namespace

void MarkReport::Send(std::string_view text) {
    MarkState* state = State();
    if (!state) {
        engine::Log::Warning(text);
    } else if (state->sink) {
        state->sink(text);
    } else if (state->loggedTexts.emplace(text).second) {
        engine::Log::Warning(text);
    }
}

void MarkReport::SetSink(Sink sink) {
    if (MarkState* state = State()) state->sink = std::move(sink);
}

void MarkReport::ClearSink() {
    if (MarkState* state = State()) state->sink = nullptr;
}

} // namespace td
