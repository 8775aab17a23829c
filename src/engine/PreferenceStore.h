#pragma once

#include <string>
#include <vector>

namespace engine {

// Where the game keeps what it must remember between runs: settings, progress, the save. Keys
// and values are UTF-8 text and nothing else; anything richer is encoded by its owner. A store
// never throws at its caller: faults go to the log and a key that cannot be read reads as absent.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Empty when the key is absent; HasKey tells an absent key from an empty value.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // Deleting a key that is not there does nothing.
    virtual void DeleteKey(const std::string& key) = 0;
    // Makes every write so far permanent; stores whose writes already are do nothing.
    virtual void Flush() = 0;
    // Every key in the order it was first set; overwriting a key keeps its place.
    virtual std::vector<std::string> Keys() const = 0;
};

} // namespace engine
