#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace zarn {

/// The controller of the loader scene "LoadScene", which stands between any two scenes while the screen is
/// black: it saves the missions, loads the sound bank once per run of the game and then loads the scene the fader
/// asked for (the game manager's `nextLoadedScene`). Once that scene stands, what the last one alone used is freed.
///
/// This form loads the next scene at once, in the loader's first frame; LoadAsyncController builds it over the
/// following frames instead.
class LoadSceneController final : public Component {
public:
    static void describe(Schema<LoadSceneController>&) {}

    /// The first steps of both forms: the screen stays awake, the missions are saved, and the assets no longer
    /// referenced are to be freed as soon as the next scene has replaced the loader.
    static void beginLoading();
    /// Hands a copy of the sound bank to the game manager, unless it has one already (once per run of the game).
    static void loadSoundsOnce();
    /// Sets the manager's next scene and opens the loader scene now, for a start that goes straight to a scene
    /// (the playtest driver's `start SCENE`). Makes the game manager first when there is none. Throws
    /// ContentError when there is no such scene.
    static void startThrough(const std::string& scene);

private:
    void onStart() override;
};

/// The loader scene's controller in the form that builds the next scene in the background: its first frame is
/// shown, then the next scene is built and replaces the loader a frame later.
class LoadAsyncController final : public Component {
public:
    static void describe(Schema<LoadAsyncController>&) {}

private:
    void onStart() override;
    Routine loadNext();
};

}  // namespace zarn
