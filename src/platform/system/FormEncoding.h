#pragma once

#include "platform/system/HttpClient.h"

#include <string>
#include <string_view>

namespace zarn {

/// Percent-encodes the bytes of `text` (UTF-8 for anything beyond ASCII) for a URL or a form: letters, digits and
/// "-._~" stay as they are, every other byte becomes "%XX" with upper-case hex digits, so "&", "=" and "+" inside
/// a value can never split it.
std::string percentEncode(std::string_view text);

/// The body of an "application/x-www-form-urlencoded" request: "name=value" pairs joined by "&", in order.
std::string encodeForm(const FormFields& fields);

}  // namespace zarn
