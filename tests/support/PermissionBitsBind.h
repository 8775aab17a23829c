#pragma once

#include <linux/capability.h>

#include <string>

namespace support {

// Makes files' permission bits bind the calling thread while it lives, as they bind a player:
// tests may run as root, whose capabilities pass them by, so those are set aside from the
// thread's effective set and taken back at the end. A child started meanwhile gets them back at
// exec, so a program a test starts goes through Launcher() instead.
class PermissionBitsBind final {
public:
    PermissionBitsBind();
    ~PermissionBitsBind();
    PermissionBitsBind(const PermissionBitsBind&) = delete;
    PermissionBitsBind& operator=(const PermissionBitsBind&) = delete;

    // Why the bits do not bind, for a test to skip with; empty when they do.
    const std::string& WhyNot() const { return whyNot; }

    // What to start a program with so that the bits bind it too: nothing for a user who is not
    // root, setpriv without the capabilities for root; empty, with `whyNot` said, when neither.
    static std::string Launcher(std::string& whyNot);

private:
    __user_cap_data_struct saved[_LINUX_CAPABILITY_U32S_3]{};
    bool changed = false;
    std::string whyNot;
};

} // namespace support
