/*
 * Takes away, for a while, the capabilities that let root ignore permission bits. The constructor
 * remembers the effective set and clears the two override bits if either is there; the destructor
 * restores the remembered set if it was changed.
 */
#include "support/file_permissions.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>

namespace chronark::testing {
namespace {

constexpr unsigned OVERRIDES = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);

struct Capabilities {
    // Process id 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

Capabilities current() {
    Capabilities caps;
    if (::syscall(SYS_capget, &caps.header, caps.data) != 0) {
        throw std::runtime_error("capget failed");
    }
    return caps;
}

void set_effective(unsigned effective) {
    // capset replaces the permitted and inheritable sets too, so they are read first and written
    // back unchanged.
    Capabilities caps = current();
    caps.data[0].effective = effective;
    if (::syscall(SYS_capset, &caps.header, caps.data) != 0) {
        throw std::runtime_error("capset failed");
    }
}

}  // namespace

ObeyFilePermissions::ObeyFilePermissions() {
    effective_ = current().data[0].effective;
    if ((effective_ & OVERRIDES) != 0) {
        set_effective(effective_ & ~OVERRIDES);
        changed_ = true;
    }
}

ObeyFilePermissions::~ObeyFilePermissions() {
    if (changed_) {
        try {
            set_effective(effective_);
        } catch (const std::exception&) {
            // Nothing to hand the failure to in a destructor; later tests see root's rights
            // missing and fail on their own.
        }
    }
}

}  // namespace chronark::testing
