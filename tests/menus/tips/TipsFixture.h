#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "CoreFixture.h"
#include "menus/tips/Register.h"
#include "menus/tips/TipGenerator.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Register.h"
#include "platform/render/Register.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/Window.h"

namespace zarn::test {

/// The game manager, the tip generator's components and a world over the test's own content: by default
/// eighteen plain tips and a background for every chapter; with `gameContent` the game's own tips, rigs and art.
class TipsFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        registerRenderComponents();
        registerAnimationComponents();
        registerMenusTipsComponents();
        SortingLayers::define({"Background", "Default", "Foreground", "UI"});
    }
    void TearDown() override {
        world_.reset();
        assets_.reset();
        renderer_.reset();
        window_.reset();
        CoreFixture::TearDown();
    }

    /// Eighteen tips named after their number, each with a sentence under "Text".
    void writeTips(const std::string& text = R"(<TextRenderer text="A tip" color="#ffffff"/>)") {
        for (int n = 1; n <= TipGenerator::tipsCount; ++n)
            write("LoadScene/Tip" + std::to_string(n) + ".xml",
                  "<object name=\"Tip" + std::to_string(n) + "\"><object name=\"Text\">" + text + "</object></object>");
    }
    /// A background for each chapter and the savanna's, each an object named after its file.
    void writeBackgrounds() {
        for (const char* name : {"Maroko", "Nigeria", "Sahara", "Algieria", "Chad", "Sudan"})
            write(std::string("VSBackgrounds/bgVS_") + name + ".xml",
                  std::string("<object name=\"bgVS_") + name + "\"/>");
        // Resource paths ignore case: the savanna chapter's "bgVS_Sawanna" is the same file.
        write("VSBackgrounds/bgVS_sawanna.xml", "<object name=\"bgVS_sawanna\"/>");
    }
    /// The world, over the test's files alone or with the game's content behind them; then the game manager.
    GameManagerScript& open(bool gameContent = false) {
        std::vector<std::filesystem::path> roots{root_};
        if (gameContent) roots.insert(roots.end(), {ZARN_ASSETS_DIR, ZARN_BAKED_DIR});
        assets_ = std::make_unique<Assets>(roots);
        world_ = std::make_unique<World>(*assets_);
        animation_ = std::make_unique<AnimationSystem>();
        world().addSystem(*animation_);
        return startManager();
    }
    /// A window drawing offscreen at 100 pixels per world unit around the origin, with its renderer.
    Renderer& draw(int width = 640, int height = 480) {
        window_ = std::make_unique<Window>(WindowOptions{.title = "Zarn", .width = width, .height = height});
        renderer_ = std::make_unique<Renderer>(*window_, false);
        world().addSystem(*renderer_);
        build(
            R"(<object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="2.4" background="#000000"/></object>)");
        return *renderer_;
    }
    /// A renderer that draws nothing, so that texts can be measured.
    void measure() {
        renderer_ = std::make_unique<Renderer>(glm::ivec2(1280, 720));
        world().addSystem(*renderer_);
        build(R"(<object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5.2"/></object>)");
    }
    /// The loader's generator, woken with the blackboard as it stands.
    Object& generator() { return build(R"(<object name="TipGenerator"><TipGenerator/></object>)"); }

    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace zarn::test
