// The attributes of a text and of a button that a style can carry too.
#pragma once

#include "runtime/display/Bitmap.hpp"

#include <string>

namespace engine {

class Attributes;

struct TextLook {
    void read(const Attributes& attributes);

    int mTextWidth = -1;
    int mMaxHeight = -1;
    int mSize = 20;
    std::string mFontName;
    bool mWordWrap = false;
    bool mDropShadow = false;
    rt::Color mDropColor = 0;
    int mDropDist = 2;
};

struct ButtonLook {
    void read(const Attributes& attributes);

    std::string mAsset;
    std::string mAssetDown;
    std::string mAssetHover;
    std::string mSoundHover;
    std::string mSound;
    std::string mLabel;
    double mLabelX = 0;
    double mLabelY = 0;
    std::string mAction;
    std::string mHoverAction;
    std::string mUpAction;
};

} // namespace engine
