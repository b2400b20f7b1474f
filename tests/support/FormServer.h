#pragma once

#include "engine/platform/HttpForm.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Tessera::Tests {

// A log-collection service on 127.0.0.1 and a port the system chose: it
// keeps every form POSTed to it and answers with the status it was made with.
class FormServer final {
public:
    struct Received {
        std::string Path;
        std::string ContentType;
        std::string Body;
        Engine::HttpForm Form;  // empty when the body was not a form
    };

    explicit FormServer(int status = 200);
    ~FormServer();
    FormServer(const FormServer&) = delete;
    FormServer& operator=(const FormServer&) = delete;

    // An address on this server with a token and a tag in its path, as the real service's are.
    std::string Url() const;
    std::vector<Received> Requests() const;
    // True once that many requests came; false when the time ran out first.
    bool WaitForRequests(std::size_t count, std::chrono::seconds limit = std::chrono::seconds(30)) const;

    // An address where nothing listens: a connection to it is refused.
    static std::string RefusingUrl();

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = -1;
    mutable std::mutex _mutex;
    std::vector<Received> _requests;
    std::thread _thread;
};

}  // namespace Tessera::Tests
