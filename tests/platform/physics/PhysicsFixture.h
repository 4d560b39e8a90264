#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Register.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Layers.h"

namespace zarn::test {

/// Counts physics steps, so that logs can say when something was heard.
inline int& stepCount() {
    static int steps = 0;
    return steps;
}

/// Writes every contact hook it hears as "label:hook:other@step", other being the other collider's object.
class ContactLog : public Component {
public:
    std::string label = "?";
    static void describe(Schema<ContactLog>& s) { s.field("label", &ContactLog::label); }

    std::vector<Collision> collisions;  ///< Every collision record heard, in order.

protected:
    void note(const char* hook, const Object& other) {
        journal().push_back(label + ":" + hook + ":" + other.name() + "@" + std::to_string(stepCount()));
    }
    void onTriggerEnter(Collider& other) override { note("enter", other.object()); }
    void onTriggerStay(Collider& other) override { note("stay", other.object()); }
    void onTriggerExit(Collider& other) override { note("exit", other.object()); }
    void onCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        note("hit", *c.object);
    }
    void onCollisionStay(const Collision& c) override {
        collisions.push_back(c);
        note("touch", *c.object);
    }
    void onCollisionExit(const Collision& c) override {
        collisions.push_back(c);
        note("part", *c.object);
    }
};

/// Ticks the step counter before the solver runs.
class StepCounter : public Component {
public:
    static void describe(Schema<StepCounter>&) {}

private:
    void onPhysicsStep() override { ++stepCount(); }
};

/// A world with physics, the physics components and the logging ones registered.
class PhysicsFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        journal().clear();
        stepCount() = 0;
        registerPhysicsComponents();
        ComponentType::add<ContactLog>("ContactLog");
        ComponentType::add<StepCounter>("StepCounter");
        physics_ = std::make_unique<Physics>();
        world().addSystem(*physics_);
        build(R"(<object name="Clock"><StepCounter/></object>)");
    }
    void TearDown() override {
        SceneFixture::TearDown();
        physics_.reset();
    }

    Physics& physics() { return *physics_; }
    /// Runs frames until `n` more physics steps have been taken.
    void steps(int n) {
        const int until = stepCount() + n;
        while (stepCount() < until) frames(1);
    }
    /// The journal lines that start with a label, in order.
    static std::vector<std::string> heard(const std::string& label) {
        std::vector<std::string> lines;
        for (auto& line : journal())
            if (line.starts_with(label + ":")) lines.push_back(line);
        return lines;
    }

    std::unique_ptr<Physics> physics_;
};

}  // namespace zarn::test
