#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "core/scenes/GUIManager.h"
#include "menus/Register.h"
#include "menus/shop/InsideBiller.h"
#include "menus/shop/StoreController.h"
#include "menus/shop/StoreRow.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Register.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/Renderer.h"
#include "progression/Register.h"
#include "runner/Register.h"

namespace zarn::test {

/// The game's own shop scene, with its templates and atlases, over a game manager whose hero record the test
/// sets before it opens the shop.
class ShopFixture : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        registerRenderComponents();
        registerPhysicsComponents();
        registerAnimationComponents();
        registerProgressionComponents();
        registerRunnerComponents();
        registerMenusComponents();
        writeTone("BtnClickSound", 440, 0.2);
        writeBank({{"Effect", "BtnClickSound"}});
        InsideBiller::OnPurchased = nullptr;
    }
    void TearDown() override {
        world_.reset();
        animation_.reset();
        renderer_.reset();
        input_.reset();
        physics_.reset();
        SoundFixture::TearDown();
    }

    /// Starts the game manager on the game's content, without a scene yet.
    GameManagerScript& startGame() {
        assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_ASSETS_DIR, ZARN_BAKED_DIR});
        world_ = std::make_unique<World>(*assets_);
        input_ = std::make_unique<Input>(source_, InputMode::Keys);
        physics_ = std::make_unique<Physics>();
        animation_ = std::make_unique<AnimationSystem>();
        renderer_ = std::make_unique<Renderer>(glm::ivec2(1280, 720));
        world().addSystem(*physics_);
        world().addSystem(*input_);
        world().addSystem(*animation_);
        world().addSystem(*renderer_);
        return loadedManager();
    }
    /// Ends the game and starts it again on the same save file.
    void restart() {
        world_.reset();
        assets_.reset();
        animation_.reset();
        renderer_.reset();
        input_.reset();
        physics_.reset();
        audio_.reset();
        openStore();
        startGame();
    }
    /// Opens the shop and runs its first frame.
    StoreController& openShop() {
        if (!world_) startGame();
        world().loadSceneNow("ShopScene");
        frames(1);
        return *world().findOfType<StoreController>();
    }

    /// The errors logged so far, without the game manager's repeats of them ("Type: Error ...").
    std::vector<std::string> plainErrors() const {
        std::vector<std::string> lines;
        for (const std::string& line : errors())
            if (!line.starts_with("Type: Error")) lines.push_back(line);
        return lines;
    }
    HeroGameState& hero() { return GameManagerScript::Instance()->heroGameState; }

    /// The scene's row of the id (single or pack), or a failure.
    template <class Row>
    Row& row(const std::string& id) {
        for (Row* r : world().findAllOfType<Row>())
            if (r->payID == id) return *r;
        throw std::runtime_error("no row " + id);
    }
    /// Presses a row's diamond button as the finger would: through the button's own click.
    template <class Row>
    void buy(const std::string& id) {
        Row& r = row<Row>(id);
        ASSERT_TRUE(r.buyButtonDiamond && r.buyButtonDiamond->object().activeInHierarchy()) << id << " has no button";
        r.buyButtonDiamond->callFunc();
    }
    /// The ids of a list's rows, top to bottom.
    template <class List>
    std::vector<std::string> ids() {
        std::vector<std::string> out;
        for (const Ref<Object>& item : world().findOfType<List>()->items())
            if (auto* r = item->getInChildren<StoreRow>()) out.push_back(r->payID);
        return out;
    }

    ScriptedInputSource source_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace zarn::test
