#pragma once

namespace zarn {

class Object;

/// A scene controller that gives the mission panel a place: the main menu (under its story/endless switch) and
/// the runner and battle scenes (in their pause dialogs). The panel finds it in the active scene by type and
/// hangs itself under the object it names, so the panel shows whenever that object is shown.
class IMissionPanelHolder {
public:
    virtual ~IMissionPanelHolder() = default;

    /// The object the panel hangs under; null when the scene has none.
    virtual Object* MissionPanelHolder() = 0;
};

}  // namespace zarn
