#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Tessera::Locale {
class LocalizedItem;
}

namespace Tessera::UI {

// The settings: one row per switch, each saying in words whether it is on
// (its face changes too, but never alone), the text size's row saying its
// size, the language, and a close button (the back key too).
class UISettingsView final : public Common::BaseView {
public:
    // The rows, in the order they are shown.
    enum class Setting : std::size_t {
        Sound,
        Music,
        ReducedMotion,
        RelaxedPace,
        Vibration,
        // How the board is drawn.
        PieceMarks,
        HighContrast,
        // Says its size, not on or off.
        TextSize,
        Count
    };

    struct Row {
        Engine::Button* Button = nullptr;
        Engine::Image* Face = nullptr;
        // Says "on" or "off".
        Locale::LocalizedItem* State = nullptr;
    };
    // What the template wires in; a row per setting, in their order.
    struct Parts {
        std::vector<Row> Rows;
        Engine::Button* ButtonLanguage = nullptr;
        Engine::Button* ButtonClose = nullptr;
        std::shared_ptr<Engine::Sprite> OnFace;
        std::shared_ptr<Engine::Sprite> OffFace;
    };

    static constexpr const char* OnTextId = "settings_on";
    static constexpr const char* OffTextId = "settings_off";
    static constexpr const char* PercentTextId = "settings_percent";

    // Wires the buttons; the template calls it once.
    void SetParts(Parts parts);
    void ShowSetting(Setting setting, bool isOn);
    void ShowTextSize(int percent);

    Engine::Event<Setting> SettingClick;
    Engine::Event<> LanguageClick;

private:
    struct Shown {
        Engine::Handle<Engine::Image> Face;
        Engine::Handle<Locale::LocalizedItem> State;
    };

    std::vector<Shown> _rows;
    std::shared_ptr<Engine::Sprite> _onFace;
    std::shared_ptr<Engine::Sprite> _offFace;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
