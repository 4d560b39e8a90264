#include "platform/storage/XmlRecord.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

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

namespace {

// Whether the text from `from` up to `end` holds the end tag of `element`: "</name", spaces, ">".
bool endTagBefore(std::string_view text, pugi::xml_node element, std::size_t from, std::size_t end) {
    const std::string tag = std::string("</") + element.name();
    for (std::size_t at = text.find(tag, from); at != std::string_view::npos && at < end; at = text.find(tag, at + 1)) {
        std::size_t after = at + tag.size();
        while (after < end && std::isspace(static_cast<unsigned char>(text[after]))) ++after;
        if (after < end && text[after] == '>') return true;
    }
    return false;
}

// Whether the start tag of `element` closes itself ("<name ... />") before `end`.
bool closesItself(std::string_view text, pugi::xml_node element, std::size_t end) {
    char quote = 0;
    for (std::size_t at = static_cast<std::size_t>(element.offset_debug()); at < end; ++at) {
        const char c = text[at];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return at > 0 && text[at - 1] == '/';
        }
    }
    return false;
}

}  // namespace

pugi::xml_node parseWhatCanBe(std::string_view text, pugi::xml_document& document, XmlContext& context) {
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    // A document that fails to parse keeps what was read before the fault. Every element but the last at each
    // depth was ended before the next began; those last ones may have been cut short where the fault is.
    std::vector<pugi::xml_node> cutShort;
    if (!parsed) {
        // The fault's offset is the character at which the parser stopped (the last one of a text cut short): it
        // was read, and may be the end of a tag.
        const std::size_t end =
            std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0)) + 1, text.size());
        for (pugi::xml_node open = document.document_element(); open;) {
            pugi::xml_node last;
            for (pugi::xml_node child = open.last_child(); child; child = child.previous_sibling())
                if (child.type() == pugi::node_element) {
                    last = child;
                    break;
                }
            const std::size_t contentFrom =
                static_cast<std::size_t>(std::max<std::ptrdiff_t>((last ? last : open).offset_debug(), 0));
            if (closesItself(text, open, end) || endTagBefore(text, open, contentFrom, end)) break;
            cutShort.push_back(open);
            open = last;
        }
    }
    context.salvage(std::move(cutShort));
    return document.document_element();
}

}  // namespace zarn::xmlrecord
