#pragma once

namespace zarn {

class Object;

/// How a tutorial's obstacle holds still, wakes and goes back to its start, chosen by its object name. A name
/// outside the table gets nothing.
///
/// | name | frozen | woken | reset |
/// |---|---|---|---|
/// | Stone, Vulture | animation held | animation runs | switched off and on (its own set-up again) |
/// | LavaStone | held, its embers stop | runs, embers at 100 a second | switched off and on |
/// | EnemyRunning1 | held, its runner off | runs, the runner on (which revives it) | running pace 1.1, revived |
/// | Enemy6 | its first child's clip off | on | nothing |
/// | Geiser, LavaGeiser | nothing | nothing | the geyser off |
/// | ButtonTimeSlow | nothing | nothing | switched off and on (the bar refills) |
/// | BoneTunnel | nothing | nothing | shown again |
///
/// The indestructibility button ("ButtonImmortalityTutorial") is reset by the player itself, which offers it again.
namespace TutorialObstacle {
void freeze(Object& obstacle);
void wake(Object& obstacle);
void reset(Object& obstacle);
}  // namespace TutorialObstacle

}  // namespace zarn
