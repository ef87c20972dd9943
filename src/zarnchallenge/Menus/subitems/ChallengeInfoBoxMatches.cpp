// The cards of running and finished challenges: the two players, the round and the score, and on a card that waits
// for the opponent the nudge.
#include "engine/Menu2D/MenuGroup2D.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/Menus/subitems/ChallengeInfoBox.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace zarn {

namespace {

constexpr rt::Color YOUR_TURN_COLOR = 0x45D56B;
constexpr rt::Color THEIR_TURN_COLOR = 0x4DA0FF;

/// A verdict that opens with a player's name, as "NAME Won the game!", gets the rest on a line of its own, so that
/// fitting the card shortens a long name and never the verdict.
std::string verdictLines(const std::string& verdict, std::initializer_list<std::string_view> names) {
    std::string_view opening;
    for (const std::string_view name : names)
        if (name.size() > opening.size() && verdict.size() > name.size() + 1 && verdict.starts_with(name) &&
            verdict[name.size()] == ' ')
            opening = name;
    if (opening.empty())
        return verdict;
    return std::string(opening) + '\n' + verdict.substr(opening.size() + 1);
}

std::string roundLabel(const ChallengeRecord& challenge, int maxRounds) {
    if (maxRounds <= 1)
        return {};
    if (challenge.round() >= maxRounds)
        return "Final";
    return "Rd " + std::to_string(challenge.round() + (challenge.turn() == 1 ? 1 : 0));
}

} // namespace

void ChallengeInfoBox::updateInfo(FriendInfo* opponent, ChallengeRecord challengeData, bool nudge) {
    if (!openChallenge("active", nudge ? STATE_THEIR_TURN : STATE_YOUR_TURN, opponent, std::move(challengeData)))
        return;
    const int maxRounds = controller().maxRounds();
    mActiveGroup->setText("round", roundLabel(mChallengeData, maxRounds));
    // At any other time player1 has still to watch the newest round, and the score would give it away.
    showScores(mChallengeData.round() < maxRounds && mChallengeData.turn() == 1);
    tintBand(nudge ? THEIR_TURN_COLOR : YOUR_TURN_COLOR);

    const bool isSpent = nudge && mChallengeData.lastNudge() != 0;
    mActiveGroup->show("play", !nudge);
    if (auto* button = mActiveGroup->find("nudge")) {
        button->setVisible(nudge);
        button->setTouchable(false);
        button->setAlpha(isSpent ? DISABLED_ALPHA : 1);
    }
    setTouchable(!isSpent);
    freeze();
}

void ChallengeInfoBox::updateCompleteInfo(FriendInfo* opponent, ChallengeRecord challengeData) {
    if (!openChallenge("completedGame", STATE_GAME_COMPLETED, opponent, std::move(challengeData)))
        return;
    showScores(true);
    Friends& friends = Friends::getInstance();
    mActiveGroup->setText("result", verdictLines(mChallengeData.lastAction(),
                                                 {mChallengeData.player1().name, mChallengeData.player2().name,
                                                  friends.getFriend(mChallengeData.player1().id).mName,
                                                  friends.getFriend(mChallengeData.player2().id).mName}));
    if (auto* rematch = mActiveGroup->find("rematch")) {
        rematch->setVisible(true);
        rematch->setAlpha(opponent && !opponent->challengeInfo().empty() ? DISABLED_ALPHA : 1);
    }
    freeze();
}

bool ChallengeInfoBox::openChallenge(std::string_view group, State state, FriendInfo* opponent,
                                     ChallengeRecord challenge) {
    if (!openPlayer(group, state, opponent))
        return false;
    mChallengeData = std::move(challenge);
    Friends& friends = Friends::getInstance();
    mActiveGroup->setText("name1", friends.getFriend(mChallengeData.player1().id).mName);
    mActiveGroup->setText("name2", friends.getFriend(mChallengeData.player2().id).mName);
    return true;
}

void ChallengeInfoBox::showScores(bool revealed) {
    mActiveGroup->setText("score1", revealed ? std::to_string(mChallengeData.score1()) : "???");
    mActiveGroup->setText("score2", revealed ? std::to_string(mChallengeData.score2()) : "???");
}

} // namespace zarn
