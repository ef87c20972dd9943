/*
 * Turns each set file into jobs for its atlases, one per density, and for one animation file, and
 * draws single stills from the same sets. The image lines of a set fill a wardrobe, and an entity
 * line names the rig and the pose files that are read with it. For the animation file this reading
 * waits until the job runs. A still needs its picture at once, so it scans the set itself and
 * stops at the first entity that has the wanted animation.
 */
#include "bake/figure/FigurePlan.hpp"

#include "bake/figure/AnimationFile.hpp"
#include "bake/figure/PoseReader.hpp"
#include "bake/figure/Still.hpp"

#include <algorithm>
#include <span>

namespace bake {
namespace {

using namespace figure;

constexpr const char* OUTPUT_FOLDER = "game/animations/";

struct Entity {
    Rig rig;
    std::vector<Clip> animations;
};

/// entity NAME RIG POSES... LABEL=OTHER...
Entity readEntity(const Line& line, Wardrobe wardrobe, const fs::path& folder) {
    const fs::path rigFile = folder / line.word(2);
    std::vector<fs::path> poseFiles;
    for (const auto& word : std::span(line.words).subspan(3)) {
        if (const auto [label, other] = splitAt(word, '='); other.empty()) {
            poseFiles.push_back(folder / word);
        } else {
            // The wardrobe came by value, so a relabelling holds for this entity alone.
            wardrobe.relabel(label, other, line);
        }
    }
    // The rig and the poses look images up in the wardrobe, so they are read after the whole line
    // has been searched for relabellings, wherever those stand in it.
    const Rig rig(rigFile, wardrobe);
    PoseReader reader(rig, wardrobe);
    for (const auto& poses : poseFiles) {
        reader.read(poses);
    }
    return {rig, reader.animations()};
}

/// NAME SET ENTITY ANIMATION MILLISECONDS HAIR_SHAPE PALETTE=ROW...
Drawing readStill(const Line& still, const fs::path& assets) {
    Wardrobe wardrobe(assets);
    const std::string& hairShape = still.word(5);
    for (const auto& word : std::span(still.words).subspan(6)) {
        const auto [palette, row] = splitAt(word, '=');
        wardrobe.prefer(palette, row, still);
    }
    // Each line is a copy, so that the hair's shape can be replaced before the wardrobe sees it.
    for (Line line : readScript(assets / "figure" / still.word(1))) {
        if (line.word(0) == "image" || line.word(0) == "kit") {
            if (line.word(1) == "Hair") {
                line.words.at(3) = hairShape;
            }
            wardrobe.add(line);
        } else if (line.word(0) == "entity" && line.word(1) == still.word(2)) {
            // The wardrobe holds only what the set has listed so far, so for a still the images
            // have to stand above the entity that uses them.
            const Entity entity = readEntity(line, wardrobe, assets / "figure");
            const auto clip = std::ranges::find(entity.animations, still.word(3), &Clip::name);
            // If this entity lacks the animation, the search goes on, since a later line may carry
            // the same entity name.
            if (clip != entity.animations.end()) {
                const auto pose = clip->sample(entity.rig, static_cast<int>(still.number(still.word(4))));
                return drawStill(still.word(0), entity.rig, entity.rig.place(pose), wardrobe);
            }
        }
    }
    still.fail("the set has no such entity and animation");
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
            // Entities are only collected here. They are read with the complete wardrobe, so in
            // the animation file they may use images that the set lists below them.
            entities.push_back(line);
        } else {
            line.fail("expected atlas, image, kit or entity");
        }
    }
    auto drawings = wardrobe.drawings();
    for (Drawing& drawing : drawings) {
        drawing.scale = atlas.number(atlas.word(2));
    }
    // The atlas name gets a suffix for each density, and the drawings are scaled by the matching
    // factor.
    for (const auto& [suffix, factor] : DENSITIES) {
        jobs.push_back(atlasJob(OUTPUT_FOLDER + atlas.word(1) + suffix, scaled(drawings, factor)));
    }

    const std::string path = OUTPUT_FOLDER + setFile.stem().string() + ".json";
    // The inputs contain the text of all scripts, so a change to any rig or pose file alters the
    // inputs of every set's animation job. The lambda copies what it uses, because it outlives
    // this call and its local variables.
    jobs.push_back({path, allScripts + inputsOf(wardrobe.drawings()), [=] {
                        AnimationFile file(wardrobe.sprites());
                        for (const Line& line : entities) {
                            const Entity entity = readEntity(line, wardrobe, setFile.parent_path());
                            for (const Clip& clip : entity.animations) {
                                file.add(line.word(1), clip, entity.rig);
                            }
                        }
                        return Files{{path, file.text()}};
                    }});
}

} // namespace

void planFigure(Jobs& jobs, const fs::path& assets) {
    const auto files = filesBelow(assets / "figure");
    std::string allScripts;
    for (const auto& file : files) {
        // Drawings in SVG are left out of the shared text, and planSet adds the inputs of its own
        // wardrobe's drawings instead.
        allScripts += file.extension() == ".svg" ? "" : readFile(file);
    }
    for (const auto& file : files) {
        if (file.extension() == ".set") {
            planSet(jobs, assets, file, allScripts);
        }
    }
}

std::vector<Drawing> figureStills(const fs::path& assets) {
    std::vector<Drawing> stills;
    if (const fs::path file = assets / "figure/stills.txt"; fs::exists(file)) {
        for (const Line& line : readScript(file)) {
            stills.push_back(readStill(line, assets));
        }
    }
    return stills;
}

} // namespace bake
