// Reads pose files into clips; docs/animation.md describes what they may say.
#pragma once

#include "bake/figure/Clip.hpp"

namespace bake::figure {

class PoseReader {
public:
    PoseReader(const Rig& rig, const Wardrobe& wardrobe) : mRig(rig), mWardrobe(wardrobe) {}

    /// A file may use the clips of those read before it.
    void read(const fs::path& file);

    /// The clips that have a length, ready to be sampled.
    [[nodiscard]] std::vector<Clip> animations() const;

private:
    void apply(const Line& line, std::size_t firstWord);
    void include(const std::string& word, const Line& line);
    void set(const std::string& nodes, Channel channel, double value, const Line& line);
    void key(std::size_t node, Channel channel, int timeMs, double value, const Line& line);

    const Rig& mRig;
    const Wardrobe& mWardrobe;
    std::vector<Clip> mClips;
    int mTimeMs = 0;
};

} // namespace bake::figure
