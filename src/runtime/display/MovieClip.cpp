/*
 * Moves a playhead counted in frames and shows the texture at its whole part, with seek() keeping
 * the two in step.
 */
#include "runtime/display/MovieClip.hpp"

#include <cmath>

namespace rt {

MovieClip::MovieClip(std::vector<TexturePtr> frames, double framesPerSecond)
    : Image(frames.empty() ? nullptr : frames.front()), mFrames(std::move(frames)), mFramesPerSecond(framesPerSecond) {}

void MovieClip::stop() {
    mPlaying = false;
    seek(0);
}

void MovieClip::advanceTime(double seconds) {
    const double playhead = mPlayhead + seconds * mFramesPerSecond;
    if (!mPlaying || mFrames.empty() || !std::isfinite(playhead) || playhead <= mPlayhead)
        return;

    const auto length = static_cast<double>(mFrames.size());
    if (playhead < length) {
        seek(playhead);
        return;
    }
    // State is settled before COMPLETE goes out, so a listener's play() or stop() holds. Looping
    // over 4 frames, 9.5 wraps to 1.5 and dispatches once.
    mPlaying = mLoop;
    seek(mLoop ? std::fmod(playhead, length) : length - 1);
    dispatchEventWith(Event::COMPLETE);
}

void MovieClip::seek(double playhead) {
    mPlayhead = playhead;
    if (!mFrames.empty())
        setTexture(mFrames[currentFrame()]);
}

} // namespace rt
