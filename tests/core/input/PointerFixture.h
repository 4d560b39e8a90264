#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SceneFixture.h"
#include "platform/input/Input.h"
#include "platform/input/InputSource.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Register.h"
#include "platform/render/Camera.h"
#include "platform/render/Register.h"
#include "platform/render/Renderer.h"

namespace zarn::test {

/// Fingers and the mouse as a test tells them; each event reaches Input at the next frame.
class TestInputSource final : public InputSource {
public:
    explicit TestInputSource(bool touchScreen) : touchScreen_(touchScreen) {}
    void poll(std::vector<InputEvent>& events) override {
        events.insert(events.end(), pending.begin(), pending.end());
        pending.clear();
    }
    bool hasTouchScreen() const override { return touchScreen_; }

    std::vector<InputEvent> pending;

private:
    bool touchScreen_;
};

/// A world with physics, a 1280 x 720 screen seen by a camera of size 5 at the origin (72 pixels a world unit,
/// the world's origin at the screen's middle) and an Input in the mode the test asks for.
class PointerFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        registerPhysicsComponents();
        registerRenderComponents();
        content();
        world();
        physics_ = std::make_unique<Physics>();
        world().addSystem(*physics_);
        renderer_ = std::make_unique<Renderer>(glm::ivec2(1280, 720));
        world().addSystem(*renderer_);
        build(R"(<object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5"/></object>)");
    }
    void TearDown() override {
        world_.reset();
        input_.reset();
        physics_.reset();
        renderer_.reset();
        SceneFixture::TearDown();
    }

    /// Writes the test's content files, before the world indexes them.
    virtual void content() {}

    /// Starts (or starts again) the game's input in `mode`.
    void play(InputMode mode) {
        if (input_) {
            world().removeSystem(*input_);
            input_.reset();
        }
        source_ = std::make_unique<TestInputSource>(mode == InputMode::Touch);
        input_ = std::make_unique<Input>(*source_, mode);
        world().addSystem(*input_);
    }
    /// The screen pixel of a world point.
    static glm::vec2 pixel(glm::vec2 world) { return glm::vec2(640.0f, 360.0f) + world * 72.0f; }

    void mouseDown(glm::vec2 at) {
        source_->pending.push_back(InputEvent::mouseMove(pixel(at)));
        source_->pending.push_back(InputEvent::mouseDown(MouseButton::Left, pixel(at)));
    }
    void mouseMove(glm::vec2 at) { source_->pending.push_back(InputEvent::mouseMove(pixel(at))); }
    void mouseUp(glm::vec2 at) { source_->pending.push_back(InputEvent::mouseUp(MouseButton::Left, pixel(at))); }
    void fingerDown(long long id, glm::vec2 at) { source_->pending.push_back(InputEvent::fingerDown(id, pixel(at))); }
    void fingerMove(long long id, glm::vec2 at) { source_->pending.push_back(InputEvent::fingerMove(id, pixel(at))); }
    void fingerUp(long long id, glm::vec2 at) { source_->pending.push_back(InputEvent::fingerUp(id, pixel(at))); }

    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TestInputSource> source_;
    std::unique_ptr<Input> input_;
};

}  // namespace zarn::test
