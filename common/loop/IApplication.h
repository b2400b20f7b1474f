#pragma once

#include "engine/core/Event.h"

namespace Common {

// The application's life as events for the services that save or report on it.
// Both pass the application itself as their sender.
class IApplication {
public:
    using QuitEvent = Engine::Event<IApplication&>;
    // true: going to the background (focus lost, minimised); false: back again.
    using PauseEvent = Engine::Event<IApplication&, bool>;

    virtual ~IApplication() = default;

    // Raised once, before the process ends normally.
    virtual QuitEvent& ApplicationQuit() = 0;
    virtual PauseEvent& ApplicationPause() = 0;
};

}  // namespace Common
