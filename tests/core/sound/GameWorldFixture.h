#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

namespace zarn::test {

/// The world a scene of the game plays in: the sound fixture's manager over physics, the pointer and keys of a
/// script, animation and a renderer that draws nothing. A test that plays on the game's own templates, rigs and atlases
/// opens them behind its folder first.
class GameWorldFixture : public SoundFixture {
protected:
    void TearDown() override {
        world_.reset();
        animation_.reset();
        renderer_.reset();
        input_.reset();
        physics_.reset();
        SoundFixture::TearDown();
    }

    /// Makes the world over the test's folder with the game's content behind it.
    void openGameContent() {
        assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_ASSETS_DIR, ZARN_BAKED_DIR});
        world_ = std::make_unique<World>(*assets_);
    }
    /// Adds physics, the script's input in `mode`, animation and a renderer over a screen of `size` pixels.
    void addSystems(InputMode mode, glm::ivec2 size = glm::ivec2(1280, 720)) {
        input_ = std::make_unique<Input>(source_, mode);
        physics_ = std::make_unique<Physics>();
        animation_ = std::make_unique<AnimationSystem>();
        renderer_ = std::make_unique<Renderer>(size);
        world().addSystem(*physics_);
        world().addSystem(*input_);
        world().addSystem(*animation_);
        world().addSystem(*renderer_);
    }

    /// The errors logged so far, without the game manager's repeats of them ("Type: Error ...").
    std::vector<std::string> plainErrors() const {
        std::vector<std::string> lines;
        for (const std::string& line : errors())
            if (!line.starts_with("Type: Error")) lines.push_back(line);
        return lines;
    }

    ScriptedInputSource source_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace zarn::test
