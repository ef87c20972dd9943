// Any bytes as an animation file, read as JSON or as XML by the first byte: every entity and animation is played,
// sampled and drawn for a while, so that what the reader let through is also what the player can take.
#include "runtime/assets/Xml.hpp"
#include "runtime/core/Json.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DrawList.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/Texture.hpp"
#include "spriter/Spriter.hpp"
#include "spriter/SpriterCache.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr double FRAME_SECONDS = 1.0 / 30;
constexpr int FRAMES_PER_ANIMATION = 12;

spriter::AtlasPtr atlas() {
    static const rt::XmlPtr description = rt::parseXml(R"(<TextureAtlas scale="1">
        <SubTexture name="a" x="0" y="0" width="16" height="16"/>
        <SubTexture name="b/c" x="16" y="0" width="16" height="8"/>
    </TextureAtlas>)");
    static const spriter::AtlasPtr shared = std::make_shared<rt::TextureAtlas>(
        *rt::Texture::fromBitmap(rt::Bitmap(32, 32, 0xFFFFFFFF)), description->document_element());
    return shared;
}

std::optional<spriter::Node> read(std::string_view text) {
    if (!text.empty() && text.front() == '<') {
        rt::XmlPtr document = rt::parseXml(text);
        return document ? std::optional<spriter::Node>(document) : std::nullopt;
    }
    rt::Json parsed = rt::json::parse(text);
    if (parsed.is_null())
        return std::nullopt;
    return spriter::Node(std::make_shared<const rt::Json>(std::move(parsed)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::log::setSink([](rt::log::Level, std::string_view) {});
    const std::optional<spriter::Node> root = read({reinterpret_cast<const char*>(data), size});
    if (!root)
        return 0;

    // The cache would hand the player the last input's set.
    const std::string name = "fuzzed";
    spriter::SpriterCache::addAnimation(name, nullptr);
    const auto player = std::make_shared<spriter::Spriter>("player", name, *root, atlas());
    const auto stage = std::make_shared<rt::Stage>(1024, 768);
    stage->addChild(player);

    rt::DrawList frame;
    const std::shared_ptr<spriter::SpriterAnimation> set = spriter::SpriterCache::findAnimation(name);
    const std::size_t entities = set ? set->entities.size() : 0;
    for (std::size_t e = 0; e < entities; ++e) {
        const std::string entity = set->entities[e].name;
        player->setEntity(entity);
        player->loadEntity(entity);
        const auto& animations = set->entities[e].animations;
        for (std::size_t a = 0; a < animations.size(); ++a) {
            player->loadAnim(entity, animations[a].name);
            player->playAnim(animations[a].name, {}, {}, true);
            player->setVisible(true);
            for (int step = 0; step < FRAMES_PER_ANIMATION; ++step)
                player->advanceTime(FRAME_SECONDS * (step % 3 == 0 ? 7 : 1));
            stage->draw(frame);
        }
    }
    player->dispose();
    return 0;
}
