/*
 * Builds the scripts of the simulated ad networks from JSON or from command-line text, checking
 * each value on the way. Both sources end in AdNetworkScript::Set, which takes text; FromJson
 * first brings its values into the command line's form, so one set of checks serves both. A
 * problem travels up as an optional message, empty on success, and FromJson turns it into a
 * DataError. Set and ApplyItem change their object directly, while Apply gives its changes to a
 * copy first.
 */
#include "platform/AdNetworkScript.h"

#include "engine/DataError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <ranges>

namespace td {

namespace {

std::optional<double> SecondsIn(std::string_view text) {
    double value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing the end refuses trailing text such as "5s". from_chars can also read a NaN, which
    // `!(value >= 0)` refuses and `value < 0` would let through.
    if (fault != std::errc{} || end != text.data() + text.size() || !(value >= 0)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint64_t> WholeIn(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.5" stops at the point and fails the end check. "-1" fails too, because from_chars takes
    // no minus sign for an unsigned type.
    if (fault != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class Enum, std::size_t N>
std::optional<Enum> OneOf(std::string_view text,
                          const std::pair<std::string_view, Enum> (&names)[N]) {
    for (const auto& [name, value] : names) {
        if (name == text) return value;
    }
    return std::nullopt;
}

std::string Bad(std::string_view key, std::string_view value, std::string_view expected) {
    return fmt::format("{0}={1}: expected {2}", key, value, expected);
}

std::set<std::string> IdsIn(std::string_view text) {
    std::set<std::string> ids;
    for (const auto part : text | std::views::split('+')) {
        // Empty parts are dropped, so "a++b" gives a and b, and an empty text gives an empty set,
        // which leaves the decision to `fill`.
        if (!part.empty()) ids.emplace(part.begin(), part.end());
    }
    return ids;
}

// The JSON value as the text the command line would give for it.
std::string AsSettingText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // A list takes the form IdsIn splits again: ["a", 7] becomes "a+7".
    if (value.is_array()) {
        std::string joined;
        for (const nlohmann::json& id : value) {
            if (!joined.empty()) joined += '+';
            joined += id.is_string() ? id.get<std::string>() : id.dump();
        }
        return joined;
    }
    // Numbers become their plain text, 0.5 giving "0.5". Other kinds give their JSON text, and Set
    // decides whether that is acceptable.
    return value.dump();
}

} // namespace

std::optional<std::string> AdNetworkScript::Set(std::string_view key, std::string_view value) {
    // The settings that are all a time in seconds.
    constexpr std::pair<std::string_view, double AdNetworkScript::*> kTimes[] = {
        {"initLatency", &AdNetworkScript::initLatency},
        {"loadLatency", &AdNetworkScript::loadLatency},
        {"cacheLatency", &AdNetworkScript::cacheLatency},
        {"expiresAfter", &AdNetworkScript::expiresAfter},
        {"video", &AdNetworkScript::videoSeconds},
        {"skipAfter", &AdNetworkScript::skipAfter},
        {"closeAfter", &AdNetworkScript::closeAfter},
        {"showLatency", &AdNetworkScript::showLatency},
    };
    // These settings share one check and differ only in the field written, so the table pairs each
    // key with a pointer to member.
    for (const auto& [name, time] : kTimes) {
        if (key != name) continue;
        const std::optional<double> read = SecondsIn(value);
        if (!read) return Bad(key, value, "seconds, 0 or more");
        this->*time = *read;
        return std::nullopt;
    }
    if (key == "init") {
        // The first entry spells out its pair because OneOf deduces the enum from it; the braced
        // entries after it offer no type to deduce from.
        const auto read = OneOf(value, {std::pair{std::string_view("ok"), InitAnswer::ok},
                                        {"fail", InitAnswer::fail},
                                        {"none", InitAnswer::none}});
        if (!read) return Bad(key, value, "ok, fail or none");
        init = *read;
    } else if (key == "initFailures") {
        const std::optional<std::uint64_t> read = WholeIn(value);
        // The upper bound is tested before the cast below, so the number fits an int.
        if (!read || *read > 1000) return Bad(key, value, "a whole number from 0 to 1000");
        initFailures = static_cast<int>(*read);
    } else if (key == "failReason") {
        // A field of a message: no separator inside, or the game would read it as two.
        if (value.empty() || value.find(';') != std::string_view::npos) {
            return Bad(key, value, "a text without ';'");
        }
        failReason = value;
    } else if (key == "load") {
        const auto read = OneOf(value, {std::pair{std::string_view("answer"), LoadAnswer::answer},
                                        {"none", LoadAnswer::none}});
        if (!read) return Bad(key, value, "answer or none");
        load = *read;
    } else if (key == "fill") {
        // SecondsIn serves here as a reader of decimals of 0 or more, which leaves only the upper
        // end of the share to check.
        const std::optional<double> read = SecondsIn(value);
        if (!read || *read > 1) return Bad(key, value, "a share from 0 to 1");
        fill = *read;
    } else if (key == "filled") {
        // The ids replace the earlier set rather than joining it, so an empty value clears it.
        filled = IdsIn(value);
    } else if (key == "seed") {
        const std::optional<std::uint64_t> read = WholeIn(value);
        if (!read) return Bad(key, value, "a whole number");
        seed = *read;
    } else if (key == "show") {
        const auto read =
            OneOf(value, {std::pair{std::string_view("success"), ShowOutcome::success},
                          {"skip", ShowOutcome::skip},
                          {"fail", ShowOutcome::fail},
                          {"hang", ShowOutcome::hang}});
        if (!read) return Bad(key, value, "success, skip, fail or hang");
        show = *read;
    } else {
        return fmt::format("{0}: no such ad network setting", key);
    }
    return std::nullopt;
}

AdNetworkScripts::AdNetworkScripts() {
    // FromJson and ApplyItem look names up without adding any, so the entries made here are the
    // only networks they accept.
    for (const std::string_view network : kNetworks) scripts.emplace(network, AdNetworkScript{});
}

AdNetworkScripts AdNetworkScripts::FromJson(const nlohmann::json& data, std::string_view file) {
    if (!data.is_object()) throw engine::DataError::AtField(file, "", "expected an object");
    // Starting from the defaults means that a network or setting the data leaves out keeps its
    // default.
    AdNetworkScripts read;
    for (const auto& [network, settings] : data.items()) {
        const auto script = read.scripts.find(network);
        if (script == read.scripts.end()) {
            throw engine::DataError::AtField(file, "/" + network, "no such ad network");
        }
        if (!settings.is_object()) {
            throw engine::DataError::AtField(file, "/" + network, "expected an object");
        }
        for (const auto& [key, value] : settings.items()) {
            if (const auto problem = script->second.Set(key, AsSettingText(value))) {
                // The path leads to the exact value: a bad `fill` under ylh is reported at
                // "/ylh/fill".
                throw engine::DataError::AtField(file, "/" + network + "/" + key, *problem);
            }
        }
    }
    return read;
}

std::optional<std::string> AdNetworkScripts::Apply(std::string_view overrides) {
    // Items go to the copy in order, so a later one wins: "fill=0,ylh.fill=1" sets both networks
    // to 0 and then ylh back to 1. A bad item returns before the copy is taken over.
    AdNetworkScripts changed = *this;
    // An empty text yields no part at all, but the empty part after the comma in "seed=1," does
    // reach ApplyItem, which refuses it for having no '='.
    for (const auto part : overrides | std::views::split(',')) {
        if (const auto problem = changed.ApplyItem(std::string_view(part.begin(), part.end()))) {
            return problem;
        }
    }
    *this = std::move(changed);
    return std::nullopt;
}

std::optional<std::string> AdNetworkScripts::ApplyItem(std::string_view item) {
    // The first '=' divides the item, so a value may hold others: "failReason=a=b" sets "a=b".
    const std::size_t equals = item.find('=');
    if (equals == std::string_view::npos) {
        return fmt::format("{0}: expected [network.]key=value", item);
    }
    const std::string_view name = item.substr(0, equals);
    const std::string_view value = item.substr(equals + 1);
    // The dot is sought in the name only, so the one in "fill=0.5" is not taken for a network
    // prefix.
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
        for (auto& [network, script] : scripts) {
            if (const auto problem = script.Set(name, value)) return problem;
        }
        return std::nullopt;
    }
    const auto script = scripts.find(name.substr(0, dot));
    if (script == scripts.end()) {
        return fmt::format("{0}: no such ad network (ylh or kuaishou)", name.substr(0, dot));
    }
    return script->second.Set(name.substr(dot + 1), value);
}

const AdNetworkScript& AdNetworkScripts::Of(std::string_view network) const {
    // `network` must be one of kNetworks, since the result of the lookup is used directly. The
    // map's std::less<> allows the search by string_view without building a string.
    return scripts.find(network)->second;
}

} // namespace td
