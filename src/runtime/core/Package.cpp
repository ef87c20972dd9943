/*
 * Answers from the build's version macro, the program's own path and the system's uname.
 */
#include "runtime/core/Package.hpp"

#include <fmt/core.h>
#include <sys/utsname.h>

namespace rt {

std::string packageVersion() {
    return PENVARRO_VERSION;
}

std::filesystem::path dataFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // /usr/bin/game gives /usr/share/penvarro. An unreadable link leaves an empty path, and the
    // result is then relative.
    return program.parent_path().parent_path() / "share" / "penvarro";
}

std::string deviceDescription() {
    utsname system{};
    ::uname(&system);
    return fmt::format("Penvarro {} on {} {} {} ({})", packageVersion(), system.sysname, system.release, system.machine,
                       system.nodename);
}

} // namespace rt
