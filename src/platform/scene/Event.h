#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Handle.h"

namespace zarn {

class Component;

/// A multicast event. A subscription made with an owner ends when the owner dies; one made without an
/// owner lasts until it is taken back with the id it returned. Raising it during a handler is allowed:
/// handlers added meanwhile are called from the next raise on.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = unsigned;

    Id subscribe(Handler handler) { return subscribe(nullptr, std::move(handler)); }
    Id subscribe(const Component* owner, Handler handler);
    void unsubscribe(Id id) {
        for (auto& e : entries_)
            if (e.id == id) e.handler = nullptr;
    }
    /// Takes back every subscription of an owner.
    void unsubscribe(const Component* owner);

    void operator()(Args... args) {
        const size_t count = entries_.size();
        ++raising_;
        for (size_t i = 0; i < count; ++i) {
            Entry& e = entries_[i];
            if (!e.handler) continue;
            if (e.owned && !(e.owner && e.owner->target)) {
                e.handler = nullptr;
                continue;
            }
            Handler h = e.handler;  // the handler may unsubscribe itself
            h(args...);
        }
        if (--raising_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
    }
    size_t size() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.handler && (!e.owned || (e.owner && e.owner->target));
        return n;
    }
    void clear() {
        for (auto& e : entries_) e.handler = nullptr;
        if (!raising_) entries_.clear();
    }

private:
    struct Entry {
        Id id;
        bool owned;
        std::shared_ptr<Anchor> owner;
        Handler handler;
    };
    std::vector<Entry> entries_;
    Id next_ = 1;
    int raising_ = 0;
};

}  // namespace zarn

#include "platform/scene/Component.h"

template <class... Args>
typename zarn::Event<Args...>::Id zarn::Event<Args...>::subscribe(const Component* owner, Handler handler) {
    Id id = next_++;
    entries_.push_back({id, owner != nullptr, owner ? owner->anchor() : nullptr, std::move(handler)});
    return id;
}

template <class... Args>
void zarn::Event<Args...>::unsubscribe(const Component* owner) {
    for (auto& e : entries_)
        if (e.owned && e.owner == owner->anchor()) e.handler = nullptr;
}
