#pragma once

namespace zarn {

/// Whether the tutorial that opens next switches itself off when it ends. The run controller sets it before it
/// shows a level's tutorial; the tutorial reads it.
struct TutorialClosing {
    static inline bool automaticCloseTutorial = false;
};

}  // namespace zarn
