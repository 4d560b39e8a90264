#pragma once

// How each kind of value in a saved record becomes XML and back. Used by RecordSchema.h and XmlRecord.h; records
// themselves never include this file directly.

#include "platform/scene/EnumNames.h"
#include "platform/storage/XmlScalar.h"

#include <pugixml.hpp>

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zarn {

template <class T>
class RecordSchema;

namespace xmlrecord {

/// A record: a type that describes its saved members to a RecordSchema.
template <class T>
concept XmlRecordType = std::is_class_v<T> && requires(RecordSchema<T>& schema) {
    T::describe(schema);
};

/// An enumeration, saved by the names its owner declares once for content and saves alike:
///     template <> inline const EnumNames<ControlsModes> enumNames<ControlsModes>{{"Standard", ...}, ...};
/// A value is saved by name, never by number, so that reordering or renumbering values keeps saved files valid.
template <class E>
concept XmlNamedEnum = std::is_enum_v<E>;

template <class T>
concept XmlPlainScalar = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, long long> ||
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string>;

/// A value that fits in an attribute or in one element's text.
template <class T>
concept XmlScalarType = XmlPlainScalar<T> || XmlNamedEnum<T>;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
concept XmlVectorType = IsVector<T>::value;

template <class T>
const RecordSchema<T>& schemaFor();

/// The state of one write or read: the text being read (for line numbers) and the first error met.
///
/// A read may salvage instead: then a value that does not read is passed over rather than failing the read (its
/// member keeps what it held, an array item takes its type's default so that the items after it keep their
/// places), elements the text was cut short inside are passed over too, and each is noted in `passedOver`.
class XmlContext {
public:
    explicit XmlContext(std::string_view source = {}) : source_(source) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    /// Records the first error, prefixed with the line of `node` when reading. False, to return at once; true
    /// when salvaging, where the fault is noted and the read goes on past it.
    bool fail(pugi::xml_node node, std::string_view message);
    /// The line of `offset` in the text being read, from 1; 0 when unknown.
    int lineAt(std::ptrdiff_t offset) const;

    /// Salvages from here on. `end` is how far the parser read the text (up to the fault it stopped at), or npos
    /// when it read it all.
    void salvage(std::size_t end) {
        salvaging_ = true;
        end_ = end;
    }
    /// Whether the text ends inside `element` (salvaging only): the parser stopped before its end tag.
    bool isCutShort(pugi::xml_node element) const;
    /// What a salvaging read passed over, one line each, as the errors would have said it.
    const std::vector<std::string>& passedOver() const { return passedOver_; }

private:
    std::string describe(pugi::xml_node node, std::string_view message) const;

    std::string_view source_;
    std::string error_;
    bool salvaging_ = false;
    std::size_t end_ = std::string_view::npos;
    std::vector<std::string> passedOver_;
};

/// The text directly inside `element` (its character data, CDATA included), without its child elements.
std::string elementText(pugi::xml_node element);

/// "ArrayOf" + `typeName` with its first letter in upper case, as an array of that type is named by default.
std::string arrayTypeName(std::string_view itemTypeName);

/// What a value of type V is called as an array item when no name is given: XML Schema's names for plain values
/// ("boolean", "int", "long", "float", "double", "string"), the declared type name of a record, "ArrayOf..." for
/// an array. Empty when unknown: an enumeration, or a record that declares no type name.
template <class V>
std::string xmlTypeName() {
    if constexpr (std::same_as<V, bool>) {
        return "boolean";
    } else if constexpr (std::same_as<V, int>) {
        return "int";
    } else if constexpr (std::same_as<V, long long>) {
        return "long";
    } else if constexpr (std::same_as<V, float>) {
        return "float";
    } else if constexpr (std::same_as<V, double>) {
        return "double";
    } else if constexpr (std::same_as<V, std::string>) {
        return "string";
    } else if constexpr (XmlNamedEnum<V>) {
        return {};
    } else if constexpr (XmlRecordType<V>) {
        return schemaFor<V>().typeName();
    } else if constexpr (XmlVectorType<V>) {
        const std::string item = xmlTypeName<typename V::value_type>();
        return item.empty() ? std::string() : arrayTypeName(item);
    } else {
        static_assert(sizeof(V) == 0, "not a type saved records support");
    }
}

/// The item names of each array level of V: the `given` names first, the default type names for the rest.
template <class V>
void appendItemNames(std::span<const std::string> given, std::vector<std::string>& names) {
    if constexpr (XmlVectorType<V>) {
        using Item = typename V::value_type;
        names.push_back(!given.empty() && !given.front().empty() ? given.front() : xmlTypeName<Item>());
        appendItemNames<Item>(given.empty() ? given : given.subspan(1), names);
    }
}

template <class V>
std::vector<std::string> itemNames(std::span<const std::string> given) {
    std::vector<std::string> names;
    appendItemNames<V>(given, names);
    return names;
}

template <class V>
bool scalarToText(const V& value, std::string& text, pugi::xml_node node, XmlContext& context) {
    if constexpr (std::same_as<V, std::string>) {
        text = value;
    } else if constexpr (XmlNamedEnum<V>) {
        for (const auto& [name, named] : enumNames<V>)
            if (named == value) {
                text = std::string(name);
                return true;
            }
        return context.fail(node, "the value " + std::to_string(static_cast<long long>(value)) +
                                      " of its enumeration has no name to be saved under");
    } else {
        text = formatXmlValue(value);
    }
    return true;
}

template <class V>
bool scalarFromText(std::string_view text, V& value, pugi::xml_node node, XmlContext& context) {
    if constexpr (std::same_as<V, std::string>) {
        value = std::string(text);
        return true;
    } else if constexpr (XmlNamedEnum<V>) {
        std::string known;
        for (const auto& [name, named] : enumNames<V>) {
            if (name == text) {
                value = named;
                return true;
            }
            known += (known.empty() ? "" : ", ") + std::string(name);
        }
        return context.fail(node, "'" + std::string(text) + "' is not one of " + known);
    } else {
        if (parseXmlValue(text, value)) return true;
        return context.fail(node, "'" + std::string(text) + "' is not a valid " + xmlTypeName<V>());
    }
}

template <class V>
bool writeValue(pugi::xml_node element, const V& value, std::span<const std::string> names, XmlContext& context);
template <class V>
bool readValue(pugi::xml_node element, V& value, std::span<const std::string> names, XmlContext& context);

/// Fills `element` (already named) with `value`: text for a plain value, child elements for a record or an
/// array. `names` are the item names of each array level below it.
template <class V>
bool writeValue(pugi::xml_node element, const V& value, std::span<const std::string> names, XmlContext& context) {
    if constexpr (XmlScalarType<V>) {
        std::string text;
        if (!scalarToText(value, text, element, context)) return false;
        if (!text.empty()) element.text().set(text.c_str());
        return true;
    } else if constexpr (XmlRecordType<V>) {
        return schemaFor<V>().write(element, value, context);
    } else if constexpr (XmlVectorType<V>) {
        using Item = typename V::value_type;
        if (names.empty() || names.front().empty())
            return context.fail(element, std::string("the array <") + element.name() +
                                             "> has no item name: give one, or a type name to its item record");
        for (const auto& item : value) {
            pugi::xml_node child = element.append_child(names.front().c_str());
            if (!writeValue<Item>(child, static_cast<const Item&>(item), names.subspan(1), context)) return false;
        }
        return true;
    } else {
        static_assert(sizeof(V) == 0, "not a type saved records support");
    }
}

/// Reads `value` from `element`. Arrays are read afresh and replace the value; records start from the value they
/// hold, and members without an element keep it.
template <class V>
bool readValue(pugi::xml_node element, V& value, std::span<const std::string> names, XmlContext& context) {
    if constexpr (XmlScalarType<V>) {
        if (context.isCutShort(element)) return context.fail(element, "the text ends inside it");
        return scalarFromText(elementText(element), value, element, context);
    } else if constexpr (XmlRecordType<V>) {
        return schemaFor<V>().read(element, value, context);
    } else if constexpr (XmlVectorType<V>) {
        using Item = typename V::value_type;
        if (names.empty() || names.front().empty())
            return context.fail(element, std::string("the array <") + element.name() + "> has no item name");
        V items;
        for (const pugi::xml_node child : element.children(names.front().c_str())) {
            // An item the text ends inside is the last one: left out whole, rather than kept with a part of it.
            if (context.isCutShort(child)) {
                context.fail(child, "the text ends inside it");
                break;
            }
            Item item{};
            if (!readValue<Item>(child, item, names.subspan(1), context)) return false;
            items.push_back(std::move(item));
        }
        value = std::move(items);
        return true;
    } else {
        static_assert(sizeof(V) == 0, "not a type saved records support");
    }
}

}  // namespace xmlrecord
}  // namespace zarn
