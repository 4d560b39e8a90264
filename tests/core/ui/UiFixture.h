#pragma once

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <string_view>

#include "Card.h"
#include "SceneFixture.h"
#include "core/ui/Register.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Register.h"
#include "platform/render/Drawable.h"
#include "platform/render/Register.h"
#include "platform/render/Renderer.h"

namespace zarn::test {

/// A world with physics, a renderer that draws nothing over a screen of the given size, the core's UI pieces and
/// the log kept for the test to read.
class UiFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        registerPhysicsComponents();
        registerRenderComponents();
        registerCoreUiComponents();
        ComponentType::add<Card>("Card");
        previousLogger_ = spdlog::default_logger();
        sink_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1024);
        auto logger = std::make_shared<spdlog::logger>("test", sink_);
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
        content();
        world();
        physics_ = std::make_unique<Physics>();
        world().addSystem(*physics_);
        screen(1280, 720);
    }
    void TearDown() override {
        world_.reset();
        physics_.reset();
        renderer_.reset();
        SceneFixture::TearDown();
        spdlog::set_default_logger(previousLogger_);
    }

    /// Writes the test's content files, before the world indexes them.
    virtual void content() {}
    /// The screen the main camera's aspect follows.
    void screen(int width, int height) {
        if (renderer_) world().removeSystem(*renderer_);
        renderer_.reset();
        renderer_ = std::make_unique<Renderer>(glm::ivec2(width, height));
        world().addSystem(*renderer_);
    }
    /// Whether a line of that level and text was logged.
    bool logged(spdlog::level::level_enum level, std::string_view text) const {
        for (const auto& message : sink_->last_raw())
            if (message.level == level && std::string_view(message.payload.data(), message.payload.size()) == text)
                return true;
        return false;
    }
    int loggedCount(std::string_view prefix) const {
        int n = 0;
        for (const auto& message : sink_->last_raw())
            n += std::string_view(message.payload.data(), message.payload.size()).starts_with(prefix);
        return n;
    }

    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<spdlog::logger> previousLogger_;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

}  // namespace zarn::test
