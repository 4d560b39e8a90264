#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "ScenesFixture.h"
#include "core/scenes/GUIController.h"
#include "menus/outro/CreditsController.h"
#include "menus/outro/IceCrackController.h"
#include "menus/outro/OutroGameController.h"
#include "menus/outro/Register.h"
#include "menus/outro/SlideOutroController.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Register.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/TextRenderer.h"

namespace zarn::test {

/// The outro's parts in a scene of the test's own: the director on the camera with three slides and the curtain's
/// animator, the credits, the ice with its music and the closing line; a loopback sound device heard every frame,
/// so the music plays for as long as its clip lasts; and keys from a script.
class OutroFixture : public ScenesFixture {
protected:
    static constexpr int rate = 8000;

    void SetUp() override {
        ScenesFixture::SetUp();
        registerAnimationComponents();
        registerMenusOutroComponents();
        GUIController::Instance = nullptr;
        write("Animations/Outro/Curtain.xml", R"(<controller><layer name="Base" default="Idle">
            <state name="Idle" clip="Idle"/><state name="FadeInOut" clip="FadeInOut"/>
            <transition from="FadeInOut" to="Idle" exit="1"/></layer></controller>)");
        write("Animations/Outro/Idle.xml", R"(<clip length="1" loop="true"/>)");
        write("Animations/Outro/FadeInOut.xml",
              R"(<clip length="1"><event time="0.5" call="AnimatorPlayNextSlide"/></clip>)");
        scene("MainMenuScene", "");
    }
    void TearDown() override {
        world_.reset();
        input_.reset();
        animation_.reset();
        ScenesFixture::TearDown();
    }

    /// Writes the outro scene: `credits` holds the text of "AboutText"; the camera's view is 2 × `cameraSize` high.
    void writeOutro(const std::string& musicClip = "Audio/Clips/Music", bool loopMusic = false,
                    const std::string& credits = "One\nTwo\nThree", float cameraSize = 5.2f, float scrollSpeed = 5.0f) {
        const std::string slides = R"(
            <object name="Slide1"><SlideOutroController/></object>
            <object name="Slide2"><SlideOutroController/></object>
            <object name="Slide3"><SlideOutroController/></object>)";
        write("Scenes/OutroGameScene.xml",
              "<scene><object name=\"Main Camera\" tag=\"MainCamera\" at=\"0 0 -10\"><Camera size=\"" +
                  std::to_string(cameraSize) +
                  "\"/><OutroGameController/><Animator controller=\"Animations/Outro/Curtain\"/>"
                  "<object name=\"ScreenFader\"><ScreenFaderController spriteTop=\"Top\" spriteBottom=\"Bottom\" "
                  "fadeAtStart=\"false\"/><object name=\"Top\"><SpriteRenderer enabled=\"false\"/></object>"
                  "<object name=\"Bottom\"><SpriteRenderer enabled=\"false\"/></object></object>" +
                  slides +
                  "<object name=\"ToBeContinuedText\"><TextRenderer text=\"To be continued\" color=\"1 1 1 0\"/>"
                  "</object></object>"
                  "<object name=\"CreditsObject\"><CreditsController scrollSpeed=\"" +
                  std::to_string(scrollSpeed) + "\"/><object name=\"AboutText\"><TextRenderer text=\"" + credits +
                  "\"/><ScreenRelativePosition horizontalEdge=\"BOTTOM\"/></object></object>"
                  "<object name=\"IceCrack\"><IceCrackController/><AudioSource clip=\"" +
                  musicClip + "\" loop=\"" + (loopMusic ? "true" : "false") + "\"/></object></scene>");
    }

    /// A mono 16-bit WAV at Audio/Clips/<name>.wav, a quiet hum `seconds` long.
    void writeMusic(const std::string& name, double seconds) {
        const auto frames = static_cast<std::uint32_t>(seconds * rate);
        std::string data(frames * 2, '\0');
        for (std::uint32_t i = 0; i < frames; ++i) {
            const auto v = static_cast<std::int16_t>(4000 * std::sin(2 * 3.14159265 * 220 * i / rate));
            data[2 * i] = static_cast<char>(v & 0xff);
            data[2 * i + 1] = static_cast<char>((v >> 8) & 0xff);
        }
        auto le = [](std::uint32_t v, int bytes) {
            std::string s;
            for (int b = 0; b < bytes; ++b) s += static_cast<char>((v >> (8 * b)) & 0xff);
            return s;
        };
        write("Audio/Clips/" + name + ".wav", "RIFF" + le(36 + frames * 2, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) +
                                                  le(1, 2) + le(rate, 4) + le(rate * 2, 4) + le(2, 2) + le(16, 2) +
                                                  "data" + le(frames * 2, 4) + data);
    }

    /// Opens the outro with the game manager, keys and the loopback device, as the loader would leave it.
    void openOutro() {
        source_ = std::make_unique<ScriptedInputSource>();
        input_ = std::make_unique<Input>(*source_, InputMode::Keys);
        physics_ = std::make_unique<Physics>();
        world().addSystem(*physics_);
        world().addSystem(*input_);
        audio_ = std::make_unique<Audio>(device_, world().assets());
        world().addSystem(*audio_);
        animation_ = std::make_unique<AnimationSystem>();
        world().addSystem(*animation_);
        startManager();
        world().loadSceneNow("OutroGameScene");
    }
    /// Ends the game and its systems, so that the next openOutro() starts afresh.
    void endGame() {
        world_.reset();
        assets_.reset();
        input_.reset();
        physics_.reset();
        audio_.reset();
        animation_.reset();
        GUIController::Instance = nullptr;
    }
    /// One frame, and the sound of it.
    void frame() {
        world().frame(1.0f / 60);
        device_.render(rate / 60);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    /// Frames until `done` holds; how many it took, or -1 after `limit`.
    template <class Done>
    int framesUntil(Done done, int limit) {
        for (int n = 1; n <= limit; ++n) {
            frame();
            if (done()) return n;
        }
        return -1;
    }
    /// Presses and releases a key, a frame each.
    void tapKey(KeyCode key) {
        source_->keyDown(key);
        frame();
        source_->keyUp(key);
        frame();
    }

    OutroGameController& outro() { return *world().find("Main Camera")->get<OutroGameController>(); }
    Object* slide(int n) { return world().findPath("Main Camera/Slide" + std::to_string(n)); }
    Object& credits() { return *world().findPath("CreditsObject"); }
    bool leaving() { return fader().sceneClosing || activeScene() != "OutroGameScene"; }

    AudioDevice device_ = AudioDevice::openLoopback(rate);
    std::unique_ptr<ScriptedInputSource> source_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AnimationSystem> animation_;
};

}  // namespace zarn::test
