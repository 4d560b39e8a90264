#include "platform/storage/XmlCodec.h"

#include <algorithm>
#include <cctype>

namespace zarn::xmlrecord {

bool XmlContext::fail(pugi::xml_node node, std::string_view message) {
    if (salvaging_) {
        passedOver_.push_back(describe(node, message));
        return true;
    }
    if (!error_.empty()) return false;  // the first fault is the one worth reporting
    error_ = describe(node, message);
    return false;
}

std::string XmlContext::describe(pugi::xml_node node, std::string_view message) const {
    std::string text;
    const int line = source_.empty() ? 0 : lineAt(node.offset_debug());
    if (line > 0) text = "line " + std::to_string(line) + ": ";
    if (node && node.type() == pugi::node_element) text += "<" + std::string(node.name()) + ">: ";
    return text += message;
}

namespace {

pugi::xml_node nextElement(pugi::xml_node node) {
    for (node = node.next_sibling(); node; node = node.next_sibling())
        if (node.type() == pugi::node_element) return node;
    return {};
}

pugi::xml_node lastElementChild(pugi::xml_node node) {
    for (node = node.last_child(); node; node = node.previous_sibling())
        if (node.type() == pugi::node_element) return node;
    return {};
}

std::size_t offsetOf(pugi::xml_node node) {
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(node.offset_debug(), 0));
}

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
    for (std::size_t at = offsetOf(element); at < end; ++at) {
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

bool XmlContext::isCutShort(pugi::xml_node element) const {
    if (!salvaging_ || end_ == std::string_view::npos) return false;
    // The parser ends each element before it starts the next, so only the last element at each depth, from the
    // root down, can have been open where it stopped. Asked of the few elements a record reads, never of all.
    for (pugi::xml_node node = element; node && node.type() == pugi::node_element; node = node.parent())
        if (nextElement(node)) return false;
    const std::size_t end = std::min(end_, source_.size());
    const pugi::xml_node last = lastElementChild(element);
    return !closesItself(source_, element, end) &&
           !endTagBefore(source_, element, offsetOf(last ? last : element), end);
}

int XmlContext::lineAt(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    const auto end = source_.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(source_.size()));
    return 1 + static_cast<int>(std::count(source_.begin(), end, '\n'));
}

std::string elementText(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    return text;
}

std::string arrayTypeName(std::string_view itemTypeName) {
    std::string name = "ArrayOf";
    name += itemTypeName;
    if (name.size() > 7) name[7] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[7])));
    return name;
}

}  // namespace zarn::xmlrecord
