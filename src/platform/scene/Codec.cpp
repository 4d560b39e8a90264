/*
 * Turns text from content files into field values: small text and number helpers, the codec for
 * template references, and the reading of a record from an XML node's attributes. The helpers
 * return false on bad input and leave the message to the caller, while parseRecord and the
 * template codec report through the LoadContext. The split pieces are views into the text passed
 * in, so that text must outlive them.
 */
#include "platform/scene/Codec.h"

#include <cxxabi.h>
#include <cmath>
#include <memory>
#include <pugixml.hpp>

#include "platform/content/Assets.h"
#include "platform/scene/Object.h"
#include "platform/scene/Schema.h"

namespace zarn {

namespace codec {

// The casts matter because std::isspace is undefined for negative char values, which UTF-8 bytes
// can be.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> splitList(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (trim(text).empty()) return pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        // Empty pieces are kept: "a,,b" gives three, and "a," gives "a" and an empty one.
        pieces.push_back(trim(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return pieces;
}

std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool parseFloat(std::string_view text, float& out) {
    text = trim(text);
    // std::from_chars accepts a minus sign but no leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used up, so "1.5x" fails, as do "inf" and "nan". The output is
    // written only on success.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parseInt(std::string_view text, long long& out) {
    text = trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A number too large for long long fails here; narrower types are range-checked by their own
    // Codec.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

// Seven significant digits hide float noise: 0.1f prints as 0.1, not 0.100000001.
std::string formatFloat(float value) { return fmt::format("{:.7g}", value); }

std::string demangle(const char* name) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free. If demangling fails, the raw
    // name is used.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    std::string text = status == 0 ? plain.get() : name;
    if (text.starts_with("zarn::")) text.erase(0, 6);
    return text;
}

}  // namespace codec

bool Codec<TemplateRef>::parse(std::string_view text, TemplateRef& out, LoadContext& ctx) {
    if (text.empty()) return out.object.reset(), true;
    try {
        Object* t = ctx.assets().loadTemplate(text);
        if (!t) {
            // Returns true although the load failed: the error is already reported, and false
            // would make parseRecord add a second one. The reference keeps its former value.
            ctx.error(fmt::format("no template \"{}\"", text));
            return true;
        }
        out.object = Ref<Object>(t);
    } catch (const std::exception& e) {
        ctx.error(fmt::format("template \"{}\" is bad:\n{}", text, e.what()));
    }
    return true;
}

std::string Codec<TemplateRef>::print(const TemplateRef& v) { return v.get() ? v.get()->name() : ""; }

namespace detail {

std::vector<pugi::xml_node> recordItems(const pugi::xml_node& list) {
    std::vector<pugi::xml_node> items;
    for (auto child : list.children())
        if (child.type() == pugi::node_element) items.push_back(child);
    return items;
}

// Carries on after a bad attribute so that one load reports them all; good attributes are still
// written. Codec<Ref<T>> holds on to the address of the field it fills until paths are resolved,
// so a record with handles must not move before then.
bool parseRecord(const pugi::xml_node& node, LoadContext& ctx, const TypeSchema& schema, void* record) {
    bool ok = true;
    for (auto attr : node.attributes()) {
        const FieldInfo* f = schema.field(attr.name());
        if (!f || !f->parse) {
            ctx.error(fmt::format("<{}> has no field \"{}\"", node.name(), attr.name()));
            ok = false;
        } else if (!f->parse(record, attr.value(), ctx)) {
            ctx.error(fmt::format("\"{}\" is not a valid {}", attr.value(), attr.name()));
            ok = false;
        }
    }
    return ok;
}

}  // namespace detail

}  // namespace zarn
