// An image that steps through a sequence of textures while it is playing and on the clock.
// It dispatches Event::COMPLETE each time it passes its last frame.
#pragma once

#include "runtime/core/Clock.hpp"
#include "runtime/display/Image.hpp"

namespace rt {

class MovieClip : public Image, public Animatable {
public:
    MovieClip(std::vector<TexturePtr> frames, double framesPerSecond);

    void play() { mPlaying = true; }
    void pause() { mPlaying = false; }
    /// Pauses and goes back to the first frame.
    void stop();
    void setLoop(bool loop) { mLoop = loop; }

    [[nodiscard]] bool isPlaying() const { return mPlaying; }
    [[nodiscard]] std::size_t numFrames() const { return mFrames.size(); }
    [[nodiscard]] std::size_t currentFrame() const { return static_cast<std::size_t>(mPlayhead); }

    void advanceTime(double seconds) override;

private:
    void seek(double playhead);

    std::vector<TexturePtr> mFrames;
    double mFramesPerSecond;
    double mPlayhead = 0; // in frames
    bool mPlaying = true;
    bool mLoop = true;
};

} // namespace rt
