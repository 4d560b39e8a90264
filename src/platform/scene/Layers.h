#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zarn {

/// The names of the 32 object layers. Content names layers; physics decides which layers meet.
class Layers {
public:
    static constexpr int count = 32;
    /// The layer of a name (or a number written as text), or -1.
    static int byName(std::string_view name);
    static const std::string& name(int layer);
    /// Names a layer; the game does this once at start-up.
    static void define(int layer, std::string name);
    static unsigned mask(std::initializer_list<std::string_view> names);

private:
    static std::array<std::string, count>& names();
};

}  // namespace zarn
