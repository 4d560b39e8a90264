#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "platform/animation/Register.h"
#include "platform/render/Camera.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "runner/level/MountainScript.h"
#include "runner/level/PalmBehaviourScript.h"
#include "runner/level/ParalaxBackgroundScript.h"
#include "runner/level/PterodactylBackground.h"
#include "runner/level/Register.h"
#include "runner/level/VekkBackgroundScript.h"

namespace zarn::test {
namespace {

// The game's own backgrounds, placed as the run places them, under a camera that runs a long way: whatever the
// screen from 4:3 to 21:9 and whatever the zoom, the sky fills the view and every repeating layer spans it.
class SceneryBackgroundTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        registerRenderComponents();
        registerAnimationComponents();
        registerRunnerLevelComponents();
        assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_ASSETS_DIR, ZARN_BAKED_DIR});
        world_ = std::make_unique<World>(*assets_);
        camera_ = &build(R"(<object name="Main Camera" tag="MainCamera" at="0 0.5 -10"><Camera/></object>)");
    }

    /// Instantiates the template where it places itself, 0.5 higher, and hangs it under the camera where it is, as
    /// the run does while its camera stands at its start, 5 behind the origin; the camera then goes back where it was.
    Object& place(const std::string& path) {
        const Object& original = world().assets().requireTemplate(path);
        Object& copy =
            instantiate(original, nullptr, original.transform().localPosition(), original.transform().localRotation());
        copy.transform().setPosition(copy.transform().position() + glm::vec3(0, 0.5f, 0));
        const glm::vec3 at = camera_->transform().position();
        camera_->transform().setPosition(glm::vec3(-5, at.y, at.z));
        copy.setParent(camera_, true);
        camera_->transform().setPosition(at);
        return copy;
    }

    /// The horizontal span of a layer's pictures and its lowest point, in world units.
    static Rect extent(const Object& layer) {
        std::vector<SpriteRenderer*> pictures;
        layer.getAllInChildren(pictures);
        Rect r;
        for (auto* p : pictures) r.grow(p->bounds());
        return r;
    }

    Object* camera_ = nullptr;
};

struct View {
    const char* name;
    float aspect;
    float size;
    float y;  ///< The camera's height at rest: its floor rises with its size.
};

