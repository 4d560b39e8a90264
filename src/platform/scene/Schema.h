#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

#include "platform/scene/CallArgs.h"
#include "platform/scene/Codec.h"

#include <pugixml.hpp>

namespace zarn {

class Component;

/// A field that content may set: how to read it from an attribute (or a child element, for lists of
/// records), print it and copy it. `target` points at the Component (or, for records, at the record).
struct FieldInfo {
    std::string name;
    std::function<bool(void* target, std::string_view text, LoadContext&)> parse;
    std::function<bool(void* target, const pugi::xml_node& node, LoadContext&)> parseNode;  ///< Optional.
    std::function<std::string(const void* target)> print;
    std::function<void(void* dst, const void* src, const CloneMap&)> copy;
};

/// A method that content, messages and animation events may call by name.
struct MethodInfo {
    std::string name;
    size_t arity = 0;
    std::function<void(void* target, const CallArgs&)> call;
};

/// Everything a type declares about itself, once, in its `describe`.
class TypeSchema {
public:
    const FieldInfo* field(std::string_view name) const;
    const MethodInfo* method(std::string_view name) const;
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<MethodInfo>& methods() const { return methods_; }

    void add(FieldInfo f) { fields_.push_back(std::move(f)); }
    void add(MethodInfo m) { methods_.push_back(std::move(m)); }

private:
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
};

template <class M>
constexpr bool IsRecordList = false;
template <class Item>
requires requires { Item::describe; }
constexpr bool IsRecordList<std::vector<Item>> = true;

namespace detail {
/// Converts one argument of a call by name to a parameter type; throws std::invalid_argument when it can't.
template <class P>
P argument(const CallArgs& args, size_t i);

template <class T>
T* cast(void* target) {
    if constexpr (requires(T * t) { static_cast<Component*>(t); })
        return static_cast<T*>(static_cast<Component*>(target));
    else
        return static_cast<T*>(target);
}
template <class T>
const T* cast(const void* target) {
    return cast<T>(const_cast<void*>(target));
}
/// The `<item>` children of a list element.
std::vector<pugi::xml_node> recordItems(const pugi::xml_node& list);
/// Sets a record's fields from an element's attributes; unknown ones are located errors.
bool parseRecord(const pugi::xml_node& node, LoadContext& ctx, const TypeSchema& schema, void* record);
}  // namespace detail

/// The builder a type's `describe` receives:
///
///     static void describe(Schema<Geiser>& s) {
///         s.field("geiserType", &Geiser::geiserType);
///         s.method("Erupt", &Geiser::Erupt);
///     }
///
/// Members of a base class may be named too, so a subclass's describe can call its base's describe first.
template <class T>
class Schema {
public:
    explicit Schema(TypeSchema& schema) : schema_(schema) {}

    template <class U, class M>
    requires std::is_base_of_v<U, T> Schema& field(std::string name, M U::*member) {
        FieldInfo f;
        f.name = std::move(name);
        if constexpr (IsRecordList<M>) {
            using Item = typename M::value_type;
            f.parseNode = [member](void* t, const pugi::xml_node& node, LoadContext& ctx) {
                // Sized before reading, since handles resolve later into the elements' addresses.
                M& list = detail::cast<T>(t)->*member;
                auto items = detail::recordItems(node);
                list.assign(items.size(), Item{});
                bool ok = true;
                for (size_t i = 0; i < items.size(); ++i)
                    ok = detail::parseRecord(items[i], ctx, schemaOf<Item>(), &list[i]) && ok;
                return ok;
            };
            f.print = [member](const void* t) { return std::to_string((detail::cast<T>(t)->*member).size()); };
        } else {
            f.parse = [member](void* t, std::string_view text, LoadContext& ctx) {
                return Codec<M>::parse(text, detail::cast<T>(t)->*member, ctx);
            };
            f.print = [member](const void* t) { return Codec<M>::print(detail::cast<T>(t)->*member); };
        }
        f.copy = [member](void* dst, const void* src, const CloneMap& map) {
            copyField(detail::cast<T>(dst)->*member, detail::cast<T>(src)->*member, map);
        };
        schema_.add(std::move(f));
        return *this;
    }

    template <class U, class R, class... Params>
    requires std::is_base_of_v<U, T> Schema& method(std::string name, R (U::*fn)(Params...)) {
        MethodInfo m;
        m.name = std::move(name);
        m.arity = sizeof...(Params);
        m.call = [fn](void* t, const CallArgs& args) {
            callWith(detail::cast<T>(t), fn, args, std::index_sequence_for<Params...>{});
        };
        schema_.add(std::move(m));
        return *this;
    }

    /// The schema of a record or component type, built from its describe on first use.
    template <class X>
    static const TypeSchema& schemaOf() {
        static const TypeSchema built = [] {
            TypeSchema s;
            Schema<X> builder(s);
            X::describe(builder);
            return s;
        }();
        return built;
    }

private:
    template <class U, class R, class... Params, size_t... I>
    static void callWith(T* t, R (U::*fn)(Params...), const CallArgs& args, std::index_sequence<I...>) {
        (t->*fn)(detail::argument<std::decay_t<Params>>(args, I)...);
    }

    TypeSchema& schema_;
};

namespace detail {
template <class P>
P argument(const CallArgs& args, size_t i) {
    if (i >= args.size()) {
        if constexpr (std::is_default_constructible_v<P>) return P{};  // animation events may pass nothing
        throw std::invalid_argument("missing argument");
    }
    const CallValue& v = args.values[i];
    if constexpr (std::is_same_v<P, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        if (auto* n = std::get_if<int>(&v)) return *n != 0;
    } else if constexpr (std::is_enum_v<P>) {
        if (auto* n = std::get_if<int>(&v)) return static_cast<P>(*n);
    } else if constexpr (std::is_integral_v<P>) {
        if (auto* n = std::get_if<int>(&v)) return static_cast<P>(*n);
        if (auto* f = std::get_if<float>(&v)) return static_cast<P>(*f);
    } else if constexpr (std::is_floating_point_v<P>) {
        if (auto* f = std::get_if<float>(&v)) return static_cast<P>(*f);
        if (auto* n = std::get_if<int>(&v)) return static_cast<P>(*n);
    } else if constexpr (std::is_same_v<P, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) return *s;
    } else if constexpr (std::is_same_v<P, Ref<Object>>) {
        if (auto* o = std::get_if<Ref<Object>>(&v)) return *o;
    }
    throw std::invalid_argument("argument " + std::to_string(i) + " has the wrong type");
}
}  // namespace detail

}  // namespace zarn
