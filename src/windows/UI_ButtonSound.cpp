#include "windows/UI_ButtonSound.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace td {

void UI_ButtonSound::Awake() {
    engine::Button* button = GetGameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error(kNoButton + GetGameObject().Name());
        return;
    }
    // Silent by design: the click is heard by the handler and goes no further.
    button->onClick.Add([] {});
}

} // namespace td
