#include "runtime/core/Children.hpp"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <mutex>

namespace rt {

namespace {

/// The process whose children are guarded, while a guard lives; 0 otherwise.
std::atomic<pid_t> gGuardedParent{0};

void endWithTheParent() {
    const pid_t parent = gGuardedParent.load();
    if (parent == 0)
        return;
    // SIGKILL, as a child of a library may have inherited handlers that make SIGTERM harmless.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died before the line above, and then no signal comes.
    if (::getppid() != parent)
        ::_exit(EXIT_FAILURE);
}

} // namespace

ChildrenEndWithUs::ChildrenEndWithUs() {
    static std::once_flag registered;
    std::call_once(registered, [] { ::pthread_atfork(nullptr, nullptr, endWithTheParent); });
    gGuardedParent = ::getpid();
}

ChildrenEndWithUs::~ChildrenEndWithUs() {
    gGuardedParent = 0;
}

} // namespace rt
