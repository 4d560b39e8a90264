/*
 * Keeps one process-wide list of layer names, back to front, and turns a name into its position
 * there. A SortingLayer caches that position with the table version it was looked up under.
 * Defining a new list raises the version, so a cached position is looked up again when index() is
 * next called.
 */
#include "platform/render/SortingLayers.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <stdexcept>

namespace zarn {

namespace {

struct Table {
    std::vector<std::string> names{"Background", "Default", "Foreground", "UI"};
    unsigned version = 1;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

void SortingLayers::define(std::vector<std::string> backToFront) {
    // Both checks run before the table is touched, so a rejected list leaves the old names and
    // version in place.
    for (size_t i = 0; i < backToFront.size(); ++i)
        if (std::find(backToFront.begin(), backToFront.begin() + i, backToFront[i]) != backToFront.begin() + i)
            throw std::invalid_argument(fmt::format("sorting layer \"{}\" named twice", backToFront[i]));
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
        throw std::invalid_argument("the sorting layers must include \"Default\"");
    table().names = std::move(backToFront);
    ++table().version;
}

int SortingLayers::find(std::string_view name) {
    auto& names = table().names;
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

const std::vector<std::string>& SortingLayers::names() { return table().names; }

unsigned SortingLayers::version() { return table().version; }

SortingLayer::SortingLayer(std::string name) : name_(std::move(name)) {
    index_ = SortingLayers::find(name_);
    if (index_ < 0)
        throw std::invalid_argument(
            fmt::format("no sorting layer \"{}\" (there are {})", name_, fmt::join(SortingLayers::names(), ", ")));
    version_ = SortingLayers::version();
}

int SortingLayer::index() const {
    if (version_ != SortingLayers::version()) {
        index_ = SortingLayers::find(name_);
        // A layer missing from the new list sorts as "Default", which define() insists on; name_
        // is kept, so a later list can bring it back.
        if (index_ < 0) index_ = SortingLayers::find("Default");
        version_ = SortingLayers::version();
    }
    return index_;
}

bool Codec<SortingLayer>::parse(std::string_view text, SortingLayer& out, LoadContext& ctx) {
    try {
        out = SortingLayer(std::string(codec::trim(text)));
    } catch (const std::invalid_argument& e) {
        // The constructor throws before the assignment, so `out` keeps its earlier value.
        ctx.error(e.what());
    }
    return true;
}

}  // namespace zarn
