#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class GUIController;

/// The resurrection dialog's own layout, laid anew each time the run controller opens it: with an extra life left
/// it shows the heart with the count and the extra-life button, else the egg; the free-resurrection button only
/// when a rewarded video is ready. Its children: "heart" (text "CountText"), "egg", "clock", the buttons
/// "BtnResDialogExtraLife", "BtnResDialogGetFree" (icons "container/extraLife_icon", "container/resurrect_icon") and
/// "BtnResDialogContinue", which is always there. The buttons act only through the controller.
///
/// The dialog hides its clock when it opens; an Animation on the dialog's own object, when it has one, plays its
/// first clip at each opening, and that clip is what brings the clock in.
class ResurrectionDialogScript final : public Component {
public:
    static void describe(Schema<ResurrectionDialogScript>& s);

    /// Declines the resurrection, as the button "BtnResDialogContinue" does.
    void EndTime();

    /// The run controller: the GUIController among the dialog's parents.
    Ref<GUIController> controller;
    bool isExtraLifeLeft = true;

private:
    void onEnable() override;
    void onStart() override;
    void layOut();
    void show(const char* path, bool shown);
    void place(const char* path, float x, float y);
};

}  // namespace zarn
