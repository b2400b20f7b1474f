#pragma once

#include <cstdint>
#include <string>

namespace Tessera::Ads {

// What the player did with the full-screen advertisement on screen; the member
// names are the texts analytics receives.
enum class UserAction : std::int32_t {
    undefined = 0,
    clicked = 1,
    watched = 2,
    canceled = 3,
};

inline std::string UserActionName(UserAction action) {
    switch (action) {
    case UserAction::undefined:
        return "undefined";
    case UserAction::clicked:
        return "clicked";
    case UserAction::watched:
        return "watched";
    case UserAction::canceled:
        return "canceled";
    }
    return "undefined";
}

}  // namespace Tessera::Ads
