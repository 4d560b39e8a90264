#pragma once

namespace zarn {

/// The result of a finished level, made by the run rules (HeroGameState::Win and GameOverEndless).
struct ScoreInfo {
    int progress = 0;        ///< canines 1 to 3; 0 for an endless run
    bool completed = false;  ///< the level's first completion
    bool perfect = false;    ///< the level's first run without a hit
    bool bestScore = false;  ///< a new best score

    bool IsAnyReward() const { return completed || perfect || bestScore; }
};

}  // namespace zarn
