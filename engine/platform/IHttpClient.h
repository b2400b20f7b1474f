#pragma once

#include "engine/platform/HttpForm.h"
#include "engine/platform/IHttpRequest.h"

#include <memory>
#include <string_view>

namespace Engine {

// HTTP for the game's services. Requests complete asynchronously: the caller
// polls the request it gets back (see IHttpRequest).
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // Starts an application/x-www-form-urlencoded POST of the form. A request
    // that cannot even start is answered by one that has already completed with its error.
    virtual std::unique_ptr<IHttpRequest> PostForm(std::string_view url, const HttpForm& form) = 0;
};

}  // namespace Engine
