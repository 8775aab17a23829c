#pragma once

#include "engine/NumberText.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// The member names of an enumeration that the game writes and reads by name (marks, logs,
// data files, stored values), so that no enumeration hand-writes its own lookup. The names
// come in declaration order. Members are numbered from 0, or from `first` for an enumeration
// that starts elsewhere (levels 1 to 10), or each by its own number for an enumeration with
// gaps (a retired save key keeps its number free). Made at compile time: a member left without
// a name fails the build instead of reading as empty.
template <class E, std::size_t N> class EnumNames final {
public:
    using Numbered = std::pair<E, std::string_view>;

    consteval explicit EnumNames(const std::array<std::string_view, N>& memberNames, int first = 0)
        : names(memberNames) {
        for (std::size_t index = 0; index < N; ++index) {
            numbers[index] = first + static_cast<long long>(index);
        }
        RequireNames();
    }

    consteval explicit EnumNames(const std::array<Numbered, N>& members) {
        for (std::size_t index = 0; index < N; ++index) {
            numbers[index] = NumberOf(members[index].first);
            names[index] = members[index].second;
        }
        RequireNames();
    }

    // A value that is no member (a bad cast, a damaged number) is written as "Unknown", so that
    // a log line or mark about it still says something.
    static constexpr std::string_view kUnknown = "Unknown";

    constexpr std::string_view NameOf(E member) const {
        const std::optional<std::size_t> index = IndexOf(NumberOf(member));
        return index ? names[*index] : kUnknown;
    }

    // Only a member's exact name.
    constexpr std::optional<E> Parse(std::string_view name) const {
        for (std::size_t index = 0; index < N; ++index) {
            if (names[index] == name) return MemberAt(index);
        }
        return std::nullopt;
    }

    // A member's exact name or its number in decimal, spaces around the number allowed. A
    // number that is no member gives nothing, so callers need not range-check it again.
    std::optional<E> ParseNameOrNumber(std::string_view text) const {
        const std::optional<int> number = NumberText::ParseInt(text);
        if (!number) return Parse(text);
        if (!IndexOf(*number)) return std::nullopt;
        return static_cast<E>(*number);
    }

    // Every member, in declaration order.
    constexpr std::array<E, N> Members() const {
        std::array<E, N> members{};
        for (std::size_t index = 0; index < N; ++index) members[index] = MemberAt(index);
        return members;
    }

private:
    static constexpr long long NumberOf(E member) {
        return static_cast<long long>(static_cast<std::underlying_type_t<E>>(member));
    }

    consteval void RequireNames() const {
        for (const std::string_view name : names) {
            if (name.empty()) throw "every member of the enumeration needs a name";
        }
    }

    constexpr E MemberAt(std::size_t index) const { return static_cast<E>(numbers[index]); }

    constexpr std::optional<std::size_t> IndexOf(long long number) const {
        for (std::size_t index = 0; index < N; ++index) {
            if (numbers[index] == number) return index;
        }
        return std::nullopt;
    }

    std::array<std::string_view, N> names{};
    std::array<long long, N> numbers{};
};

} // namespace engine
