/*
 * Builds the key-cap picture of a control once, when its object is created. The bound key is read
 * from the game manager's settings, keyCapFor turns it into a description, and its kind picks the
 * template that makeCap copies, labels and attaches. With touch input none of this runs and the
 * object's own drawable stays on.
 */
#include "core/input/TutorialControlsLoader.h"

#include <glm/gtc/quaternion.hpp>

#include "core/input/KeyCap.h"
#include "core/scenes/GUIController.h"
#include "core/state/GameManagerScript.h"
#include "platform/content/Assets.h"
#include "platform/input/Input.h"
#include "platform/render/Drawable.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

void TutorialControlsLoader::describe(Schema<TutorialControlsLoader>& s) {
    s.field("controlName", &TutorialControlsLoader::controlName).field("labelRoom", &TutorialControlsLoader::labelRoom);
    s.field("SmallKey", &TutorialControlsLoader::smallKey).field("MediumKey", &TutorialControlsLoader::mediumKey);
    s.field("SpaceKey", &TutorialControlsLoader::spaceKey).field("Arrow", &TutorialControlsLoader::arrow);
}

// A slot already filled, by content or by an earlier call, is used as it is; only an empty one
// loads its template from `path`.
Object& TutorialControlsLoader::loaded(TemplateRef& slot, const char* path) {
    if (!slot) slot.object = World::current().assets().requireTemplate(path).self();
    return *slot.get();
}

Object& TutorialControlsLoader::SmallKey() { return loaded(smallKey, "Keys/SmallKey"); }
Object& TutorialControlsLoader::MediumKey() { return loaded(mediumKey, "Keys/MediumKey"); }
Object& TutorialControlsLoader::SpaceKey() { return loaded(spaceKey, "Keys/SpaceKey"); }
Object& TutorialControlsLoader::Arrow() { return loaded(arrow, "Keys/Arrow"); }

void TutorialControlsLoader::onCreate() {
    Drawable* own = object().get<Drawable>();
    // With no Input object at all the hint counts as touch, so it keeps its own sprite and never
    // asks for a key.
    const bool touch = !Input::exists() || Input::current().touchSupported();
    if (own) own->setEnabled(touch);
    if (touch) return;

    // The manager must exist before the next line, which reads the key map through its instance.
    GUIController::ensureGameManager();
    const KeyCode key = GameManagerScript::Instance()->settings.GetControlKeyCode(controlName);
    const KeyCap shown = keyCapFor(key);
    switch (shown.kind) {
        case KeyCap::Kind::Small: makeCap(SmallKey(), shown); break;
        case KeyCap::Kind::Medium: makeCap(MediumKey(), shown); break;
        case KeyCap::Kind::Space: {
            makeCap(SpaceKey(), shown);
            // The space bar is wide: the hint makes room for it on its right, and the cap goes along.
            transform().setPosition(position() + glm::vec3(shown.loaderShiftX, 0.0f, 0.0f));
            break;
        }
        case KeyCap::Kind::Arrow: {
            Object& cap = makeCap(SmallKey(), shown);
            Object& made = instantiate(Arrow(), nullptr, position() + glm::vec3(0.0f, 0.05f, 0.0f));
            // The turn is about +z, so 90 degrees swings the arrow from +x to +y.
            made.transform().setRotation(glm::angleAxis(glm::radians(shown.arrowDegrees), glm::vec3(0, 0, 1)));
            made.setParent(&cap, true);
            break;
        }
    }
}

Object& TutorialControlsLoader::makeCap(Object& cap, const KeyCap& shown) {
    Object& made = instantiate(cap, nullptr, position() + glm::vec3(shown.capShiftX, 0.0f, 0.0f));
    made.setParent(&object(), true);
    if (shown.label) {
        if (TextRenderer* text = made.getInChildren<TextRenderer>(true)) {
            if (shown.fontSize) text->size = *shown.fontSize;
            text->text = *shown.label;
            // A long name (ScrollLock, NumMultiply) is written smaller rather than past the cap's edges.
            const Drawable* face = made.get<Drawable>();
            // A face 2 units wide with labelRoom 0.8 leaves 1.6 units for the label. A cap without
            // a drawable gives 0, which skips the fitting below and keeps the label's size.
            const float room = face ? face->bounds().size().x * labelRoom : 0.0f;
            // Measured again, as letters come in whole pixels.
            for (int pass = 0; pass < 4 && room > 0.0f; ++pass) {
                const float width = text->preferredSize().x;
                if (width <= room) break;
                // Text only ever shrinks here: with 1.6 units of room and a width of 2, the size
                // is multiplied by 0.8. After four passes the last size stands, even if rounding
                // still leaves it slightly wide.
                text->size *= room / width;
            }
        }
    }
    return made;
}

}  // namespace zarn
