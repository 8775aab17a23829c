/*
 * Writes vectors and colours with all their parts, so reading them back needs no default for z or
 * alpha.
 */
#include "engine/JsonFieldWriter.h"

namespace engine {

void JsonFieldWriter::Field(std::string_view name, Vector3& value) {
    out[std::string(name)] = nlohmann::json::array({value.x, value.y, value.z});
}

void JsonFieldWriter::Field(std::string_view name, Color& value) {
    out[std::string(name)] = nlohmann::json::array({value.r, value.g, value.b, value.a});
}

} // namespace engine
