#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Animator;

/// Shows or hides the achievement table: its animator's bool "show" plays the table in or out, and the table's
/// scrolling (the first behaviour on its first child) works only while it is shown.
class TableAnimator final : public Component {
public:
    static void describe(Schema<TableAnimator>& s);

    bool active() const { return _active; }
    void setActive(bool value);

    bool _active = false;
    Ref<Animator> animator;

private:
    void onCreate() override;
};

}  // namespace zarn
