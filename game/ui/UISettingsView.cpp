/*
 * Turns presses on the template's buttons into SettingClick and LanguageClick, and draws the state
 * it is handed. SetParts keeps a handle to each row's face and text, and the two Show methods find
 * a row by the setting's numeric value. The view keeps no on or off state, so a click changes
 * nothing here until one of them is called.
 */
#include "game/ui/UISettingsView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/locale/LocalizedItem.h"

#include <string>

namespace Tessera::UI {

void UISettingsView::SetParts(Parts parts) {
    _clicks.Dispose();
    _rows.clear();
    _onFace = std::move(parts.OnFace);
    _offFace = std::move(parts.OffFace);
    // The row's place is cast straight to a Setting, so the third row (i = 2) raises
    // ReducedMotion.
    for (std::size_t i = 0; i < parts.Rows.size(); ++i) {
        const Row& row = parts.Rows[i];
        _rows.push_back({Engine::HandleOf(row.Face), Engine::HandleOf(row.State)});
        if (row.Button) {
            _clicks += row.Button->OnClick().Subscribe([this, i] { SettingClick.Raise(static_cast<Setting>(i)); });
        }
    }
    if (parts.ButtonLanguage) {
        _clicks += parts.ButtonLanguage->OnClick().Subscribe([this] { LanguageClick.Raise(); });
    }
    if (parts.ButtonClose) {
        SetCloseButton(parts.ButtonClose->OnClick(), parts.ButtonClose->GetGameObject());
    }
}

void UISettingsView::ShowTextSize(int percent) {
    const auto index = static_cast<std::size_t>(Setting::TextSize);
    // A template with fewer rows than settings simply doesn't show the rest.
    if (index >= _rows.size()) {
        return;
    }
    if (Engine::Image* face = _rows[index].Face.Get()) {
        face->SetSprite(_offFace);
    }
    if (Locale::LocalizedItem* state = _rows[index].State.Get()) {
        state->SetKey(PercentTextId, {std::to_string(percent)});
    }
}

void UISettingsView::ShowSetting(Setting setting, bool isOn) {
    const auto index = static_cast<std::size_t>(setting);
    if (index >= _rows.size()) {
        return;
    }
    if (Engine::Image* face = _rows[index].Face.Get()) {
        face->SetSprite(isOn ? _onFace : _offFace);
    }
    if (Locale::LocalizedItem* state = _rows[index].State.Get()) {
        state->SetKey(isOn ? OnTextId : OffTextId);
    }
}

}  // namespace Tessera::UI
