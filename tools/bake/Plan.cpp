/*
 * Walks the asset folders and turns what it finds into jobs. SVG sources are read and expanded
 * while planning, because the expanded text is part of a job's inputs; rasterising, packing and
 * synthesis wait in the closures, so they cost nothing for a job that is up to date. planData()
 * collects the jobs of several planners in one list, and planEmbedded() makes a single job that
 * writes C++ source.
 */
#include "bake/Plan.hpp"

#include "bake/BitmapFont.hpp"
#include "bake/SvgReader.hpp"
#include "bake/figure/FigurePlan.hpp"
#include "bake/sound/Synthesiser.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace bake {
namespace {

/// Anything wider would crowd an atlas, and gets a texture of its own.
constexpr double MAX_ATLAS_PICTURE_UNITS = 1200;

// A source with variants adds several drawings, so the result can be longer than the list of
// files.
std::vector<Drawing> drawingsBelow(const SvgReader& reader, const fs::path& folder) {
    std::vector<Drawing> drawings;
    for (const auto& file : filesBelow(folder)) {
        if (file.extension() == ".svg") {
            std::ranges::move(reader.read(file), std::back_inserter(drawings));
        }
    }
    return drawings;
}

Job pictureJob(const std::string& path, const Drawing& drawing) {
    return {path, inputsOf({drawing}), [path, drawing] { return Files{{path, rasterise(drawing).toPng()}}; }};
}

/// Makes a job put its files into each of several folders.
Job deliveredTo(const std::vector<std::string>& folders, const Job& job) {
    // The wrapped job runs once and its bytes are copied: a.png for the folders art and artiOS
    // becomes art/a.png and artiOS/a.png. The first folder goes into the job's name, which keeps
    // equal names from planArt()'s two source trees apart.
    return {folders.front() + '/' + job.name, job.inputs, [folders, run = job.run] {
                Files copies;
                for (const auto& [file, bytes] : run()) {
                    for (const auto& folder : folders) {
                        copies[(fs::path(folder) / file).string()] = bytes;
                    }
                }
                return copies;
            }};
}

/// An atlas at both densities.
void addAtlas(Jobs& jobs, const std::string& path, const std::vector<Drawing>& drawings,
              const std::vector<std::string>& folders) {
    for (const auto& [suffix, factor] : DENSITIES) {
        jobs.push_back(deliveredTo(folders, atlasJob(path + suffix, scaled(drawings, factor))));
    }
}

/// Everything goes into the main atlas but what lies in a folder NAME.atlas, which makes one of its own.
void planArt(Jobs& jobs, const SvgReader& reader, const fs::path& sources, const std::string& mainAtlas,
             const std::vector<std::string>& folders) {
    // Collected over all the sources first, since the pictures of one atlas can come from many
    // files.
    std::map<std::string, std::vector<Drawing>> atlases;
    for (const auto& source : filesBelow(sources)) {
        if (source.extension() != ".svg") {
            continue;
        }
        const fs::path folder = source.parent_path();
        for (Drawing& drawing : reader.read(source)) {
            // The width is in the drawing's own units, before any scale, and the height plays no
            // part. A width of exactly 1200 still goes into an atlas.
            if (drawing.width > MAX_ATLAS_PICTURE_UNITS) {
                for (const auto& [suffix, factor] : DENSITIES) {
                    // A copy, because the next density has to start from the source's own scale
                    // again.
                    Drawing picture = drawing;
                    picture.scale *= factor;
                    const auto file = fmt::format("{}@{}x.png", picture.name, picture.scale);
                    jobs.push_back(deliveredTo(folders, pictureJob(file, picture)));
                }
            } else {
                // Only the folder that directly holds the source counts, and only its stem is
                // kept: art/ui/flags.atlas/a.svg goes to the atlas "flags". Folders of the same
                // stem in different places therefore fill one atlas.
                atlases[folder.extension() == ".atlas" ? folder.stem().string() : mainAtlas].push_back(
                    std::move(drawing));
            }
        }
    }
    for (const auto& [name, drawings] : atlases) {
        addAtlas(jobs, name, drawings, folders);
    }
}

void planFonts(Jobs& jobs, const fs::path& assets, const std::string& folder) {
    for (const auto& file : filesBelow(assets / folder)) {
        for (const Density& density : DENSITIES) {
            // The recipe's text serves as the inputs here, while the closure reads the file again
            // when it runs. Adding the suffix makes a renamed density count as a change.
            jobs.push_back({folder + '/' + file.stem().string() + density.suffix, readFile(file) + density.suffix,
                            [folder, file, density] {
                                return bakeFont(folder, FontRecipe::read(file), density.suffix, density.factor);
                            }});
        }
    }
}

void planSounds(Jobs& jobs, const fs::path& assets) {
    for (const auto& file : filesBelow(assets / "sounds")) {
        const std::string path = "sounds/" + file.stem().string() + ".wav";
        const std::string score = readFile(file);
        // The score is parsed only when the job runs, so an error in it is reported under this
        // job's name.
        jobs.push_back({path, score, [path, score] { return Files{{path, toWav(synthesise(Tune::parse(score)))}}; }});
    }
}

void planCopies(Jobs& jobs, const fs::path& assets, const std::string& folder) {
    for (const auto& file : filesBelow(assets / folder)) {
        // The path below the assets is kept, so assets/xml/a.xml is written to xml/a.xml.
        jobs.push_back(fileJob(file.lexically_relative(assets).string(), readFile(file)));
    }
}

/// A folder NAME.atlas becomes an atlas, any other SVG a PNG of its design size; the rest is copied.
void planServer(Jobs& jobs, const SvgReader& reader, const fs::path& assets) {
    std::map<std::string, std::vector<Drawing>> atlases;
    for (const auto& file : filesBelow(assets / "server")) {
        const fs::path path = file.lexically_relative(assets);
        fs::path folder = path.parent_path();
        if (file.extension() != ".svg") {
            jobs.push_back(fileJob(path.string(), readFile(file)));
        } else if (folder.extension() == ".atlas") {
            // Unlike in planArt(), the whole relative path names the atlas: server/flags.atlas
            // gives server/flags. It is baked once, at the scales that the drawings came with.
            std::ranges::move(reader.read(file), std::back_inserter(atlases[folder.replace_extension().string()]));
        } else {
            for (Drawing& drawing : reader.read(file)) {
                // One pixel for each unit, whatever scale the source asks for.
                drawing.scale = 1;
                jobs.push_back(pictureJob((folder / (drawing.name + ".png")).string(), drawing));
            }
        }
    }
    for (auto& [path, drawings] : atlases) {
        jobs.push_back(atlasJob(path, std::move(drawings)));
    }
}

/// What the installed game shows in the desktop's menu.
void planDesktopIcon(Jobs& jobs, const SvgReader& reader, const fs::path& assets) {
    constexpr double ICON_PIXELS = 256;
    for (Drawing& drawing : drawingsBelow(reader, assets / "embedded")) {
        if (drawing.name == "icon_large") {
            // Makes the width 256 pixels whatever the design size: a drawing 64 units wide gets
            // the scale 4. The height follows in proportion.
            drawing.scale = ICON_PIXELS / drawing.width;
            jobs.push_back(pictureJob("icon.png", drawing));
        }
    }
}

/// A picture drawn on the stage comes at both densities, the larger first; one that says its scale (a mask, which is
/// read and never drawn) comes once.
std::string embed(const std::vector<Drawing>& drawings) {
    constexpr std::size_t BYTES_PER_LINE = 64;
    std::string code = "// Baked from assets/embedded.\n#include \"embedded/Pictures.hpp\"\n\n"
                       "using namespace std::string_view_literals;\n\n"
                       "std::span<const embedded::Picture> embedded::pictures() {\n"
                       "static const Picture ALL[] = {\n";
    for (const Drawing& source : drawings) {
        std::vector<Drawing> scales{source};
        // ART_SCALE is also what the reader fills in when a source gives no scale, so a source
        // that states this very value is treated as one that says nothing.
        if (source.scale == ART_SCALE) {
            scales = scaled({source}, DENSITIES[0].factor);
            scales.insert(scales.begin(), source);
        }
        for (const Drawing& drawing : scales) {
            code += fmt::format("{{\"{}\", \"", drawing.name);
            const std::string png = rasterise(drawing).toPng();
            for (std::size_t index = 0; index < png.size(); ++index) {
                // Index 0 breaks the line too, which leaves an empty literal after the name. The
                // compiler joins neighbouring literals into one.
                code += index % BYTES_PER_LINE == 0 ? "\"\n\"" : "";
                // Each byte becomes an octal escape: 137 turns into \211 and 10 into \12. Short
                // escapes need no padding, since a backslash or a quote follows each one and no
                // digit can be taken into it.
                code += fmt::format("\\{:o}", static_cast<unsigned char>(png[index]));
            }
            // The sv suffix applies to the joined literal and keeps its full length; a plain C
            // string would end at the first zero byte of the PNG.
            code += fmt::format("\"sv, {:.0f}}},\n", drawing.scale);
        }
    }
    return code + "};\nreturn ALL;\n}\n";
}

} // namespace

