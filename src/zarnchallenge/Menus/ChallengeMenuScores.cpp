// The challenge screen's two players and its score table.
#include "engine/Menu2D/MenuImage2D.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/Menus/ChallengeMenu.hpp"
#include "zarnchallenge/Menus/subitems/ScoreInfoInterface.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace zarn {

namespace {

using engine::Utils;

// Also fills rounds that have not begun, since their points are empty on both sides.
constexpr const char* NOT_PLAYED = "- - -";
constexpr const char* NOT_WATCHED = "????";

std::string pointsText(std::optional<int> points) {
    return points ? Utils::convertThousands(*points) : NOT_PLAYED;
}

} // namespace

// The flag goes on to fillScores(), where it decides whether the newest round may be seen.
void ChallengeMenu::displayInfo(bool complete) {
    const ChallengeRecord challenge = controller().gameChallengeData();
    setPlayerInfo("info/panel1", Friends::getInstance().getFriend(challenge.player1().id));
    setPlayerInfo("info/panel2", Friends::getInstance().getFriend(challenge.player2().id));
    fillScores(complete);
    show("info");
}

void ChallengeMenu::setPlayerInfo(std::string_view group, FriendInfo& player) {
    auto* panel = find<engine::MenuContainer2D>(group);
    if (!panel)
        return;
    panel->setText("name", player.mName);
    auto* image = panel->find<engine::MenuImage2D>("image");
    if (!image)
        return;
    if (player.largeTexture()) {
        addFriendImage(*image, player);
    } else {
        // The icon holds the place until the large picture arrives and friendUpdated() swaps it
        // in.
        image->setTexture(texture("friendIcon"));
        player.addEventListener(FriendInfo::FRIEND_UPDATE_LARGE, this, &ChallengeMenu::friendUpdated);
    }
}

void ChallengeMenu::friendUpdated(rt::Event& event) {
    auto& player = static_cast<FriendInfo&>(*event.currentTarget());
    // A registration serves one update. displayInfo() makes a new one if it runs while the picture
    // is still missing.
    player.removeEventListener(FriendInfo::FRIEND_UPDATE_LARGE, this);

    // The picture may be that of an earlier opponent, who has no panel any more.
    const ChallengeRecord challenge = controller().gameChallengeData();
    // Both panels are tested by id, so a picture lands only where its player is shown now.
    for (const auto& [path, id] : {std::pair("info/panel1/image", challenge.player1().id),
                                   std::pair("info/panel2/image", challenge.player2().id)}) {
        if (auto* image = find<engine::MenuImage2D>(path); image && id == player.mID)
            addFriendImage(*image, player);
    }
}

void ChallengeMenu::addFriendImage(engine::MenuImage2D& image, FriendInfo& player) {
    image.setTexture(player.largeTexture());
}

void ChallengeMenu::fillScores(bool complete) {
    // The old sprites leave the table before their rows are dropped. Emptying the list also starts
    // addScoreRow() at the top again, because it places a row by the number already there.
    for (const auto& row : mScoreInfos)
        row->screen().removeFromParent();
    mScoreInfos.clear();

    const ZarnChallenge& zarn = controller();
    auto* table = find("info/scores");
    // Without a game class or round data the table stays empty, as the old rows are already gone.
    const auto data = zarn.gameClass() ? zarn.gameClass()->getRoundData(isLoading()) : std::nullopt;
    if (!table || !data)
        return;

    const bool hidesNewest = !complete && zarn.gameChallengeData().turn() == 0;
    double sum1 = 0;
    double sum2 = 0;
    for (std::size_t round = 1; std::cmp_less_equal(round, data->maxRounds); ++round) {
        const std::string label = "Rd " + std::to_string(round);
        // Rounds count from 1, so the newest has the number rounds.size(). With 3 of 5 rounds in
        // the data, row 3 is covered and rows 4 and 5 read "- - -".
        if (hidesNewest && round == data->rounds.size()) {
            addScoreRow(*table).setInfo(NOT_WATCHED, label, NOT_WATCHED);
            continue;
        }
        const auto points = round <= data->rounds.size() ? data->rounds[round - 1] : RoundData::Points{};
        addScoreRow(*table).setInfo(pointsText(points.player1), label, pointsText(points.player2));
        sum1 += points.player1.value_or(0);
        sum2 += points.player2.value_or(0);
    }
    // While a round is covered, the total adds up the visible ones alone, so that it does not give
    // the points away: 100, 200 and a covered 300 make 300.
    addScoreRow(*table).setTotalInfo(Utils::convertThousands(hidesNewest ? sum1 : data->score1), "Total",
                                     Utils::convertThousands(hidesNewest ? sum2 : data->score2));
}

ScoreInfoInterface& ChallengeMenu::addScoreRow(rt::Sprite& table) {
    const auto row = controller().scoreInfoClass()(this, mAssetManager.get());
    table.addChild(rt::share(&row->screen()));
    // The row joins the list only afterwards, so size() counts the rows above it. At a height of
    // 40 the rows sit at 20, 60 and 100.
    row->screen().setPosition(0, (static_cast<double>(mScoreInfos.size()) + 0.5) * row->menuHeight());
    return *mScoreInfos.emplace_back(row);
}

} // namespace zarn
