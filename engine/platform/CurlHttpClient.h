#pragma once

#include "engine/platform/IHttpClient.h"

namespace Engine {

// HTTP through libcurl's multi interface: each request is driven by its own
// polls, so no thread of ours waits on the network (libcurl resolves names on
// a thread of its own). Certificates are verified as libcurl does by default;
// only http and https addresses are accepted; a request gives up after
// TimeoutSeconds.
class CurlHttpClient final : public IHttpClient {
public:
    static constexpr long ConnectTimeoutSeconds = 10;
    static constexpr long TimeoutSeconds = 30;

    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // Requests must not outlive the client.
    std::unique_ptr<IHttpRequest> PostForm(std::string_view url, const HttpForm& form) override;

private:
    bool _isInitialized = false;
};

}  // namespace Engine
