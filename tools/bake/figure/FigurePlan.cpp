#include "bake/figure/FigurePlan.hpp"

#include "bake/figure/AnimationFile.hpp"
#include "bake/figure/PoseReader.hpp"

#include <span>

namespace bake {
namespace {

using namespace figure;

constexpr const char* OUTPUT_FOLDER = "game/animations/";

/// entity NAME RIG POSES... LABEL=OTHER...
void addEntity(AnimationFile& file, const Line& line, Wardrobe wardrobe, const fs::path& folder) {
    const fs::path rigFile = folder / line.word(2);
    std::vector<fs::path> poseFiles;
    for (const auto& word : std::span(line.words).subspan(3)) {
        if (const auto [label, other] = splitAt(word, '='); other.empty()) {
            poseFiles.push_back(folder / word);
        } else {
            wardrobe.relabel(label, other, line);
        }
    }
    const Rig rig(rigFile, wardrobe);
    PoseReader reader(rig, wardrobe);
    for (const auto& poses : poseFiles) {
        reader.read(poses);
    }
    for (const Clip& clip : reader.animations()) {
        file.add(line.word(1), clip, rig);
    }
}

void planSet(Jobs& jobs, const fs::path& assets, const fs::path& setFile, const std::string& allScripts) {
    Wardrobe wardrobe(assets);
    Line atlas{setFile.string(), {}};
    std::vector<Line> entities;
    for (const Line& line : readScript(setFile)) {
        if (line.word(0) == "atlas") {
            atlas = line;
        } else if (line.word(0) == "image" || line.word(0) == "kit") {
            wardrobe.add(line);
        } else if (line.word(0) == "entity") {
            entities.push_back(line);
        } else {
            line.fail("expected atlas, image, kit or entity");
        }
    }
    auto drawings = wardrobe.drawings();
    for (Drawing& drawing : drawings) {
        drawing.scale = atlas.number(atlas.word(2));
    }
    jobs.push_back(atlasJob(OUTPUT_FOLDER + atlas.word(1), std::move(drawings)));

    const std::string path = OUTPUT_FOLDER + setFile.stem().string() + ".json";
    jobs.push_back({path, allScripts + inputsOf(wardrobe.drawings()), [=] {
                        AnimationFile file(wardrobe.sprites());
                        for (const Line& entity : entities) {
                            addEntity(file, entity, wardrobe, setFile.parent_path());
                        }
                        return Files{{path, file.text()}};
                    }});
}

} // namespace

void planFigure(Jobs& jobs, const fs::path& assets) {
    const auto files = filesBelow(assets / "figure");
    std::string allScripts;
    for (const auto& file : files) {
        allScripts += file.extension() == ".svg" ? "" : readFile(file);
    }
    for (const auto& file : files) {
        if (file.extension() == ".set") {
            planSet(jobs, assets, file, allScripts);
        }
    }
}

} // namespace bake
