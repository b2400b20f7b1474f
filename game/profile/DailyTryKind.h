#pragma once

namespace Tessera::Profile {

// What a daily game counts for. The first try of today at the normal pace is
// ranked; every other (a second try, a past day, the relaxed pace) is practice.
enum class DailyTryKind { Ranked, Practice };

}  // namespace Tessera::Profile
