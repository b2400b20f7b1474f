/*
 * Shows a reward offer: it fills in the icon and the rounded score, shows the view and then starts
 * the animations. ShowPanel and SetX2Enabled look up the handles stored by SetParts on each call
 * and pass over a part that is absent. The skip button acts as the view's close button, while the
 * x2 button raises its own event.
 */
#include "game/ui/UIOfferView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/locale/LocalizedItem.h"

namespace Tessera::UI {

void UIOfferView::SetParts(const Parts& parts) {
    _clicks.Dispose();
    if (parts.ButtonSkip) {
        _buttonSkip = parts.ButtonSkip->GetGameObject().GetHandle();
        SetCloseButton(parts.ButtonSkip->OnClick(), parts.ButtonSkip->GetGameObject());
    }
    if (parts.ButtonX2) {
        _buttonX2 = parts.ButtonX2->GetHandle<Engine::Button>();
        _clicks += parts.ButtonX2->OnClick().Subscribe([this] { TakeX2Click.Raise(); });
    }
    _icon = parts.Icon ? parts.Icon->GetHandle<Engine::Image>() : Engine::Handle<Engine::Image>();
    _light = Engine::HandleOf(parts.Light);
    _textDes = parts.TextDes ? parts.TextDes->GetHandle<Engine::Label>() : Engine::Handle<Engine::Label>();
    _loadIcon = parts.LoadIcon;
}

std::int32_t UIOfferView::RoundedScore(std::int32_t score) {
    // Integer division cuts towards zero: 950 becomes 900, 2750 becomes 2000, 99 becomes 0 and
    // -1250 becomes -1000.
    const std::int32_t unit = score >= 1000 || score <= -1000 ? 1000 : 100;
    return score / unit * unit;
}

void UIOfferView::ShowPanel(const std::string& icon, std::int32_t score) {
    if (Engine::Image* image = _icon.Get(); image && _loadIcon) {
        image->SetSprite(_loadIcon(icon));
    }
    if (Engine::Label* text = _textDes.Get(); auto* item = text ? Locale::LocalizedItem::Of(*text) : nullptr) {
        item->SetKey("offer_text", {std::to_string(RoundedScore(score))});
    }
    Show();
    if (Engine::GameObject* light = _light.Get()) {
        // An earlier call may have left its endless turn running; without this, two turns would
        // act on the glow at once.
        _tweens.KillTweensOf(*light);
        light->GetTransform().SetLocalRotation(0.0F);
        // One relative turn in 6 seconds is 60 degrees a second; the linear ease keeps that speed
        // even where one loop meets the next.
        _tweens.Rotate(*light, -360.0F, LightTurnSeconds)
            .SetEase(Engine::Ease::Linear)
            .SetRelative()
            .SetLoops(-1)
            .SetUnscaled()
            .SetLink(*light);
        PopIn(*light, 0.25);
    }
    if (Engine::Image* image = _icon.Get()) {
        PopIn(image->GetGameObject(), 0.25);
    }
    if (Engine::Label* text = _textDes.Get()) {
        PopIn(text->GetGameObject(), 0.5);
    }
    if (Engine::GameObject* skip = _buttonSkip.Get()) {
        PopIn(*skip, 1.5);
    }
}

void UIOfferView::PopIn(Engine::GameObject& object, double delay) {
    // The scale drops to zero at once, outside the sequence, so the object stays unseen during the
    // delay. It then grows to 1.2, dips to 0.9 and settles at 1 within 0.45 seconds; the skip
    // button, delayed by 1.5, is at full size after 1.95.
    object.GetTransform().SetLocalScale({0.0F, 0.0F});
    _tweens.CreateSequence()
        .AppendInterval(delay)
        .Append(_tweens.Scale(object, 1.2F, 0.2).SetEase(Engine::Ease::InOutSine))
        .Append(_tweens.Scale(object, 0.9F, 0.15).SetEase(Engine::Ease::InOutSine))
        .Append(_tweens.Scale(object, 1.0F, 0.1).SetEase(Engine::Ease::InOutSine))
        .SetUnscaled()
        .SetLink(object);
}

void UIOfferView::SetX2Enabled(bool isEnabled) {
    if (Engine::Button* button = _buttonX2.Get()) {
        button->SetInteractable(isEnabled);
    }
}

}  // namespace Tessera::UI
