/*
 * Decides whether a link may be opened and passes an accepted one on to launch. open asks accepts
 * first and logs the reason for a refusal; an empty link is only a warning, any other refusal an
 * error.
 */
#include "platform/system/LinkOpener.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

namespace zarn {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size check comes first because std::equal reads as many characters of `text` as the
    // prefix has.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// A refused link may hold line breaks or terminal escapes: show them as '?' so it cannot forge log lines.
std::string printable(std::string_view link) {
    std::string shown(link);
    for (char& ch : shown)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = '?';
    return shown;
}

bool refuse(std::string* reason, const char* why) {
    if (reason) *reason = why;
    return false;
}

}  // namespace

bool LinkOpener::accepts(std::string_view link, std::string* reason) {
    if (link.empty()) return refuse(reason, "the link is empty");
    const bool blankOrControl = std::any_of(link.begin(), link.end(), [](char ch) {
        // Compared as unsigned, so bytes of UTF-8 text from 0x80 up are not taken for control
        // characters.
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7F;
    });
    if (blankOrControl) return refuse(reason, "the link holds spaces or control characters");
    std::string_view rest;
    if (startsWithNoCase(link, "https://"))
        rest = link.substr(8);
    else if (startsWithNoCase(link, "http://"))
        rest = link.substr(7);
    else
        return refuse(reason, "only http and https links are opened");
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // Drops any user part, so the check below sees what follows it: after the scheme, "me@:80/x"
    // gives "me@:80", then ":80", which starts with the port and is refused.
    if (const auto at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    if (host.empty() || host.front() == ':') return refuse(reason, "the link names no host");
    return true;
}

bool LinkOpener::open(std::string_view link) {
    std::string reason;
    if (!accepts(link, &reason)) {
        if (link.empty())
            spdlog::warn("Link not opened: {}", reason);
        else
            spdlog::error("Link '{}' not opened: {}", printable(link), reason);
        return false;
    }
    return launch(std::string(link));
}

}  // namespace zarn
