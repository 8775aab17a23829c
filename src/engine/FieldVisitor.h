#pragma once

#include "engine/Color.h"
#include "engine/EnumNames.h"
#include "engine/Error.h"
#include "engine/Vector3.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Walks the settings of a component by name. A component lists its settings once, in
// `Component::Fields`, and the same list serves reading a template, writing one out and
// copying an object: one place to add a setting, none to forget.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vector3& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    virtual void Field(std::string_view name, std::vector<int>& value) = 0;
    virtual void Field(std::string_view name, std::vector<float>& value) = 0;
    virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;

    // A setting of the right kind whose value the component cannot take, such as a name that is
    // no member of its enumeration. A reader of a file says where; this says what.
    virtual void Reject(std::string_view name, std::string_view expected) {
        throw Error("setting \"" + std::string(name) + "\": expected " + std::string(expected));
    }

    template <class T> FieldVisitor& operator()(std::string_view name, T& value) {
        Field(name, value);
        return *this;
    }

    // A member of an enumeration, written by its member name ("Filled", "MiddleCenter").
    template <class E, std::size_t N>
    FieldVisitor& operator()(std::string_view name, E& value, const EnumNames<E, N>& names) {
        std::string text(names.NameOf(value));
        Field(name, text);
        if (const std::optional<E> member = names.Parse(text)) {
            value = *member;
        } else {
            Reject(name, OneOf(names));
        }
        return *this;
    }

private:
    template <class E, std::size_t N> static std::string OneOf(const EnumNames<E, N>& names) {
        std::string list;
        for (const E member : names.Members()) {
            if (!list.empty()) list += ", ";
            list += names.NameOf(member);
        }
        return "one of " + list;
    }
};

} // namespace engine
