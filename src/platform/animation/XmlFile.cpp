/*
 * Parses an XML text and gathers located errors, so that one run can report several mistakes. The
 * constructor notes a parse failure like any other error, and nothing is thrown for it until
 * finish().
 */
#include "platform/animation/XmlFile.h"

#include <fmt/format.h>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/content/ContentError.h"

namespace zarn {

// The text is kept beside the parsed document because lineOf() counts its newlines to locate
// errors.
XmlFile::XmlFile(std::string fileName, std::string text) : fileName_(std::move(fileName)), text_(std::move(text)) {
    auto result = doc_.load_buffer(text_.data(), text_.size());
    if (!result) errors_.push_back(fmt::format("{}:{}: {}", fileName_, lineOf(result.offset), result.description()));
}

void XmlFile::error(const pugi::xml_node& at, std::string_view message) {
    errors_.push_back(fmt::format("{}:{}: {}", fileName_, lineOf(at.offset_debug()), message));
}

void XmlFile::onlyAttributes(const pugi::xml_node& node, std::initializer_list<std::string_view> known) {
    for (auto attr : node.attributes())
        if (std::find(known.begin(), known.end(), std::string_view(attr.name())) == known.end())
            error(node, fmt::format("<{}> has no attribute \"{}\"", node.name(), attr.name()));
}

void XmlFile::finish() const {
    if (errors_.empty()) return;
    std::string all;
    // One error per line, in the order they were noted.
    for (auto& e : errors_) all += (all.empty() ? "" : "\n") + e;
    throw ContentError(all);
}

std::string XmlFile::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(fmt::format("{}: cannot be read", path));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int XmlFile::lineOf(ptrdiff_t offset) const {
    if (offset < 0) return 0;
    int line = 1;
    for (ptrdiff_t i = 0; i < offset && i < static_cast<ptrdiff_t>(text_.size()); ++i) line += text_[i] == '\n';
    return line;
}

}  // namespace zarn
