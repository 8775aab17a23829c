#pragma once

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Key.h"
#include "engine/PointerHandler.h"

#include <bitset>
#include <string>
#include <vector>

namespace engine {

// A clickable part of the interface: its listeners run when the pointer goes down on it and
// comes up on it again. The press lands on a raycast target, so a button needs an image (on its
// object or below it) to be hit. A button that is not interactable, or sits under a canvas
// group that is not, still takes the press (nothing behind it gets it) but does not click.
// A button may also answer keys ("keys": ["P", "Space"]): a key taps it as the pointer would at
// its middle, so a button that is hidden or covered does not hear its key either.
class Button final : public Component, public PointerHandler {
public:
    bool interactable = true;
    // The names of the keys, as the template gives them.
    std::vector<std::string> keys;
    CallbackList<> onClick;

    bool IsInteractable() const;
    bool Answers(Key key) const { return answered.test(static_cast<std::size_t>(key)); }

    void Fields(FieldVisitor& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    // The keys by member, read once from their names.
    std::bitset<kKeyCount> answered;
};

} // namespace engine
