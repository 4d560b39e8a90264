/*
 * Does the untemplated half of saving and loading records: it builds the head of the XML document,
 * moves text in and out of the store, and reports what went wrong with a load. A load reads the
 * text first; if parsing fails, the text is put aside before anything is salvaged, and the salvage
 * is reported last.
 */
#include "core/state/SerializationExtensions.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "platform/storage/PreferencesStore.h"

namespace zarn {

pugi::xml_node SerializationExtensions::startDocument(pugi::xml_document& document, const std::string& root) {
    // The declaration is appended before the root because XML allows it only at the very start of
    // a document.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-16");
    pugi::xml_node element = document.append_child(root.c_str());
    element.append_attribute("xmlns:xsi").set_value("http://www.w3.org/2001/XMLSchema-instance");
    element.append_attribute("xmlns:xsd").set_value("http://www.w3.org/2001/XMLSchema");
    // The node is a handle into `document`, so the caller must keep the document alive while
    // filling it.
    return element;
}

PreferencesStore& SerializationExtensions::store() { return CoreServices::current().store; }

std::string SerializationExtensions::storedText(std::string_view key) { return store().getString(key); }

void SerializationExtensions::commit(std::string_view key, std::string text) {
    store().commit({{std::string(key), std::move(text)}});
}

void SerializationExtensions::warnMissing(std::string_view key) {
    spdlog::warn("{} not loaded From Player Prefs", key);
}

void SerializationExtensions::keepUnreadable(std::string_view key, const std::string& text, std::string_view reason) {
    spdlog::warn("{} not loaded", key);
    PreferencesStore& prefs = store();
    std::string kept = std::string(key) + unreadableSuffix;
    // Stops at the first key that is free or already holds this same text, so loading one damaged
    // record repeatedly adds no further copies. If "Settings.unreadable" holds another text,
    // "Settings.unreadable.2" is tried next.
    for (int n = 2; prefs.has(kept) && prefs.getString(kept) != text; ++n)
        kept = std::string(key) + unreadableSuffix + "." + std::to_string(n);
    if (!prefs.has(kept)) {
        prefs.setString(kept, text);
        prefs.save();  // on disk before anything is saved over the record
    }
    spdlog::warn("{}: {}; its text is kept under \"{}\"", key, reason, kept);
}

void SerializationExtensions::warnSalvaged(std::string_view key, const std::vector<std::string>& passedOver) {
    // A record damaged all through could pass over thousands of values: the first few say what went wrong.
    constexpr std::size_t told = 5;
    std::string list;
    // Seven passed-over values give five joined by "; " and then "; and 2 more".
    for (std::size_t i = 0; i < passedOver.size() && i < told; ++i) list += (i ? "; " : "") + passedOver[i];
    if (passedOver.size() > told) list += fmt::format("; and {} more", passedOver.size() - told);
    spdlog::warn("{}: what could be read of it is kept{}{}", key,
                 passedOver.empty() ? "" : "; passed over, keeping their defaults: ", list);
}

}  // namespace zarn
