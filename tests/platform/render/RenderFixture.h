#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "SceneFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/Picture.h"
#include "platform/render/Register.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Window.h"

namespace zarn::test {

/// A world over the baked test sheets (Test/Props, Test/Other), drawn headless into a 320 x 240 window through a
/// camera that shows 100 pixels per world unit.
class RenderFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        registerRenderComponents();
        // A test may define its own layers; the next starts from the game's.
        SortingLayers::define({"Background", "Default", "Foreground", "UI"});
        assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_RENDER_ART});
        world_ = std::make_unique<World>(*assets_);
    }
    void TearDown() override {
        // Textures go with their owners while the renderer that made them still stands.
        world_.reset();
        assets_.reset();
        renderer_.reset();
        window_.reset();
        SceneFixture::TearDown();
    }

    /// A window that draws, and its renderer added to the world.
    Renderer& draw(int width = 320, int height = 240) {
        window_ = std::make_unique<Window>(WindowOptions{.title = "Zarn", .width = width, .height = height});
        renderer_ = std::make_unique<Renderer>(*window_, false);
        world().addSystem(*renderer_);
        return *renderer_;
    }
    /// A renderer that draws nothing, over a screen of that many pixels.
    Renderer& drawNothing(int width = 320, int height = 240) {
        renderer_ = std::make_unique<Renderer>(glm::ivec2(width, height));
        world().addSystem(*renderer_);
        return *renderer_;
    }
    Camera& camera(float size = 1.2f, glm::vec2 at = {0, 0}) {
        Object& o = build(fmt::format(R"(<object name="Main Camera" tag="MainCamera" at="{} {} -10">
            <Camera size="{}" background="#808080"/></object>)",
                                      at.x, at.y, size));
        return *o.get<Camera>();
    }
    /// The colour drawn at a world point, in a fresh offscreen drawing.
    Color colorAt(glm::vec2 world) {
        const glm::vec2 p = Camera::main()->worldToWindow(glm::vec3(world, 0.0f));
        return renderer_->capture().at(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }

    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
};

inline const Color grey = Color::bytes(0x80, 0x80, 0x80);
inline const Color red{1, 0, 0, 1};
inline const Color green{0, 1, 0, 1};
inline const Color blue{0, 0, 1, 1};

/// Channels equal within a few 8-bit steps.
inline ::testing::AssertionResult near(const Color& actual, const Color& expected, float tolerance = 0.03f) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.hex() << " is not " << expected.hex();
}

/// The checks of `Checks` drawn by SDL's software rasteriser, which gets upright quads as copies of rectangles.
template <class Checks>
class OnSoftware : public Checks {
protected:
    void SetUp() override {
        setenv("SDL_RENDER_DRIVER", "software", 1);
        Checks::SetUp();
    }
    void TearDown() override {
        Checks::TearDown();
        unsetenv("SDL_RENDER_DRIVER");
    }
};

}  // namespace zarn::test
