#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace zarn {

class Object;
class Component;

/// Thrown when an empty handle is followed. The frame loop catches it at the hook that was running,
/// logs the object's path and goes on with the next hook.
class DeadHandle : public std::runtime_error {
public:
    explicit DeadHandle(const std::string& what) : std::runtime_error(what) {}
};

/// The shared cell a handle points through. Its target is set to null when the object or component dies,
/// so every handle to it turns empty at once.
struct Anchor {
    void* target = nullptr;  ///< An Object* or a Component*, never a derived pointer.
};

/// A handle to an object or component of the scene (or of a template). It never owns its target and turns
/// empty when the target is destroyed. Game code keeps handles, never raw pointers, across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : anchor_(target ? target->anchor() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) Ref(const Ref<U>& other) : anchor_(other.anchor()) {}

    /// The target; throws DeadHandle when it is gone.
    T& operator*() const { return *get(); }
    T* operator->() const { return get(); }
    T* get() const {
        if (T* t = tryGet()) return t;
        throw DeadHandle(anchor_ ? "handle to a destroyed object" : "empty handle");
    }
    /// The target, or null when it is gone. For code that checks before use.
    T* tryGet() const {
        if (!anchor_ || !anchor_->target) return nullptr;
        // The anchor holds the most basic pointer, so the cast goes through that type.
        if constexpr (std::is_same_v<std::remove_const_t<T>, Object>)
            return static_cast<T*>(anchor_->target);
        else
            return static_cast<T*>(static_cast<Component*>(anchor_->target));
    }
    bool alive() const { return anchor_ && anchor_->target; }
    explicit operator bool() const { return alive(); }
    void reset() { anchor_.reset(); }

    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }
    /// Two handles are equal when they were taken of the same target (also after it died).
    friend bool operator==(const Ref& a, const Ref& b) { return a.anchor_ == b.anchor_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.alive(); }

    /// Used by the content loader to make handles of a known kind.
    static Ref fromAnchor(std::shared_ptr<Anchor> anchor) {
        Ref r;
        r.anchor_ = std::move(anchor);
        return r;
    }

private:
    std::shared_ptr<Anchor> anchor_;
};

/// Makes handles for the thing that owns it and empties them all when it dies.
class Lifetime {
public:
    explicit Lifetime(void* self) : anchor_(std::make_shared<Anchor>(Anchor{self})) {}
    ~Lifetime() { anchor_->target = nullptr; }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }
    void end() { anchor_->target = nullptr; }

private:
    std::shared_ptr<Anchor> anchor_;
};

}  // namespace zarn

template <class T>
struct std::hash<zarn::Ref<T>> {
    size_t operator()(const zarn::Ref<T>& r) const noexcept { return std::hash<const void*>()(r.anchor().get()); }
};
