#pragma once

#include <functional>
#include <string>

#include "platform/system/HttpClient.h"

namespace zarn {

/// The sign-up to the maker's newsletter: one form post of the player's e-mail and name to the sign-up path of
/// the maker's server, whose address the game's addresses hold under "NewsletterServer".
class Newsletter {
public:
    static constexpr const char* serverKey = "NewsletterServer";
    static constexpr const char* path = "/newsletter/facebook-sign";

    /// `signedUp` is true once the reply has been read; otherwise `reply` says what the request met.
    using Done = std::function<void(bool signedUp, const HttpResponse& reply)>;

    /// The endpoint's address: the server's and the sign-up path; empty while no server is set.
    static std::string IP();
    /// Posts "email=...&name=..." as a form, each value percent-encoded from its UTF-8 bytes, so that an "&" or
    /// an "=" in a name stays inside its value. The reply is logged as "Newsletter: " and its text. A network or
    /// HTTP failure is handed to `done` as it is, unlogged: what to tell the player is the caller's to decide.
    /// Like every request, the answer comes in a later frame.
    static HttpClient::RequestId sendRequest(const std::string& email, const std::string& name, Done done = {});
};

}  // namespace zarn
