#pragma once

#include "platform/scene/Component.h"

namespace zarn {

class Animator;

/// The top bar holding both life bars, "TopBarContainer". It waits frozen above the screen ("StartPos"),
/// slides in when the fight starts ("Show") and leaves when it ends ("Hide"); its animator has the states
/// "TopBarShow" and "TopBarHide".
class TopBarContainer final : public Component {
public:
    static void describe(Schema<TopBarContainer>& s);

    Ref<Animator> anim;

    /// Animation stopped; the bar stands at height 6 (x kept, depth 0), above the screen.
    void StartPos();
    void Show();
    void Hide();

private:
    void onStart() override;
    Animator& animator();
};

}  // namespace zarn
