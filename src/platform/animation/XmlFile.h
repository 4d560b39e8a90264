#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace zarn {

/// An XML asset being read: its parsed document and the located errors found in it ("file:line: message").
/// Readers note every error they meet and call finish() at the end, which throws them all as one ContentError.
class XmlFile {
public:
    XmlFile(std::string fileName, std::string text);

    /// The root element, or an empty node after a parse error (already noted).
    pugi::xml_node root() const { return doc_.document_element(); }
    void error(const pugi::xml_node& at, std::string_view message);
    /// Notes an error for each attribute of `node` that is not among `known`.
    void onlyAttributes(const pugi::xml_node& node, std::initializer_list<std::string_view> known);
    bool ok() const { return errors_.empty(); }
    /// Throws ContentError with every error noted, if any.
    void finish() const;

    static std::string readFile(const std::string& path);

private:
    int lineOf(ptrdiff_t offset) const;

    std::string fileName_;
    std::string text_;
    pugi::xml_document doc_;
    std::vector<std::string> errors_;
};

}  // namespace zarn
