#pragma once

#include <fmt/format.h>
#include <charconv>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/scene/EnumNames.h"
#include "platform/scene/Handle.h"
#include "platform/scene/LoadContext.h"

namespace pugi {
class xml_node;
}

namespace zarn {

class Object;
class Component;

/// Maps the handles of an original tree to those of its copy, so that a copy's fields point into the copy.
class CloneMap {
public:
    virtual ~CloneMap() = default;
    /// The copy of `original`, or null when it lies outside the copied tree.
    virtual Object* copyOf(const Object* original) const = 0;
    virtual Component* copyOf(const Component* original) const = 0;
};

/// How a field's type is read from content, printed and copied. Specialise it for a new field type.
template <class T, class = void>
struct Codec;

namespace codec {
std::string_view trim(std::string_view s);
/// Splits "a, b, c" into trimmed pieces; an empty text gives none.
std::vector<std::string_view> splitList(std::string_view text, char separator = ',');
/// Splits "1 2.5 -3" at white space.
std::vector<std::string_view> splitWords(std::string_view text);
bool parseFloat(std::string_view text, float& out);
bool parseInt(std::string_view text, long long& out);
std::string formatFloat(float value);
std::string demangle(const char* name);
}  // namespace codec

template <>
struct Codec<bool> {
    static bool parse(std::string_view text, bool& out, LoadContext&) {
        if (text == "true" || text == "1") return out = true, true;
        if (text == "false" || text == "0") return out = false, true;
        return false;
    }
    static std::string print(bool v) { return v ? "true" : "false"; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool parse(std::string_view text, T& out, LoadContext&) {
        long long v = 0;
        if (!codec::parseInt(text, v) || v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            v > static_cast<long long>(std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(v);
        return true;
    }
    static std::string print(T v) { return std::to_string(v); }
};

template <>
struct Codec<float> {
    static bool parse(std::string_view text, float& out, LoadContext&) { return codec::parseFloat(text, out); }
    static std::string print(float v) { return codec::formatFloat(v); }
};

template <>
struct Codec<std::string> {
    static bool parse(std::string_view text, std::string& out, LoadContext&) { return out = text, true; }
    static std::string print(const std::string& v) { return v; }
};

template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    /// "x y" (a missing z stays as it was), or one number for all.
    static bool parse(std::string_view text, V& out, LoadContext&) {
        auto words = codec::splitWords(text);
        if (words.empty() || words.size() > N) return false;
        V v = out;
        for (int i = 0; i < N; ++i) {
            auto& word = words[words.size() == 1 ? 0 : std::min<size_t>(i, words.size() - 1)];
            if (i >= static_cast<int>(words.size()) && words.size() != 1) break;
            if (!codec::parseFloat(word, v[i])) return false;
        }
        out = v;
        return true;
    }
    static std::string print(const V& v) {
        std::string s;
        for (int i = 0; i < N; ++i) s += (i ? " " : "") + codec::formatFloat(v[i]);
        return s;
    }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool parse(std::string_view text, E& out, LoadContext&) {
        for (auto& [name, value] : enumNames<E>)
            if (name == text) return out = value, true;
        return false;
    }
    static std::string print(E v) {
        for (auto& [name, value] : enumNames<E>)
            if (value == v) return std::string(name);
        return std::to_string(static_cast<long long>(v));
    }
};

/// A handle field names an object by path (see LoadContext::resolveLater), or a component by the path of
/// its object: the first component of the field's type there.
template <class T>
struct Codec<Ref<T>> {
    static bool parse(std::string_view text, Ref<T>& out, LoadContext& ctx) {
        if (text.empty()) return out.reset(), true;
        std::string path(text);
        ctx.resolveLater(path, [&out, &ctx, path](auto& found) {
            if constexpr (std::is_same_v<T, Object>) {
                out = Ref<Object>(found);
            } else {
                T* component = found.template get<T>();
                if (!component) ctx.error(fmt::format("\"{}\" has no {}", path, typeName()));
                out = Ref<T>(component);
            }
        });
        return true;
    }
    static std::string print(const Ref<T>& v) {
        auto* t = v.tryGet();
        if (!t) return "";
        if constexpr (std::is_same_v<T, Object>)
            return t->path();
        else
            return t->object().path();
    }
    static void copy(Ref<T>& dst, const Ref<T>& src, const CloneMap& map) {
        T* target = src.tryGet();
        if (!target) return dst.reset();
        if (auto* copied = map.copyOf(target)) {
            if constexpr (std::is_same_v<T, Object>)
                dst = Ref<Object>(copied);
            else
                dst = Ref<T>(static_cast<T*>(copied));
        } else {
            dst = src;
        }
    }
    static std::string typeName() { return codec::demangle(typeid(T).name()); }
};

/// A template reference: names a template by resource path, such as "Pickups/Meat". Keeps it as an object
/// handle, so it compares by identity like any other.
struct TemplateRef {
    Ref<Object> object;
    Object* get() const { return object.tryGet(); }
    explicit operator bool() const { return object.alive(); }
    operator Ref<Object>() const { return object; }
};

template <>
struct Codec<TemplateRef> {
    static bool parse(std::string_view text, TemplateRef& out, LoadContext& ctx);
    static std::string print(const TemplateRef& v);
};

/// Lists read from a comma-separated attribute. Lists of records are read from a child element instead
/// (see Schema).
template <class T>
    struct Codec < std::vector<T>,
    std::enable_if_t < !std::is_class_v<T> || !requires {
    T::describe;
} >> {static bool parse(std::string_view text, std::vector<T>& out, LoadContext& ctx){std::vector<T> items;
auto pieces = codec::splitList(text);
items.resize(pieces.size());
for (size_t i = 0; i < pieces.size(); ++i)
    if (!Codec<T>::parse(pieces[i], items[i], ctx)) return false;
// Handles resolve later into the elements' addresses, so the list must not move afterwards.
out = std::move(items);
return true;
}  // namespace zarn
static std::string print(const std::vector<T>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + Codec<T>::print(v[i]);
    return s;
}
}
;

template <class T>
constexpr bool IsVector = false;
template <class T>
constexpr bool IsVector<std::vector<T>> = true;

template <class T>
concept HasCopy = requires(T& a, const T& b, const CloneMap& m) {
    Codec<T>::copy(a, b, m);
};

/// Copies one field from an original into its copy, pointing handles into the copy.
template <class T>
void copyField(T& dst, const T& src, const CloneMap& map) {
    if constexpr (HasCopy<T>) {
        Codec<T>::copy(dst, src, map);
    } else if constexpr (IsVector<T>) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) copyField(dst[i], src[i], map);
    } else {
        dst = src;
    }
}

}  // namespace zarn
