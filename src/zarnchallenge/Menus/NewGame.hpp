// The opponent picker: a random opponent, the user's free friends, friends to invite and the players whom the server
// proposed, with a search by name. The cards start the challenge themselves.
#pragma once

#include "zarnchallenge/Menus/CardListMenu.hpp"
#include "zarnchallenge/Menus/subitems/ChallengeInfoInterface.hpp"

namespace zarn {

class NewGame : public CardListMenu {
public:
    NewGame(rt::Sprite* parent, rt::AssetManager* assets);

    void add() override;
    void remove() override;
    void advanceTime(double seconds) override { spin("loading/spinner", seconds); }
    std::string doMenuAction(const std::string& action, rt::Event* event) override;

    void fillList();
    /// Lists the players whose name, in lower case, contains `name`.
    void fillActiveFriends(const std::string& name = {});
    /// A card for that player in a group of the caller's, outside the list.
    std::shared_ptr<ChallengeInfoInterface> addFriend(FriendInfo& player, engine::MenuGroup2D& group);

private:
    void showHeading(bool isFound);
    [[nodiscard]] std::string typedFilter() const;

    std::string mFilter; // of the cards now listed
};

} // namespace zarn
