/*
 * Builds the text of a form body by percent-encoding each name and value and joining them, so the
 * only bare "=" and "&" are the separators added here.
 */
#include "platform/system/FormEncoding.h"

namespace zarn {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, so both hex indexes stay within 0 to 15: byte 0xC3 becomes "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string encodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Even a pair of empty strings adds "=", so after the first pair the body is never empty.
        if (!body.empty()) body += '&';
        body += percentEncode(name);
        body += '=';
        body += percentEncode(value);
    }
    return body;
}

}  // namespace zarn
