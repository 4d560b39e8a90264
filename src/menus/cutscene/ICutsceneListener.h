#pragma once

namespace zarn {

/// Whoever hands the screen to a chapter comic and takes it back afterwards: the battle scene's controller, which
/// implements this beside being a component. The cutscene finds it in the active scene by type when the player
/// continues, and calls it once; a scene without one simply keeps the comic on screen.
class ICutsceneListener {
public:
    virtual ~ICutsceneListener() = default;

    /// The player has seen the comic and touched to go on: the level's result comes next.
    virtual void EndCutscene() = 0;
};

}  // namespace zarn
