#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the game keeps what it must remember between runs: settings, progress, the save. Keys
// and values are UTF-8 text and nothing else; anything richer is encoded by its owner. A store
// never throws at its caller: faults go to the log, a key that cannot be read reads as absent,
// and the owner may ask afterwards what went wrong, to tell the player or to name what it was
// storing.
class PreferenceStore {
public:
    // What keeps a store from holding on to what it is told.
    struct Fault {
        enum class Kind {
            // The file could not serve as the store: this run keeps its values in memory alone.
            CannotOpen,
            // A write did not reach the file: that value, and perhaps later ones, is lost.
            WriteLost,
        };
        Kind kind = Kind::CannotOpen;
        // Where the store keeps its values, as the player would look for them.
        std::string where;
        // In the words of whatever refused: SQLite's message, the system's.
        std::string why;
    };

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

    // Why the latest call did not do what it was asked; empty when it did.
    virtual std::string_view LastFailure() const { return {}; }
    // The first fault that lost what the store was told, kept from then on; null while every
    // value it was told is kept. A store in memory, which keeps nothing beyond the run by
    // design, has none.
    virtual const Fault* FirstFault() const { return nullptr; }
};

} // namespace engine
