#pragma once

#include <string>
#include <string_view>

namespace zarn {

/// Opens outside web pages (store pages, social pages, privacy pages) in the player's browser.
/// Only whole http and https addresses are opened: a scheme of "http" or "https" in any case, "//", a host, and
/// no spaces or control characters anywhere. Anything else (an empty link, "file:", "javascript:", a link with a
/// command tacked on) is refused and logged, and nothing is started. Subclasses say how an accepted link opens.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Opens `link` if it is an address the opener accepts. True when it was handed on to be opened; false when it
    /// was refused or could not be started (both logged). Never blocks on the browser.
    bool open(std::string_view link);

    /// Whether `link` is an address `open` accepts; on refusal `reason` (if given) says why.
    static bool accepts(std::string_view link, std::string* reason = nullptr);

protected:
    /// Opens a link that passed the checks. False (and a logged error) when it could not be started.
    virtual bool launch(const std::string& link) = 0;
};

}  // namespace zarn
