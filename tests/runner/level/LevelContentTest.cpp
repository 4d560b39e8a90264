// The game's own levels and patterns: laid out of sight on every screen shape, with ground that goes on from one
// pattern to the next and pits and ledges that one jump clears.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "LevelFixture.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "platform/animation/Register.h"
#include "runner/Register.h"
#include "runner/level/EndlessLevelsPatterns.h"
#include "runner/level/PlatformBlockGenerator.h"
#include "runner/run/RunLayers.h"
#include "tutorials/Register.h"

namespace zarn::test {
namespace {

constexpr float m = 1.525f, o = 0.72f;

/// The surface a block gives, in its pattern's frame.
struct Surface {
    float start, end, y;
    bool final;
    PlatformBlockGenerator::edgeElements edges;
};

std::vector<Surface> surfacesOf(const Object& pattern) {
    std::vector<Surface> out;
    for (const auto& child : pattern.children()) {
        const auto* block = child->get<PlatformBlockGenerator>();
        if (!block) continue;
        const float x = child->transform().localPosition().x;
        const bool leftEdge = block->PlatfromEdgesType == PlatformBlockGenerator::edgeElements::all ||
                              block->PlatfromEdgesType == PlatformBlockGenerator::edgeElements::left;
        const bool rightEdge = block->PlatfromEdgesType == PlatformBlockGenerator::edgeElements::all ||
                               block->PlatfromEdgesType == PlatformBlockGenerator::edgeElements::right;
        const float start = leftEdge ? x - o : x - m / 2;
        const float end = (leftEdge ? x + o : x) + block->length * m - m / 2 + (rightEdge ? o : 0);
        out.push_back(
            {start, end, child->transform().localPosition().y, block->finalPlatform, block->PlatfromEdgesType});
    }
    return out;
}

class LevelContentTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        registerRunnerComponents();
        registerTutorialsComponents();
        registerAnimationComponents();
    }
    /// The game's piece and meat templates, pooled as the run scene pools them.
    std::vector<std::string> gamePools() {
        std::vector<std::string> pools;
        for (const char* kind : {"Ground", "Ledge", "Block"})
            for (const char* side : {"Left", "Middle", "Right"})
                pools.push_back(std::string("Platforms/") + kind + side);
        for (const char* other : {"Pickups/BoneCollect", "Pickups/CollectionCollect",
                                  "Patterns/Triggers/PatternsTriggerStart", "Patterns/Triggers/PatternsTriggerStop"})
            pools.push_back(other);
        return pools;
    }
    /// The story levels and the endless spawner.
    std::vector<std::string> levels() {
        std::vector<std::string> all;
        for (int n = 0; n <= Constants::LEVELS_NO; ++n)
            if (world().assets().locate("Levels/Level" + std::to_string(n), ".xml"))
                all.push_back("Levels/Level" + std::to_string(n));
        all.push_back("EndlessLevels/EndlessSpawner");
        return all;
    }
    /// Every pattern the game lays: the levels' lists, the endless lists and the special patterns.
    std::vector<const Object*> allPatterns() {
        std::vector<const Object*> all;
        auto add = [&](const std::vector<TemplateRef>& list) {
            for (const TemplateRef& ref : list)
                if (ref && std::find(all.begin(), all.end(), ref.get()) == all.end()) all.push_back(ref.get());
        };
        for (const std::string& path : levels()) {
            const auto* s = world().assets().requireTemplate(path).get<SpawnerManager>();
            add(s->patternsArray);
            add(s->patternsEnemiesArray);
            add({s->bonusPrefab});
        }
        for (int n = 1; n <= 9; ++n)
            add(world()
                    .assets()
                    .requireTemplate("EndlessLevels/Level" + std::to_string(n))
                    .get<EndlessLevelsPatterns>()
                    ->patternsArray);
        for (const std::string& path : world().assets().list("Patterns/PatternsFearlessKiller", ".xml"))
            all.push_back(&world().assets().requireTemplate(path));
        for (int n = 0; n <= 8; ++n)
            all.push_back(&world().assets().requireTemplate("Patterns/PatternsCollectMeat/PatternCollectMeat" +
                                                            std::to_string(n)));
        return all;
    }

