/*
 * Posts the sign-up form to an address built on each call from the configured server, and turns
 * the HTTP reply into one call of done. Only a reply that succeeded is logged.
 */
#include "progression/adverts/Newsletter.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <utility>

#include "core/CoreServices.h"
#include "platform/system/SystemServices.h"

namespace zarn {

namespace {

constexpr std::chrono::seconds signUpTimeout{15};

}  // namespace

std::string Newsletter::IP() {
    const std::string& server = CoreServices::current().system.addresses.get(serverKey);
    // No server set is no address: the request fails as any request to nowhere does.
    return server.empty() ? std::string() : server + path;
}

HttpClient::RequestId Newsletter::sendRequest(const std::string& email, const std::string& name, Done done) {
    const FormFields fields{{"email", email}, {"name", name}};
    // done is moved into the handler, which outlives this call, and is tested there because it is
    // empty by default and calling an empty std::function throws.
    return CoreServices::current().system.http.postForm(IP(), fields, signUpTimeout,
                                                        [done = std::move(done)](const HttpResponse& reply) {
                                                            const bool read = reply.succeeded();
                                                            if (read) spdlog::info("Newsletter: {}", reply.body);
                                                            if (done) done(read, reply);
                                                        });
}

}  // namespace zarn
