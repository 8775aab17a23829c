#include "core/MarkReport.h"

#include "engine/Log.h"
#include "engine/Scene.h"

#include <set>
#include <string>

namespace td {

namespace {

// The marks this run has sent: each text goes out once, so a fault repeated every frame does
// not flood the report.
struct SentMarks {
    std::set<std::string, std::less<>> texts;
};

bool IsFirstSending(std::string_view text) {
    engine::Scene* scene = engine::Scene::Instance();
    if (!scene) return true;
    return scene->Service<SentMarks>().texts.emplace(text).second;
}

} // namespace

void MarkReport::Send(std::string_view text) {
    if (IsFirstSending(text)) engine::Log::Warning(text);
}

} // namespace td
