#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Label;
class TweenManager;
}  // namespace Engine

namespace Tessera::UI {

// The level-complete panel: the next level, the reward just won and the
// offer to take it again for a video. Its parts arrive one after another on
// real time; the resume button last, after a while. The resume button is
// its close button: the back key resumes once it is there.
class UIWinPanel final : public Common::BaseView {
public:
    struct Parts {
        Engine::Button* ButtonX2 = nullptr;
        Engine::Button* ButtonResume = nullptr;
        std::vector<Engine::GameObject*> ListFire;
        Engine::GameObject* Title = nullptr;
        Engine::GameObject* Cup = nullptr;
        Engine::Label* TextLevel = nullptr;
        Engine::GameObject* Frame = nullptr;
        Engine::Image* BgImage = nullptr;
        Engine::Image* RewardIcon = nullptr;
        Engine::Label* RewardCount = nullptr;
        // The sprite at a resource path, or null.
        std::function<std::shared_ptr<Engine::Sprite>(const std::string& path)> LoadIcon;
    };

    static constexpr double ResumeDelay = 5.0;
    static constexpr float BackgroundAlpha = 0.6F;
    static constexpr float TitleDrop = 10.0F;

    explicit UIWinPanel(Engine::TweenManager& tweens) : _tweens(tweens) {}

    // Wires the buttons; the template calls it once.
    void SetParts(const Parts& parts);

    // Shows the level to play next and the reward, and plays the entrance.
    // A reward without an icon (an empty path) shows its count alone.
    void ShowWinPanel(int nextLevel, const std::string& rewardIcon, int rewardCount);
    void SetX2Enabled(bool isEnabled);
    bool IsResumeShown() const { return OffersClose(); }

    Engine::Event<> ClickX2Button;

protected:
    void Update() override;

private:
    Engine::TweenManager& _tweens;
    Engine::Handle<Engine::Button> _buttonX2;
    Engine::Handle<Engine::GameObject> _buttonResume;
    std::vector<Engine::Handle<Engine::GameObject>> _listFire;
    Engine::Handle<Engine::GameObject> _title;
    Engine::Handle<Engine::GameObject> _cup;
    Engine::Handle<Engine::Label> _textLevel;
    Engine::Handle<Engine::GameObject> _frame;
    Engine::Handle<Engine::Image> _bgImage;
    Engine::Handle<Engine::Image> _rewardIcon;
    Engine::Handle<Engine::Label> _rewardCount;
    std::function<std::shared_ptr<Engine::Sprite>(const std::string& path)> _loadIcon;
    double _resumeAt = -1.0;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
