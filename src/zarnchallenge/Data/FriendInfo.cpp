/*
 * Supplies a player's profile picture in two sizes, loading it when it is first asked for. A
 * texture getter calls load, whose callback stores the decoded source and calls makeTexture, which
 * masks it, keeps the texture and dispatches the kind's event. Two static maps, keyed by size and
 * origin, let records share sources and textures for the rest of the run. When a social picture
 * fails, the default one is tried instead.
 */
#include "zarnchallenge/Data/FriendInfo.hpp"

#include "runtime/core/Text.hpp"
#include "runtime/net/PictureLoader.hpp"
#include "zarnchallenge/EmbeddedArt.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <fmt/core.h>

#include <unordered_map>

namespace zarn {

struct FriendInfo::PictureKind {
    int size;
    std::string_view mask;
    std::string_view defaultPicture;
    rt::Bitmap (ZarnChallenge::*gameIcon)() const;
    rt::EventType<rt::Event> ready;
};

const FriendInfo::PictureKind FriendInfo::SMALL{SMALL_PICTURE_SIZE, "profile_mask", "empty.png",
                                                &ZarnChallenge::getSmallIcon, FRIEND_UPDATE};
const FriendInfo::PictureKind FriendInfo::LARGE{LARGE_PICTURE_SIZE, "profile_mask_large", "largeempty.png",
                                                &ZarnChallenge::getLargeIcon, FRIEND_UPDATE_LARGE};

namespace {

constexpr std::string_view SOURCE_WITHOUT_PICTURE = "fake";
constexpr std::string_view ORIGIN_GAME_ICON = "icon:";

/// Players with the same picture share one texture: everybody without a picture of their own has the default one.
rt::TexturePtr& sharedTexture(int size, const std::string& origin) {
    static std::unordered_map<std::string, rt::TexturePtr> textures;
    return textures[fmt::format("{} {}", size, origin)];
}

/// And one source: the first one decoded from that place.
std::shared_ptr<const rt::Bitmap> sharedSource(int size, const std::string& origin, rt::Bitmap loaded) {
    static std::unordered_map<std::string, std::shared_ptr<const rt::Bitmap>> sources;
    auto& source = sources[fmt::format("{} {}", size, origin)];
    if (!source)
        source = std::make_shared<const rt::Bitmap>(std::move(loaded));
    return source;
}

std::string_view sourceOf(std::string_view id) {
    if (id.find('@') != std::string_view::npos)
        return FriendInfo::FRIEND_TYPE_EMAIL;
    // The hyphen test sends "-5" to the device IDs, whatever parseNumber makes of it; an empty ID
    // counts as a number.
    const bool isNumber = id.empty() || (id.find('-') == std::string_view::npos && rt::parseNumber(id));
    return isNumber ? FriendInfo::FRIEND_TYPE_FACEBOOK : FriendInfo::FRIEND_TYPE_DEVICEID;
}

} // namespace

void FriendInfo::setPictureHosts(std::string webHost, std::string graphHost) {
    mWebHost = std::move(webHost);
    mGraphHost = std::move(graphHost);
}

// The source is derived from mID because id has been moved from by then, which relies on mID being
// declared before mSource.
FriendInfo::FriendInfo(std::string id, std::string name)
    : mID(std::move(id)), mName(std::move(name)), mSource(sourceOf(mID)) {}

rt::TexturePtr FriendInfo::smallTexture() {
    if (!mSmall.texture)
        loadSmallImageFromURL();
    return mSmall.texture;
}

rt::TexturePtr FriendInfo::largeTexture() {
    // After clearLargeTexture the source is still there, so the texture comes back without another
    // request.
    if (!mLarge.texture && mLarge.source)
        makeTexture(mLarge);
    else if (!mLarge.texture)
        loadLargeImageFromURL();
    return mLarge.texture;
}

void FriendInfo::load(Picture& picture, int size) {
    // True while a request is under way and after one has succeeded; a failure resets it, so a
    // later call can try again.
    if (picture.isRequested)
        return;
    if (mID == TEST_USER_ID) {
        picture.origin = ORIGIN_GAME_ICON;
        picture.source = sharedSource(size, picture.origin, (ZarnChallenge::getInstance().*picture.kind.gameIcon)());
        makeTexture(picture);
        return;
    }

    const bool isSocial = mSource == FRIEND_TYPE_FACEBOOK && !mGraphHost.empty();
    if (isSocial)
        mURL = fmt::format("{}/{}/picture?width={}&height={}", mGraphHost, rt::percentEncode(mID), size, size);
    else if (!mWebHost.empty())
        mURL = fmt::format("{}/games/zarn/{}", mWebHost, picture.kind.defaultPicture);
    else
        return;

    // Set before the call, since a callback that ran at once and failed would otherwise have its
    // reset overwritten.
    picture.isRequested = true;
    // The callback takes its own copy of the address, because mURL may name the other picture's
    // request by then.
    rt::loadPicture(mURL,
                    rt::tied(this, [this, &picture, size, isSocial, url = mURL](std::optional<rt::Bitmap> loaded) {
                        if (loaded) {
                            picture.source = sharedSource(size, url, std::move(*loaded));
                            picture.origin = url;
                            makeTexture(picture);
                            return;
                        }
                        picture.isRequested = false;
                        if (isSocial) {
                            // Makes isSocial false in the repeated load, so a failure of the
                            // default picture ends there. The other size skips the social picture
                            // from now on too.
                            mSource = SOURCE_WITHOUT_PICTURE;
                            load(picture, size);
                        }
                    }));
}

void FriendInfo::makeTexture(Picture& picture) {
    // The side comes from the kind, not from the size given to load.
    const int size = picture.kind.size;
    // References into an unordered_map survive later insertions, so the pointer can be kept until
    // the texture is made.
    rt::TexturePtr* shared = picture.origin.empty() ? nullptr : &sharedTexture(size, picture.origin);
    if (shared && *shared) {
        picture.texture = *shared;
    } else {
        const rt::Rect square{0, 0, static_cast<double>(size), static_cast<double>(size)};
        rt::Bitmap masked(size, size);
        masked.draw(*picture.source, square);
        // Has to come second, because it erases from what is already drawn.
        masked.draw(embeddedBitmap(picture.kind.mask), square, rt::Blend::Erase);
        picture.texture = rt::Texture::fromBitmap(std::move(masked));
        if (shared)
            *shared = picture.texture;
    }

    // The texture is set by now, so a listener that calls the getter receives it at once.
    Friends::getInstance().dispatchEventWith(picture.kind.ready);
    dispatchEventWith(picture.kind.ready);
}

} // namespace zarn
