/*
 * Compares the jobs with the ledger of the last run, runs those that are due, and only then
 * touches the output folder. In bake() a fresh job keeps its old ledger entry, while a due one
 * gets an empty entry to be filled. The due jobs run in parallel and leave their files in memory;
 * then a single thread writes these, removes the stale ones and saves the new ledger, in that
 * order.
 */
#include "bake/Oven.hpp"

#include "bake/Parallel.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <set>

namespace bake {
namespace {

struct Entry {
    std::size_t digest = 0;
    std::vector<std::string> files;
};

using Ledger = std::map<std::string, Entry>;

Ledger readLedger(const fs::path& path) {
    pugi::xml_document document;
    // A missing ledger leaves the document empty, so all jobs count as due.
    document.load_file(path.c_str());
    Ledger ledger;
    for (const auto job : document.child("ledger").children("job")) {
        Entry& entry = ledger[job.attribute("name").value()];
        entry.digest = job.attribute("digest").as_ullong();
        for (const auto file : job.children("file")) {
            entry.files.emplace_back(file.child_value());
        }
    }
    return ledger;
}

void writeLedger(const fs::path& path, const Ledger& ledger) {
    pugi::xml_document document;
    auto root = document.append_child("ledger");
    for (const auto& [name, entry] : ledger) {
        auto job = root.append_child("job");
        job.append_attribute("name") = name.c_str();
        job.append_attribute("digest") = entry.digest;
        for (const auto& file : entry.files) {
            job.append_child("file").text() = file.c_str();
        }
    }
    if (!document.save_file(path.c_str())) {
        throw Error("cannot write " + path.string());
    }
}

Files run(const Job& job) {
    try {
        return job.run();
    } catch (const Error& error) {
        // Jobs run side by side, so the message has to say which one failed.
        throw Error(job.name + ": " + error.what());
    }
}

/// Removes what an earlier run made and this one did not; files that were never ours stay.
void removeStale(const fs::path& output, const Ledger& before, const Ledger& after) {
    std::set<std::string> wanted;
    for (const auto& [name, entry] : after) {
        wanted.insert(entry.files.begin(), entry.files.end());
    }
    for (const auto& [name, entry] : before) {
        for (const auto& file : entry.files) {
            if (!wanted.contains(file)) {
                fs::remove(output / file);
            }
        }
    }
}

} // namespace

std::vector<std::string> Oven::bake(const Jobs& jobs) const {
    const Ledger before = readLedger(ledger);
    const auto isBaked = [&](const std::string& file) { return fs::exists(output / file); };

    Ledger after;
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        const std::size_t digest = std::hash<std::string>{}(recipeVersion + job.inputs);
        const auto known = before.find(job.name);
        // Unchanged inputs are not enough: a job also runs again when one of its files has gone
        // from the folder.
        const bool fresh = known != before.end() && known->second.digest == digest &&
                           std::ranges::all_of(known->second.files, isBaked);
        // A second job of the same name would share this entry and its list of files.
        if (!after.emplace(job.name, fresh ? known->second : Entry{digest, {}}).second) {
            throw Error("two sources both make " + job.name);
        }
        if (!fresh) {
            due.push_back(&job);
        }
    }

    // Nothing is written until every job has succeeded, so the ledger never lies about the folder.
    std::vector<Files> results(due.size());
    // Each call writes only the element at its own index and the vector never grows meanwhile, so
    // no lock is needed.
    inParallel(due.size(), [&](std::size_t index) { results[index] = run(*due[index]); });

    std::vector<std::string> names;
    for (std::size_t index = 0; index < due.size(); ++index) {
        names.push_back(due[index]->name);
        for (const auto& [file, bytes] : results[index]) {
            writeIfChanged(output / file, bytes);
            after[names.back()].files.push_back(file);
        }
    }
    // The old ledger stays on disk until this is done. If a removal throws, the next run still
    // knows which files to remove.
    removeStale(output, before, after);
    writeLedger(ledger, after);
    return names;
}

} // namespace bake
