#pragma once

#include "engine/platform/IAnnouncer.h"

namespace Engine {

// The platform's announcer. It writes an info line "Announce: <text>" (on
// the desktop that is all an announcement can honestly become), and in the
// browser it also hands the text to the page, whose web/a11y.js puts it into
// the live region a screen reader follows (a page without it drops it).
//
// The grid reaches the page only: on the desktop nothing follows it, and a
// line for every change of the board would drown the log.
class PlatformAnnouncer final : public IAnnouncer {
public:
    void Announce(std::string_view text) override;
    void DescribeGrid(const AccessibleGrid& grid) override;
};

}  // namespace Engine
