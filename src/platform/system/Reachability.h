#pragma once

namespace zarn {

/// Whether the machine could reach the internet at all, answered at once: a hint for showing or hiding online
/// features, not a promise that a request will get through.
class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool internetReachable() const = 0;
};

/// The real answer: true when some network interface other than loopback is up and running with an IPv4 address
/// or a global IPv6 address. It reads the interface list only (no name look-up, no packet sent), so it never
/// blocks.
class InterfaceReachability final : public Reachability {
public:
    bool internetReachable() const override;
};

/// A fixed answer, for playtests and tests.
class FixedReachability final : public Reachability {
public:
    explicit FixedReachability(bool reachable) : reachable_(reachable) {}
    bool internetReachable() const override { return reachable_; }
    void set(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_;
};

}  // namespace zarn
