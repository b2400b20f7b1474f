#pragma once

#include "engine/platform/IAnnouncer.h"

namespace Engine {

// The platform's announcer. It writes an info line "Announce: <text>" (on
// the desktop that is all an announcement can honestly become), and in the
// browser it also hands the text to the page, whose web/a11y.js puts it into
// the live region a screen reader follows (a page without it drops it).
//
// The grid and the buttons reach the page only (the page's buttons are the
// only ones that press back): on the desktop nothing follows it, and a
// line for every change of the board would drown the log.
class PlatformAnnouncer final : public IAnnouncer {
public:
    void Announce(std::string_view text) override;
    void DescribeGrid(const AccessibleGrid& grid) override;
    void DescribeButtons(const std::vector<std::string>& names) override;
    int TakePressedButton() override;
    bool IsMirroringButtons() const override;
};

}  // namespace Engine
