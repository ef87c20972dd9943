// The penvarro-server program from beside the running executable, as a child process.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace support {

class ServerProcess {
public:
    /// Returns once the program has printed its first line, on either stream, or has ended.
    explicit ServerProcess(const std::filesystem::path& database, const std::string& address = "127.0.0.1:0");
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    [[nodiscard]] pid_t pid() const { return mPid; }
    [[nodiscard]] const std::string& firstLine() const { return mFirstLine; }
    /// "HOST:PORT"; empty when it is not listening.
    [[nodiscard]] std::string address() const;
    [[nodiscard]] std::string endpoint() const { return "http://" + address() + "/games/zarn/server.php"; }

    /// Sends the signal (0 for none) and waits. Gives the exit code, or -1 when a signal ended it.
    int stop(int signal);

private:
    pid_t mPid = 0;
    int mOutput = -1;
    std::string mFirstLine;
};

} // namespace support