    /// Plays a level on a screen of that size while the camera runs at `speed` to x 600, and counts the copies that
    /// were laid where the camera already showed them (`gap` replaces the level's randomPatternWidth when set).
    int laidInView(const std::string& path, int width, int height, float speed, int& patterns, float gap = NAN) {
        scene(gamePools(), 40, width, height);
        SpawnerManager& s = *make(path).get<SpawnerManager>();
        GameManagerScript::CurrentLevelNumber = s.levelNo;
        if (!std::isnan(gap)) s.randomPatternWidth = gap;
        camera().transform().setPosition(glm::vec3(-7.5f, 1, -10));
        s.ResetLevel();
        frames(30);
        const float halfView = camera().viewSize().x / 2;
        // A copy is laid when it turns up: moving ones are looked at only where they were laid.
        std::set<Object*> before;
        int inView = 0;
        auto look = [&](bool check) {
            std::set<Object*> now;
            for (const char* root : {"PlatformsRoot", "EnemiesRoot"})
                for (Object* laid : laidUnder(root)) {
                    now.insert(laid);
                    if (before.count(laid) || !check) continue;
                    const float x = laid->transform().position().x;
                    const float left = x - (laid->name().starts_with("BoneCollect") ? 0.45f : m / 2);
                    if (left <= camera().position().x + halfView) {
                        ++inView;
                        if (std::isnan(gap) && inView == 1)
                            ADD_FAILURE()
                                << laid->name() << " laid in view at " << x << ", camera at " << camera().position().x;
                    }
                }
            before = std::move(now);
        };
        look(false);  // the start of the level is laid before the run shows it
        patterns = 0;
        float lastEnd = s.patternEndX;
        while (camera().position().x < 600) {
            moveCamera(speed / 60);
            frames(1);
            look(true);
            if (s.patternEndX != lastEnd) ++patterns, lastEnd = s.patternEndX;
        }
        return inView;
    }
};

TEST_F(LevelContentTest, NothingIsLaidInViewFrom4To3To21To9) {
    struct Screen {
        int width, height;
    };
    for (const char* path : {"Levels/Level1", "Levels/Level4", "Levels/Level9", "EndlessLevels/EndlessSpawner"})
        for (Screen screen : {Screen{1024, 768}, Screen{2520, 1080}})
            for (float speed : {10.0f, 15.0f}) {
                SCOPED_TRACE(std::string(path) + " " + std::to_string(screen.width) + "x" +
                             std::to_string(screen.height) + " at " + std::to_string(speed));
                int patterns = 0;
                EXPECT_EQ(laidInView(path, screen.width, screen.height, speed, patterns), 0);
                EXPECT_GT(patterns, 10);
            }
    // The spawner's own default gap would lay the next sequence behind the hero, and the check sees it.
    int patterns = 0;
    EXPECT_GT(laidInView("Levels/Level1", 2520, 1080, 10, patterns, 50.0f), 0);
}

