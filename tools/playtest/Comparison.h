#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ScriptLine.h"
#include "Value.h"

namespace zarn::playtest {

/// The test of `expect` and `until`: an operator and the script's value.
///
/// Numbers compare as numbers when both sides read as numbers (the script's value unquoted), equal within 1e-4 of
/// the larger, so that 3.2 matches a position stored as 3.2000000476837. Otherwise `==` and `!=` compare the
/// printed text, and `has` asks whether the printed text contains the value. `<`, `<=`, `>`, `>=` need numbers on
/// both sides.
class Comparison {
public:
    enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Has };

    /// Throws ScriptError for an unknown operator, or an ordering against a value that is not a number.
    Comparison(std::string_view op, Token expected);

    /// Whether `actual` passes.
    bool holds(const Value& actual) const;
    /// "== 3", for messages.
    std::string text() const;

private:
    Op op_;
    std::string opText_;
    Token expected_;
    std::optional<double> expectedNumber_;
};

}  // namespace zarn::playtest
