#pragma once

#include <string>
#include <vector>

#include "Card.h"
#include "GameWorldFixture.h"
#include "menus/decor/Register.h"
#include "platform/animation/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Register.h"
#include "runner/Register.h"

namespace zarn::test {

/// The main menu's world as the decor needs it: the game manager with a sound bank of one stone strike (a tone the
/// mix can pick out), physics at the run's gravity, a renderer that draws nothing over a screen of the test's size,
/// animation, and the mouse and keys of a script. Scenes are written by the test; with `gameContent` the game's
/// templates, rigs and atlases are found behind them.
class DecorFixture : public GameWorldFixture {
protected:
    static constexpr double strikeHz = 523;

    void SetUp() override {
        GameWorldFixture::SetUp();
        registerRenderComponents();
        registerPhysicsComponents();
        registerAnimationComponents();
        registerRunnerComponents();
        registerMenusDecorComponents();
        ComponentType::add<Card>("Card");
        writeTone("StoneTableStrike", strikeHz, 1.0);
        writeBank({{"Effect", "StoneTableStrike"}});
    }

    /// Writes Scenes/<name>.xml: a camera of size 5.2 at the origin, real time, and `objects`.
    void scene(const std::string& name, const std::string& objects) {
        write("Scenes/" + name + ".xml",
              R"(<scene><object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5.2"/></object>
                 <object name="Clock"><IndependentTime/></object>)" +
                  objects + "</scene>");
    }
    /// Opens a scene on a screen of `width` x `height` pixels, with the game manager and its sounds.
    GameManagerScript& open(const std::string& name, int width = 1280, int height = 720) {
        if (gameContent) openGameContent();
        addSystems(inputMode, glm::ivec2(width, height));
        GameManagerScript& manager = loadedManager();
        world().loadSceneNow(name);
        return manager;
    }
    Object& find(const std::string& name) {
        Object* o = world().find(name);
        if (!o) throw std::runtime_error("no active object " + name);
        return *o;
    }
    /// The pixel of the 1280 x 720 screen at a world point, through the camera of size 5.2 at the origin.
    static glm::vec2 pixelAt(glm::vec2 world) { return glm::vec2(640.0f, 360.0f) + world * (720.0f / 10.4f); }

    bool gameContent = false;
    /// How the pointer plays: the mouse, or a finger (the script's pointer then acts as one).
    InputMode inputMode = InputMode::Keys;
};

}  // namespace zarn::test
