/*
 * Checks how a key becomes the cap drawn in a control hint. The first test reads keyCapFor's table
 * directly. The others write cap templates, open a scene, bind a key to Jump and build a hint,
 * whose TutorialControlsLoader adds a clone of the matching template as a child; they then check
 * the clone's label, place and arrow, or that there is none by touch.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "ControlsFixture.h"
#include "core/input/KeyCap.h"
#include "core/input/TutorialControlsLoader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace zarn::test {
namespace {

using Kind = KeyCap::Kind;

// An expected table entry. A label of nullopt leaves the template's own text in place, while an
// empty string blanks it, as for the arrow keys. A fontSize of nullopt means the table gives no
// size.
struct CapCase {
    KeyCode key;
    Kind kind;
    std::optional<std::string> label;
    std::optional<float> fontSize;
};

TEST(KeyCapTable, EachKeyHasItsCapLabelAndSize) {
    const std::vector<CapCase> cases{
        {KeyCode::Alpha7, Kind::Small, "7", 0.45f},
        {KeyCode::KeypadMinus, Kind::Small, "NumMinus", 0.25f},
        {KeyCode::KeypadEnter, Kind::Small, "NumEnter", 0.25f},
        {KeyCode::F12, Kind::Small, "F12", 0.33f},
        {KeyCode::F9, Kind::Small, "F9", 0.45f},
        {KeyCode::End, Kind::Small, "End", 0.33f},
        {KeyCode::PageDown, Kind::Small, "PageDown", 0.25f},
        {KeyCode::C, Kind::Small, "C", 0.45f},
        {KeyCode::Slash, Kind::Small, "/", std::nullopt},
        {KeyCode::Backslash, Kind::Small, "\\", std::nullopt},
        {KeyCode::Escape, Kind::Small, "Esc", std::nullopt},
        {KeyCode::Backspace, Kind::Medium, "BackSpace", std::nullopt},
        {KeyCode::RightAlt, Kind::Medium, "RAlt", std::nullopt},
        {KeyCode::Space, Kind::Space, std::nullopt, std::nullopt},
        {KeyCode::UpArrow, Kind::Arrow, "", std::nullopt},
        // Keys the table leaves out read their own names, never another key's arrow.
        {KeyCode::LeftShift, Kind::Medium, "LeftShift", std::nullopt},
        {KeyCode::RightShift, Kind::Medium, "RightShift", std::nullopt},
        {KeyCode::None, Kind::Medium, "None", std::nullopt},
    };
    for (const CapCase& c : cases) {
        const KeyCap cap = keyCapFor(c.key);
        EXPECT_EQ(cap.kind, c.kind) << keyName(c.key);
        EXPECT_EQ(cap.label, c.label) << keyName(c.key);
        EXPECT_EQ(cap.fontSize, c.fontSize) << keyName(c.key);
    }
    // loaderShiftX moves the hint itself and its cap goes along; capShiftX offsets the cap. Both
    // are in world units.
    EXPECT_EQ(keyCapFor(KeyCode::LeftControl).capShiftX, 0.15f);
    EXPECT_EQ(keyCapFor(KeyCode::Space).loaderShiftX, 0.66f);
    // Degrees run counterclockwise from an arrow pointing right: 0 is right, 180 left and -90
    // down.
    EXPECT_EQ(keyCapFor(KeyCode::DownArrow).arrowDegrees, -90.0f);
    EXPECT_EQ(keyCapFor(KeyCode::LeftArrow).arrowDegrees, 180.0f);
    EXPECT_EQ(keyCapFor(KeyCode::RightArrow).arrowDegrees, 0.0f);
}

/// A hint for a control at (1, 2) in a scene, over cap templates without art whose labels are 0.4 high.
class TutorialControlsLoaderTest : public ControlsFixture {
protected:
    // Every label starts as "Cap" at size 0.4, so a test can tell a text or size the loader
    // replaced from one it left alone. The arrow template has no label.
    void SetUp() override {
        ControlsFixture::SetUp();
        for (const char* cap : {"SmallKey", "MediumKey", "SpaceKey"})
            write(std::string("Keys/") + cap + ".xml",
                  std::string("<object name=\"") + cap +
                      "\"><SpriteRenderer/><object name=\"Label\"><TextRenderer text=\"Cap\" size=\"0.4\"/>"
                      "</object></object>");
        write("Keys/Arrow.xml", R"(<object name="Arrow"><SpriteRenderer/></object>)");
        scene("Tutorial", "");
    }
    /// Opens the scene with `key` bound to Jump, and makes the hint for Jump.
    Object& hint(KeyCode key, InputMode mode = InputMode::Keys) {
        // Slot 0 holds the key for Jump and is set before the hint is built, because the loader
        // has finished by the time build returns: the tests look for the cap without running a
        // frame.
        open("Tutorial", mode);
        settings().ControlsKeyCodes()[0] = key;
        return build(R"(<object name="Hint" at="1 2"><SpriteRenderer/><TutorialControlsLoader controlName="Jump"/>
                        </object>)");
    }
    // Finds the cap by the "(Clone)" its name ends with, among direct children only. It returns
    // null when the hint made no cap, which the touch test relies on. The hint keeps ownership.
    static Object* cap(Object& hint) {
        for (const auto& child : hint.children())
            if (child->name().ends_with("(Clone)")) return child.get();
        return nullptr;
    }
};

TEST_F(TutorialControlsLoaderTest, ALetterShowsASmallCapWithItsLabelAtTheHintsPlace) {
    Object& made = hint(KeyCode::Alpha7);
    Object* shown = cap(made);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), "SmallKey(Clone)");
    // The cap stands in for the hint's own picture, so that picture must be off or both would be
    // drawn.
    EXPECT_FALSE(made.get<SpriteRenderer>()->enabled());
    const TextRenderer* label = shown->getInChildren<TextRenderer>();
    EXPECT_EQ(label->text, "7");
    EXPECT_EQ(label->size, 0.45f);
    EXPECT_EQ(shown->transform().position(), glm::vec3(1.0f, 2.0f, 0.0f));
}

TEST_F(TutorialControlsLoaderTest, AnArrowKeyShowsABlankSmallCapWithTheArrowTurnedItsWay) {
    for (auto [key, degrees] : {std::pair{KeyCode::UpArrow, 90.0f}, std::pair{KeyCode::LeftArrow, 180.0f},
                                std::pair{KeyCode::DownArrow, -90.0f}}) {
        restart();
        Object& made = hint(key);
        Object* shown = cap(made);
        ASSERT_NE(shown, nullptr) << keyName(key);
        EXPECT_EQ(shown->name(), "SmallKey(Clone)");
        EXPECT_EQ(shown->getInChildren<TextRenderer>()->text, "");
        Object* arrow = shown->child("Arrow(Clone)");
        ASSERT_NE(arrow, nullptr);
        // The hint is at y 2, and the arrow sits 0.05 above that.
        EXPECT_NEAR(arrow->transform().position().y, 2.05f, 1e-5f);
        // Turns the x axis by the arrow's rotation and compares directions instead of angles, so
        // -90 and 270 degrees would count as equal. For the up arrow, 90 degrees gives (0, 1, 0).
        const glm::vec3 pointing = arrow->transform().rotation() * glm::vec3(1, 0, 0);
        const glm::vec3 expected(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0.0f);
        EXPECT_NEAR(glm::distance(pointing, expected), 0.0f, 1e-5f) << keyName(key);
    }
}

TEST_F(TutorialControlsLoaderTest, TheSpaceBarKeepsItsOwnLabelAndMovesTheHintRight) {
    Object& made = hint(KeyCode::Space);
    Object* shown = cap(made);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), "SpaceKey(Clone)");
    EXPECT_EQ(shown->getInChildren<TextRenderer>()->text, "Cap");
    // 1 + 0.66 for the hint, and the same x for its cap, so the shift is not added a second time
    // to the child.
    EXPECT_NEAR(made.transform().position().x, 1.66f, 1e-5f);
    EXPECT_NEAR(shown->transform().position().x, 1.66f, 1e-5f);
}

TEST_F(TutorialControlsLoaderTest, AShiftKeyShowsItsOwnNameOnAMediumCapAndAControlKeyIsNudged) {
    Object* shift = cap(hint(KeyCode::LeftShift));
    ASSERT_NE(shift, nullptr);
    EXPECT_EQ(shift->name(), "MediumKey(Clone)");
    EXPECT_EQ(shift->getInChildren<TextRenderer>()->text, "LeftShift");
    EXPECT_EQ(shift->child("Arrow(Clone)"), nullptr);

    restart();
    Object* control = cap(hint(KeyCode::LeftControl));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->getInChildren<TextRenderer>()->text, "LCtrl");
    // The hint's x of 1 plus the cap shift of 0.15.
    EXPECT_NEAR(control->transform().position().x, 1.15f, 1e-5f);
}

TEST_F(TutorialControlsLoaderTest, ALongNameIsWrittenSmallerToStayOnItsCap) {
    write("atlases/Keys.png", "");  // never drawn
    // 100 pixels at 100 per unit make a cap 1 unit wide. The templates from SetUp have no sprite
    // and so no width to fit a label to.
    write("atlases/Keys.xml", R"(<atlas width="128" height="128" image="Keys.png">
  <sprite name="small" x="0" y="0" w="100" h="100" pivotX="50" pivotY="50" ppu="100"/></atlas>)");
    // Takes the place of the SmallKey template that SetUp wrote, so the keys tried below must be
    // ones that use the small cap.
    write("Keys/SmallKey.xml", R"(<object name="SmallKey"><SpriteRenderer sprite="Keys/small"/>
        <object name="Label"><TextRenderer size="0.4"/></object></object>)");
    struct Case {
        KeyCode key;
        bool smaller;
    };
    for (const Case c :
         {Case{KeyCode::A, false}, Case{KeyCode::ScrollLock, true}, Case{KeyCode::KeypadMultiply, true}}) {
        restart();
        Object* shown = cap(hint(c.key));
        ASSERT_NE(shown, nullptr) << keyName(c.key);
        const TextRenderer& label = *shown->getInChildren<TextRenderer>();
        // Read without a check, so a key added to the list must have a size in the table.
        const float asTabled = *keyCapFor(c.key).fontSize;
        // The tabled size is an upper limit: "A" fits and keeps it, while the long names are
        // shrunk.
        EXPECT_EQ(label.size < asTabled, c.smaller) << keyName(c.key);
        // The text may fill 0.8 of the 1 unit wide cap, and 0.02 is tolerance.
        EXPECT_LE(label.preferredSize().x, 0.8f + 0.02f) << keyName(c.key) << " within the cap's face, 1 wide";
    }
}

TEST_F(TutorialControlsLoaderTest, ByTouchTheHintShowsItsOwnPictureAndNoCap) {
    // C has a cap in the table, so it is the touch mode alone that leaves the cap out.
    Object& made = hint(KeyCode::C, InputMode::Touch);
    EXPECT_EQ(cap(made), nullptr);
    EXPECT_TRUE(made.get<SpriteRenderer>()->enabled());
}

}  // namespace
}  // namespace zarn::test
