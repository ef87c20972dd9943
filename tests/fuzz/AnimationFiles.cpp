// Any bytes as an animation file, in either form: every entity and animation is read, played, re-dressed and drawn.
// A faulty animation may be refused, but nothing may crash, hang or read out of range.
#include "runtime/core/Log.hpp"
#include "runtime/display/DrawList.hpp"
#include "spriter/Spriter.hpp"
#include "spriter/SpriterCache.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace {

spriter::Node read(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start != std::string_view::npos && text[start] == '<')
        return rt::parseXml(text);
    return std::make_shared<const rt::Json>(rt::json::parse(text));
}

spriter::AtlasPtr atlas() {
    static const spriter::AtlasPtr pictures = [] {
        const rt::XmlPtr description = rt::parseXml(R"(<TextureAtlas scale="1">
            <SubTexture name="Head/face" x="0" y="0" width="20" height="10"/>
            <SubTexture name="face" x="0" y="0" width="21" height="10"/>
            <SubTexture name="ball" x="0" y="0" width="8" height="8"/>
        </TextureAtlas>)");
        return std::make_shared<rt::TextureAtlas>(*rt::Texture::fromBitmap(rt::Bitmap(32, 32, 0xFFFFFFFF)),
                                                  description->document_element());
    }();
    return pictures;
}

void playEverything(spriter::Spriter& player, const spriter::SpriterAnimation& set) {
    rt::DrawList frame;
    for (const spriter::Entity& entity : set.entities) {
        player.setEntity(entity.name);
        for (const spriter::Animation& animation : entity.animations) {
            const auto again = [name = animation.name](spriter::Spriter& self) { self.playAnim(name, {}, {}, true); };
            player.playAnim(animation.name, {}, again, true);
            for (const double seconds : {0.0, 0.016, 0.25, 1.0, 1e4})
                player.advanceTime(seconds);
            frame.reset(0);
            player.render(frame, {});
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::log::setSink([](rt::log::Level, std::string_view) {});
    const spriter::Node root = read({reinterpret_cast<const char*>(data), size});

    // Half the inputs are read lazily: only the first entity's first animation at once, the rest on demand.
    using Names = std::vector<std::string>;
    const bool lazy = size % 2 == 1;
    spriter::NameFilter entities;
    spriter::NameFilter animations;
    if (lazy) {
        const auto firstOf = [](const spriter::Node& parent, const char* name) {
            const auto found = parent.children(name);
            return found.empty() ? Names{} : Names{found.front().text("name")};
        };
        entities = firstOf(root, "entity");
        animations = root.children("entity").empty() ? Names{} : firstOf(root.children("entity").front(), "animation");
    }

    // Each input replaces the last, so that a long run does not fill the cache.
    const auto set = std::make_shared<spriter::SpriterAnimation>("fuzz", root, atlas(), entities, animations);
    spriter::SpriterCache::addAnimation("fuzz", set);
    spriter::Spriter player("player", "fuzz");
    for (const spriter::Entity& entity : set->entities) {
        player.loadEntity(entity.name);
        for (const spriter::Animation& animation : entity.animations)
            player.loadAnim(entity.name, animation.name);
    }

    playEverything(player, *set);
    for (const spriter::Folder& folder : set->folders)
        player.mTextureMapping[folder.name] = "Hats/face";
    player.clearImages();
    playEverything(player, *set);
    return 0;
}