TEST_F(LevelContentTest, GroundGoesOnAndOneJumpClearsEveryPitAndReachesEveryLedge) {
    scene(gamePools(), 1);
    for (const std::string& path : levels()) {
        const auto* s = world().assets().requireTemplate(path).get<SpawnerManager>();
        EXPECT_GE(s->patternsArray.size(), 4u) << path << ": enough patterns that none comes twice in three";
        // Level 1 opens with the first-run controls dialog; levels 2 to 9 each teach a move first.
        const bool story = path.rfind("Levels/Level", 0) == 0;
        const int n = story ? std::stoi(path.substr(12)) : 0;
        if (n <= 9) {
            EXPECT_EQ(static_cast<bool>(s->TutorialPrefab), story && n >= 2) << path;
        }
    }
    const auto patterns = allPatterns();
    EXPECT_GT(patterns.size(), 60u);
    for (const Object* each : patterns) {
        {
            const Object& pattern = *each;
            SCOPED_TRACE(pattern.name());
            auto surfaces = surfacesOf(pattern);
            std::vector<Surface> ground, ledges;
            for (auto& sf : surfaces) (std::abs(sf.y + 3.7f) < 1e-4 ? ground : ledges).push_back(sf);
            std::sort(ground.begin(), ground.end(), [](auto& a, auto& b) { return a.start < b.start; });
            ASSERT_FALSE(ground.empty());
            // The ground goes on from the one before: it starts with middles at the pattern's origin
            // (0.6 before it, so that its first collider reaches back under the end of the ground before it)...
            EXPECT_NEAR(ground.front().start, -0.6f - m / 2, 1e-4);
            EXPECT_TRUE(ground.front().edges == PlatformBlockGenerator::edgeElements::none ||
                        ground.front().edges == PlatformBlockGenerator::edgeElements::right);
            // ...and ends open, in one final block, the last of the ground.
            int finals = 0;
            for (auto& sf : surfaces) finals += sf.final;
            EXPECT_EQ(finals, 1);
            EXPECT_TRUE(ground.back().final);
            EXPECT_TRUE(ground.back().edges == PlatformBlockGenerator::edgeElements::none ||
                        ground.back().edges == PlatformBlockGenerator::edgeElements::left);
            // Pits are short enough for one jump at the lowest speed, with a quarter second to react.
            for (size_t i = 1; i < ground.size(); ++i) {
                const float pit = ground[i].start - ground[i - 1].end;
                EXPECT_GE(pit, -1e-4) << "ground blocks overlap";
                EXPECT_LE(pit, 4.6f + 1e-3f) << "a pit at " << ground[i - 1].end;
                EXPECT_GE(ground[i].end - ground[i].start, 3.0f) << "room to land after a pit";
            }
            // Ledges stand at the two heights, each reachable by one jump from ground or from the lower ledge, and
            // each ends over ground: running off its end lands where the drop takes the hero, not in a pit.
            // (the ground goes on into the next pattern, whose first ground is at least 6 long)
            EXPECT_GE(ground.front().end - ground.front().start, 6.0f);
            auto solid = [&](float from, float to) {
                for (auto& g : ground)
                    if (g.start <= from && (g.final ? g.end + 6.0f : g.end) >= to) return true;
                return false;
            };
            for (auto& ledge : ledges) {
                const bool low = std::abs(ledge.y + 0.7f) < 1e-4, high = std::abs(ledge.y - 2.0f) < 1e-4;
                EXPECT_TRUE(low || high) << "a ledge at " << ledge.y;
                EXPECT_TRUE(low ? solid(ledge.end + 2.5f, ledge.end + 5.5f) : solid(ledge.end + 3.5f, ledge.end + 7.0f))
                    << "no ground to land on after the ledge ending at " << ledge.end;
                if (!high) continue;
                bool reachable = false;
                for (auto& below : ledges)
                    if (std::abs(below.y + 0.7f) < 1e-4 && ledge.start - below.end < 3.5f && ledge.start > below.start)
                        reachable = true;
                EXPECT_TRUE(reachable) << "a high ledge at " << ledge.start;
            }
            // Lava fills a pit of the ground from bank to bank, its top at the ground's, so that the pit stays one
            // jump wide and a missed jump is seen to end in it.
            std::vector<std::pair<float, float>> pools;
            for (const auto& child : pattern.children()) {
                if (child->name() != "Lava") continue;
                const glm::vec3 at = child->transform().localPosition();
                EXPECT_NEAR(at.y, -3.45f, 1e-3) << "lava's top at " << at.x;
                pools.emplace_back(at.x, at.x + 2);  // two units a tile, from its top left
            }
            std::sort(pools.begin(), pools.end());
            for (size_t i = 1; i < pools.size(); ++i)
                if (pools[i].first <= pools[i - 1].second + 1e-3f) {
                    pools[i - 1].second = std::max(pools[i - 1].second, pools[i].second);
                    pools.erase(pools.begin() + static_cast<std::ptrdiff_t>(i--));
                }
            for (auto& pool : pools) {
                bool fills = false;
                for (size_t i = 1; i < ground.size(); ++i)
                    fills = fills || (std::abs(pool.first - ground[i - 1].end) < 0.05f &&
                                      std::abs(pool.second - ground[i].start) < 0.05f);
                EXPECT_TRUE(fills) << "lava from " << pool.first << " to " << pool.second << " fills no pit";
            }
            // What hurts stands on the ground, with room to land before it and to run on after it. A geyser may
            // rise from the floor of a pit instead, 1.2 below the ground (a lava geyser from a pool's): its jet then
            // stands two units above the ground, under the top of the jump over the pit's middle.
            for (const auto& child : pattern.children()) {
                const std::string& name = child->name();
                static const std::set<std::string> onGround{"Thorns",         "Snake",  "Stone",      "EnemyRunner",
                                                            "PoisonedBushes", "Geiser", "LavaGeiser", "LavaStone"};
                if (!onGround.count(name)) continue;
                const glm::vec3 at = child->transform().localPosition();
                bool room = false;
                for (auto& g : ground) room = room || (at.x - g.start >= 3.0f && g.end - at.x >= 3.0f);
                const bool sunk = (name == "Geiser" || name == "LavaGeiser") && std::abs(at.y + 3.45f + 1.2f) < 1e-3f;
                if (sunk) {
                    room = false;
                    for (size_t i = 1; i < ground.size(); ++i)
                        room = room || std::abs(at.x - (ground[i - 1].end + ground[i].start) / 2) < 0.3f;
                    if (name == "LavaGeiser") {
                        bool inLava = false;
                        for (auto& pool : pools) inLava = inLava || (at.x > pool.first && at.x < pool.second);
                        EXPECT_TRUE(inLava) << "a lava geyser at " << at.x << " rises from no pool";
                    }
                }
                EXPECT_TRUE(room) << name << " at " << at.x;
            }
            // A wasp nest's swarm reaches 2.6 from 0.9 below its twig. The nest hangs high enough for the grown
            // hero, whose head is 1.9 above its soles, to run beneath it on the ground, and far enough from every
            // pit and every hazard jumped on the ground that the jump does not rise into the swarm.
            std::vector<float> jumps;
            for (size_t i = 1; i < ground.size(); ++i) jumps.push_back((ground[i - 1].end + ground[i].start) / 2);
            for (const auto& child : pattern.children()) {
                static const std::set<std::string> jumped{"Thorns", "Snake",      "PoisonedBushes",
                                                          "Geiser", "LavaGeiser", "Swamp"};
                if (jumped.count(child->name())) jumps.push_back(child->transform().localPosition().x);
            }
            for (const auto& child : pattern.children()) {
                if (child->name() != "WaspNest") continue;
                const glm::vec3 at = child->transform().localPosition();
                EXPECT_GT(at.y - 0.9f - 2.6f, -3.45f + 1.9f) << "a nest at " << at.x << " stings the runner below";
                const Object* swarm = child->child("Wasps");
                ASSERT_TRUE(swarm);
                EXPECT_EQ(swarm->layer(), RunLayers::heroSense) << "a flyer or a runner would set the swarm off";
                for (float x : jumps) EXPECT_GE(std::abs(x - at.x), 6.0f) << "a jump at " << x << " meets the nest";
            }
            // Meat lies where a run or a jump takes the hero: no higher than a jump from the top ledge.
            for (const auto& child : pattern.children()) {
                if (!child->name().starts_with("BoneCollect")) continue;
                const float y = child->transform().localPosition().y;
                EXPECT_GT(y, -3.3f);
                EXPECT_LT(y, 2.9f + 3.5f);
            }
        }
    }
}

