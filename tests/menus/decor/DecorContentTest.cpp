// The decor's resources as the menu scene places them: each loads, holds the parts the code and the menu's
// controller look for by name, and its dialogs are drawn on the UI layer with their buttons in front of the backdrop.

#include <gtest/gtest.h>

#include <algorithm>

#include "DecorFixture.h"
#include "core/scenes/ButtonClick.h"
#include "core/ui/ScreenRelativePosition.h"
#include "menus/decor/AboutScript.h"
#include "menus/decor/BackgroundMenuController.h"
#include "menus/decor/EndlessModeMainMenuPopUp.h"
#include "menus/decor/MainMenuCharacter2DController.h"
#include "menus/decor/PopUpEffects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextRenderer.h"

namespace zarn::test {
namespace {

class DecorContent : public DecorFixture {
protected:
    // `gameContent` has to be set before `open`, which reads it to decide whether the game's own
    // content is opened. The scene stays empty because the tests look only at templates.
    void SetUp() override {
        DecorFixture::SetUp();
        gameContent = true;
        scene("Empty", "");
        open("Empty");
    }
    // Gives the template itself, not an object placed in the scene, so positions read from it are
    // those stored in the content.
    const Object& load(const char* path) { return world().assets().requireTemplate(path); }
    // Lists the root and everything below it, level by level. The list grows while it is walked,
    // so the loop goes by index: an iterator would be invalidated when `push_back` reallocates.
    static std::vector<const Object*> all(const Object& root) {
        std::vector<const Object*> out{&root};
        for (size_t i = 0; i < out.size(); ++i)
            for (const auto& c : out[i]->children()) out.push_back(c.get());
        return out;
    }
    // Finds the first object, nearest the root first, whose name contains `part`; the root counts
    // too. "PlayEndless" therefore finds "PlayEndlessButton". Null when nothing matches.
    static const Object* named(const Object& root, std::string_view part) {
        for (const Object* o : all(root))
            if (o->name().find(part) != std::string::npos) return o;
        return nullptr;
    }
};

TEST_F(DecorContent, TheBackdropCarriesTheHerosFloorOnItsNearPlane) {
    const Object& background = load("MenuDecor/Background");
    EXPECT_NE(background.get<BackgroundMenuController>(), nullptr);
    const Object* plan = background.child("Plan_1");
    ASSERT_NE(plan, nullptr);
    bool floor = false;
    // Triggers are skipped because they would not hold the hero up. One box has to meet the height
    // and both ends by itself; two shorter floors side by side would not pass.
    for (const Object* o : all(*plan))
        if (const BoxCollider* box = o->get<BoxCollider>(); box && !box->trigger()) {
            const Bounds b = box->bounds();
            // The camera's half height of 5.2 gives a half width of about 12.1 at 21:9 (5.2 x 1680
            // / 720), so reaching past 13 on both sides leaves some floor beyond the screen's
            // edges.
            floor = floor || (std::abs(b.max.y - -3.0f) < 0.01f && b.min.x < -13.0f && b.max.x > 13.0f);
        }
    EXPECT_TRUE(floor) << "a solid floor at y -3.0 under the whole of a wide view, where the hero comes in";

    const Object& hero = load("HeroStates/HeroMainMenu");
    EXPECT_NE(hero.get<MainMenuCharacter2DController>(), nullptr);
    EXPECT_NE(hero.get<Rigidbody>(), nullptr);
}

// Checks the parts by the names and paths the code uses, then that each dialog's buttons can be
// pressed and its pictures are sorted with the UI. Renaming an object in the content shows up
// here.
TEST_F(DecorContent, EachDialogHoldsWhatItsCodeAndTheMenuLookFor) {
    const Object& about = load("MenuDecor/AboutObject");
    EXPECT_NE(about.get<AboutScript>(), nullptr);
    EXPECT_NE(about.get<Collider>(), nullptr) << "the drag area";
    for (const char* copy : {"AboutText", "AboutText2"}) {
        SCOPED_TRACE(copy);
        ASSERT_NE(about.child(copy), nullptr);
        EXPECT_NE(about.child(copy)->get<ScreenRelativePosition>(), nullptr);
        ASSERT_NE(about.child(copy)->get<TextRenderer>(), nullptr);
        EXPECT_NE(about.child(copy)->get<TextRenderer>()->text.find("SDL2"), std::string::npos);
    }

    const Object& exit = load("MenuDecor/ExitDialog");
    EXPECT_NE(exit.get<PopUpEffects>(), nullptr);
    ASSERT_NE(exit.child("ExitPoof"), nullptr);
    EXPECT_NE(exit.child("ExitPoof")->get<ParticleSystem>(), nullptr);

    const Object& endless = load("MenuDecor/EndlessPanel");
    EXPECT_NE(endless.get<EndlessModeMainMenuPopUp>(), nullptr);
    for (const char* text : {"Distance/Value", "Points/Value"}) {
        ASSERT_NE(endless.child(text), nullptr) << text;
        EXPECT_NE(endless.child(text)->get<TextRenderer>(), nullptr) << text;
    }
    // Looked up by part of its name, at any depth, unlike the two values above, whose full paths
    // have to match.
    const Object* play = named(endless, "PlayEndless");
    ASSERT_NE(play, nullptr);
    EXPECT_NE(play->get<ButtonClick>(), nullptr);

    const struct {
        const char* path;
        std::vector<const char*> buttons;
    } dialogs[] = {
        {"MenuDecor/ExitDialog", {"ExitYes", "ExitNo"}},
        {"MenuDecor/EndlessPanel", {"PlayEndlessButton"}},
        {"RateUsDialog", {"RateUsYes", "RateUsNo", "DontShowRate"}},
        {"PromotionPlusVersionObject", {"btnCheckPlusVersion", "closePlusVersionPopup"}},
        {"TutorialsPrefab/AdsButtonTutorial", {"getFreeTutorial", "CloseAdsButtonTutorial"}},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.path);
        const Object& dialog = load(d.path);
        // Starts far behind everything, so a dialog with no other collider passes with its buttons
        // at any depth.
        float nearestOther = 1e9f;  // the nearest collider that is not a button: a backdrop or a panel
        // Colliders on a button or below one are left out, or a button's own parts could count as
        // the backdrop it must stand in front of. The whole dialog is measured before any button
        // is compared.
        for (const Object* o : all(dialog))
            if (o->get<Collider>() && !o->get<ButtonClick>() && !o->getInParent<ButtonClick>())
                nearestOther = std::min(nearestOther, o->transform().position().z);
        for (const char* name : d.buttons) {
            const Object* button = dialog.descendant(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_NE(button->get<ButtonClick>(), nullptr) << name;
            ASSERT_NE(button->get<Collider>(), nullptr) << name;
            // The fixture's camera stands at z -10, so a smaller z is nearer to it: a button at -1
            // clears a panel at 0, but one at 0 does not, since the comparison is strict.
            EXPECT_LT(button->transform().position().z, nearestOther) << name << " lies in front of the backdrop";
        }
        for (const Object* o : all(dialog)) {
            for (const auto& c : o->components()) {
                // The cast to the shared base picks out drawn components of whatever kind and
                // gives null for the rest, so scripts and colliders are passed over.
                if (const auto* picture = dynamic_cast<const Drawable*>(c.get())) {
                    EXPECT_EQ(picture->sortingLayer.name(), "UI") << o->path();
                }
            }
        }
    }
}

}  // namespace
}  // namespace zarn::test
