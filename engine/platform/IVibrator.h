#pragma once

namespace Engine {

// A short buzz of the device, felt rather than seen or heard (the browser's
// Vibration API where the device has one).
class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace Engine
