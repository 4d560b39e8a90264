#pragma once

#include "platform/storage/RecordSchema.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarn {

/// The element names of a saved document: the root element, and for a document whose root is an array, the
/// item names of each array level (defaults as for array members, see RecordSchema).
///
///     toXml(settings, "Settings")
///     toXml(catalogue, {"ArrayOfArrayOfMission", {"ArrayOfMission", "Mission"}})
struct XmlNames {
    XmlNames(const char* rootName) : root(rootName) {}
    XmlNames(std::string rootName, std::vector<std::string> itemNames = {})
        : root(std::move(rootName)), items(std::move(itemNames)) {}

    std::string root;
    std::vector<std::string> items;
};

namespace xmlrecord {

/// A document with the XML declaration (UTF-8) and a root element named `root`.
pugi::xml_node startDocument(pugi::xml_document& document, const std::string& root);
/// The document as text, children indented by two spaces a level.
std::string documentText(const pugi::xml_document& document);
/// Parses `text` into `document` and gives its root element, or records the error (with its line) in `context`.
pugi::xml_node parseDocument(std::string_view text, pugi::xml_document& document, XmlContext& context);
/// Parses as much of `text` as can be parsed into `document`, sets `context` to salvage (with the elements the
/// text ends inside) and gives the root element; none when not even the root's start could be read.
pugi::xml_node parseWhatCanBe(std::string_view text, pugi::xml_document& document, XmlContext& context);

}  // namespace xmlrecord

/// Writes `value` (a record, or an array of them or of plain values) as one XML document. Nothing is written for
/// a value that cannot be saved (an enumeration value without a name, an array without item names): the result is
/// empty and `error`, if given, says why.
template <class T>
std::optional<std::string> toXml(const T& value, const XmlNames& names, std::string* error = nullptr) {
    pugi::xml_document document;
    xmlrecord::XmlContext context;
    const pugi::xml_node root = xmlrecord::startDocument(document, names.root);
    const auto items = xmlrecord::itemNames<T>(names.items);
    if (!xmlrecord::writeValue<T>(root, value, items, context)) {
        if (error) *error = context.error();
        return std::nullopt;
    }
    return xmlrecord::documentText(document);
}

/// Reads `value` from an XML document written by toXml (or by hand). Members without an element keep what
/// `value` held; arrays present in the text replace the arrays held. All or nothing: on a malformed document or
/// a value that does not parse, `value` is left exactly as it was, and `error`, if given, says what was wrong and
/// on which line. When `names` are given, the root element must be named `names.root`; otherwise any root will do.
template <class T>
bool fromXml(std::string_view text, T& value, const XmlNames& names, std::string* error = nullptr) {
    pugi::xml_document document;
    xmlrecord::XmlContext context(text);
    const pugi::xml_node root = xmlrecord::parseDocument(text, document, context);
    if (root && !names.root.empty() && names.root != root.name())
        context.fail(root, "expected the root element <" + names.root + ">");
    if (!context.failed()) {
        T copy = value;
        const auto items = xmlrecord::itemNames<T>(names.items);
        if (xmlrecord::readValue<T>(root, copy, items, context)) {
            value = std::move(copy);
            return true;
        }
    }
    if (error) *error = context.error();
    return false;
}

/// Reads what can be read of a document that fromXml refuses (cut short, garbled, or with values of another
/// layout): every member whose element is whole and whose value reads is set, the rest keep what `value` held, and
/// an array keeps its items in their places (an item that does not read takes its type's default; an item the
/// text ends inside is left out). `passedOver` says, one line each, what was not read. False, with `value` as it
/// was, when there is no root element named `names.root` to read from.
template <class T>
bool salvageXml(std::string_view text, T& value, const XmlNames& names, std::vector<std::string>& passedOver) {
    pugi::xml_document document;
    xmlrecord::XmlContext context(text);
    const pugi::xml_node root = xmlrecord::parseWhatCanBe(text, document, context);
    if (!root || (!names.root.empty() && names.root != root.name())) return false;
    const auto items = xmlrecord::itemNames<T>(names.items);
    xmlrecord::readValue<T>(root, value, items, context);
    passedOver = context.passedOver();
    return true;
}

template <class T>
bool fromXml(std::string_view text, T& value, std::string* error = nullptr) {
    return fromXml(text, value, XmlNames(std::string()), error);
}

}  // namespace zarn
