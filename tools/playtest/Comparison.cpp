/*
 * Tests a game value against the value written in a script. The constructor settles the operator
 * and whether the script's value reads as a number; holds then compares numerically if both sides
 * are numbers, and by printed text otherwise.
 */
#include "Comparison.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ScriptError.h"

namespace zarn::playtest {

namespace {

constexpr std::pair<std::string_view, Comparison::Op> operators[] = {
    {"==", Comparison::Op::Equal},       {"!=", Comparison::Op::NotEqual}, {"<", Comparison::Op::Less},
    {"<=", Comparison::Op::LessOrEqual}, {">", Comparison::Op::Greater},   {">=", Comparison::Op::GreaterOrEqual},
    {"has", Comparison::Op::Has},
};

bool nearlyEqual(double a, double b) { return std::abs(a - b) <= 1e-4 * std::max({1.0, std::abs(a), std::abs(b)}); }

bool ordering(Comparison::Op op) {
    return op == Comparison::Op::Less || op == Comparison::Op::LessOrEqual || op == Comparison::Op::Greater ||
           op == Comparison::Op::GreaterOrEqual;
}

}  // namespace

Comparison::Comparison(std::string_view op, Token expected) : opText_(op), expected_(std::move(expected)) {
    auto found = std::find_if(std::begin(operators), std::end(operators), [&](auto& o) { return o.first == op; });
    if (found == std::end(operators))
        throw ScriptError("unknown operator '" + std::string(op) + "' (==, !=, <, <=, >, >= or has)");
    op_ = found->second;
    // Quoting forces a text comparison, even if the quoted value looks like a number.
    if (!expected_.quoted) expectedNumber_ = parseNumber(expected_.text);
    if (ordering(op_) && !expectedNumber_)
        throw ScriptError("'" + opText_ + "' needs a number, not '" + expected_.text + "'");
}

bool Comparison::holds(const Value& actual) const {
    const std::optional<double> number = actual.asNumber();
    // `has` skips the numeric branch, so it searches the printed digits even when both sides are
    // numbers.
    if (number && expectedNumber_ && op_ != Op::Has) {
        const double a = *number, b = *expectedNumber_;
        const bool equal = nearlyEqual(a, b);
        switch (op_) {
            case Op::Equal: return equal;
            case Op::NotEqual: return !equal;
            // Strict orderings exclude near-equal values, so exactly one of <, == and > holds for
            // ordinary numbers: 2.9999 against 3 is within the tolerance of 0.0003, so it passes
            // == and <= but not <.
            case Op::Less: return a < b && !equal;
            case Op::LessOrEqual: return a < b || equal;
            case Op::Greater: return a > b && !equal;
            case Op::GreaterOrEqual: return a > b || equal;
            case Op::Has: break;
        }
    }
    const std::string text = actual.str();
    switch (op_) {
        case Op::Equal: return text == expected_.text;
        case Op::NotEqual: return text != expected_.text;
        case Op::Has: return text.find(expected_.text) != std::string::npos;
        default: return false;  // an ordering of something that is not a number never holds
    }
}

std::string Comparison::text() const {
    ScriptLine value{0, {expected_}};
    return opText_ + " " + value.text();
}

}  // namespace zarn::playtest