Jobs planData(const fs::path& assets) {
    const SvgReader reader(assets);
    Jobs jobs;
    const std::vector<std::string> artFolders{"art", "artiOS", "artAndroid"};
    planArt(jobs, reader, assets / "art", "framework_art", artFolders);
    // Without stills there is no atlas to make, so no job is added.
    if (const auto stills = figureStills(assets); !stills.empty()) {
        addAtlas(jobs, "stills", stills, artFolders);
    }
    planArt(jobs, reader, assets / "game/art", "match_art", {"game/art"});
    planFonts(jobs, assets, "fonts");
    planFonts(jobs, assets, "game/fonts");
    planSounds(jobs, assets);
    planCopies(jobs, assets, "xml");
    planCopies(jobs, assets, "game/xml");
    planServer(jobs, reader, assets);
    planFigure(jobs, assets);
    planDesktopIcon(jobs, reader, assets);
    return jobs;
}

Jobs planEmbedded(const fs::path& assets) {
    // All the pictures share one source file and so one job: a change to any of them bakes them
    // all again.
    const auto drawings = drawingsBelow(SvgReader(assets), assets / "embedded");
    return {{"embedded", inputsOf(drawings), [drawings] { return Files{{"PictureData.cpp", embed(drawings)}}; }}};
}

} // namespace bake
