#pragma once

#include <string>
#include <string_view>

namespace zarn {

/// The text forms of plain values in saved records, those of XML Schema:
/// - whole numbers in decimal;
/// - floating-point numbers as the shortest text that reads back to exactly the same value ("0.5", "30",
///   "1e-07"), and "NaN", "INF", "-INF" for the values that are not finite;
/// - truth values as "true" and "false".
/// Reading is a little wider: surrounding XML white space and a leading "+" are allowed, truth values may also
/// be "1" and "0", and "Infinity"/"-Infinity" (any case) are read as infinities. Anything else, trailing
/// characters included, or a number out of the type's range, is refused.
std::string formatXmlValue(bool value);
std::string formatXmlValue(int value);
std::string formatXmlValue(long long value);
std::string formatXmlValue(float value);
std::string formatXmlValue(double value);

/// Each gives false and leaves `value` alone when `text` is not a valid form of the type.
bool parseXmlValue(std::string_view text, bool& value);
bool parseXmlValue(std::string_view text, int& value);
bool parseXmlValue(std::string_view text, long long& value);
bool parseXmlValue(std::string_view text, float& value);
bool parseXmlValue(std::string_view text, double& value);

}  // namespace zarn
