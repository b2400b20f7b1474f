/*
 * Sends form posts through libcurl without blocking the caller. PostForm sets up a transfer with
 * its own easy and multi handle, and each Poll moves it forward until it reports true. Error then
 * tells success (empty) from failure. Setup failures come back as an already finished request, so
 * callers handle them the same way. A transfer advances only while it is polled.
 */
#include "engine/platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <fmt/format.h>

#include <string>

namespace Engine {

namespace {

// The answer's body is of no interest; without a sink libcurl would print it.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
    // Reporting the full size matters: any other count makes libcurl abort the transfer with a
    // write error.
    return size * count;
}

class FailedRequest final : public IHttpRequest {
public:
    explicit FailedRequest(std::string error) : _error(std::move(error)) {}

    bool Poll() override { return true; }
    const std::optional<std::string>& Error() const override { return _error; }

private:
    std::optional<std::string> _error;
};

// Owns both handles, so destroying the request before it finishes abandons the transfer.
class CurlRequest final : public IHttpRequest {
public:
    CurlRequest(CURL* easy, CURLM* multi) : _easy(easy), _multi(multi) {}
    ~CurlRequest() override {
        // The easy handle must leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_multi_cleanup(_multi);
    }
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    char* ErrorBuffer() { return _errorText; }

    bool Poll() override {
        // Once finished, the result is fixed and further polls don't touch libcurl.
        if (_isDone) {
            return true;
        }
        int running = 0;
        // Performs the work that is possible now and returns without waiting for the network.
        if (const CURLMcode code = curl_multi_perform(_multi, &running); code != CURLM_OK) {
            Finish(curl_multi_strerror(code));
            return true;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                OnDone(message->data.result);
            }
        }
        return _isDone;
    }

    const std::optional<std::string>& Error() const override { return _error; }

private:
    void OnDone(CURLcode result) {
        if (result != CURLE_OK) {
            // The error buffer usually has more detail than the generic text for the code, but it
            // can be empty.
            Finish(_errorText[0] != '\0' ? _errorText : curl_easy_strerror(result));
            return;
        }
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        // libcurl counts any HTTP answer as a success, so the status is checked here: 204 passes,
        // 404 fails, and so does 302, because following redirects is not enabled.
        if (status < 200 || status > 299) {
            Finish(fmt::format("the server answered with HTTP status {}", status));
            return;
        }
        _isDone = true;
    }
    void Finish(std::string error) {
        // Trailing line breaks are trimmed so that the message fits on one log line.
        while (!error.empty() && (error.back() == '\n' || error.back() == '\r')) {
            error.pop_back();
        }
        _isDone = true;
        _error = std::move(error);
    }

    CURL* _easy;
    CURLM* _multi;
    char _errorText[CURL_ERROR_SIZE] = {};
    bool _isDone = false;
    std::optional<std::string> _error;
};

}  // namespace

CurlHttpClient::CurlHttpClient() : _isInitialized(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}

CurlHttpClient::~CurlHttpClient() {
    // Global cleanup must pair with a successful global init.
    if (_isInitialized) {
        curl_global_cleanup();
    }
}

std::unique_ptr<IHttpRequest> CurlHttpClient::PostForm(std::string_view url, const HttpForm& form) {
    if (!_isInitialized) {
        return std::make_unique<FailedRequest>("libcurl could not be initialised");
    }
    CURL* easy = curl_easy_init();
    CURLM* multi = easy ? curl_multi_init() : nullptr;
    // Covers a failure of either handle; curl_easy_cleanup accepts null.
    if (!multi) {
        curl_easy_cleanup(easy);
        return std::make_unique<FailedRequest>("libcurl could not start a request");
    }
    auto request = std::make_unique<CurlRequest>(easy, multi);
    // A string_view need not end in a zero byte, which libcurl requires of a URL. libcurl copies
    // the string, so this local may go away on return.
    const std::string address(url);
    const std::string body = form.Encode();
    // The buffer lives inside the request, so it stays valid for as long as the easy handle does.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->ErrorBuffer());
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // The size must be set before COPYPOSTFIELDS, which uses it to decide how many bytes to copy.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
    // Keeps libcurl from using signals for timeouts, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tessera");
    if (const CURLMcode code = curl_multi_add_handle(multi, easy); code != CURLM_OK) {
        // The unused request is destroyed on return and releases both handles.
        return std::make_unique<FailedRequest>(curl_multi_strerror(code));
    }
    return request;
}

}  // namespace Engine
