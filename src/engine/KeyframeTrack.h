#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

// One animated value over an animation's time: keys at set times, straight lines between them,
// and the first or last key held before and after them. Keys are kept in time order; two keys at
// the same time make a jump. `Value` brings its own `static Value Lerp(from, to, t)`.
template <class Value> class KeyframeTrack final {
public:
    struct Key {
        float time = 0;
        Value value;
    };

    // `keys` is not empty and in time order; the file reader sees to both.
    explicit KeyframeTrack(std::vector<Key> inOrder)
        : keys(std::move(inOrder)) {}

    Value Sample(float time) const {
        const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                            [](float at, const Key& key) { return at < key.time; });
        if (after == keys.begin()) return keys.front().value;
        if (after == keys.end()) return keys.back().value;
        const Key& before = *(after - 1);
        const float t = (time - before.time) / (after->time - before.time);
        return Value::Lerp(before.value, after->value, t);
    }

private:
    std::vector<Key> keys;
};

} // namespace engine
