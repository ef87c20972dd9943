// A look at a database file before a server opens it: is it ours to use, damaged, or of a newer version? The look
// changes nothing in the file.
#pragma once

#include <filesystem>
#include <string>

namespace server {

struct Inspection {
    enum class Verdict {
        Usable,  ///< ours, new, missing, or nothing that this look can judge: the server's start tells the rest
        Damaged, ///< no server of any version could use it
        Newer,   ///< a newer version of the schema: to be left alone
    };

    Verdict verdict = Verdict::Usable;
    /// Why, for the log; empty when usable.
    std::string reason;
};

/// Damaged means: something other than a file stands in its place; SQLite finds it is not a database or that it is
/// corrupt when reading its header and schema; or its schema, brought up to date, lacks one of our tables. A page that
/// is spoilt inside a table is not looked for: the server runs on such a file. A file that this process cannot write is
/// usable here, for the server to report.
[[nodiscard]] Inspection inspect(const std::filesystem::path& file);

} // namespace server