TEST_F(LevelContentTest, GroundCollidersRunUnbrokenUnderUnbrokenGround) {
    // Wherever the ground is drawn without a pit, the hero's floor finds one flat top, seam after seam.
    auto merge = [](std::vector<std::pair<float, float>> spans) {
        std::sort(spans.begin(), spans.end());
        std::vector<std::pair<float, float>> runs;
        for (auto& sp : spans)
            if (!runs.empty() && sp.first <= runs.back().second + 1e-3f)
                runs.back().second = std::max(runs.back().second, sp.second);
            else
                runs.push_back(sp);
        return runs;
    };
    for (const char* path : {"Levels/Level1", "Levels/Level7"}) {
        SCOPED_TRACE(path);
        scene(gamePools(), 40);
        SpawnerManager& s = *make(path).get<SpawnerManager>();
        camera().transform().setPosition(glm::vec3(-7.5f, 1, -10));
        s.ResetLevel();
        int checked = 0;
        for (float stop = 40; stop < 600; stop += 40) {
            while (camera().position().x < stop) {
                moveCamera(10.0f / 60);
                frames(1);
            }
            const float from = camera().position().x - 15;
            std::vector<std::pair<float, float>> drawn, solid;
            for (Object* piece : laidUnder("PlatformsRoot")) {
                if (piece->transform().position().y > -2) continue;
                const float x = piece->transform().position().x;
                const float half = piece->name().starts_with("GroundMiddle") ? m / 2 : o / 2;
                drawn.emplace_back(x - half, x + half);
                if (auto* box = piece->get<BoxCollider>()) {
                    EXPECT_NEAR(box->bounds().max.y, -3.45f, 1e-3) << "the ground's top";
                    solid.emplace_back(box->bounds().min.x, box->bounds().max.x);
                }
            }
            const auto ground = merge(drawn), floors = merge(solid);
            for (size_t i = 0; i + 1 < ground.size(); ++i) {  // the last run may still be growing
                const auto& run = ground[i];
                if (run.first < from) continue;
                // Edges may round off; the run itself stands on one unbroken collider.
                bool covered = false;
                for (auto& f : floors)
                    covered = covered || (f.first <= run.first + 0.6f && f.second >= run.second - 0.6f);
                std::string near;
                for (auto& f : floors)
                    if (f.second > run.first - 5 && f.first < run.second + 5)
                        near += " [" + std::to_string(f.first) + ", " + std::to_string(f.second) + "]";
                EXPECT_TRUE(covered) << "ground from " << run.first << " to " << run.second << ", floors" << near;
                ++checked;
            }
        }
        EXPECT_GT(checked, 8);
    }
}

