#pragma once

namespace zarn {

/// The mode of the level being played. The main menu sets Standard or Endless when the player picks a mode, the
/// run controller sets the level's own mode when a run starts (VS before a battle, Inactive during the chase
/// cut-scene), and the run rules and most runner parts read it.
struct Model {
    enum class GameStates {
        State_Standard = 0,
        State_VS = 1,
        State_Chase = 2,
        State_Escape = 3,
        State_Inactive = 4,
        State_Endless = 5,
    };

    static inline GameStates GAME_STATE = GameStates::State_Standard;
};

}  // namespace zarn
