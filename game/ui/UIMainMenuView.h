#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Label;
}  // namespace Engine
namespace Tessera::GamePlay {
class IGameMode;
}

namespace Tessera::UI {

class TwoStateButton;

// The main menu's screen: the play buttons of the three modes (or the one
// tutorial button), the best score of each mode, and the panel of switches
// (sound, music, no advertising, info, language). It only shows and reports.
class UIMainMenuView final : public Common::BaseView {
public:
    // Builds one more button like the template's own, under parent; answers its button.
    using ButtonFactory = std::function<Engine::Button&(Engine::GameObject& parent)>;

    // What the template wires in; every part may be missing.
    struct Parts {
        ButtonFactory ButtonTemplate;
        Engine::GameObject* ExtraButtonsParent = nullptr;
        Engine::Button* ButtonPlayStage = nullptr;
        Engine::Button* ButtonPlayEndless = nullptr;
        Engine::Button* ButtonPlayDaily = nullptr;
        Engine::Button* ButtonDailyCalendar = nullptr;
        Engine::Button* ButtonPlayTutorial = nullptr;
        Engine::Button* ButtonMusic = nullptr;
        Engine::Button* ButtonSound = nullptr;
        Engine::Button* ButtonNoAds = nullptr;
        Engine::Button* ButtonInfo = nullptr;
        Engine::Button* ButtonLanguage = nullptr;
        Engine::Button* ButtonSettings = nullptr;
        Engine::Button* ButtonStatistics = nullptr;
        Engine::GameObject* ButtonsPanel = nullptr;
        TwoStateButton* SoundBtn = nullptr;
        TwoStateButton* MusicBtn = nullptr;
        TwoStateButton* NoAdsBtn = nullptr;
        Engine::Label* BestStage = nullptr;
        Engine::Label* BestEndless = nullptr;
    };
    // Extra buttons stand in a row, this far apart (canvas units).
    static constexpr float ExtraButtonSpacing = 250.0F;

    // Wires the buttons to the callback lists; the template calls it once.
    void SetParts(Parts parts);

    void ShowStageButton(bool isShown);
    void ShowEndlessButton(bool isShown);
    // The daily button and its calendar's.
    void ShowDailyButton(bool isShown);
    void ShowTutorialButton(bool isShown);
    void ShowButtonsPanel(bool isShown);
    void SoundEnabled(bool isOn);
    void MusicEnabled(bool isOn);
    void NoAdsButtonIsActive(bool isActive);
    void SetBestScores(std::int32_t stage, std::int32_t endless);
    // A new button like the template's, captioned text, beside the ones added
    // before; a click calls onClick with it. Null when the template has none.
    Engine::Button* AddButton(std::string captionId, std::function<void(Engine::Button&)> onClick);

    Engine::Event<const GamePlay::IGameMode&> PlayClick;
    Engine::Event<> SoundClick;
    Engine::Event<> MusicClick;
    Engine::Event<> NoAdsClick;
    Engine::Event<> InfoClick;
    Engine::Event<> LanguageClick;
    Engine::Event<> SettingsClick;
    Engine::Event<> StatisticsClick;
    Engine::Event<> DailyCalendarClick;

private:
    static void SetActive(const Engine::Handle<Engine::GameObject>& object, bool isActive);

    ButtonFactory _buttonTemplate;
    Engine::Handle<Engine::GameObject> _extraButtonsParent;
    Engine::Handle<Engine::GameObject> _buttonPlayStage;
    Engine::Handle<Engine::GameObject> _buttonPlayEndless;
    Engine::Handle<Engine::GameObject> _buttonPlayDaily;
    Engine::Handle<Engine::GameObject> _buttonDailyCalendar;
    Engine::Handle<Engine::GameObject> _buttonPlayTutorial;
    Engine::Handle<Engine::Button> _buttonNoAds;
    Engine::Handle<Engine::GameObject> _buttonsPanel;
    Engine::Handle<TwoStateButton> _soundBtn;
    Engine::Handle<TwoStateButton> _musicBtn;
    Engine::Handle<TwoStateButton> _noAdsBtn;
    Engine::Handle<Engine::Label> _bestStage;
    Engine::Handle<Engine::Label> _bestEndless;
    int _extraButtons = 0;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
