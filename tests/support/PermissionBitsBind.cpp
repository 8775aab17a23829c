/*
 * Sets aside the two capabilities that let root pass permission bits by, and gives them back in
 * the destructor. Both work on the calling thread, so an object must be destroyed on the thread
 * that made it.
 */
#include "support/PermissionBitsBind.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>

namespace support {

namespace {

constexpr int kPassingBy[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};

__user_cap_header_struct Header() {
    // Pid 0 names the calling thread.
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

} // namespace

PermissionBitsBind::PermissionBitsBind() {
    if (geteuid() != 0) return;
    __user_cap_header_struct header = Header();
    if (syscall(SYS_capget, &header, saved) != 0) {
        whyNot = "the capabilities of root cannot be read";
        return;
    }
    __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i) lowered[i] = saved[i];
    for (const int capability : kPassingBy) {
        // The permitted bit stays, and that is what lets the destructor raise the effective one
        // again.
        lowered[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    }
    if (syscall(SYS_capset, &header, lowered) != 0) {
        whyNot = "root's capabilities cannot be set aside";
        return;
    }
    // Reached only after capset succeeded, so the destructor restores nothing that was not
    // changed.
    changed = true;
}

PermissionBitsBind::~PermissionBitsBind() {
    if (!changed) return;
    __user_cap_header_struct header = Header();
    syscall(SYS_capset, &header, saved);
}

std::string PermissionBitsBind::Launcher(std::string& whyNot) {
    if (geteuid() != 0) return "";
    if (std::system("command -v setpriv >/dev/null 2>&1") != 0) {
        whyNot = "running as root without setpriv to set its capabilities aside";
        return "";
    }
    // The trailing space lets the program's path follow directly.
    return "setpriv --bounding-set=-dac_override,-dac_read_search ";
}

} // namespace support
