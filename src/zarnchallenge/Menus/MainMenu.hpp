// The challenge list, which is the front screen: every match of the user as a card, between the cards that start a
// new one. Pulling the list past its start fetches it again.
#pragma once

#include "zarnchallenge/Menus/CardListMenu.hpp"

#include <limits>
#include <optional>
#include <string>

namespace zarn {

class MainMenu : public CardListMenu {
public:
    enum State { STATE_NONE, STATE_LOADING, STATE_CHALLENGE_INFO, STATE_ERROR };

    /// The most cards in one section; a "more" row stands for the rest.
    static constexpr std::size_t MAX_ENTRIES_SHOWN = std::numeric_limits<std::int32_t>::max();

    MainMenu(rt::Sprite* parent, rt::AssetManager* assets);

    void add() override;
    void remove() override;
    void advanceTime(double seconds) override;

    /// Enables the header's profile button.
    void showProfile(bool state);
    void hideAll();
    /// Waits for the login, and asks again for as long as the server refuses. While a request is on its way it asks
    /// nothing more: however slow, its reply is still the latest list.
    void loadChallengeData();
    void challengeDataCallback(const std::string& response, int id);
    /// The request has gone unanswered for the server's patience: the list says so until the reply comes.
    void challengeDataOverdue();
    /// Registers the opponents of the controller's challenge list, and lays out the cards.
    void fillScrollContainer();

    State mState = STATE_NONE;

private:
    void enter(State state);
    void loadAgainAfter(double seconds);
    void followPull();

    rt::TimerId mRetry = rt::TimerId::None;
    /// The last answer was a failure, or none has come in time. Until one succeeds, the list says so while it asks
    /// again or waits, in place of its spinner.
    bool mIsFailing = false;
    /// The user whose list is on its way.
    std::optional<std::string> mAskingFor;
};

} // namespace zarn
