// A headless runtime for a test to build on, touch, step through time and look at.
#pragma once

#include "runtime/assets/AssetManager.hpp"
#include "runtime/window/Runtime.hpp"

#include <filesystem>

namespace support {

class TestStage {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    explicit TestStage(int width = 1024, int height = 768);

    [[nodiscard]] rt::Runtime& runtime() { return *mRuntime; }
    [[nodiscard]] rt::Stage& stage() { return mRuntime->stage(); }

    /// Steps the clock frame by frame, without drawing and without waiting for the network or the workers.
    void advance(double seconds = FRAME_SECONDS);

    void touch(rt::TouchPhase phase, rt::Point position);
    /// Presses, waits a frame, releases and waits a frame.
    void tap(rt::Point position);
    /// Presses and moves evenly for that long; lets go at the end unless told to hold.
    void drag(rt::Point from, rt::Point to, double seconds = 0.3, bool release = true);

    [[nodiscard]] rt::Bitmap capture() { return mRuntime->capture(); }

private:
    std::unique_ptr<rt::Runtime> mRuntime;
};

/// Loads the folders to the end. A relative path names one of the packaged data folders.
void loadAssets(rt::AssetManager& assets, const std::vector<std::filesystem::path>& folders);

} // namespace support
