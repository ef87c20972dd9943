// The challenge screen after a match: what happened, and the way on once the list is fresh.
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Menus/ChallengeMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace zarn {

void ChallengeMenu::displayResults(std::string_view panel) {
    hide({"error", "results/sent", "results/update", "results/complete", "results/buttonOver", "results/button"});
    displayInfo(true);
    show("results");
    show("results/" + std::string(panel));
    reloadChallengeData();
}

void ChallengeMenu::reloadChallengeData() {
    controller().getChallengeData(rt::tied(this, &ChallengeMenu::challengeDataCallback));
}

void ChallengeMenu::challengeDataCallback(const std::string& bytes, int /*id*/) {
    // The player has gone on to another challenge.
    if (isLoading())
        return;
    if (const Reply reply(bytes); reply.hasError()) {
        hide({"results", "results/update", "results/complete", "results/buttonOver", "results/button"});
        show("error");
    } else if (reply.ok()) {
        // The buttons wait for this list, so that "playnext" chooses from a fresh one.
        controller().setChallengeInfo(reply.challenges());
        const std::string buttons = mState == STATE_CHALLENGE_COMPLETE ? "results/buttonOver" : "results/button";
        show(buttons);
        playAnimation(buttons + "/nextplayer");
    }
}

} // namespace zarn
