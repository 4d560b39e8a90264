#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zarn::playtest {

/// What a query gives: a number, a truth value or a text. `print` writes it as `text()` does, and `expect`
/// compares it with a script's value.
class Value {
public:
    static Value number(double n) { return Value(n); }
    static Value boolean(bool b) { return Value(b); }
    static Value text(std::string s) { return Value(std::move(s)); }

    bool isNumber() const { return std::holds_alternative<double>(value_); }
    /// As a number: a number, or a text that reads as one; nullopt otherwise.
    std::optional<double> asNumber() const;
    /// As `print` writes it: numbers with at most four decimals ("3.25", "-1", "0.3333"), `true`/`false`, texts
    /// as they are.
    std::string str() const;

private:
    explicit Value(std::variant<double, bool, std::string> v) : value_(std::move(v)) {}
    std::variant<double, bool, std::string> value_;
};

/// "3.25" from 3.25, "2" from 2.0, at most four decimals, never "-0".
std::string formatNumber(double n);
/// A whole finite number as a script writes it ("12", "-0.5", ".5"); nullopt for anything else.
std::optional<double> parseNumber(std::string_view text);

}  // namespace zarn::playtest
