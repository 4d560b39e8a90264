/*
 * Answers from the system's interface list, which holds an entry per address, so one interface may
 * come up several times. The walk stops at the first entry that passes both the flag test and the
 * address test; a list that cannot be read counts as unreachable.
 */
#include "platform/system/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace zarn {

namespace {

bool usableAddress(const sockaddr* address) {
    // getifaddrs leaves the address null for an interface that has none.
    if (!address) return false;
    if (address->sa_family == AF_INET) return true;
    if (address->sa_family != AF_INET6) return false;
    const auto& ip6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    // Link-local addresses exist on every cabled-but-unconfigured link; they reach no further than it.
    return !IN6_IS_ADDR_LINKLOCAL(&ip6) && !IN6_IS_ADDR_LOOPBACK(&ip6);
}

}  // namespace

bool InterfaceReachability::internetReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* it = interfaces; it && !reachable; it = it->ifa_next) {
        const unsigned flags = it->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK))
            reachable = usableAddress(it->ifa_addr);
    }
    freeifaddrs(interfaces);
    return reachable;
}

}  // namespace zarn
