#pragma once

#include <string>

#include "CoreFixture.h"
#include "core/input/IndependentTime.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "progression/Register.h"

namespace zarn::test {

/// The game manager in a scene with the real-time clock, the progression components and a sheet "Test" with the
/// two canine looks "toothOn" and "toothOff".
class ResultsFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        registerRenderComponents();
        registerProgressionComponents();
        write("atlases/Test.png", "");  // never drawn
        write("atlases/Test.xml", R"(<atlas width="64" height="64" image="Test.png">
  <sprite name="toothOn" x="0" y="0" w="20" h="20" pivotX="10" pivotY="10" ppu="100"/>
  <sprite name="toothOff" x="20" y="0" w="20" h="20" pivotX="10" pivotY="10" ppu="100"/>
</atlas>)");
        content();
        manager_ = &startManager();
        build(R"(<object name="Clock"><IndependentTime/></object>)");
    }

    /// Writes the test's own templates, before the world is made (its assets are indexed then).
    virtual void content() {}

    HeroGameState& hero() { return manager_->heroGameState; }
    static std::string textOf(Object& root, const std::string& path) {
        Object* o = root.child(path);
        return o && o->get<TextRenderer>() ? o->get<TextRenderer>()->text : "<none>";
    }
    static std::string spriteOf(Object& o) {
        auto* r = o.get<SpriteRenderer>();
        if (!r || !r->sprite) return "none";
        const std::string& name = r->sprite->name();
        return name.ends_with("toothOn") ? "on" : name.ends_with("toothOff") ? "off" : name;
    }

    GameManagerScript* manager_ = nullptr;
};

}  // namespace zarn::test
