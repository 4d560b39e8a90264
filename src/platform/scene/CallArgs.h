#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/scene/Handle.h"

namespace zarn {

/// One argument of a call by name: what a message, a button or an animation event can carry.
using CallValue = std::variant<bool, int, float, std::string, Ref<Object>>;

/// The arguments of a call by name. Numbers convert between int and float on the way in.
struct CallArgs {
    std::vector<CallValue> values;

    CallArgs() = default;
    template <class... Ts>
    explicit CallArgs(Ts&&... ts) {
        (values.emplace_back(CallValue(std::forward<Ts>(ts))), ...);
    }
    size_t size() const { return values.size(); }
};

}  // namespace zarn
