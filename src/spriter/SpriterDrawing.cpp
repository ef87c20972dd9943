// The player's pictures: finding them through the renames, tinting them, and batching a sampled pose.
#include "spriter/Spriter.hpp"

namespace spriter {

// Starts over on every call, so the lists and the batch hold only the latest pose. Keys are taken
// in the order of objectKeys, and a bone among them is passed over.
void Spriter::draw(const Animation& animation) {
    activePoints.clear();
    activeBoxes.clear();
    mQuadBatch->reset();
    for (const AnyKey& key : animation.objectKeys) {
        if (const auto* sprite = std::get_if<SpriteTimelineKey>(&key))
            drawSprite(*sprite);
        else if (const auto* point = std::get_if<PointTimelineKey>(&key))
            activePoints.push_back(*point);
        else if (const auto* box = std::get_if<BoxTimelineKey>(&key))
            activeBoxes.push_back(*box);
    }
}

void Spriter::drawSprite(const SpriteTimelineKey& key) {
    rt::Image* image = getImageByName(key);
    if (!image || !key.hasSaneValues()) // a long chain of bones can multiply sane values into mad ones
        return;

    if (!key.useDefaultPivot)
        image->setPivot(key.fileRef->pivotInPixels(key.pivot_x, key.pivot_y));
    image->setPosition(key.x, key.y);
    image->setScale(key.scaleX, key.scaleY);
    image->setRotation(screenRadians(key.angle));
    image->setAlpha(key.a);
    mQuadBatch->addImage(*image);
}

rt::Image* Spriter::getImage(std::string_view name) const {
    const auto found = mImagesByName.find(name);
    return found == mImagesByName.end() ? nullptr : found->second.get();
}

// One image is made per sprite name and reused by later keys with that name. A missing texture is
// not remembered, so it is looked for again on each draw.
rt::Image* Spriter::getImageByName(const SpriteTimelineKey& key) {
    if (rt::Image* image = getImage(key.spriteName))
        return image;
    rt::TexturePtr texture = findTexture(key);
    if (!texture)
        return nullptr;

    const auto image = std::make_shared<rt::Image>(std::move(texture));
    image->setName(std::string(key.spriteName));
    image->setPivot(key.fileRef->pivotInPixels(key.fileRef->pivot_x, key.fileRef->pivot_y));

    // operator[] gives a name without a colour the value 0, taken here as none chosen yet. A
    // colour set before the image existed is picked up here.
    rt::Color& color = mColorByName[image->name()];
    if (color == 0)
        color = mCurrentColor;
    image->setColor(color);

    mImagesByName.emplace(image->name(), image);
    return image.get();
}

rt::TexturePtr Spriter::findTexture(const SpriteTimelineKey& key) const {
    std::string_view name = key.spriteName;
    std::string_view fallback = key.spriteName2;
    // The folder comes second so that its rename overrides the sprite's. With "head/eye" renamed
    // to "skin/blue", the atlas is asked for "skin/blue" and then for "blue". A rename without a
    // slash leaves the fallback as it was, here "eye".
    for (const std::string_view renamed : {key.spriteName, std::string_view(key.folderRef->name)}) {
        const auto entry = mTextureMapping.find(renamed);
        if (entry == mTextureMapping.end() || entry->second.empty())
            continue;
        name = entry->second;
        if (name.find('/') != std::string_view::npos)
            fallback = afterLastSlash(name);
    }

    const rt::TexturePtr texture = mAnimation->atlas->getTexture(name);
    return texture ? texture : mAnimation->atlas->getTexture(fallback);
}

// The loop may call setImageColor() because that changes mColorByName, not the map being walked.
// Images made later take mCurrentColor unless their name already has a colour.
void Spriter::setColor(rt::Color value) {
    for (const auto& entry : mImagesByName)
        setImageColor(entry.first, value);
    mCurrentColor = value;
}

void Spriter::setImageColor(const std::string& image, rt::Color value) {
    mColorByName[image] = value;
    if (rt::Image* made = getImage(image))
        made->setColor(value);
}

// mQuadBatch still holds the batch after it stops being a child, so a player left on the clock can
// go on sampling and calling back.
void Spriter::dispose() {
    clearImages();
    mColorByName.clear();
    mQuadBatch->reset();
    removeChildren();
}

} // namespace spriter
