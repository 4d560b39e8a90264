#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CoreFixture.h"
#include "core/ui/ObjectPool.h"
#include "core/ui/Register.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Register.h"
#include "platform/render/Camera.h"
#include "platform/render/Register.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Hooks.h"
#include "runner/level/PlatformSpawnerScript.h"
#include "runner/level/Register.h"
#include "runner/level/SpawnerManager.h"

namespace zarn::test {

/// A runner scene without the run: the main camera, "PlatformsRoot", "EnemiesRoot" and a pool of the test's piece
/// templates, over the test's own content and, behind it, the game's assets. The camera's view follows a screen of
/// the size the test picks.
class LevelFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        registerPhysicsComponents();
        registerRenderComponents();
        registerRunnerLevelComponents();
        // Pieces of the test's own rows: a sprite renderer on a child, as the game's pieces have.
        for (const char* name :
             {"TestLeft", "TestMiddle", "TestRight", "TestLedgeLeft", "TestLedgeMiddle", "TestLedgeRight"})
            write(std::string("Test/") + name + ".xml", std::string("<object name=\"") + name +
                                                            "\"><RecyclerScript/><object name=\"Picture\">"
                                                            "<SpriteRenderer/></object></object>");
        write("Test/Meat.xml", R"(<object name="Meat"><RecyclerScript/></object>)");
        // The level loads the hero's body when the scene has none: here a body that does nothing.
        write("HeroStates/HeroMultiple.xml", R"(<object name="HeroMultiple"/>)");
    }
    void TearDown() override {
        world_.reset();
        physics_.reset();
        renderer_.reset();
        CoreFixture::TearDown();
    }

    /// The world over the test's folder and the game's assets, with physics and a renderer of that screen.
    World& open(int width = 1280, int height = 720) {
        world_.reset();
        physics_.reset();
        renderer_.reset();
        assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_ASSETS_DIR, ZARN_BAKED_DIR});
        world_ = std::make_unique<World>(*assets_);
        physics_ = std::make_unique<Physics>();
        world_->addSystem(*physics_);
        renderer_ = std::make_unique<Renderer>(glm::ivec2(width, height));
        world_->addSystem(*renderer_);
        return *world_;
    }

    /// A new world whose scene holds the fixed objects and a pool of `pooled` templates (resource paths), `copies`
    /// idle copies each, seen on a screen of that size. Content written after this is not seen.
    void scene(const std::vector<std::string>& pooled, int copies = 4, int width = 1280, int height = 720) {
        std::string pools;
        for (const auto& p : pooled) pools += "<item size=\"" + std::to_string(copies) + "\" prefab=\"" + p + "\"/>";
        write("Scenes/LevelTest.xml",
              "<scene><object name=\"Main Camera\" tag=\"MainCamera\" at=\"0 1 -10\">"
              "<Camera size=\"5.2\"/></object><object name=\"PlatformsRoot\"/>"
              "<object name=\"EnemiesRoot\"/><object name=\"ObjectPool\"><ObjectPool>"
              "<startupPools>" +
                  pools + "</startupPools></ObjectPool></object></scene>");
        world_.reset();
        open(width, height);
        world().loadSceneNow("LevelTest");
    }
    /// The test pieces' pools.
    static std::vector<std::string> testPieces() {
        return {"Test/TestLeft",        "Test/TestMiddle",     "Test/TestRight", "Test/TestLedgeLeft",
                "Test/TestLedgeMiddle", "Test/TestLedgeRight", "Test/Meat"};
    }

    /// A level of the test pieces with two rows (the down row at y -3.7, the middle row at -0.7) and these
    /// SpawnerManager attributes.
    static std::string levelXml(const std::string& spawnerAttributes) {
        const std::string pieces =
            R"(leftElement="Test/TestLeft" middleElement="Test/TestMiddle" rightElement="Test/TestRight")";
        return "<object name=\"ObjectSpawner\"><SpawnerManager " + spawnerAttributes +
               "/><object name=\"Spawners\"><object name=\"DownPlatformSpawner\" at=\"0 -3.7\">"
               "<PlatformSpawnerScript " +
               pieces + "/></object><object name=\"MiddlePlatformSpawner\" at=\"0 -0.7\"><PlatformSpawnerScript " +
               pieces + "/></object></object></object>";
    }
    /// A pattern of ground blocks of the test pieces: (x, length, edges, final) each.
    static std::string patternXml(const std::string& name,
                                  const std::vector<std::tuple<float, int, std::string, bool>>& blocks,
                                  const std::string& extra = "") {
        std::string xml = "<object name=\"" + name + "\">";
        for (auto& [x, length, edges, final] : blocks)
            xml +=
                "<object name=\"PlatformPattern\" at=\"" + std::to_string(x) +
                " -3.7\"><PlatformBlockGenerator length=\"" + std::to_string(length) + "\" PlatfromEdgesType=\"" +
                edges + "\" finalPlatform=\"" + (final ? "true" : "false") +
                R"(" leftElement="Test/TestLeft" middleElement="Test/TestMiddle" rightElement="Test/TestRight"/></object>)";
        return xml + extra + "</object>";
    }

    /// Makes a copy of a template in the live scene, as the run controller makes the level.
    Object& make(const std::string& path) { return instantiate(world().assets().requireTemplate(path)); }

    Camera& camera() { return *Camera::main(); }
    void moveCamera(float dx) {
        auto& t = camera().transform();
        t.setPosition(t.position() + glm::vec3(dx, 0, 0));
    }
    /// The active children of a scene root, in order.
    std::vector<Object*> laidUnder(const char* root) {
        std::vector<Object*> out;
        for (auto& c : world().find(root)->children())
            if (c->activeSelf()) out.push_back(c.get());
        return out;
    }
    /// The laid pieces whose names start with `prefix`, by x.
    std::vector<float> xsOf(const std::string& prefix) {
        std::vector<float> xs;
        for (Object* o : laidUnder("PlatformsRoot"))
            if (o->name().starts_with(prefix)) xs.push_back(o->transform().position().x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace zarn::test
