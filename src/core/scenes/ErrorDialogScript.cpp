/*
 * Copies the error dialog's template on each call and switches the copy on before returning its
 * script.
 */
#include "core/scenes/ErrorDialogScript.h"

#include "platform/content/Assets.h"
#include "platform/scene/World.h"

namespace zarn {

ErrorDialogScript& ErrorDialogScript::ShowErrorDialog() {
    Object& dialog = instantiate(world().assets().requireTemplate(templatePath));
    dialog.setActive(true);
    return *Ref<ErrorDialogScript>(dialog.get<ErrorDialogScript>());
}

}  // namespace zarn
