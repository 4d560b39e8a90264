#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace zarn {

/// The base of every scene controller and modal dialog. The one that is `Instance` receives the clicks of the
/// scene's sprite buttons as `ButtonClick(name)`, `name` being the clicked button's object name, and decides by
/// that name what to do. Scene controllers take `Instance` when they wake; a modal dialog takes it while it is
/// open and puts the previous receiver back when it closes.
class GUIController : public Component {
public:
    /// The receiver of button clicks; empty between scenes.
    static inline Ref<GUIController> Instance;

    /// A click on the button whose object is named `name`.
    virtual void ButtonClick(std::string name) = 0;

    static GUIController* getInstance() { return Instance.tryGet(); }
    /// Whom a button of the active scene reports to: `Instance`; else, in the runner scene, the run controller;
    /// else the first controller found. Null when the scene has none.
    static GUIController* sceneReceiver();
    /// The game manager's template (the resource "GameManager"), loaded on first use and then kept.
    static Object& GameManagerPrefab();
    /// Makes the game manager from its template when there is none, so that a scene can start on its own.
    static void ensureGameManager();

protected:
    /// The receiver is gone: `Instance` is cleared, whoever held it. Runs when the controller is disabled or
    /// destroyed; a subclass that overrides it calls this one.
    void onDisable() override;

private:
    static inline Ref<Object> gameManagerPrefab_;
};

}  // namespace zarn
