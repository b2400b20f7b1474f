/*
 * Shows the game settings and changes them on click. A click runs Toggle, which only writes to the
 * settings; the view is brought up to date by Redraw, which runs when the settings report a
 * change. Changes made elsewhere reach the window by the same path.
 */
#include "game/ui/UISettingsController.h"

#include "game/messages/Messages.h"
#include "game/profile/IGameSettings.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"

#include <algorithm>

namespace Tessera::UI {

namespace Msg = Tessera::Messages;
using Setting = UISettingsView::Setting;

UISettingsController::UISettingsController(const Common::UIAggregator& aggregator, Profile::IGameSettings& settings)
    : Window(aggregator, WindowTypes::Settings(), false), _settings(settings) {}

void UISettingsController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& /*model*/) {
    UISettingsView* view = CreateView<UISettingsView>("UISettingsView", Common::GUILayer::Windows);
    if (!view) {
        return;
    }
    _view = view->GetHandle<UISettingsView>();
    _viewEvents += view->SettingClick.Subscribe([this](Setting setting) { Toggle(setting); });
    // The language window is asked for by message, and this window stays open behind the request.
    _viewEvents += view->LanguageClick.Subscribe(
        [this] { _Aggregator.MessagePublisher().Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::LanguageUIModel>()); });
    _viewEvents += view->Close.Subscribe([this] { Close(Common::WindowResult::Undefined); });
    _viewEvents += _settings.Changed().Subscribe([this] { Redraw(); });
    Redraw();
}

void UISettingsController::OnClose() {
    _viewEvents.Dispose();
    _view = {};
}

// Flips an on/off setting or steps the text size, without redrawing: the view follows only if the
// setter raises the settings' change event. A new setting needs a case here and a line in Redraw.
void UISettingsController::Toggle(Setting setting) {
    switch (setting) {
    case Setting::Sound:
        _settings.SetIsSoundOn(!_settings.IsSoundOn());
        break;
    case Setting::Music:
        _settings.SetIsMusicOn(!_settings.IsMusicOn());
        break;
    case Setting::ReducedMotion:
        _settings.SetIsReducedMotion(!_settings.IsReducedMotion());
        break;
    case Setting::RelaxedPace:
        _settings.SetIsRelaxedPace(!_settings.IsRelaxedPace());
        break;
    case Setting::Vibration:
        _settings.SetIsVibrationOn(!_settings.IsVibrationOn());
        break;
    case Setting::PieceMarks:
        _settings.SetIsPieceMarks(!_settings.IsPieceMarks());
        break;
    case Setting::HighContrast:
        _settings.SetIsHighContrast(!_settings.IsHighContrast());
        break;
    case Setting::TextSize: {
        // The next size, from the largest back to the smallest.
        const auto& sizes = Profile::IGameSettings::TextSizes;
        const auto* at = std::find(sizes.begin(), sizes.end(), _settings.TextSizePercent());
        // A size that is not in the list also starts again from the front. The test for the end
        // comes before at + 1 is read, which would otherwise step past the list. If the sizes were
        // 100, 125 and 150, then 125 would give 150, while 150 or an unlisted 110 would give 100.
        _settings.SetTextSizePercent(at == sizes.end() || at + 1 == sizes.end() ? sizes.front() : *(at + 1));
        break;
    }
    // Not a setting a player can switch, so nothing changes.
    case Setting::Count:
        break;
    }
}

// Sends every value again rather than just the changed one, as the change event does not say which
// setting it was.
void UISettingsController::Redraw() {
    UISettingsView* view = _view.Get();
    if (!view) {
        return;
    }
    view->ShowSetting(Setting::Sound, _settings.IsSoundOn());
    view->ShowSetting(Setting::Music, _settings.IsMusicOn());
    view->ShowSetting(Setting::ReducedMotion, _settings.IsReducedMotion());
    view->ShowSetting(Setting::RelaxedPace, _settings.IsRelaxedPace());
    view->ShowSetting(Setting::Vibration, _settings.IsVibrationOn());
    view->ShowSetting(Setting::PieceMarks, _settings.IsPieceMarks());
    view->ShowSetting(Setting::HighContrast, _settings.IsHighContrast());
    view->ShowTextSize(_settings.TextSizePercent());
}

}  // namespace Tessera::UI
