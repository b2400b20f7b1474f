/*
 * Stages the entrance of the level-complete panel and holds back the way out of it. SetParts must
 * come first: it stores handles to the parts and subscribes the buttons. ShowWinPanel then fills
 * in the texts, puts each part in its starting pose and queues a delayed tween for it, and Update
 * brings in the resume button when the deadline is reached. A part that is absent is skipped
 * without stopping the others.
 */
#include "game/ui/UIWinPanel.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace Tessera::UI {

using Engine::HandleOf;

void UIWinPanel::SetParts(const Parts& parts) {
    // Earlier subscriptions go first, so wiring again cannot make one click raise ClickX2Button
    // twice.
    _clicks.Dispose();
    if (parts.ButtonX2) {
        _buttonX2 = parts.ButtonX2->GetHandle<Engine::Button>();
        _clicks += parts.ButtonX2->OnClick().Subscribe([this] { ClickX2Button.Raise(); });
    }
    if (parts.ButtonResume) {
        _buttonResume = parts.ButtonResume->GetGameObject().GetHandle();
        SetCloseButton(parts.ButtonResume->OnClick(), parts.ButtonResume->GetGameObject());
    }
    _listFire.clear();
    for (Engine::GameObject* fire : parts.ListFire) {
        if (fire) {
            _listFire.push_back(fire->GetHandle());
        }
    }
    _title = HandleOf(parts.Title);
    _cup = HandleOf(parts.Cup);
    _textLevel = HandleOf(parts.TextLevel);
    _frame = HandleOf(parts.Frame);
    _bgImage = HandleOf(parts.BgImage);
    _rewardIcon = HandleOf(parts.RewardIcon);
    _rewardCount = HandleOf(parts.RewardCount);
    _loadIcon = parts.LoadIcon;
}

void UIWinPanel::ShowWinPanel(int nextLevel, const std::string& rewardIcon, int rewardCount) {
    if (Engine::Image* icon = _rewardIcon.Get()) {
        // An empty path, a missing loader and a failed load all end as a null sprite, which hides
        // the icon's object.
        auto sprite = !rewardIcon.empty() && _loadIcon ? _loadIcon(rewardIcon) : nullptr;
        icon->GetGameObject().SetActive(sprite != nullptr);
        icon->SetSprite(std::move(sprite));
    }
    if (Engine::Label* count = _rewardCount.Get()) {
        count->SetText(fmt::format("+{}", rewardCount));
    }
    // Hidden before the panel appears, so resuming is not offered until Update shows the button.
    ShowCloseButton(false);
    Show();
    if (Engine::Label* level = _textLevel.Get()) {
        level->SetText(std::to_string(nextLevel));
    }

    // Everything on real time: the game behind is paused.
    if (Engine::Image* background = _bgImage.Get()) {
        Engine::Color color = background->GetColor();
        color.A = 0.0F;
        background->SetColor(color);
        _tweens
            .Fade([background] { return background->GetColor(); }, [background](Engine::Color c) { background->SetColor(c); },
                  BackgroundAlpha, 0.3)
            .SetDelay(0.25)
            .SetUnscaled()
            .SetLink(*background);
    }
    // The stages overlap slightly: the frame opens from 0.75 to 1.0 s, the title moves from 1.0 to
    // 1.25, the cup grows from 1.2 to 1.45 and the fires from 1.4 to 1.65.
    if (Engine::GameObject* frame = _frame.Get()) {
        frame->GetTransform().SetLocalScale({0.0F, 1.0F});
        _tweens.ScaleX(*frame, 1.0F, 0.25).SetDelay(0.75).SetUnscaled().SetLink(*frame);
    }
    for (std::size_t i = 0; i < _listFire.size(); ++i) {
        if (Engine::GameObject* fire = _listFire[i].Get()) {
            fire->GetTransform().SetLocalScale({0.0F, 0.0F});
            // The first fire ends at scale (1, 1), the later ones at (-1, 1), which mirrors them.
            const float x = i == 0 ? 1.0F : -1.0F;
            _tweens.Scale(*fire, Engine::Vector2{x, 1.0F}, 0.25).SetDelay(1.4).SetEase(Engine::Ease::OutBack).SetUnscaled().SetLink(*fire);
        }
    }
    Engine::GameObject* title = _title.Get();
    if (auto* rect = title ? title->GetComponent<Engine::RectTransform>() : nullptr) {
        // The resting place is read before the title is moved: from a rest at Y 200 it starts at
        // 210 and returns to 200.
        const Engine::Vector2 rest = rect->AnchoredPosition();
        rect->SetAnchoredPosition({rest.X, rest.Y + TitleDrop});
        _tweens.To([rect] { return rect->AnchoredPosition(); }, [rect](Engine::Vector2 at) { rect->SetAnchoredPosition(at); }, rest, 0.25)
            .SetDelay(1.0)
            .SetUnscaled()
            .SetLink(*rect);
    }
    if (Engine::GameObject* cup = _cup.Get()) {
        cup->GetTransform().SetLocalScale({0.0F, 0.0F});
        _tweens.Scale(*cup, 1.0F, 0.25).SetDelay(1.2).SetEase(Engine::Ease::OutBack).SetUnscaled().SetLink(*cup);
    }
    _resumeAt = GetTime().RealtimeSinceStartup() + ResumeDelay;
}

void UIWinPanel::SetX2Enabled(bool isEnabled) {
    if (Engine::Button* button = _buttonX2.Get()) {
        button->SetInteractable(isEnabled);
    }
}

void UIWinPanel::Update() {
    // A negative time means nothing is waiting. Shown at 100 s, the panel gets its resume button
    // at 105 s.
    if (_resumeAt < 0.0 || GetTime().RealtimeSinceStartup() < _resumeAt) {
        return;
    }
    _resumeAt = -1.0;
    if (Engine::GameObject* resume = _buttonResume.Get()) {
        // Flattened before it is shown, so it does not flash at full height before the tween.
        resume->GetTransform().SetLocalScale({1.0F, 0.0F});
        ShowCloseButton(true);
        _tweens.ScaleY(*resume, 1.0F, 0.25).SetEase(Engine::Ease::OutBack).SetUnscaled().SetLink(*resume);
    }
}

}  // namespace Tessera::UI
