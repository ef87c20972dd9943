/*
 * Reads script lines into clips, each line adding to the clip opened last. read keeps track of the
 * clip and the current time, and apply takes the words apart. Settings and included poses both end
 * in key, which checks the time and stores the value. Clips from all files stay in one list, so
 * that later ones can include them by name.
 */
#include "bake/figure/PoseReader.hpp"

#include <algorithm>

namespace bake::figure {

void PoseReader::read(const fs::path& file) {
    for (const Line& line : readScript(file)) {
        const std::string& first = line.word(0);
        if (first == "pose") {
            mClips.push_back({line.word(1), 0, false, {}});
            mTimeMs = 0;
            apply(line, 2);
        } else if (first == "loop" || first == "once") {
            mClips.push_back({line.word(1), static_cast<int>(line.number(line.word(2))), first == "loop", {}});
            mTimeMs = 0;
            apply(line, 3);
        } else if (mClips.empty()) {
            // This check comes before the ones for times and settings, because those need an open
            // clip to write to.
            line.fail("expected pose, loop or once");
        } else if (const auto time = toNumber(first)) {
            mTimeMs = static_cast<int>(*time);
            apply(line, 1);
        } else {
            // A line without a time adds to the time named last.
            apply(line, 0);
        }
    }
}

std::vector<Clip> PoseReader::animations() const {
    // Only copies are closed. The stored clips keep just the keys that were written, so including
    // one does not bring in values for its ends.
    auto clips = mClips;
    std::erase_if(clips, [](const Clip& clip) { return clip.lengthMs <= 0; });
    for (Clip& clip : clips) {
        clip.close(mRig);
    }
    return clips;
}

void PoseReader::apply(const Line& line, std::size_t firstWord) {
    for (std::size_t index = firstWord; index < line.words.size(); ++index) {
        const std::string& word = line.word(index);
        // "hand@3,-5" sets x and y, "hand.size=2" sets a channel, "hand=30" sets the turn,
        // "hand=fist" picks an image, and a word without any of these signs includes a pose.
        const auto [moved, offset] = splitAt(word, '@');
        const auto [target, value] = splitAt(word, '=');
        const auto [nodes, channel] = splitAt(target, '.');
        if (!offset.empty()) {
            const auto [x, y] = splitAt(offset, ',');
            set(moved, X, line.number(x), line);
            set(moved, Y, line.number(y), line);
        } else if (value.empty()) {
            include(word, line);
        } else if (!channel.empty() || toNumber(value)) {
            set(nodes, channel.empty() ? TURN : channelNamed(channel, line), line.number(value), line);
        } else {
            set(nodes, IMAGE, value == "none" ? NO_IMAGE : mWardrobe.find(value, line), line);
        }
    }
}

void PoseReader::include(const std::string& word, const Line& line) {
    const bool mirrored = word.starts_with('~');
    const std::string name = word.substr(mirrored ? 1 : 0);
    // The last clip is the one being written, so it is left out of the search and cannot include
    // itself.
    const auto earlier = mClips.end() - 1;
    const auto found = std::ranges::find(mClips.begin(), earlier, name, &Clip::name);
    if (found == earlier) {
        line.fail("there is no pose " + name + " above this line");
    }
    for (const auto& [target, track] : found->tracks) {
        const auto [index, channel] = target;
        const Node& node = mRig.nodes()[index];
        // On paired nodes mirroring only swaps the sides, since the rig already reverses x and
        // turn between left and right. A turn of 30 on armL becomes 30 on armR, while a head in
        // the middle goes from 10 to -10.
        const bool negated = mirrored && node.side == Side::MIDDLE && (channel == X || channel == TURN);
        for (const auto& [timeMs, value] : track) {
            // The included keys are moved by the current time, so at 200 ms a key from 50 lands on
            // 250.
            key(mirrored ? static_cast<std::size_t>(node.twin) : index, channel, mTimeMs + timeMs,
                negated ? -value : value, line);
        }
    }
}

void PoseReader::set(const std::string& nodes, Channel channel, double value, const Line& line) {
    for (const std::size_t node : mRig.family(nodes, line)) {
        key(node, channel, mTimeMs, value, line);
    }
}

void PoseReader::key(std::size_t node, Channel channel, int timeMs, double value, const Line& line) {
    Clip& clip = mClips.back();
    // A pose has no length, so its times are only held against an end when a clip with a length
    // includes it.
    if (timeMs < 0 || (clip.lengthMs > 0 && timeMs > clip.lengthMs)) {
        line.fail("this lies outside the length of " + clip.name);
    }
    // The last value for a time wins, so words after an included pose can adjust it.
    clip.tracks[{node, channel}][timeMs] = value;
}

} // namespace bake::figure
