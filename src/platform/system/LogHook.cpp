/*
 * Feeds lines from spdlog's default logger to subscribed listeners through one shared sink.
 * Subscribing adds an entry to a mutex-guarded list and attaches the sink; each logged line copies
 * that list and calls the listeners with the mutex released. An entry is shared by the list, its
 * Subscription and any copy in use, so removing it from the list does not destroy it under a
 * running dispatch.
 */
#include "platform/system/LogHook.h"

#include <spdlog/sinks/sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace zarn {

struct LogHook::Subscription::Entry {
    Listener listener;
    // Atomic because dispatch reads it without the mutex while reset may clear it from another
    // thread.
    std::atomic<bool> alive{true};
};

namespace {

using Entry = LogHook::Subscription::Entry;

struct Listeners {
    std::mutex mutex;
    std::vector<std::shared_ptr<Entry>> entries;
};

Listeners& listeners() {
    static Listeners instance;
    return instance;
}

// Set while listeners run on this thread, so that what they log is not handed back to them.
thread_local bool dispatching = false;

LogLevel levelOf(spdlog::level::level_enum level) {
    switch (level) {
        case spdlog::level::warn: return LogLevel::Warning;
        case spdlog::level::err:
        case spdlog::level::critical: return LogLevel::Error;
        default: return LogLevel::Info;
    }
}

// Not a base_sink: that one holds its mutex while sinking, and a listener that logs would deadlock on it.
class HookSink final : public spdlog::sinks::sink {
public:
    void log(const spdlog::details::log_msg& msg) override {
        if (dispatching) return;
        // Copying under the lock and calling outside it lets a listener subscribe, unsubscribe or
        // log without locking the mutex twice on its own thread.
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(listeners().mutex);
            snapshot = listeners().entries;
        }
        if (snapshot.empty()) return;
        dispatching = true;
        const std::string_view message(msg.payload.data(), msg.payload.size());
        for (const auto& entry : snapshot) {
            // The snapshot may still hold an entry that was reset after the copy, perhaps by an
            // earlier listener in this same loop.
            if (!entry->alive) continue;
            try {
                entry->listener(levelOf(msg.level), message);
            } catch (...) {
                // A faulty listener must not take the log line's writer down with it.
            }
        }
        dispatching = false;
    }
    void flush() override {}
    void set_pattern(const std::string&) override {}
    void set_formatter(std::unique_ptr<spdlog::formatter>) override {}
};

std::shared_ptr<HookSink>& hookSink() {
    static auto sink = std::make_shared<HookSink>();
    return sink;
}

void attachToDefaultLogger() {
    auto logger = spdlog::default_logger();
    auto& sinks = logger->sinks();
    // The search keeps the sink attached once per logger; a second copy would hand every line to
    // the listeners twice.
    if (std::find(sinks.begin(), sinks.end(), hookSink()) == sinks.end()) sinks.push_back(hookSink());
}

}  // namespace

LogHook::Subscription& LogHook::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The listener held so far is unsubscribed before the new one is taken over. Without the
        // self check, assigning a subscription to itself would end it.
        reset();
        entry_ = std::move(other.entry_);
    }
    return *this;
}

LogHook::Subscription::~Subscription() { reset(); }

void LogHook::Subscription::reset() {
    if (!entry_) return;
    // Cleared before the list is touched, so dispatches already holding a snapshot skip the
    // listener from here on.
    entry_->alive = false;
    std::lock_guard lock(listeners().mutex);
    auto& entries = listeners().entries;
    entries.erase(std::remove(entries.begin(), entries.end(), entry_), entries.end());
    entry_.reset();
}

LogHook::Subscription LogHook::subscribe(Listener listener) {
    auto entry = std::make_shared<Entry>();
    entry->listener = std::move(listener);
    {
        std::lock_guard lock(listeners().mutex);
        attachToDefaultLogger();
        listeners().entries.push_back(entry);
    }
    return Subscription(std::move(entry));
}

}  // namespace zarn
