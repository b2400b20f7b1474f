/*
 * Runs a small HTTP server for tests on a thread of its own and records the POSTs it receives. The
 * constructor registers the handler, binds the port and only then starts the listening thread. The
 * handler appends to the request list under the mutex and Requests copies the list under the same
 * mutex, so a test can read while the server is still answering.
 */
#include "tests/support/FormServer.h"

#include <httplib.h>

#include <fmt/format.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tessera::Tests {

namespace {

constexpr const char* Path = "/inputs/0b7f8c6e-3a52-4e0f-9a7d-2f1c5e8d4b61/tag/tessera";

}  // namespace

FormServer::FormServer(int status) : _server(std::make_unique<httplib::Server>()) {
    _server->Post(".*", [this, status](const httplib::Request& request, httplib::Response& response) {
        Received received{request.path, request.get_header_value("Content-Type"), request.body, {}};
        if (auto form = Engine::HttpForm::Decode(request.body)) {
            received.Form = std::move(*form);
        }
        {
            // The request is stored before the response is filled in, so a client that has its
            // answer finds the request already in the list.
            const std::lock_guard lock(_mutex);
            _requests.push_back(std::move(received));
        }
        response.status = status;
        response.set_content("{}", "application/json");
    });
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port > 0) {
        _thread = std::thread([this] { _server->listen_after_bind(); });
    }
}

FormServer::~FormServer() {
    // Stopping must come before the join, because the thread stays in listen_after_bind until the
    // server stops.
    _server->stop();
    if (_thread.joinable()) {
        _thread.join();
    }
}

std::string FormServer::Url() const {
    return fmt::format("http://127.0.0.1:{}{}", _port, Path);
}

std::vector<FormServer::Received> FormServer::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

bool FormServer::WaitForRequests(std::size_t count, std::chrono::seconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (Requests().size() < count) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string FormServer::RefusingUrl() {
    // A port the system just handed out and took back: nothing listens there now.
    int port = 1;
    if (const int probe = ::socket(AF_INET, SOCK_STREAM, 0); probe >= 0) {
        // The port stays 0 from the zeroed struct, which makes bind pick a free one; getsockname
        // then reads back which.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port = ntohs(address.sin_port);
        }
        ::close(probe);
    }
    return fmt::format("http://127.0.0.1:{}{}", port, Path);
}

}  // namespace Tessera::Tests
