/*
 * Turns the menu's buttons into events and shows the state it is given. SetParts comes first: it
 * keeps a handle to each part and wires the clicks, and until then the setters find empty handles
 * and do nothing. Every access goes through a handle checked on use, so a missing part is skipped.
 * AddButton grows a centred row of extra buttons from the template, and their clicks share one
 * subscription list with the fixed buttons.
 */
#include "game/ui/UIMainMenuView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GameMode.h"
#include "game/locale/LocalizedItem.h"
#include "game/ui/TwoStateButton.h"

namespace Tessera::UI {

using Engine::HandleOf;

namespace {

// A missing button becomes an empty handle, which SetActive later skips, so callers need no check
// of their own.
Engine::Handle<Engine::GameObject> ObjectOf(Engine::Button* button) {
    return button ? button->GetGameObject().GetHandle() : Engine::Handle<Engine::GameObject>();
}

}  // namespace

void UIMainMenuView::SetParts(Parts parts) {
    // Old clicks go first, so that wiring again would not raise each event twice. The list also
    // holds the clicks of buttons made by AddButton, so this call belongs before any of those.
    _clicks.Dispose();
    _buttonTemplate = std::move(parts.ButtonTemplate);
    _extraButtonsParent = Engine::HandleOf(parts.ExtraButtonsParent);
    _buttonPlayStage = ObjectOf(parts.ButtonPlayStage);
    _buttonPlayEndless = ObjectOf(parts.ButtonPlayEndless);
    _buttonPlayDaily = ObjectOf(parts.ButtonPlayDaily);
    _buttonDailyCalendar = ObjectOf(parts.ButtonDailyCalendar);
    _buttonPlayTutorial = ObjectOf(parts.ButtonPlayTutorial);
    _buttonNoAds = HandleOf(parts.ButtonNoAds);
    _buttonsPanel = Engine::HandleOf(parts.ButtonsPanel);
    _soundBtn = HandleOf(parts.SoundBtn);
    _musicBtn = HandleOf(parts.MusicBtn);
    _noAdsBtn = HandleOf(parts.NoAdsBtn);
    _bestStage = HandleOf(parts.BestStage);
    _bestEndless = HandleOf(parts.BestEndless);

    // Subscribes only for a button that is present; the event of a missing one is simply never
    // raised from here.
    const auto wire = [this](Engine::Button* button, std::function<void()> raise) {
        if (button) {
            _clicks += button->OnClick().Subscribe(std::move(raise));
        }
    };
    wire(parts.ButtonPlayStage, [this] { PlayClick.Raise(GamePlay::GameMode::Stage()); });
    wire(parts.ButtonPlayEndless, [this] { PlayClick.Raise(GamePlay::GameMode::Endless()); });
    wire(parts.ButtonPlayDaily, [this] { PlayClick.Raise(GamePlay::GameMode::Daily()); });
    // The tutorial button raises the same stage mode as the stage button. A listener cannot tell
    // the two apart by the event.
    wire(parts.ButtonPlayTutorial, [this] { PlayClick.Raise(GamePlay::GameMode::Stage()); });
    wire(parts.ButtonMusic, [this] { MusicClick.Raise(); });
    wire(parts.ButtonSound, [this] { SoundClick.Raise(); });
    wire(parts.ButtonNoAds, [this] { NoAdsClick.Raise(); });
    wire(parts.ButtonInfo, [this] { InfoClick.Raise(); });
    wire(parts.ButtonLanguage, [this] { LanguageClick.Raise(); });
    wire(parts.ButtonSettings, [this] { SettingsClick.Raise(); });
    wire(parts.ButtonStatistics, [this] { StatisticsClick.Raise(); });
    wire(parts.ButtonDailyCalendar, [this] { DailyCalendarClick.Raise(); });
}

void UIMainMenuView::SetActive(const Engine::Handle<Engine::GameObject>& object, bool isActive) {
    if (Engine::GameObject* found = object.Get()) {
        found->SetActive(isActive);
    }
}

void UIMainMenuView::ShowStageButton(bool isShown) {
    SetActive(_buttonPlayStage, isShown);
}

void UIMainMenuView::ShowEndlessButton(bool isShown) {
    SetActive(_buttonPlayEndless, isShown);
}

void UIMainMenuView::ShowDailyButton(bool isShown) {
    SetActive(_buttonPlayDaily, isShown);
    SetActive(_buttonDailyCalendar, isShown);
}

void UIMainMenuView::ShowTutorialButton(bool isShown) {
    SetActive(_buttonPlayTutorial, isShown);
}

void UIMainMenuView::ShowButtonsPanel(bool isShown) {
    SetActive(_buttonsPanel, isShown);
}

void UIMainMenuView::SoundEnabled(bool isOn) {
    if (TwoStateButton* button = _soundBtn.Get()) {
        button->Switch(isOn);
    }
}

void UIMainMenuView::MusicEnabled(bool isOn) {
    if (TwoStateButton* button = _musicBtn.Get()) {
        button->Switch(isOn);
    }
}

// Two parts follow the one flag: the button stops taking clicks and the two-state picture changes.
// They are separate handles, so either may be missing without stopping the other.
void UIMainMenuView::NoAdsButtonIsActive(bool isActive) {
    if (Engine::Button* button = _buttonNoAds.Get()) {
        button->SetInteractable(isActive);
    }
    if (TwoStateButton* image = _noAdsBtn.Get()) {
        image->Switch(isActive);
    }
}

void UIMainMenuView::SetBestScores(std::int32_t stage, std::int32_t endless) {
    if (Engine::Label* label = _bestStage.Get()) {
        label->SetText(std::to_string(stage));
    }
    if (Engine::Label* label = _bestEndless.Get()) {
        label->SetText(std::to_string(endless));
    }
}

// Builds the button, captions it, lays the whole row out again, wires the click and only then
// shows it. Nothing is built or counted when the template or the parent is missing.
Engine::Button* UIMainMenuView::AddButton(std::string captionId, std::function<void(Engine::Button&)> onClick) {
    Engine::GameObject* parent = _extraButtonsParent.Get();
    if (!_buttonTemplate || !parent) {
        return nullptr;
    }
    Engine::Button& button = _buttonTemplate(*parent);
    Engine::GameObject& object = button.GetGameObject();
    // The caption is set as a key on the label's localized item, not as plain text. Without a
    // label or such an item the button keeps the template's caption, and is still added.
    if (auto* label = object.GetComponentInChildren<Engine::Label>(true);
        auto* item = label ? Locale::LocalizedItem::Of(*label) : nullptr) {
        item->SetKey(std::move(captionId));
    }
    // Counted before the layout, because the centre is worked out from the new number of buttons.
    ++_extraButtons;
    // The row stays centred as it grows: with a third button the last would otherwise leave the screen.
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        if (auto* rect = parent->Child(i).GetComponent<Engine::RectTransform>()) {
            // Places are measured from the middle of the row. With three buttons they are -1, 0
            // and 1, so x is -250, 0 and 250; with two they are -0.5 and 0.5, so x is -125 and
            // 125. This holds as long as the parent's children are just the added buttons.
            const float fromCentre = static_cast<float>(i) - static_cast<float>(_extraButtons - 1) / 2.0F;
            rect->SetAnchoredPosition({ExtraButtonSpacing * fromCentre, rect->AnchoredPosition().Y});
        }
    }
    // The click keeps a handle, not a pointer, since the subscription lives in this view and may
    // outlast the button. An empty onClick is allowed and makes the click do nothing.
    Engine::Handle<Engine::Button> handle = button.GetHandle<Engine::Button>();
    _clicks += button.OnClick().Subscribe([handle, onClick = std::move(onClick)] {
        if (Engine::Button* clicked = handle.Get(); clicked && onClick) {
            onClick(*clicked);
        }
    });
    // Switched on last, so the button first appears with its caption, place and click ready.
    object.SetActive(true);
    return &button;
}

}  // namespace Tessera::UI
