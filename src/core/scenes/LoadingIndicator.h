#pragma once

#include "platform/scene/Component.h"

namespace zarn {

/// Marks the spinner object that a scene shows while it waits. The scenes that show one find it among their
/// own children and show or hide it themselves; these switches are its own.
class LoadingIndicator final : public Component {
public:
    static void describe(Schema<LoadingIndicator>&) {}

    bool indicatorEnabled() const { return _enabled; }
    /// Stores the value and shows (true) or hides (false) every direct child of the indicator.
    void setIndicatorEnabled(bool value);

    static bool active() { return _active; }
    /// Stores the value and shows or hides the live indicator's own object, when there is one.
    static void setActive(bool value);

private:
    void onCreate() override { live_ = this; }

    bool _enabled = false;
    static inline bool _active = false;
    static inline Ref<LoadingIndicator> live_;
};

}  // namespace zarn