/// Every background template there is: each world's, by day and by night.
std::vector<std::string> backgrounds() {
    std::vector<std::string> out;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ZARN_ASSETS_DIR) / "Backgrounds"))
        if (entry.path().extension() == ".xml") out.push_back("Backgrounds/" + entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

/// The objects of a background that carry a component of type T.
template <typename T>
std::vector<Object*> carriers(const Object& background) {
    std::vector<T*> found;
    background.getAllInChildren(found);
    std::vector<Object*> out;
    for (T* c : found) out.push_back(&c->object());
    return out;
}

const View views[] = {{"4:3", 4.0f / 3.0f, 6.75f, 2.05f},
                      {"16:9", 16.0f / 9.0f, 5.2f, 0.5f},
                      {"21:9", 21.0f / 9.0f, 5.2f, 0.5f},
                      {"battle zoom", 16.0f / 9.0f, 3.5f, 0.5f}};

TEST_F(SceneryBackgroundTest, EveryLayerSpansTheViewWhileTheCameraRunsBothWays) {
    for (const std::string& path : backgrounds()) {
        SCOPED_TRACE(path);
        camera_->transform().setPosition(glm::vec3(0, 0.5f, -10));
        Object& bg = place(path);
        frames(1);
        // Every repeating layer but the clouds, which may leave the sky bare; the bank is the nearest of them.
        std::vector<Object*> layers;
        for (Object* layer : carriers<ParalaxBackgroundScript>(bg))
            if (layer->name() != "Clouds") layers.push_back(layer);
        ASSERT_GE(layers.size(), 3u);
        Object* bank = bg.child("Bank");
        ASSERT_NE(bank, nullptr);
        float x = 0.0f;
        for (int frame = 0; frame < 60 * 150; ++frame) {
            // 100 s at full speed, then back for 50 s, as an escape's camera may run.
            x += frame < 60 * 100 ? 10.0f / 60.0f : -10.0f / 60.0f;
            camera_->transform().setPosition(glm::vec3(x, 0.5f, -10));
            frames(1);
            if (frame % 7) continue;
            for (const View& v : views) {
                // The background hangs from the camera, so only the view's place around it matters.
                const glm::vec2 half(v.size * v.aspect, v.size);
                const glm::vec2 centre(x, 0.5f);
                const Rect sky = extent(*bg.child("Sky"));
                ASSERT_LE(sky.min.x, centre.x - half.x) << v.name << " frame " << frame;
                ASSERT_GE(sky.max.x, centre.x + half.x) << v.name;
                ASSERT_LE(sky.min.y, centre.y - half.y - 1.0f) << v.name;
                ASSERT_GE(sky.max.y, centre.y + half.y + 1.0f) << v.name;
                for (const Object* layer : layers) {
                    const Rect r = extent(*layer);
                    ASSERT_LE(r.min.x, centre.x - half.x) << layer->name() << " " << v.name << " frame " << frame;
                    ASSERT_GE(r.max.x, centre.x + half.x) << layer->name() << " " << v.name << " frame " << frame;
                }
                // The bank in front reaches below any view: a pit shows it, never the camera's clear colour.
                ASSERT_LE(extent(*bank).min.y, centre.y - half.y - 1.0f) << v.name;
            }
        }
        destroy(bg);
        frames(1);
    }
}

TEST_F(SceneryBackgroundTest, PlantsAndHillsKeepComingBackIntoAWideView) {
    for (const std::string& path : backgrounds()) {
        SCOPED_TRACE(path);
        camera_->transform().setPosition(glm::vec3(0, 0.5f, -10));
        Object& bg = place(path);
        const std::vector<Object*> plants = carriers<PalmBehaviourScript>(bg);
        const std::vector<Object*> hills = carriers<MountainScript>(bg);
        ASSERT_FALSE(plants.empty());
        ASSERT_FALSE(hills.empty());
        frames(1);
        int plantless = 0, hillless = 0, samples = 0;
        for (int frame = 0; frame < 60 * 200; ++frame) {
            const float x = frame * 10.0f / 60.0f;
            camera_->transform().setPosition(glm::vec3(x, 0.5f, -10));
            frames(1);
            if (frame % 30) continue;
            ++samples;
            auto anyInView = [&](const std::vector<Object*>& movers) {
                for (const Object* m : movers) {
                    const Rect r = extent(*m);
                    if (!r.empty() && r.max.x > x - 12.15f && r.min.x < x + 12.15f && r.max.y > -3.0f) return true;
                }
                return false;
            };
            plantless += !anyInView(plants);
            hillless += !anyInView(hills);
        }
        // Random re-entries may leave a stretch bare now and then, never for long.
        EXPECT_LT(plantless, samples / 5);
        EXPECT_LT(hillless, samples / 5);
        destroy(bg);
        frames(1);
    }
}

// Five minutes of running for each world draws many comebacks; the sanitized build, which is there for memory
// faults rather than for layout, runs one and a half.
#if defined(__SANITIZE_ADDRESS__)
constexpr int runSeconds = 90;
#else
constexpr int runSeconds = 300;
#endif

TEST_F(SceneryBackgroundTest, NothingPopsInOrOutWhereEvenAWideViewSeesIt) {
    for (const std::string& path : backgrounds()) {
        SCOPED_TRACE(path);
        camera_->transform().setPosition(glm::vec3(0, 0.5f, -10));
        Object& bg = place(path);
        // Everything that comes back somewhere else by itself.
        std::vector<Object*> movers;
        std::vector<MountainScript*> mountains;
        std::vector<PalmBehaviourScript*> palms;
        std::vector<PterodactylBackground*> flyers;
        std::vector<VekkBackgroundScript*> walkers;
        bg.getAllInChildren(mountains);
        bg.getAllInChildren(palms);
        bg.getAllInChildren(flyers);
        bg.getAllInChildren(walkers);
        for (auto* c : mountains) movers.push_back(&c->object());
        for (auto* c : palms) movers.push_back(&c->object());
        for (auto* c : flyers) movers.push_back(&c->object());
        for (auto* c : walkers) movers.push_back(&c->object());
        ASSERT_GE(movers.size(), 10u);
        frames(1);
        std::vector<Rect> last;
        for (Object* m : movers) last.push_back(extent(*m));
        float x = 0.0f;
        int jumps = 0;
        for (int frame = 0; frame < 60 * runSeconds; ++frame) {
            x += 12.0f / 60.0f;
            camera_->transform().setPosition(glm::vec3(x, 0.5f, -10));
            frames(1);
            const float left = x - 12.15f, right = x + 12.15f;  // 21:9
            for (size_t i = 0; i < movers.size(); ++i) {
                const Rect now = extent(*movers[i]);
                if (std::abs(now.center().x - last[i].center().x) > 3.0f) {
                    ++jumps;
                    const bool wasSeen = last[i].max.x > left && last[i].min.x < right;
                    const bool isSeen = now.max.x > left && now.min.x < right;
                    ASSERT_FALSE(wasSeen || isSeen) << movers[i]->path() << " jumped in view at frame " << frame;
                }
                last[i] = now;
            }
        }
        EXPECT_GT(jumps, 20) << "scenery came back again and again";
        destroy(bg);
        frames(1);
    }
}

}  // namespace
}  // namespace zarn::test
