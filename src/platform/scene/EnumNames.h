#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace zarn {

/// Names of an enumeration's values, as content and saved records write them:
///     template <> inline const EnumNames<Geiser::Kind> enumNames<Geiser::Kind>{{"Water", Geiser::Kind::Water}};
template <class E>
using EnumNames = std::vector<std::pair<std::string_view, E>>;
template <class E>
extern const EnumNames<E> enumNames;

}  // namespace zarn
