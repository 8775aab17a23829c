#pragma once

#include "core/Eu_Event.h"
#include "core/EventManagerCounter.h"
#include "core/MarkReport.h"
#include "engine/Delegate.h"
#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/ScratchBuffers.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

namespace td {

// The event bus: one part of the game announces a change and whoever listens hears it, in the
// order they registered. `EventManager<>` is the bus for events without payload, and each
// payload type has its own independent bus: `EventManager<bool>`, `EventManager<float>`,
// `EventManager<std::string>`, `EventManager<std::vector<std::string>>`,
// `EventManager<Eu_SkillName>`. Which bus an event belongs to is fixed by Eu_Event.
//
// Why a parameter pack of at most one type and not a plain class beside a template: C++ cannot
// have both under the one name `EventManager`, and `template <class T = void>` would need the
// whole bus written twice (a `void` payload has no value to pass). With the pack, "no payload"
// is simply the empty pack, one class body serves every bus, and `EventManager<>::Instance()`
// and `EventManager<float>::Instance()` read the way the rest of the game calls them.
//
// Listeners are delegates (receiver and handler) so that a duplicate can be refused and a
// listener found again to take it out. A fire walks a copy of the list: listeners added or
// removed by a callback take effect from the next fire, and one removed during the walk is
// still called in this one. Nothing here stops the game: a duplicate, a missing listener, a
// runaway chain of fires (EventManagerCounter) or a callback that throws is sent as a mark and
// the bus goes on.
//
// Each bus lives as long as the scene, which is the game's lifetime; a new scene (a new game,
// a new test) starts with empty buses.
template <class... T> class EventManager final {
    static_assert(sizeof...(T) <= 1, "an event carries one payload or none");
    static_assert((!std::is_void_v<T> && ...), "the bus without payload is EventManager<>");

public:
    // Payloads are passed on by reference to each callback in turn; a handler may take its
    // value as `T` or `const T&`.
    using Callback = engine::Delegate<const T&...>;

    // The current scene's bus, made on first use; null only while no scene exists.
    static EventManager* Instance();

    void Registe(Eu_Event event, const Callback& callback);
    void UnRegiste(Eu_Event event, const Callback& callback);
    void Fire(Eu_Event event, const T&... param);

private:
    // The marks name the bus the same way for every payload: each typed bus is,
    // literally, "EventManager<T>".
    static constexpr bool kTyped = sizeof...(T) == 1;
    static constexpr const char* kDuplicateMark =
        kTyped ? "EventManager<T>，重复注册，{0}" : "EventManager，重复注册，{0}";
    static constexpr const char* kMissingMark = kTyped
                                                    ? "EventManager<T>，尝试移除不存在的回调，{0}"
                                                    : "EventManager，尝试移除不存在的回调，{0}";
    static constexpr const char* kDeadLoopMark =
        kTyped ? "EventManager<T>，死循环，{0}" : "EventManager，死循环，{0}";
    static constexpr const char* kCallErrorMark = kTyped
                                                      ? "EventManager<T>，调用错误，{0}，{1}，{2}"
                                                      : "EventManager，调用错误，{0}，{1}，{2}";

    template <class... Values> static void Mark(const char* text, const Values&... values) {
        MarkReport::Send(fmt::format(fmt::runtime(text), values...));
    }

    void Call(Eu_Event event, const Callback& callback, const T&... param);

    // A list is made the first time its event is registered and is never removed, so that
    // taking out a missing listener can tell "never registered" from "not in the list".
    std::map<Eu_Event, std::vector<Callback>> dict;
    // The copies the fires walk, kept from one fire to the next so that an event fired every
    // frame allocates nothing; a fire from inside a listener walks a copy of its own.
    engine::ScratchBuffers<Callback> firing;
};

template <class... T> EventManager<T...>* EventManager<T...>::Instance() {
    engine::Scene* scene = engine::Scene::Instance();
    return scene ? &scene->Service<EventManager>() : nullptr;
}

template <class... T> void EventManager<T...>::Registe(Eu_Event event, const Callback& callback) {
    std::vector<Callback>& list = dict[event];
    if (std::find(list.begin(), list.end(), callback) != list.end()) {
        Mark(kDuplicateMark, EventName(event));
        return;
    }
    list.push_back(callback);
}

template <class... T> void EventManager<T...>::UnRegiste(Eu_Event event, const Callback& callback) {
    const auto found = dict.find(event);
    if (found == dict.end()) return;
    std::vector<Callback>& list = found->second;
    const auto listed = std::find(list.begin(), list.end(), callback);
    if (listed == list.end()) {
        Mark(kMissingMark, EventName(event));
        return;
    }
    list.erase(listed);
}

template <class... T> void EventManager<T...>::Fire(Eu_Event event, const T&... param) {
    if (EventManagerCounter::Instance()->IsDeadLoop()) {
        Mark(kDeadLoopMark, EventName(event));
        return;
    }
    const auto found = dict.find(event);
    if (found == dict.end()) return;
    const auto listeners = firing.Borrow();
    listeners->assign(found->second.begin(), found->second.end());
    for (const Callback& callback : *listeners) Call(event, callback, param...);
}

template <class... T>
void EventManager<T...>::Call(Eu_Event event, const Callback& callback, const T&... param) {
    try {
        callback(param...);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Mark(kCallErrorMark, EventName(event), engine::Error::MessageOf(error),
             engine::Error::TraceOf(error));
    }
}

} // namespace td
