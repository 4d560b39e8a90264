#pragma once

#include "platform/scene/Component.h"

namespace zarn {

/// The generic error dialog, on the root of the template "ErrorDialog" (its texts, picture and close button are
/// content). Each ShowErrorDialog makes one more dialog; closing hides it, and it stays until the scene ends.
class ErrorDialogScript final : public Component {
public:
    static constexpr const char* templatePath = "ErrorDialog";

    static void describe(Schema<ErrorDialogScript>& s) { s.method("closeWindow", &ErrorDialogScript::closeWindow); }

    /// A new dialog from the template, shown. Throws ContentError when the template is missing.
    static ErrorDialogScript& ShowErrorDialog();
    /// Hides the dialog (it is not destroyed).
    void closeWindow() { object().setActive(false); }
};

/// A stub that scenes may carry beside an error button.
class ErrorButtonTrigger final : public Component {
public:
    static void describe(Schema<ErrorButtonTrigger>&) {}
};

/// A stub that scenes may carry where a connection check once stood.
class OnStartConnectionCheck final : public Component {
public:
    static void describe(Schema<OnStartConnectionCheck>&) {}
};

}  // namespace zarn
