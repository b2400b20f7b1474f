#pragma once

#include "game/services/BaseAnalyticsEvent.h"

namespace Tessera::Analytics {

// The rate-us window's answer: the stars given, 1 to 5, or 0 for later.
class RateUsEvent final : public BaseAnalyticsEvent {
public:
    explicit RateUsEvent(int result) : BaseAnalyticsEvent("rate_us"), _result(result) {
        _data["show_reason"] = "new_player";
        _data["rate_result"] = result;
    }
    int Result() const { return _result; }

private:
    int _result;
};

}  // namespace Tessera::Analytics
