// One player whom the user has met, or the user. Records are made by Friends and live for the whole run.
#pragma once

#include "engine/Utils.hpp"
#include "runtime/core/EventDispatcher.hpp"
#include "zarnchallenge/Data/ChallengeRecord.hpp"

namespace zarn {

class FriendInfo : public rt::EventDispatcher {
public:
    static constexpr std::string_view FRIEND_TYPE_FACEBOOK = "facebook";
    static constexpr std::string_view FRIEND_TYPE_EMAIL = "email";
    static constexpr std::string_view FRIEND_TYPE_DEVICEID = "device";
    /// The desktop's test user, who is pictured by the game's icons.
    static constexpr std::string_view TEST_USER_ID = "1";

    /// Sides of the profile pictures asked for, in pixels.
    static constexpr int SMALL_PICTURE_SIZE = 80;
    static constexpr int LARGE_PICTURE_SIZE = 160;

    /// A picture has become ready. Dispatched on the registry, then on the record.
    static constexpr rt::EventType<rt::Event> FRIEND_UPDATE{"FRIEND_UPDATE"};
    static constexpr rt::EventType<rt::Event> FRIEND_UPDATE_LARGE{"FRIEND_UPDATE_LARGE"};

    /// Where pictures come from, each as scheme, host and port. A host that is empty is never asked.
    static void setPictureHosts(std::string webHost, std::string graphHost);

    explicit FriendInfo(std::string id, std::string name = {});

    /// Null while the picture is not ready; asking starts to load it.
    [[nodiscard]] rt::TexturePtr smallTexture();
    [[nodiscard]] rt::TexturePtr largeTexture();

    void loadSmallImageFromURL(int size = SMALL_PICTURE_SIZE) { load(mSmall, size); }
    void loadLargeImageFromURL(int size = LARGE_PICTURE_SIZE) { load(mLarge, size); }
    void clearLargeTexture() { mLarge.texture = nullptr; }

    /// The user's running challenges with this player.
    [[nodiscard]] std::vector<ChallengeRecord>& challengeInfo() { return mChallengeInfo; }
    [[nodiscard]] const std::vector<ChallengeRecord>& challengeInfo() const { return mChallengeInfo; }

    std::string mID;
    std::string mName;
    std::string mSource; ///< a FRIEND_TYPE, or "fake" once the social picture has failed
    std::string mDeviceID;
    bool mInstalled = false;
    bool mRandom = false;
    bool mInvited = false;
    bool mPlayer = false;
    engine::DateTime mLastSeen = engine::Utils::getTime();
    /// The challenge that the challenge screen opens; when empty it makes a new one.
    ChallengeRecord mActiveChallenge;
    /// The address of the last picture asked for.
    std::string mURL;

private:
    struct PictureKind;
    struct Picture {
        const PictureKind& kind;
        /// Shared by every record whose picture came from the same place.
        std::shared_ptr<const rt::Bitmap> source;
        std::string origin; ///< the address of the source, or where else it came from; empty when unknown
        rt::TexturePtr texture;
        bool isRequested = false;
    };

    static const PictureKind SMALL;
    static const PictureKind LARGE;
    static inline std::string mWebHost;
    static inline std::string mGraphHost;

    void load(Picture& picture, int size);
    void makeTexture(Picture& picture);

    Picture mSmall{SMALL};
    Picture mLarge{LARGE};
    std::vector<ChallengeRecord> mChallengeInfo;
};

} // namespace zarn
