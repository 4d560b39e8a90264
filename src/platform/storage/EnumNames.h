#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

/// The names under which an enumeration's values are saved. Saved records store an enumeration by name, never
/// by number, so that reordering or renumbering values does not change what a saved file means.
///
/// An enumeration takes part in saved records by declaring, once and beside itself, a function found by
/// argument-dependent lookup (a hidden friend inside a class, or a free function in the enumeration's namespace):
///
///     friend const platform::EnumNames<ControlsModes>& enumNames(ControlsModes) {
///         static const platform::EnumNames<ControlsModes> names{
///             "ControlsModes", {{ControlsModes::Standard, "Standard"}, {ControlsModes::Keyboard, "Keyboard"}}};
///         return names;
///     }
///
/// The type name is the element name of the enumeration's items in a saved array.
template <class E>
requires std::is_enum_v<E>
class EnumNames {
public:
    EnumNames(std::string typeName, std::initializer_list<std::pair<E, std::string_view>> names)
        : typeName_(std::move(typeName)) {
        for (const auto& [value, name] : names) names_.emplace_back(value, std::string(name));
    }

    const std::string& typeName() const { return typeName_; }

    /// The name of `value`, or null when the table gives it none.
    const std::string* name(E value) const {
        for (const auto& entry : names_)
            if (entry.first == value) return &entry.second;
        return nullptr;
    }

    /// The value named `name` (exact spelling), if any.
    std::optional<E> value(std::string_view name) const {
        for (const auto& entry : names_)
            if (entry.second == name) return entry.first;
        return std::nullopt;
    }

private:
    std::string typeName_;
    std::vector<std::pair<E, std::string>> names_;
};

}  // namespace platform
