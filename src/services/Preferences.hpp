// A few named texts that a device keeps for an application between runs. Every change is written at once.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace services {

class Preferences {
public:
    /// Without a file they last for the run.
    explicit Preferences(std::filesystem::path file = {});

    /// Empty for a name that was never set.
    [[nodiscard]] std::string get(const std::string& name) const;
    void set(const std::string& name, const std::string& value);

private:
    std::filesystem::path mFile;
    std::map<std::string, std::string> mValues;
};

} // namespace services
