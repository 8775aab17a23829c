#pragma once

#include "platform/URLOpener.h"

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace td {

// Opens addresses with the desktop's own opener, xdg-open, which hands them to the player's
// browser. The program is started directly with the address as its one argument, never through
// a shell, so nothing in an address can change what runs; and the game does not wait for it,
// since some openers only return once the browser is closed. A program that cannot be started is
// reported in the log at once; one that ends in failure is reported when it is collected, at the
// next opening or when the opener goes, so that no finished opener lingers as a zombie.
//
// A link of another scheme than file: or https: (the store app's) goes to the opener only when
// the desktop has a handler for that scheme, as xdg-mime tells; a desktop without one would only
// show the player an error box, so the link is written to the log instead.
class DesktopURLOpener final : public URLOpener {
public:
    // `program` and `handlerQuery` are looked up on the PATH unless they hold a "/".
    explicit DesktopURLOpener(std::string program = "xdg-open",
                              std::string handlerQuery = "xdg-mime");
    ~DesktopURLOpener() override;

protected:
    void Launch(const std::string& address) override;

private:
    struct Started {
        pid_t pid;
        std::string address;
    };

    // Whether the desktop names a program for links of `scheme`.
    bool HasHandler(std::string_view scheme) const;
    void Start(const std::string& address);
    // Collects the openers that have finished, without waiting for the others.
    void CollectFinished();

    std::string program;
    std::string handlerQuery;
    std::vector<Started> running;
};

} // namespace td
