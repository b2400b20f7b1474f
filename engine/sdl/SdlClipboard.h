#pragma once

#include "engine/platform/IClipboard.h"

namespace Engine {

// SDL's clipboard: the desktop's own. In the browser SDL keeps text for the
// page only, so a text set there also goes to navigator.clipboard, where the
// page is allowed to write it (a secure page, after a click or a key); what
// the page cannot read back from the system is left to the link and the
// text it shows.
class SdlClipboard final : public IClipboard {
public:
    bool SetText(std::string_view text) override;
    std::optional<std::string> Text() const override;
};

}  // namespace Engine
