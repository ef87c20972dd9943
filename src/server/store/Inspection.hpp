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

/// Damaged means: something other than a file stands in its place, or a link that leads to none; SQLite finds it is
/// not a database, or finds a page of it corrupt in a walk over all of them; or its schema, brought up to date, lacks
/// one of our tables. Newer means a file that is sound in all of that, whose schema has a version above ours. All of it
/// is judged in one read transaction, so a change that another process commits meanwhile cannot make a sound file
/// look damaged. A file that this process cannot write is usable here, for the server to report. The look writes
/// nothing into the file, and leaves beside it no file that was not there before.
[[nodiscard]] Inspection inspect(const std::filesystem::path& file);

} // namespace server
