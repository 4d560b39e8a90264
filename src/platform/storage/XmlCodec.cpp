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

bool XmlContext::isCutShort(pugi::xml_node element) const {
    return salvaging_ && std::find(cutShort_.begin(), cutShort_.end(), element) != cutShort_.end();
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
