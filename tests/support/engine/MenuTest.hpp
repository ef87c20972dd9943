// A stage of 1024 x 768, a few plain textures, and a way to show a screen from a few lines of XML.
#pragma once

#include "support/engine/FixtureScreen.hpp"
#include "support/runtime/LogCapture.hpp"

#include <gmock/gmock.h>

namespace rt {

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

} // namespace rt

namespace support {

class MenuTest : public testing::Test {
protected:
    using Actions = std::vector<std::string>;

    MenuTest() {
        addTexture("box", 100, 40);
        addTexture("dot", 20, 20);
        for (const char* frame : {"blink1", "blink2", "blink3"})
            addTexture(frame, 60, 60);
    }

    void addTexture(const std::string& name, int width, int height) {
        mAssets.addTexture(name, rt::Texture::fromBitmap(rt::Bitmap(2 * width, 2 * height, 0xFFFFFFFF), 2));
    }

    /// Replaces the screen by one that has read nothing yet.
    FixtureScreen& fresh() {
        if (mScreen)
            mScreen->remove();
        mScreen = std::make_shared<FixtureScreen>(&mTest.stage(), &mAssets);
        return *mScreen;
    }

    /// The root stands at the stage's top left corner, so that the file's positions are the stage's.
    FixtureScreen& show(const std::string& elements, bool createAll = true) {
        fresh().mCreateAll = createAll;
        mScreen->read("<menu anchor='tl'>" + elements + "</menu>");
        mScreen->add();
        mTest.advance();
        return *mScreen;
    }

    Actions tap(std::string_view path, rt::Point share = {0.5, 0.5}) {
        mTest.tap(mScreen->pointOf(path, share));
        return mScreen->takeActions();
    }

    [[nodiscard]] rt::Rect boundsOf(std::string_view path) const { return mScreen->get(path).globalBounds(); }

    LogCapture mLog;
    TestStage mTest;
    rt::AssetManager mAssets;
    std::shared_ptr<FixtureScreen> mScreen;
};

} // namespace support
