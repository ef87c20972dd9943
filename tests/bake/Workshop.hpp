// A scratch folder of sources, and the oven that bakes it.
#pragma once

#include "bake/Oven.hpp"
#include "bake/Plan.hpp"

#include <gmock/gmock.h>
#include <unistd.h>

namespace bake {

class Workshop : public testing::Test {
protected:
    ~Workshop() override { fs::remove_all(mRoot); }

    void source(const std::string& path, const std::string& text) const { writeIfChanged(mAssets / path, text); }

    static std::string svg(int width, int height, const std::string& body) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) + R"(" height=")" +
               std::to_string(height) + "\">" + body + "</svg>";
    }

    // Plans afresh from the folder on each call, so sources added, renamed or changed since the
    // last bake count.
    std::vector<std::string> bake() const { return mOven.bake(planData(mAssets)); }

    // Keys are paths relative to the output folder. The ledger lies outside it and so does not
    // show up here.
    [[nodiscard]] Files baked() const {
        Files files;
        for (const auto& path : filesBelow(mOven.output)) {
            files[path.lexically_relative(mOven.output).string()] = readFile(path);
        }
        return files;
    }

    // The process id keeps test programs running side by side apart. This must stay the first
    // field, as the two below are built from it.
    fs::path mRoot = fs::temp_directory_path() / ("penvarro-bake-" + std::to_string(getpid()));
    fs::path mAssets = mRoot / "assets";
    Oven mOven{mRoot / "data", mRoot / "ledger", "first"};
};

} // namespace bake
