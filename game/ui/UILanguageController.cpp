/*
 * Runs the language choice: opening creates the view, marks the language in effect and listens to
 * the view; a pick goes by its index through Choose to the locale service, then to the
 * preferences, and closes the window. View and controller share only that index, so the view's
 * choices must keep the order of SupportedLanguages.
 */
#include "game/ui/UILanguageController.h"

#include "game/locale/LocaleService.h"
#include "game/profile/PreferencesStorage.h"
#include "game/ui/UILanguageView.h"
#include "game/ui/WindowTypes.h"

#include <algorithm>
#include <iterator>

namespace Tessera::UI {

UILanguageController::UILanguageController(const Common::UIAggregator& aggregator, Locale::LocaleService& locale,
                                           Storages::PreferencesStorage& preferences)
    : Window(aggregator, WindowTypes::Language(), false), _locale(locale), _preferences(preferences) {}

void UILanguageController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& /*model*/) {
    UILanguageView* view = CreateView<UILanguageView>("UILanguageView", Common::GUILayer::Windows);
    if (!view) {
        return;
    }
    const auto& languages = Locale::LocaleService::SupportedLanguages;
    const auto current = std::find_if(languages.begin(), languages.end(), [this](const Locale::LocaleService::Language& language) {
        return language.Name == _locale.CurrentLanguage();
    });
    // The iterator's distance from the start is the choice's place: a match on the third language
    // gives 2. With no match it equals the number of languages, one past the last choice.
    view->MarkChosen(static_cast<std::size_t>(std::distance(languages.begin(), current)));
    _viewEvents += view->LanguageClick.Subscribe([this](std::size_t index) { Choose(index); });
    _viewEvents += view->Close.Subscribe([this] { Close(Common::WindowResult::Undefined); });
}

void UILanguageController::OnClose() {
    _viewEvents.Dispose();
}

void UILanguageController::Choose(std::size_t index) {
    const auto& languages = Locale::LocaleService::SupportedLanguages;
    // An index past the list changes nothing and leaves the window open.
    if (index >= languages.size()) {
        return;
    }
    // What is remembered is the first value the service answers with, not the name asked for, so
    // the service must be called before the preferences.
    _preferences.SetLanguage(_locale.SetLanguage(languages[index].Name).first);
    Close(Common::WindowResult::Undefined);
}

}  // namespace Tessera::UI
