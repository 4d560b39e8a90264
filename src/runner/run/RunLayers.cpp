/*
 * Keeps the run layers' names and their meeting rules: define() only labels the numbers, while
 * apply() sets the pairs in the Physics it is given.
 */
#include "runner/run/RunLayers.h"

#include "platform/physics/Physics.h"
#include "platform/scene/Layers.h"

namespace zarn {

void RunLayers::define() {
    Layers::define(meat, "Meat");
    Layers::define(magnet, "Magnet");
    Layers::define(hero, "Hero");
    Layers::define(heroSense, "HeroSense");
    Layers::define(runner, "Runner");
    Layers::define(boulder, "Boulder");
    Layers::define(chaser, "Chaser");
}

void RunLayers::apply(Physics& physics) {
    for (int layer = 0; layer < Layers::count; ++layer) {
        physics.setLayersMeet(meat, layer, layer == hero || layer == magnet);
        // Where two rows cross they must agree, as meat with magnet does, or the later write would
        // decide.
        physics.setLayersMeet(magnet, layer, layer == meat);
        physics.setLayersMeet(heroSense, layer, layer == hero);
    }
    physics.setLayersMeet(runner, boulder, false);
    physics.setLayersMeet(runner, chaser, false);
}

}  // namespace zarn
