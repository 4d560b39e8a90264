#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/scenes/GUIController.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"

namespace zarn::test {

/// A controller that notes the clicks it hears, and takes Instance when it wakes, as a screen's controller does.
class NotingController final : public GUIController {
public:
    static void describe(Schema<NotingController>&) {}
    static inline std::vector<std::string> clicks;
    void ButtonClick(std::string name) override { clicks.push_back(name); }

private:
    void onEnable() override { Instance = this; }
};

/// The core's world with physics, the game manager, a camera of size 5 at z -10 (72 pixels a world unit on the
/// 1280 x 720 screen, the origin at its middle), input by touch or keys as the test asks, and scenes written by
/// the test.
class ControlsFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        registerRenderComponents();
        registerPhysicsComponents();
        ComponentType::add<NotingController>("NotingController");
        NotingController::clicks.clear();
        GUIController::Instance = nullptr;
    }
    void TearDown() override {
        world_.reset();
        input_.reset();
        physics_.reset();
        CoreFixture::TearDown();
    }

    /// Writes Scenes/<name>.xml: the camera and `objects`.
    void scene(const std::string& name, const std::string& objects) {
        write("Scenes/" + name + ".xml",
              R"(<scene><object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5"/></object>)" +
                  objects + "</scene>");
    }
    /// Opens a scene with the game manager and input in `mode`.
    void open(const std::string& name, InputMode mode) {
        source_ = std::make_unique<ScriptedInputSource>();
        input_ = std::make_unique<Input>(*source_, mode);
        physics_ = std::make_unique<Physics>();
        world().addSystem(*physics_);
        world().addSystem(*input_);
        startManager();
        world().loadSceneNow(name);
    }
    /// Ends the world and its systems, so that the next open() starts afresh.
    void restart() {
        world_.reset();
        input_.reset();
        physics_.reset();
    }
    Settings& settings() { return GameManagerScript::Instance()->settings; }

    /// A click of the mouse at a world point, one frame down and one up.
    void click(glm::vec2 at) {
        const glm::vec2 pixel = glm::vec2(640.0f, 360.0f) + at * 72.0f;
        source_->press(pixel.x, pixel.y);
        frames(1);
        source_->release();
        frames(1);
    }
    /// A key pressed for a frame.
    void press(KeyCode key) {
        source_->keyDown(key);
        frames(1);
        source_->keyUp(key);
        frames(1);
    }

    std::unique_ptr<ScriptedInputSource> source_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
};

}  // namespace zarn::test
