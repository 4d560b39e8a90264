#include "platform/storage/XmlRecord.h"

#include <algorithm>
#include <sstream>

namespace zarn::xmlrecord {

pugi::xml_node startDocument(pugi::xml_document& document, const std::string& root) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-8");
    return document.append_child(root.c_str());
}

std::string documentText(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

pugi::xml_node parseDocument(std::string_view text, pugi::xml_document& document, XmlContext& context) {
    // Keep white space when it is an element's whole text, so that a saved string of spaces reads back as such.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!parsed) {
        const int line = context.lineAt(parsed.offset);
        context.fail(pugi::xml_node(), "line " + std::to_string(line) + ": malformed XML: " + parsed.description());
        return {};
    }
    const pugi::xml_node root = document.document_element();
    if (!root) context.fail(pugi::xml_node(), "the document has no root element");
    return root;
}

pugi::xml_node parseWhatCanBe(std::string_view text, pugi::xml_document& document, XmlContext& context) {
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    // A document that fails to parse keeps what was read before the fault. The fault's offset is the character
    // at which the parser stopped (the last one of a text cut short): it was read, and may end a tag.
    context.salvage(parsed ? std::string_view::npos
                           : static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0)) + 1);
    return document.document_element();
}

}  // namespace zarn::xmlrecord
