#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace td {

// Work handed to the game's thread from another one, such as a plug-in's drawing: posted from
// anywhere, run on the game's thread when it drains the queue, in the order posted.
class GameThreadQueue final {
public:
    using Task = std::function<void()>;

    void Post(Task task);
    // On the game's thread. Tasks posted while it runs wait for the next drain.
    void Drain();

private:
    std::mutex lock;
    std::vector<Task> posted;
    // Swapped with the list under the lock, so the tasks run without holding it.
    std::vector<Task> running;
};

} // namespace td
