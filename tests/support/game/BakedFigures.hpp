// The baked animation sets, cached under the match's names for them, and the catalogue's kits: all that it takes to
// make a footballer outside a match.
#pragma once

#include "penvarro/SoccerAvatar.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Package.hpp"
#include "support/runtime/TestStage.hpp"

#include <nlohmann/json.hpp>

namespace support {

struct BakedFigures {
    struct Set {
        const char* name;
        const char* file;
        const char* atlas;
    };
    static constexpr std::array<Set, 3> SETS{
        {{"boy", "boy", "boy"}, {"boy_shoot", "Shoot", "b_boy"}, {"effects", "goal_anim", "goal_anim"}}};

    BakedFigures() {
        rt::AssetManager assets;
        loadAssets(assets, {"game/animations"});
        for (const Set& set : SETS) {
            const spriter::Spriter caching("", set.name, assets.getObject(set.file), assets.getTextureAtlas(set.atlas));
        }
        using namespace rt::json;
        const rt::Json catalogue = parse(rt::readFile(rt::dataFolder() / "server/catalogue.json").value_or(""));
        for (const rt::Json& team : elements(member(catalogue, "teams"))) {
            const rt::Json& data = member(team, "data");
            kits.push_back({toText(member(data, "dir")), toText(member(data, "code"))});
        }
    }

    /// Counting up to the number of hairs meets every skin, hair, eye, mouth and team.
    [[nodiscard]] shootout::Look look(int number) const {
        using shootout::Look;
        return {.skin = number % Look::SKIN_COUNT,
                .hair = number % Look::HAIR_COUNT,
                .eyes = number / 2 % Look::EYES_COUNT,
                .mouth = number % Look::MOUTH_COUNT,
                .country = penvarro::wrapIndex(number, static_cast<int>(kits.size()))};
    }

    /// A dressed player, stopped that far into an animation.
    [[nodiscard]] std::shared_ptr<spriter::Spriter> pose(const std::string& set, const std::string& entity,
                                                         const std::string& animation, int timeMs,
                                                         const shootout::Look& look = {}) const {
        penvarro::SoccerAvatar avatar("figure", set, kits);
        avatar.setPlayer(look);
        avatar.mAvatar->setEntity(entity);
        avatar.mAvatar->playAnim(animation);
        avatar.mAvatar->advanceTime((timeMs + 0.5) / 1000);
        return avatar.mAvatar;
    }

    std::vector<penvarro::Kit> kits;
};

} // namespace support
