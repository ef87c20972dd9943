// Plays one entity of an animation set and draws it as one batch. It moves while it is on the clock and visible.
//     auto keeper = std::make_shared<Spriter>("keeper", "boy", assets.getObject("boy"), assets.getTextureAtlas("boy"));
//     keeper->setEntity("Goalie");
//     keeper->playAnim("Dive_Left", "Left_Save_loop");
//     rt::Clock::get().add(keeper.get());
#pragma once

#include "runtime/core/Clock.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/QuadBatch.hpp"
#include "runtime/display/Sprite.hpp"
#include "spriter/data/SpriterAnimation.hpp"

namespace spriter {

class Spriter : public rt::Sprite, public rt::Animatable {
public:
    using Callback = std::function<void(Spriter&)>;
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// Plays the set `animName`. The data, the atlas and the filters count only when it is not yet in the cache.
    Spriter(std::string name, const std::string& animName, const Node& data = {}, AtlasPtr atlas = nullptr,
            const NameFilter& entities = {}, const NameFilter& animations = {});

    [[nodiscard]] static double fixRotation(double rotation) { return spriter::fixRotation(rotation); }

    /// Switches to another cached set. The images made so far stay until clearImages().
    void setAnimation(const std::string& name);
    [[nodiscard]] const std::string& getAnimationName() const { return mAnimation->name; }
    [[nodiscard]] const std::vector<Folder>& folders() const { return mAnimation->folders; }
    [[nodiscard]] const Folder* getfolder(std::string_view name) const;

    /// Read what the filters skipped in an XML file.
    void loadEntity(std::string_view name, const NameFilter& animations = {});
    void loadAnim(std::string_view name, std::string_view animName);
    [[nodiscard]] bool hasAnim(std::string_view animName) const;

    /// An unknown name changes nothing. Follow it with playAnim().
    void setEntity(std::string_view name);
    /// At its end the animation gives way to `nextAnim`; failing that it calls back on every frame; failing that it
    /// hides the player. One that is already running goes on unless forced. One that was refused when it was read
    /// is not drawn and ends at once.
    void playAnim(std::string_view animName, std::string nextAnim = {}, Callback callback = {}, bool force = false);
    /// The name of the current animation; empty when there is none.
    [[nodiscard]] std::string_view playing() const;
    void setFrameCallback(Callback callback) { mFrameCallBack = std::move(callback); }

    void advanceTime(double seconds) override;

    /// Null until that sprite has been drawn.
    [[nodiscard]] rt::Image* getImage(std::string_view name) const;
    void setColor(rt::Color value);
    void setImageColor(const std::string& image, rt::Color value);
    void clearImages() { mImagesByName.clear(); }
    void clearMapping() { mTextureMapping.clear(); }
    /// Lets go of the pictures; nothing is drawn from then on.
    void dispose();

    double playbackSpeed = 1;
    std::vector<PointTimelineKey> activePoints;
    std::vector<BoxTimelineKey> activeBoxes;
    /// From a sprite's or a folder's name to the atlas image to draw instead; the folder wins. Changes show after
    /// clearImages().
    ByName<std::string> mTextureMapping;

protected:
    /// Null when the atlas has no picture for the key.
    rt::Image* getImageByName(const SpriteTimelineKey& key);

private:
    [[nodiscard]] Entity* currentEntity() const;
    /// The animation that the positions name, if they name one.
    [[nodiscard]] Animation* chosen() const;
    /// The chosen animation, if it can be sampled.
    [[nodiscard]] Animation* current() const;
    [[nodiscard]] rt::TexturePtr findTexture(const SpriteTimelineKey& key) const;
    void draw(const Animation& animation);
    void drawSprite(const SpriteTimelineKey& key);
    void finish(const Animation& animation);

    std::shared_ptr<SpriterAnimation> mAnimation;
    int mCurrentEntity = 0;
    int mCurrentAnimation = -1;
    double mCurrentSeconds = 0;
    rt::Color mCurrentColor = rt::WHITE;
    Callback mFrameCallBack;
    Callback mCompleteCallback;
    ByName<std::shared_ptr<rt::Image>> mImagesByName;
    ByName<rt::Color> mColorByName;
    std::shared_ptr<rt::QuadBatch> mQuadBatch;
    std::string mNextAnim;
};

} // namespace spriter
