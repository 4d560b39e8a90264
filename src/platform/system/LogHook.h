#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace zarn {

/// How serious a logged line is. Debug and trace lines arrive as Info, critical ones as Error.
enum class LogLevel { Info, Warning, Error };

/// Lets code above the platform hear every line written to the log (spdlog's default logger), for example to
/// repeat errors in a form of its own. Listeners run on the thread that logged, after the line was written.
/// A line logged from inside a listener is written as usual but not handed to any listener again, so a listener
/// that logs cannot feed itself.
class LogHook {
public:
    using Listener = std::function<void(LogLevel level, std::string_view message)>;

    /// Keeps one listener subscribed for as long as it lives; destroying or resetting it unsubscribes.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept = default;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();

        void reset();
        explicit operator bool() const { return entry_ != nullptr; }

        struct Entry;  ///< Opaque: the listener and whether it is still subscribed.

    private:
        friend class LogHook;
        explicit Subscription(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}
        std::shared_ptr<Entry> entry_;
    };

    /// Subscribes `listener` and makes sure the default logger feeds the hook (also after the default logger was
    /// replaced).
    [[nodiscard]] static Subscription subscribe(Listener listener);
};

}  // namespace zarn
