#include "SoundFixture.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Register.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Register.h"
#include "runner/enemies/Register.h"

namespace zarn::test {

/// Notes the stone's upward speed when a collision begins, as the stone itself sees it.
class ImpactProbe final : public Component {
public:
    float rise = -100;
    static void describe(Schema<ImpactProbe>&) {}

private:
    void onCollisionEnter(const Collision&) override { rise = object().get<Rigidbody>()->velocity().y; }
};

/// The hazards' sounds, heard on a loopback device: each sound of the bank is a tone of its own.
class HazardSounds : public SoundFixture {
protected:
    static constexpr double flush = 400, fire = 600, impact = 800;

    void SetUp() override {
        SoundFixture::SetUp();
        registerPhysicsComponents();
        registerRenderComponents();
        registerRunnerEnemiesComponents();
        ComponentType::add<ImpactProbe>("ImpactProbe");
        writeTone("GeiserFlush", flush, 1.0);
        writeTone("GeiserFire", fire, 1.0);
        writeTone("StoneImpact", impact, 1.0);
        writeBank({{"Effect", "GeiserFlush"}, {"Effect", "GeiserFire"}, {"Effect", "StoneImpact"}});
        physics_ = std::make_unique<Physics>();
        world().addSystem(*physics_);
        physics_->setGravity({0, 0});
        loadedManager();
        build(R"(<object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera/></object>)");
    }
    void TearDown() override {
        SoundFixture::TearDown();
        physics_.reset();
    }

    std::unique_ptr<Physics> physics_;
};

TEST_F(HazardSounds, EachGeyserErupts_WithItsOwnSound) {
    for (const auto& [type, heard, silent] : {std::tuple{"Water", flush, fire}, std::tuple{"Lava", fire, flush}}) {
        Object& g =
            build(std::string(R"(<object name="Geiser" at="5 0"><GeiserScript colider="HitBox" ParticleSystem="Spray"
  isTutorial="true" geiserType=")") +
                  type + R"("/><object name="Spray"><ParticleSystem/></object>
  <object name="HitBox"/></object>)");
        const auto quiet = listen(0.25);
        const auto erupting = listen(0.5);
        EXPECT_LT(tone(quiet, heard), 0.01) << type;
        EXPECT_GT(tone(erupting, heard), 0.03) << type;
        EXPECT_LT(tone(erupting, silent), 0.01) << type;
        destroy(g);
        listen(1.5);  // its sound plays out
    }
}

TEST_F(HazardSounds, AStoneSoundsItsImpactOnlyWhenItStillRisesFasterThanThree) {
    // A stone far from the camera (it never starts rolling) is sent up along a wall it grazes: the wall's friction
    // takes some of its upward speed, and what is left at the contact decides.
    int loud = 0, quiet = 0, near = 0;
    for (float sent : {2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 8.0f}) {
        Object& wall = build(R"(<object name="Wall" at="30 0"><BoxCollider size="1 20"/></object>)");
        Object& stone =
            build(R"(<object name="Stone" tag="Stone" at="31.8 0"><Rigidbody gravityScale="0" fixedRotation="true"/>
  <CircleCollider radius="0.6"/><SpriteRenderer/><StoneScript/><ImpactProbe/></object>)");
        stone.get<Rigidbody>()->setVelocity({-4, sent});
        const auto mix = listen(0.6);
        const float rise = stone.get<ImpactProbe>()->rise;
        ASSERT_GT(rise, -100) << "the stone met the wall";
        EXPECT_EQ(tone(mix, impact) > 0.03, rise > 3) << sent << " left " << rise << ": " << tone(mix, impact);
        (rise > 3 ? loud : quiet) += 1;
        near += rise > 1.5f && rise <= 3;
        destroy(stone);
        destroy(wall);
        listen(1.2);
    }
    EXPECT_GT(loud, 0);
    EXPECT_GT(quiet, 0);
    EXPECT_GT(near, 0) << "one contact came just under the threshold";
}

}  // namespace zarn::test
