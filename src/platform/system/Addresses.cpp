/*
 * Turns the XML text of the settings file into a map from key to URL and answers look-ups in it.
 * Loading reads the whole file into memory and hands it to the parser, which also takes text
 * directly. Text that is not well-formed or has another root element gives an empty map, while a
 * bad or repeated entry is only logged and skipped. The look-ups never change the map.
 */
#include "platform/system/Addresses.h"

#include <spdlog/spdlog.h>
#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace zarn {

namespace {

int lineAt(std::string_view text, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace

Addresses Addresses::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        spdlog::error("{}: the addresses file could not be read; no outside address is known", file.string());
        return {};
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parse(text, file.string());
}

Addresses Addresses::parse(std::string_view text, std::string_view source) {
    Addresses addresses;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        spdlog::error("{}:{}: the addresses file is not well-formed XML: {}", source, lineAt(text, parsed.offset),
                      parsed.description());
        return addresses;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "Addresses") {
        spdlog::error("{}:{}: the addresses file's root element must be <Addresses>, not <{}>", source,
                      lineAt(text, root.offset_debug()), root.name());
        return addresses;
    }
    for (const pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element) continue;
        const int line = lineAt(text, entry.offset_debug());
        // A missing attribute reads as empty text in pugixml, so an absent key and an empty one
        // take the same branch; a missing url is stored as an empty address.
        const std::string_view key = entry.attribute("key").value();
        if (std::string_view(entry.name()) != "Address" || key.empty()) {
            spdlog::error("{}:{}: expected <Address key=\"...\" url=\"...\"/>, found <{}>", source, line, entry.name());
            continue;
        }
        const bool added = addresses.urls_.emplace(std::string(key), entry.attribute("url").value()).second;
        if (!added) spdlog::error("{}:{}: the address '{}' is listed twice; the first one is used", source, line, key);
    }
    return addresses;
}

const std::string& Addresses::get(std::string_view key) const {
    // Static, so the reference handed back for an unknown key stays valid after the call.
    static const std::string none;
    const auto found = urls_.find(key);
    if (found == urls_.end()) {
        spdlog::error("Unknown outside address '{}': the addresses file does not list it", key);
        return none;
    }
    return found->second;
}

bool Addresses::has(std::string_view key) const { return urls_.find(key) != urls_.end(); }

}  // namespace zarn
