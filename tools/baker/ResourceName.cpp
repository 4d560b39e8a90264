/*
 * Checks a name segment by segment against a list of allowed characters; a backslash, a colon or a
 * non-ASCII byte fails.
 */
#include "ResourceName.h"

namespace zarn::baker {

bool isResourceName(std::string_view name) {
    if (name.empty()) return false;
    std::size_t start = 0;
    // The `<=` lets a trailing slash be seen: for "Ui/" the start reaches 3, the segment is empty
    // and the name is refused.
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? name.size() : slash;
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (const char c : segment) {
            const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                 c == '_' || c == '-' || c == '.' || c == ' ';
            if (!allowed) return false;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

}  // namespace zarn::baker
