#pragma once

namespace Engine {

// Real time for the frame driver; tests and the headless run step it by hand.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double NowSeconds() = 0;
};

}  // namespace Engine
