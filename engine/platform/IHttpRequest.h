#pragma once

#include <optional>
#include <string>

namespace Engine {

// One request under way. It moves on only when polled, on the thread that
// made it, and never blocks: a frame may poll it. Destroying it cancels the
// transfer if it has not completed.
class IHttpRequest {
public:
    virtual ~IHttpRequest() = default;

    // Moves the transfer on; true once it has completed, whether it succeeded or not.
    virtual bool Poll() = 0;
    // After completion: none when the server answered with a success status,
    // otherwise what went wrong, in one line. The text names the host at most,
    // never the address's path or query.
    virtual const std::optional<std::string>& Error() const = 0;
};

}  // namespace Engine
