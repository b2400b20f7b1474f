/*
 * Turns clicks on a booster's two buttons into UseClick and AddClick, writes its count and runs
 * its cooldown mask. The parts are kept as handles and looked up at each use, so a part that was
 * not given is skipped. StartFrozeTimer sets the countdown that Update runs down; a negative
 * _coolDownLeft means that none is running.
 */
#include "game/ui/IToolsBase.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace Tessera::UI {

void IToolsBase::SetParts(const Parts& parts) {
    _clicks.Dispose();
    _buttonUse = parts.ButtonUse ? parts.ButtonUse->GetHandle<Engine::Button>() : Engine::Handle<Engine::Button>();
    _mask = parts.Mask ? parts.Mask->GetHandle<Engine::Image>() : Engine::Handle<Engine::Image>();
    _textCount = parts.TextCount ? parts.TextCount->GetHandle<Engine::Label>() : Engine::Handle<Engine::Label>();
    SetMaskFill(0.0F);
    if (parts.ButtonUse) {
        parts.ButtonUse->SetInteractable(true);
        _clicks += parts.ButtonUse->OnClick().Subscribe([this] { UseClick.Raise(); });
    }
    if (parts.ButtonAdd) {
        _clicks += parts.ButtonAdd->OnClick().Subscribe([this] {
            Engine::Log::Info("Add");
            AddClick.Raise();
        });
    }
}

// A count for another uid is ignored, so the same update can be sent to several groups.
void IToolsBase::UpdateTools(const std::string& uid, std::int32_t count) {
    if (uid != _uid) {
        return;
    }
    if (Engine::Label* text = _textCount.Get()) {
        text->SetText(std::to_string(count));
    }
}

void IToolsBase::EnableTool(bool isEnabled) {
    if (Engine::Button* button = _buttonUse.Get()) {
        button->SetInteractable(isEnabled);
    }
}

bool IToolsBase::IsToolEnabled() const {
    const Engine::Button* button = _buttonUse.Get();
    return button && button->IsInteractable();
}

void IToolsBase::StartFrozeTimer(float timeFroze) {
    _coolDownStart = timeFroze;
    _coolDownLeft = timeFroze;
    SetMaskFill(timeFroze > 0.0F ? 1.0F : 0.0F);
}

void IToolsBase::Update() {
    if (_coolDownLeft < 0.0F) {
        return;
    }
    // Started with 10 seconds, the mask stands at 6 / 10 = 0.6 after 4 of them. A start of zero
    // goes idle at the check below, before the division by _coolDownStart.
    _coolDownLeft -= static_cast<float>(GetTime().DeltaTime());
    if (_coolDownLeft < 0.0F || _coolDownStart <= 0.0F) {
        _coolDownLeft = -1.0F;
        SetMaskFill(0.0F);
        return;
    }
    SetMaskFill(std::max(_coolDownLeft / _coolDownStart, 0.0F));
}

void IToolsBase::SetMaskFill(float fill) {
    if (Engine::Image* mask = _mask.Get()) {
        mask->SetFillAmount(fill);
    }
}

}  // namespace Tessera::UI
