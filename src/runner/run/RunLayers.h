#pragma once

namespace zarn {

class Physics;

/// The physics layers of a run beside the default one, where the ground, hazards and triggers lie. Meat meets only
/// the hero and the magnet's circle, so a piece laid over a trigger sets nothing off and the hero's body is the one
/// that eats it; the magnet's circle meets only meat, so it sweeps over hazards and triggers without a sound. What
/// lies on the sensing layer meets the hero alone, for triggers that must not hear the ground or an enemy's body.
/// Small runners and boulders meet everything but each other: a runner dashing ahead would otherwise shove a boulder
/// before it at the run's own pace, where the hero can never get past it. Runners and the chased enemy pass through
/// each other too: at the end of a won chase, runners caught between the two would hold the hero off the enemy he has
/// caught up with until the ground ran out under them all.
struct RunLayers {
    static constexpr int meat = 8;
    static constexpr int magnet = 9;
    static constexpr int hero = 10;
    static constexpr int heroSense = 11;
    static constexpr int runner = 12;
    static constexpr int boulder = 13;
    static constexpr int chaser = 14;

    /// Names the layers, so that content can name them; once at start-up.
    static void define();
    /// Sets which layers meet; the same however often it is done.
    static void apply(Physics& physics);
};

}  // namespace zarn
