#pragma once

#include <string>
#include <vector>

#include "GameWorldFixture.h"
#include "core/scenes/GUIManager.h"
#include "menus/Register.h"
#include "menus/shop/InsideBiller.h"
#include "menus/shop/StoreController.h"
#include "menus/shop/StoreRow.h"
#include "platform/animation/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "progression/Register.h"
#include "runner/Register.h"

namespace zarn::test {

/// The game's own shop scene, with its templates and atlases, over a game manager whose hero record the test
/// sets before it opens the shop.
class ShopFixture : public GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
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

    /// Starts the game manager on the game's content, without a scene yet.
    GameManagerScript& startGame() {
        openGameContent();
        addSystems(InputMode::Keys);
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
};

}  // namespace zarn::test