TEST_F(LevelContentTest, LevelsCarryTheirNumbers) {
    scene(gamePools(), 1);
    for (const std::string& path : levels()) {
        if (path.rfind("Levels/", 0) != 0) continue;
        const int n = std::stoi(path.substr(12));
        const auto* s = world().assets().requireTemplate(path).get<SpawnerManager>();
        EXPECT_EQ(s->levelNo, n);
        // The great predator runs in every chase and escape, and only there.
        const bool chaseOrEscape = s->initialGameState == Model::GameStates::State_Chase ||
                                   s->initialGameState == Model::GameStates::State_Escape;
        if (chaseOrEscape) {
            EXPECT_TRUE(s->chasingEnemy) << n;
        }
        // The collection pattern comes only in the levels that hide a collection piece.
        bool hides = false;
        for (const auto& levels : Constants::collectionObjectsLevels)
            hides = hides || std::find(levels.begin(), levels.end(), n) != levels.end();
        EXPECT_EQ(static_cast<bool>(s->bonusPrefab), hides) << n;
    }
    // Level 6 is an escape from the great predator and level 9 a chase after it.
    for (auto [n, mode] : {std::pair{6, Model::GameStates::State_Escape}, std::pair{9, Model::GameStates::State_Chase},
                           std::pair{1, Model::GameStates::State_Standard}})
        EXPECT_EQ(world()
                      .assets()
                      .requireTemplate("Levels/Level" + std::to_string(n))
                      .get<SpawnerManager>()
                      ->initialGameState,
                  mode)
            << n;
    const auto* endless = world().assets().requireTemplate("EndlessLevels/EndlessSpawner").get<SpawnerManager>();
    EXPECT_EQ(endless->initialGameState, Model::GameStates::State_Endless);
}

}  // namespace
}  // namespace zarn::test
