#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "game/locale/TextLocalizer.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Label;
class Scene;
class SpriteLibrary;
class TweenManager;
}  // namespace Engine

namespace Tessera::Configs {
class AudioClipConfig;
}

namespace Tessera::UI {

class TwoStateButton;

// The board's dark slate, with warm light text and the pieces' yellow for what matters.
namespace Theme {
inline constexpr Engine::Color Text = Engine::Color::FromRgba8(0xF4, 0xF1, 0xE8);
inline constexpr Engine::Color Muted = Engine::Color::FromRgba8(0xA9, 0xB3, 0xC9);
inline constexpr Engine::Color Accent = Engine::Color::FromRgba8(0xFC, 0xEA, 0x7F);
inline constexpr Engine::Color Ink = Engine::Color::FromRgba8(0x3A, 0x3F, 0x4F);
inline constexpr Engine::Color Dim = Engine::Color::FromRgba8(0x0B, 0x0E, 0x16, 0xB0);
inline constexpr Engine::Color TimerFill = Engine::Color::FromRgba8(0xFD, 0xB7, 0x70);
inline constexpr Engine::Color FrozenFill = Engine::Color::FromRgba8(0x6E, 0xC3, 0xEB);
inline constexpr Engine::Color CooldownMask = Engine::Color::FromRgba8(0x00, 0x00, 0x00, 0x90);
inline constexpr Engine::Color Danger = Engine::Color::FromRgba8(0xE0, 0x5A, 0x4E);
}  // namespace Theme

// The interface sprites, with the insets that keep their corners whole, and
// the skinned parts every window template is built of: the full-screen root
// with the design's rectangle inside the safe area, caption and icon
// buttons, texts and bars. Captions and texts given by id are shown in the
// player's language. The sprite library, the tween manager and the locale
// service must outlive every object built.
class WindowSkin final {
public:
    // The full-screen root of a view, and inside it the design's rectangle within the safe area.
    struct ViewRoot {
        Engine::GameObject& Root;
        Engine::GameObject& SafeAreaObject;
        Engine::GameObject& Frame;
    };

    static constexpr Engine::Vector2 Centre{0.5F, 0.5F};
    // The least size of anything a finger presses, each way: 48 dp on the
    // narrowest common phone (360 dp wide, where the design's 750 units are 0.48 dp each).
    static constexpr float TouchTarget = 100.0F;

    // clickClip: the sound of every caption and icon button; none for silent buttons.
    WindowSkin(Engine::SpriteLibrary& sprites, Engine::TweenManager& tweens, Locale::TextLocalizer texts,
               std::shared_ptr<const Configs::AudioClipConfig> clickClip = nullptr)
        : Tweens(tweens), Texts(std::move(texts)), _sprites(sprites), _clickClip(std::move(clickClip)) {}

    std::shared_ptr<Engine::Sprite> Sliced(const char* name, float inset);
    std::shared_ptr<Engine::Sprite> Ui(const char* name);
    std::shared_ptr<Engine::Sprite> Icon(const std::string& name);
    std::shared_ptr<Engine::Sprite> Piece(int value);
    // Any sprite by its resource path ("Sprites/Icons/Freeze").
    std::shared_ptr<Engine::Sprite> Load(const std::string& path);

    std::shared_ptr<Engine::Sprite> Panel() { return Sliced("Panel", 32.0F); }
    std::shared_ptr<Engine::Sprite> PanelDark() { return Sliced("PanelDark", 28.0F); }
    std::shared_ptr<Engine::Sprite> PanelInset() { return Sliced("PanelInset", 20.0F); }
    std::shared_ptr<Engine::Sprite> BarTrack() { return Sliced("BarTrack", 12.0F); }
    std::shared_ptr<Engine::Sprite> OrangeButton() { return Sliced("ButtonNormal", 40.0F); }
    std::shared_ptr<Engine::Sprite> GreenButton() { return Sliced("ButtonGreenNormal", 40.0F); }
    std::shared_ptr<Engine::Sprite> FrostFrame() { return Sliced("FrostFrame", 40.0F); }

    // The root starts inactive, so the view's parts are wired before it
    // wakes, as a template copy is; behind builds what is drawn under the
    // view's content, full-screen.
    ViewRoot BuildRoot(Engine::Scene& scene, const char* name, const std::function<void(Engine::GameObject& root)>& behind = {});
    // A root whose whole screen is dimmed and takes every touch that misses its panel.
    ViewRoot BuildDimmedRoot(Engine::Scene& scene, const char* name);
    // A sliced button with the caption of a text id (none for an empty id).
    Engine::Button& CaptionButton(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                                  Engine::Vector2 size, std::shared_ptr<Engine::Sprite> face, const std::string& captionId, int fontSize);
    // The captions of a column of buttons share one size: the largest at which every one of them fits.
    void LinkCaptionSizes(const std::vector<Engine::Button*>& buttons);
    // A round button with an icon; the icon's object is answered through iconObject.
    Engine::Button& IconButton(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                               float diameter, const char* icon, Engine::GameObject** iconObject = nullptr);
    // A small round icon button inside a larger square that takes the touches
    // (a finger needs more than the eye); the face sits at faceOffset from the square's centre.
    Engine::Button& SmallIconButton(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                                    float touchSize, float diameter, Engine::Vector2 faceOffset, const char* icon);
    // A two-faced icon: the window switches its face.
    TwoStateButton& Switch(Engine::GameObject& icon, const char* on, const char* off);
    // A text shown as written: numbers, scores.
    Engine::Label& TextAt(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                          Engine::Vector2 size, std::string text, int fontSize, Engine::Color color, bool isBold = false, int minSize = 0);
    // The text of an id, in the player's language. It shrinks to fit (down to
    // minSize, half its size when none is given): a translation may run longer.
    Engine::Label& TextById(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                            Engine::Vector2 size, std::string id, int fontSize, Engine::Color color, bool isBold = false, int minSize = 0);
    // A horizontal bar: a rounded track and a plain fill cut by its fill amount.
    Engine::Image& Bar(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                       Engine::Vector2 size, Engine::Color fill);

    Engine::TweenManager& Tweens;
    Locale::TextLocalizer Texts;

private:
    void AddClickSound(Engine::GameObject& button);

    Engine::SpriteLibrary& _sprites;
    std::shared_ptr<const Configs::AudioClipConfig> _clickClip;
};

}  // namespace Tessera::UI
