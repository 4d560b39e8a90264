#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Codec.h"

namespace zarn {

/// The named sorting layers, back to front. Everything on a layer is drawn over every layer before it, whatever
/// its order within the layer. The table starts as Background, Default, Foreground, UI; the game may define its
/// own once at start-up, before content loads.
class SortingLayers {
public:
    /// Replaces the table. Names must be unique and include "Default", where new renderers start.
    static void define(std::vector<std::string> backToFront);
    /// The place of a layer in the table, or -1.
    static int find(std::string_view name);
    static const std::vector<std::string>& names();
    /// Grows each time the table is defined, so that cached places can be found again.
    static unsigned version();
};

/// A renderer's sorting layer, kept by name. Assigning an unknown name throws std::invalid_argument.
class SortingLayer {
public:
    SortingLayer() : SortingLayer("Default") {}
    SortingLayer(const char* name) : SortingLayer(std::string(name)) {}
    SortingLayer(std::string name);

    const std::string& name() const { return name_; }
    /// Its place in the table; a name dropped by a later definition of the table counts as Default.
    int index() const;
    friend bool operator==(const SortingLayer& a, const SortingLayer& b) { return a.name_ == b.name_; }

private:
    std::string name_;
    mutable int index_ = 0;
    mutable unsigned version_ = 0;
};

template <>
struct Codec<SortingLayer> {
    static bool parse(std::string_view text, SortingLayer& out, LoadContext& ctx);
    static std::string print(const SortingLayer& layer) { return layer.name(); }
};

}  // namespace zarn
