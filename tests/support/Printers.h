#pragma once

#include "engine/Color.h"
#include "engine/DateTime.h"
#include "engine/Rectangle.h"
#include "engine/Vector3.h"

#include <ostream>

// How GoogleTest shows engine values in a failure: as text, not as bytes. Found by argument
// lookup, so they live in the engine's namespace; include this in any test that compares them.
namespace engine {

inline void PrintTo(const DateTime& date, std::ostream* out) {
    *out << date.ToText();
}

inline void PrintTo(const Vector3& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << color.ToHex();
}

inline void PrintTo(const Rectangle& rect, std::ostream* out) {
    *out << "[" << rect.x << ", " << rect.y << " " << rect.width << " x " << rect.height << "]";
}

} // namespace engine
