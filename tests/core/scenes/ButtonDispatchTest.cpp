/*
 * Checks the way a click takes from a button to whatever handles it. A ButtonClick passes its
 * object's name to a GUIController, either GUIController::Instance or one found in the scene,
 * while a GUIManager calls a named method on the object at its trigger path. Small test components
 * note in static members what reaches them, and recorded_ collects the analytics events. Some
 * tests call the button directly; others send pointer events through an Input added to the world.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "ScenesFixture.h"
#include "core/scenes/ButtonClick.h"
#include "core/scenes/GUIController.h"
#include "core/scenes/GUIManager.h"
#include "core/state/IRunListener.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/input/SdlInputSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace zarn::test {
namespace {

/// A controller that notes the clicks it receives as "<its object>:<button>". With `takesInstance` it becomes
/// the receiver when it wakes, as the scene controllers do.
class NotingController : public GUIController {
public:
    static void describe(Schema<NotingController>& s) { s.field("takesInstance", &NotingController::takesInstance); }
    // Shared by all instances, so the list shows the order of clicks across controllers and which
    // of them got each one.
    static inline std::vector<std::string> clicks;
    bool takesInstance = false;
    void ButtonClick(std::string name) override { clicks.push_back(this->name() + ":" + name); }

private:
    void onEnable() override {
        // A controller without takesInstance leaves Instance alone, which lets a test make a
        // button search the scene for its receiver.
        if (takesInstance) Instance = this;
    }
};

/// What tells the run controller's object apart in the runner scene.
class RunListener final : public Component, public IRunListener {
public:
    static void describe(Schema<RunListener>&) {}
    void RunBarFilledUp() override {}
    void ChasingEnd() override {}
    void ToughSkinEffect() override {}
    void GameOver(float, bool) override {}
};

/// What a GUIManager's message reaches.
class Shelf final : public Component {
public:
    // GUIManager names its method as text, so only what is listed here can be reached. "Close" is
    // not listed, which is what makes the button Wrong fail.
    static void describe(Schema<Shelf>& s) { s.method("Open", &Shelf::Open); }
    static inline int opened = 0;
    void Open() { ++opened; }
};

class ButtonDispatch : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        ComponentType::add<NotingController>("NotingController");
        ComponentType::add<Shelf>("Shelf");
        // These statics outlive a test. They are reset before any scene opens, since a controller
        // that wakes there may set Instance.
        NotingController::clicks.clear();
        Shelf::opened = 0;
        GUIController::Instance = nullptr;
        // Shop's collider sits on a child object, so its ButtonClick has to look below itself for
        // the hit area; Play has its own.
        const std::string buttons = R"(
            <object name="Play"><BoxCollider/><ButtonClick/></object>
            <object name="Shop"><object name="Area"><BoxCollider/></object><ButtonClick/></object>)";
        scene("Menu", R"(<object name="MenuGUI"><NotingController takesInstance="true"/></object>
                         <object name="Other"><NotingController/></object>)" +
                          buttons);
        scene("SplashScreenScene", R"(<object name="SplashGUI"><NotingController/></object>)" + buttons);
        scene("Bare", buttons);
        scene("RunnerScene", R"(<object name="Dialog"><NotingController/></object>)" + buttons);
        // Tab and Wrong share one place on purpose, so a press there has two candidates. Category
        // stands 5 units aside, out of that press.
        scene("Shop", R"(<object name="Shelf"><Shelf/></object>
            <object name="Tab"><BoxCollider/><GUIManager MethodToCall="Open" trigger="/Shelf"/></object>
            <object name="Wrong"><BoxCollider/><GUIManager MethodToCall="Close" trigger="/Shelf"/></object>
            <object name="Category" at="5 0 0"><BoxCollider/>
                <GUIManagerToCategories MethodToCall="RefreshItem" trigger="/Category"/></object>)");
        startManager();
    }
    ButtonClick& button(std::string_view name) { return *world().find(name)->get<ButtonClick>(); }
    // Gives the open scene a controller whose object also carries a run listener. In RunnerScene
    // it joins the one on Dialog.
    void addRunController() {
        Object& gui = world().createObject("GUI");
        gui.add<NotingController>();
        gui.add<RunListener>();
    }
};

TEST_F(ButtonDispatch, AClickCallsTheReceiverByTheButtonsNameAndIsCounted) {
    open("Menu");
    button("Play").OnClick();
    button("Shop").OnClick();
    EXPECT_EQ(NotingController::clicks, (std::vector<std::string>{"MenuGUI:Play", "MenuGUI:Shop"}));
    ASSERT_EQ(recorded_.events.size(), 2u);
    // Each click makes one event named "Button", whose data pairs the receiver's object with the
    // button's.
    EXPECT_EQ(recorded_.events[0].first, "Button");
    EXPECT_EQ(recorded_.events[0].second, (AnalyticsData{{"MenuGUI", "Play"}}));
    EXPECT_EQ(recorded_.events[1].second, (AnalyticsData{{"MenuGUI", "Shop"}}));
    EXPECT_EQ(button("Shop").Collider2D(), world().find("Area")->get<Collider>());
}

TEST_F(ButtonDispatch, APressOfThePointerOnAButtonClicksItAndAManagerButton) {
    ScriptedInputSource pointer;
    Input input(pointer, InputMode::Keys);
    world().addSystem(input);
    open("Menu");
    // Both buttons start at the origin, so Play is moved aside for the pointer to reach it alone.
    world().find("Play")->transform().setPosition({3, 0, 0});
    ButtonClick& play = button("Play");
    const glm::vec2 onPlay = Camera::main()->worldToScreen({3, 0, 0});
    pointer.press(onPlay.x, onPlay.y);
    frames(1);
    EXPECT_EQ(play.transform().localScale(), glm::vec3(0.9f)) << "pressed while held";
    // With the mouse the press only changes the scale; the click waits for the release.
    EXPECT_TRUE(NotingController::clicks.empty());
    pointer.release();
    frames(1);
    EXPECT_EQ(NotingController::clicks, (std::vector<std::string>{"MenuGUI:Play"}));
    // The release frame leaves the scale as it was, so it takes one more frame to return to 1.
    frames(1);
    EXPECT_EQ(play.transform().localScale(), glm::vec3(1.0f));

    open("Shop");
    pointer.press(640, 360);  // the tab and the wrong one lie under the middle; the point query picks one
    frames(1);
    // Either button may be picked: Tab raises the count, Wrong logs an error instead. The sum is 1
    // only when one of them was called and the other was not. No release is needed, as a manager
    // button acts on the press.
    const bool wrongOne = countLogged(spdlog::level::err, "has no method Close") > 0;
    EXPECT_EQ(Shelf::opened + (wrongOne ? 1 : 0), 1) << "only the one the query returns";
    // The Input and its source are locals, so the world has to let go of the system before they
    // are destroyed.
    world().removeSystem(input);
}

TEST_F(ButtonDispatch, FingersOnTheWindowsTouchScreenPressButtonsOneAtATime) {
    // The window's own event queue, as a touch screen fills it: positions from its top left, 0 to 1.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // SDL chooses its video driver here, so the hint must already be set; the dummy driver needs
    // no display.
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("touch", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner scope ends the Input and its source before the window they read from is
        // destroyed.
        SdlInputSource screen(window);
        Input input(screen, InputMode::Touch);
        world().addSystem(input);
        open("Menu");
        world().find("Play")->transform().setPosition({3, 0, 0});
        world().find("Shop")->transform().setPosition({-3, 0, 0});
        ButtonClick& play = button("Play");
        ButtonClick& shop = button("Shop");
        // Queues one finger event at a world point; it takes effect at the next frame. The ASSERT
        // leaves only this lambda on failure, not the test around it.
        auto touch = [&](Uint32 type, SDL_FingerID finger, glm::vec3 at) {
            const glm::vec2 pixel = Camera::main()->worldToScreen(at);
            SDL_Event e{};
            e.type = type;
            e.tfinger.touchId = 1;
            e.tfinger.fingerId = finger;
            e.tfinger.x = pixel.x / 1280.0f;
            // Pixels count up from the bottom and SDL's touch positions down from the top, so y is
            // turned over: pixel y 540 of 720 gives 1 - 0.75 = 0.25.
            e.tfinger.y = 1.0f - pixel.y / 720.0f;
            e.tfinger.pressure = 1.0f;
            e.tfinger.windowID = SDL_GetWindowID(window);
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        };
        const glm::vec3 onPlay{3, 0, 0}, onShop{-3, 0, 0}, beside{0, 2, 0};

        touch(SDL_FINGERDOWN, 5, onPlay);
        frames(1);
        EXPECT_EQ(NotingController::clicks, (std::vector<std::string>{"MenuGUI:Play"})) << "as the finger lands";
        EXPECT_EQ(play.transform().localScale(), glm::vec3(0.9f));
        frames(1);
        EXPECT_EQ(play.transform().localScale(), glm::vec3(1.0f)) << "pressed for one frame";
        touch(SDL_FINGERUP, 5, onPlay);
        frames(1);

        // A second finger, on another button while the first is down, or both landing at once: no click.
        touch(SDL_FINGERDOWN, 6, beside);
        frames(1);
        touch(SDL_FINGERDOWN, 7, onShop);
        frames(1);
        touch(SDL_FINGERUP, 6, beside);
        touch(SDL_FINGERUP, 7, onShop);
        frames(1);
        touch(SDL_FINGERDOWN, 8, onPlay);
        touch(SDL_FINGERDOWN, 9, onShop);
        frames(1);
        // Covers both pairs, the one that landed a frame apart and the one that landed together:
        // the only click is still the first finger's. The scales show that neither button looks
        // pressed.
        EXPECT_EQ(NotingController::clicks.size(), 1u);
        EXPECT_EQ(play.transform().localScale(), glm::vec3(1.0f));
        EXPECT_EQ(shop.transform().localScale(), glm::vec3(1.0f));
        // Both fingers are lifted and a frame is run so that the next one comes down alone; with
        // another still down it would count as a second finger.
        touch(SDL_FINGERUP, 8, onPlay);
        touch(SDL_FINGERUP, 9, onShop);
        frames(1);

        // One that lands beside a button and slides onto it does not click; the next on it does.
        touch(SDL_FINGERDOWN, 10, beside);
        frames(1);
        touch(SDL_FINGERMOTION, 10, onShop);
        frames(1);
        touch(SDL_FINGERUP, 10, onShop);
        frames(1);
        EXPECT_EQ(NotingController::clicks.size(), 1u);
        touch(SDL_FINGERDOWN, 11, onShop);
        frames(1);
        EXPECT_EQ(NotingController::clicks.back(), "MenuGUI:Shop");
        world().removeSystem(input);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
}

TEST_F(ButtonDispatch, AButtonKeepsTheReceiverItFoundFirst) {
    open("Menu");
    button("Play").OnClick();
    // Play has already found MenuGUI and holds on to it. Shop has not been clicked yet, so it
    // looks for its receiver only after this change and gets Other.
    GUIController::Instance = world().find("Other")->get<NotingController>();
    button("Play").OnClick();
    button("Shop").OnClick();
    EXPECT_EQ(NotingController::clicks, (std::vector<std::string>{"MenuGUI:Play", "MenuGUI:Play", "Other:Shop"}));
}

TEST_F(ButtonDispatch, TheReceiverIsSoughtInTheSceneWhenNoneIsTheInstance) {
    // The controllers in this scene and the next do not take the instance, so it stays null and
    // the button has to search.
    open("SplashScreenScene");
    button("Play").OnClick();
    EXPECT_EQ(NotingController::clicks, (std::vector<std::string>{"SplashGUI:Play"}));
    EXPECT_TRUE(recorded_.events.empty()) << "the splash sends no analytics";

    open("RunnerScene");
    // Dialog has a controller too. The click must go to GUI, whose object also has the run
    // listener.
    addRunController();
    button("Play").OnClick();
    EXPECT_EQ(NotingController::clicks.back(), "GUI:Play");
}

TEST_F(ButtonDispatch, WithoutAReceiverAClickIsOnlyAWarning) {
    open("Bare");
    button("Play").OnClick();
    EXPECT_EQ(countLogged(spdlog::level::warn, "guiController not found"), 1);
    // A click that nobody receives is not counted either.
    EXPECT_TRUE(recorded_.events.empty());
}

TEST_F(ButtonDispatch, AControllerDisabledLetsGoOfTheClicks) {
    open("Menu");
    // Other still has an enabled controller, yet getInstance returns null: it reports the instance
    // and does not search the scene.
    world().find("MenuGUI")->get<NotingController>()->setEnabled(false);
    EXPECT_EQ(GUIController::getInstance(), nullptr);
}

TEST_F(ButtonDispatch, AManagerButtonSendsItsMessageInEveryStateButDisabled) {
    open("Shop");
    GUIManager& tab = *world().find("Tab")->get<GUIManager>();
    // Each state is paired with the number of calls expected, which is also the number of
    // analytics events.
    const std::pair<GUIManager::BUTTON_STATE, int> table[] = {{GUIManager::BUTTON_STATE::NORMAL, 1},
                                                              {GUIManager::BUTTON_STATE::HOVER, 1},
                                                              {GUIManager::BUTTON_STATE::ENABLE, 1},
                                                              {GUIManager::BUTTON_STATE::SELECTED, 1},
                                                              {GUIManager::BUTTON_STATE::DISABLE, 0}};
    for (auto [state, calls] : table) {
        // Reset on every pass, so each row's count stands by itself.
        Shelf::opened = 0;
        recorded_.events.clear();
        tab.setState(state);
        tab.callFunc();
        EXPECT_EQ(Shelf::opened, calls) << static_cast<int>(state);
        EXPECT_EQ(recorded_.events.size(), static_cast<size_t>(calls));
    }
    tab.setState(GUIManager::BUTTON_STATE::NORMAL);
    tab.callFunc();
    // For a manager button the data pairs the trigger's object, not a controller, with the button.
    EXPECT_EQ(recorded_.events.back().second, (AnalyticsData{{"Shelf", "Tab"}}));

    // Cleared so that front() below is the error from this call. A missing method is logged with
    // the target, the method and the button, and does not throw.
    clearLog();
    world().find("Wrong")->get<GUIManager>()->callFunc();
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ(errors().front(), "Shelf has no method Close for the button Wrong");
}

TEST_F(ButtonDispatch, ASelectedCategoryTabStandsLargerAndTilted) {
    open("Shop");
    auto& tab = *world().find("Category")->get<GUIManagerToCategories>();
    tab.setState(GUIManager::BUTTON_STATE::SELECTED);
    tab.callFunc();  // its message names its own RefreshItem
    // Only x and y grow; z keeps its scale of 1.
    EXPECT_EQ(tab.transform().localScale(), glm::vec3(1.2f, 1.2f, 1.0f));
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(tab.transform().localRotation()).z), -11.0f, 1e-4f);
    tab.setState(GUIManager::BUTTON_STATE::NORMAL);
    tab.callFunc();
    // Scale and rotation are compared without tolerance, so going back to NORMAL has to restore
    // them exactly; turning by 11 degrees the other way could leave a rounding error.
    EXPECT_EQ(tab.transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(tab.transform().localRotation(), glm::quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace zarn::test
