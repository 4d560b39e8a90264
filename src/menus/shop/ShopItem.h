#pragma once

#include <string>
#include <utility>

namespace zarn {

/// One item of a catalogue list: what the cave's lists are built from.
class ShopItem {
public:
    ShopItem(std::string id, std::string name, std::string description)
        : id(std::move(id)), name(std::move(name)), description(std::move(description)) {}

    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }

private:
    std::string id;
    std::string name;
    std::string description;
};

}  // namespace zarn
