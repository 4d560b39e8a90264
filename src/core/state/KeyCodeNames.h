#pragma once

#include "platform/input/KeyCode.h"
#include "platform/scene/EnumNames.h"

namespace zarn {

/// Every key by the name the platform gives it ("UpArrow", "C", "Slash"), so that key maps are saved and set in
/// content by key name.
template <>
inline const EnumNames<KeyCode> enumNames<KeyCode> = [] {
    EnumNames<KeyCode> names;
    for (const KeyCode key : allKeyCodes()) names.emplace_back(keyName(key), key);
    return names;
}();

}  // namespace zarn
