/*
 * Builds a complete scores scene in memory and lets tests drive it with scripted finger or mouse
 * input. open() has to run first, because the accessors and pointer helpers use the world, systems
 * and game manager it creates. The pointer helpers queue events in source_ and then run one frame,
 * so a test can check the effect as soon as they return. After a rebuild, rows() has to be called
 * again to get the current rows.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "PointerFixture.h"
#include "core/state/AchievementData.h"
#include "core/state/SerializationExtensions.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Register.h"
#include "progression/Register.h"
#include "progression/achievements/AchievementRow.h"
#include "progression/achievements/AchievementsTableGenerator.h"
#include "progression/achievements/BoneMedal.h"
#include "progression/achievements/GetPrize.h"

namespace zarn::test {

/// The achievement table of the scores scene over the game's own row template: a table "Rows" under a slider
/// "Slider" (with the game's bounce), built from the tiers a test gives, on a 1280 x 720 screen seen by a camera of
/// size 5 at the origin (72 pixels a world unit), with the pointer of a script.
class ScoresFixture : public CoreFixture {
protected:
    // Components are registered here because open() later builds objects from XML that names them.
    void SetUp() override {
        CoreFixture::SetUp();
        registerRenderComponents();
        registerPhysicsComponents();
        registerAnimationComponents();
        registerProgressionComponents();
    }
    // The world goes first because the systems were added to it by reference, and it must not
    // outlive them. input_ in turn refers to source_, which is left to the destructor.
    void TearDown() override {
        world_.reset();
        animation_.reset();
        renderer_.reset();
        input_.reset();
        physics_.reset();
        CoreFixture::TearDown();
    }

    /// The game manager with `tiers` as the player's list and the table built from them.
    GameManagerScript& open(std::vector<Achievement> tiers, InputMode mode = InputMode::Keys) {
        assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_ASSETS_DIR, ZARN_BAKED_DIR});
        world_ = std::make_unique<World>(*assets_);
        // The source's touch support and the Input's mode come from the same argument. The pointer
        // helpers choose finger or mouse events by touchSupported(), so the two must agree.
        source_ = std::make_unique<TestInputSource>(mode == InputMode::Touch);
        input_ = std::make_unique<Input>(*source_, mode);
        physics_ = std::make_unique<Physics>();
        animation_ = std::make_unique<AnimationSystem>();
        renderer_ = std::make_unique<Renderer>(glm::ivec2(1280, 720));
        for (System* s :
             std::initializer_list<System*>{physics_.get(), input_.get(), animation_.get(), renderer_.get()})
            world().addSystem(*s);
        GameManagerScript& manager = startManager();
        // The tiers are in place before the "Rows" object exists, so the generator finds them when
        // the frames below run.
        manager.achievementsData()->structure = std::move(tiers);
        build(R"(<object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5"/></object>)");
        build(R"(<object name="Slider">
                   <TableSlider achievements="Rows"/><Animator controller="Scores/Clips/TableBounce"/>
                   <object name="Rows"><AchievementsTableGenerator app="Scores/achievement_row"/></object>
                 </object>)");
        // These frames let the table come up, so rows() can be read right after open() returns.
        frames(2);
        return manager;
    }

    // The ID packs goal and rank: goal 2 with rank 3 gives 23, which stays unique while ranks are
    // below 10. A tier made as obtained also counts as shown to the user.
    static Achievement tier(Achievement::Goal goal, int rank, int count, int reward = 50, bool obtained = false) {
        Achievement a;
        a.ID = static_cast<int>(goal) * 10 + rank;
        a.rank = rank;
        a.title = "Goal " + std::to_string(static_cast<int>(goal)) + " tier " + std::to_string(rank);
        a.description = "Count " + std::to_string(count);
        a.goal_id = goal;
        a.goal_count = count;
        a.reward_count = reward;
        a.Obtained = a.wasShownToUser = obtained;
        return a;
    }

    HeroGameState& hero() { return GameManagerScript::Instance()->heroGameState; }
    std::vector<Achievement>& tiers() { return GameManagerScript::Instance()->achievementsData()->structure; }
    Object& table() { return *world().find("Rows"); }
    AchievementsTableGenerator& generator() { return *table().get<AchievementsTableGenerator>(); }
    // Rows already marked destroyed can still be among the children after a rebuild, so they are
    // left out. Every child must carry an AchievementRow, as the result of get() is used
    // unchecked.
    std::vector<AchievementRow*> rows() {
        std::vector<AchievementRow*> out;
        for (const auto& child : table().children())
            if (!child->get<AchievementRow>()->destroyed()) out.push_back(child->get<AchievementRow>());
        return out;
    }
    // False means either that the path doesn't exist or that the object there is switched off.
    static bool shown(AchievementRow& row, const std::string& path) {
        Object* o = row.object().child(path);
        return o && o->activeSelf();
    }
    static int medalsEarned(AchievementRow& row) {
        int n = 0;
        for (const auto& m : row.medal) n += m->scored;
        return n;
    }

    // The 72 is 720 pixels over a view 10 units high, and (640, 360) is the screen's centre. World
    // (0, -3) becomes pixel (640, 144); z is dropped.
    static glm::vec2 pixel(glm::vec3 world) { return glm::vec2(640.0f, 360.0f) + glm::vec2(world) * 72.0f; }
    // Finger id 1 is used for press, move and release, so the three make one gesture.
    void press(glm::vec3 at) {
        if (input_->touchSupported()) {
            source_->pending.push_back(InputEvent::fingerDown(1, pixel(at)));
        } else {
            source_->pending.push_back(InputEvent::mouseMove(pixel(at)));
            source_->pending.push_back(InputEvent::mouseDown(MouseButton::Left, pixel(at)));
        }
        frames(1);
    }
    void moveTo(glm::vec2 screen) {
        if (input_->touchSupported())
            source_->pending.push_back(InputEvent::fingerMove(1, screen));
        else
            source_->pending.push_back(InputEvent::mouseMove(screen));
        frames(1);
    }
    void releaseAt(glm::vec2 screen) {
        if (input_->touchSupported()) {
            source_->pending.push_back(InputEvent::fingerUp(1, screen));
        } else {
            source_->pending.push_back(InputEvent::mouseMove(screen));
            source_->pending.push_back(InputEvent::mouseUp(MouseButton::Left, screen));
        }
        frames(1);
    }

    // Members are destroyed in reverse order, so source_ outlives input_, which holds a reference
    // to it.
    std::unique_ptr<TestInputSource> source_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace zarn::test
