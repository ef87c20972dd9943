// One named motion, and its pose at the time it was last sampled. All players of a set share that pose, so each
// draws right after it has sampled.
#pragma once

#include "spriter/data/MainlineKey.hpp"
#include "spriter/data/TimeLine.hpp"

namespace spriter {

struct Animation {
    enum LoopType { NO_LOOPING, LOOPING };

    int id = 0;
    std::string name;
    Node animationData;
    int length = 0; ///< milliseconds
    bool loaded = false;
    bool malformed = false; ///< it was read, found faulty, and has no keys
    LoopType loopType = LOOPING;
    std::vector<MainlineKey> mainlineKeys;
    std::vector<TimeLine> timelines;

    int currentTime = 0;
    std::vector<BoneTimelineKey> transformedBoneKeys;
    std::vector<AnyKey> objectKeys; ///< in drawing order

    /// Reads `animationData`. Every reference is checked here, once, so that sampling need not.
    void parse(SpriterAnimation& set);

    [[nodiscard]] bool isPlayable() const { return !mainlineKeys.empty(); }
    [[nodiscard]] bool isAtEnd() const { return currentTime >= length; }

    /// Samples the pose at that many milliseconds from the start.
    void setCurrentTime(double newTime);

private:
    [[nodiscard]] const MainlineKey& mainlineKeyFromTime(int time) const;
    void updateCharacter(const MainlineKey& mainKey, int newTime);
    [[nodiscard]] AnyKey keyFromRef(const Ref& ref, int newTime) const;
};

} // namespace spriter
