#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"

namespace zarn {

class TextRenderer;

/// An on-screen log of the last three lines written to it, each numbered by how many were logged before, shown
/// by the text renderer on its own object.
class LogText final : public Component {
public:
    static void describe(Schema<LogText>& s) { s.method("Log", &LogText::Log); }

    /// Adds "N. text" as the newest line; the oldest of three goes.
    void Log(std::string text);
    /// The text renderer on this object, looked up once.
    TextRenderer& TextLabel();

    int counter = 0;       ///< Lines logged so far.
    int currentIndex = 0;  ///< Lines held, 0 to 3.

private:
    std::array<std::string, 3> logArray;  ///< Oldest first; empty where no line is held yet.
    Ref<TextRenderer> label_;
};

}  // namespace zarn
