// Draws the footballers through the game's own player, for an artist to look at: every animation as a strip of
// frames, every kit and hair from both sides, and a crowd of random looks.
#include "runtime/core/Random.hpp"
#include "runtime/display/SystemFont.hpp"
#include "spriter/SpriterCache.hpp"
#include "support/game/BakedFigures.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

using shootout::Look;

// The width divides evenly by all the column counts in use: 5, 6, 10 and 15.
constexpr int SHEET_WIDTH = 2040;
constexpr int SHEET_HEIGHT = 1200;
constexpr rt::Color GRASS = 0x2FA84F;
constexpr int STRIP_FRAMES = 15;
constexpr int STRIP_COLUMNS = 5;
constexpr int CROWD_SIZE = 40;
constexpr int CROWD_COLUMNS = 10;

// One figure in its pose, with the text for its corner; an empty caption draws nothing.
struct Cell {
    std::shared_ptr<spriter::Spriter> figure;
    std::string caption;
};

// Each drawing method fills a list of cells with posed figures and hands it to `save`, which lays
// them out on the one shared stage and writes a picture. The stage is cleared for every sheet, so
// sheets do not depend on each other, except through the random numbers they draw in turn.
class Studio {
public:
    explicit Studio(std::filesystem::path folder) : mFolder(std::move(folder)) { mStage.stage().setColor(GRASS); }

    // The order matters to the looks: strips take random numbers before the crowd does, so another
    // animation changes the crowd too. A failed picture does not stop the rest.
    [[nodiscard]] bool drawAll() {
        for (const auto& set : support::BakedFigures::SETS) {
            for (const auto& entity : spriter::SpriterCache::findAnimation(set.name)->entities) {
                for (const auto& animation : entity.animations) {
                    drawStrip(set.name, entity.name, animation);
                }
            }
        }
        drawBothSides("kits", static_cast<int>(mFigures.kits.size()), 6, 5);
        drawBothSides("hairs", Look::HAIR_COUNT, 15, 1);
        drawCrowd();
        return mAllSaved;
    }

private:
    void drawStrip(const std::string& set, const std::string& entity, const spriter::Animation& animation) {
        // One look for the whole strip, so that only the movement differs between frames.
        const Look look = mFigures.look(mRandom.below(Look::HAIR_COUNT));
        std::vector<Cell> cells;
        for (int frame = 0; frame < STRIP_FRAMES; ++frame) {
            // The frames divide the length evenly and stop short of its end: 1000 ms gives 0, 66,
            // 133 and so on up to 933.
            const int timeMs = animation.length * frame / STRIP_FRAMES;
            cells.push_back({mFigures.pose(set, entity, animation.name, timeMs, look), fmt::format("{} ms", timeMs)});
        }
        save(entity + '-' + animation.name, cells, STRIP_COLUMNS);
    }

    // Front and back use the same look for the same number, so the two sheets can be compared cell
    // by cell. The step spreads the hairs: with 5, number 3 wears hair 15.
    void drawBothSides(const std::string& name, int count, int columns, int hairStep) {
        std::vector<Cell> fronts;
        std::vector<Cell> backs;
        for (int number = 0; number < count; ++number) {
            Look look = mFigures.look(number);
            look.hair = number * hairStep;
            fronts.push_back({mFigures.pose("boy", "Boy", "Stand", 0, look), std::to_string(number)});
            backs.push_back({mFigures.pose("boy_shoot", "Shoot", "B.Stand Waiting", 0, look), std::to_string(number)});
        }
        save(name + "-front", fronts, columns);
        save(name + "-back", backs, columns);
    }

    void drawCrowd() {
        const auto& boy = spriter::SpriterCache::findAnimation("boy")->entities.front();
        std::vector<Cell> cells;
        for (int number = 0; number < CROWD_SIZE; ++number) {
            // The cells go through the animations in turn and start again after the last one.
            const auto& animation = boy.animations[static_cast<std::size_t>(number) % boy.animations.size()];
            // Values in braces are worked out from left to right, so the random numbers always go
            // to skin, hair, eyes, mouth and kit in that order.
            const Look look{mRandom.below(Look::SKIN_COUNT), mRandom.below(Look::HAIR_COUNT),
                            mRandom.below(Look::EYES_COUNT), mRandom.below(Look::MOUTH_COUNT),
                            mRandom.below(static_cast<int>(mFigures.kits.size()))};
            cells.push_back(
                {mFigures.pose("boy", boy.name, animation.name, mRandom.below(animation.length), look), ""});
        }
        save("crowd", cells, CROWD_COLUMNS);
    }

    /// All cells get the same scale and origin, so that movement shows from one to the next.
    void save(const std::string& name, const std::vector<Cell>& cells, int columns) {
        // The pile exists only to measure all figures together, and has to do so before any of
        // them is scaled or moved below.
        rt::Sprite pile;
        for (const Cell& cell : cells) {
            pile.addChild(cell.figure);
        }
        const rt::Rect reach = pile.boundsUnder({});
        // Rounds up, so that a last row that is only partly filled still gets its space: 41 cells
        // in 10 columns need 5 rows.
        const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
        const double width = static_cast<double>(SHEET_WIDTH) / columns;
        const double height = static_cast<double>(SHEET_HEIGHT) / rows;
        // The smaller ratio lets the shared box fit both ways.
        const double scale = std::min(width / reach.width, height / reach.height);

        rt::Stage& stage = mStage.stage();
        stage.removeChildren();
        for (int index = 0; const Cell& cell : cells) {
            const int row = index / columns;
            // The row is taken above, before the index moves on here. In a strip, index 7 is row
            // 1, column 2, with its corner at 816, 400.
            const rt::Point corner{index++ % columns * width, row * height};
            cell.figure->setScale(scale);
            // Brings the middle of the shared box, not of the single figure, to the middle of the
            // cell. If that middle lies 10 right of the origin and the scale is 2, the figure
            // stands 20 left of the cell's middle.
            cell.figure->setPosition(corner.x + width / 2 - (reach.x + reach.width / 2) * scale,
                                     corner.y + height / 2 - (reach.y + reach.height / 2) * scale);
            stage.addChild(cell.figure);
            if (!cell.caption.empty()) {
                const auto caption = rt::Texture::fromBitmap(rt::SystemFont{}.render(cell.caption, rt::WHITE));
                stage.makeChild<rt::Image>(caption)->setPosition(corner);
            }
        }
        const auto file = mFolder / (name + ".png");
        if (!mStage.capture().savePng(file.string())) {
            fmt::print(stderr, "contact-sheets: cannot write {}\n", file.string());
            mAllSaved = false;
        }
    }

    std::filesystem::path mFolder;
    support::TestStage mStage{SHEET_WIDTH, SHEET_HEIGHT};
    support::BakedFigures mFigures;
    // A fixed seed, so that the looks do not change from run to run by chance.
    rt::Random mRandom{1};
    // One failed picture clears this for good, and it becomes the exit code.
    bool mAllSaved = true;
};

} // namespace

// A picture that cannot be written is reported and fails the run. An exception that reaches this far is a fault, and is
// left to terminate with its stack.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    CLI::App options("Draws contact sheets of Penvarro's footballers");
    std::filesystem::path folder;
    options.add_option("folder", folder, "Where to put the pictures")->required()->check(CLI::ExistingDirectory);
    CLI11_PARSE(options, argc, argv);
    return Studio(folder).drawAll() ? 0 : 1;
}
