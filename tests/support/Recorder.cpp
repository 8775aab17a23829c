#include "support/Recorder.h"

namespace support {

Recorder::Recorder(Journal& sharedJournal, std::string recorderName)
    : journal(sharedJournal)
    , name(std::move(recorderName)) {}

engine::Routine Recorder::NoteEveryFrame() {
    for (;;) {
        co_await engine::NextFrame{};
        Note("Routine");
    }
}

void Recorder::Called(Hook hook, const char* hookName) {
    Note(hookName);
    const auto found = actions.find(hook);
    if (found == actions.end() || !found->second) return;
    // The action may replace itself (or clear every action): run a copy.
    const std::function<void()> action = found->second;
    action();
}

} // namespace support
