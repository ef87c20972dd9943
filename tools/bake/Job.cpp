/*
 * Each job's closure owns copies of the data it needs, so the job can run later, on another
 * thread, when the caller's data is gone.
 */
#include "bake/Job.hpp"

#include "bake/Atlas.hpp"

namespace bake {

std::string inputsOf(const std::vector<Drawing>& drawings) {
    std::string inputs;
    for (const Drawing& drawing : drawings) {
        inputs += drawing.name + '@' + std::to_string(drawing.scale) + drawing.svg;
    }
    return inputs;
}

Job atlasJob(const std::string& path, std::vector<Drawing> drawings) {
    // Must come before the move below, which empties the drawings.
    std::string inputs = inputsOf(drawings);
    return {path, std::move(inputs), [path, drawings = std::move(drawings)] { return bakeAtlas(path, drawings); }};
}

Job fileJob(const std::string& path, const std::string& bytes) {
    return {path, bytes, [path, bytes] { return Files{{path, bytes}}; }};
}

} // namespace bake
