/*
 * Keeps the last three numbered lines and rewrites the whole label from them at each Log call.
 */
#include "core/scenes/LogText.h"

#include "platform/render/TextRenderer.h"

namespace zarn {

TextRenderer& LogText::TextLabel() {
    if (!label_) label_ = object().get<TextRenderer>();
    return *label_;
}

void LogText::Log(std::string text) {
    ++counter;
    std::string line = std::to_string(counter) + ". " + text;
    // With three lines held they move up one place and currentIndex stays at 3, so it never
    // indexes past the array.
    if (currentIndex == 3) {
        logArray[0] = std::move(logArray[1]);
        logArray[1] = std::move(logArray[2]);
        logArray[2] = std::move(line);
    } else {
        logArray[static_cast<std::size_t>(currentIndex++)] = std::move(line);
    }
    TextLabel().text = logArray[0] + "\n" + logArray[1] + "\n" + logArray[2] + "\n";
}

}  // namespace zarn
