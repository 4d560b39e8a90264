#pragma once

#include <functional>
#include <string>
#include <utility>

namespace zarn {

/// One social reward: its diamonds, its line and button texts, what its button does, and whether it was taken.
class SocialData {
public:
    SocialData(int prizeCount, std::string text, std::string buttonText, std::function<void()> action, bool received)
        : prizeCount(prizeCount),
          text(std::move(text)),
          buttonText(std::move(buttonText)),
          action(std::move(action)),
          received(received) {}

    int PrizeCount() const { return prizeCount; }
    const std::string& Text() const { return text; }
    const std::string& ButtonText() const { return buttonText; }
    const std::function<void()>& Action() const { return action; }
    bool Received() const { return received; }

private:
    int prizeCount;
    std::string text;
    std::string buttonText;
    std::function<void()> action;
    bool received;
};

}  // namespace zarn
