/*
 * Loads the interface sprites by short name and assembles window parts from them: full-screen
 * roots, buttons, texts and bars, all made of scene objects with components added in code. A
 * builder places an object on its parent, gives it an image or a label, and returns the component
 * or objects the caller goes on to wire. Texts given by id start empty and are handed to Texts to
 * be filled. LinkCaptionSizes finds captions by the child name "Text" that CaptionButton gives
 * them, so it must run after the buttons are built.
 */
#include "game/ui/WindowSkin.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/locale/LocalizedItem.h"
#include "game/ui/ButtonPlayClip.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/DesignFrame.h"
#include "game/ui/SafeArea.h"
#include "game/ui/TemplateParts.h"
#include "game/ui/TwoStateButton.h"
#include "game/ui/WindowFocus.h"
#include "game/ui/WindowTemplates.h"

#include <vector>

namespace Tessera::UI {

using Engine::Color;
using Engine::Vector2;
using TemplateParts::AddImage;
using TemplateParts::AddText;
using TemplateParts::Placed;
using TemplateParts::Stretched;

// The one inset serves all four borders: Sliced("Panel", 32) asks for Sprites/Ui/Panel with 32 on
// each side. The folder is added here, so the name must come without it.
std::shared_ptr<Engine::Sprite> WindowSkin::Sliced(const char* name, float inset) {
    return _sprites.Load(std::string("Sprites/Ui/") + name, {.Border = {inset, inset, inset, inset}});
}

std::shared_ptr<Engine::Sprite> WindowSkin::Ui(const char* name) {
    return _sprites.Load(std::string("Sprites/Ui/") + name);
}

std::shared_ptr<Engine::Sprite> WindowSkin::Icon(const std::string& name) {
    return _sprites.Load("Sprites/Icons/" + name);
}

std::shared_ptr<Engine::Sprite> WindowSkin::Load(const std::string& path) {
    return _sprites.Load(path);
}

// The value goes into the path unchecked: 8 asks the library for Sprites/Pieces/Piece_8.
std::shared_ptr<Engine::Sprite> WindowSkin::Piece(int value) {
    return _sprites.Load("Sprites/Pieces/Piece_" + std::to_string(value));
}

WindowSkin::ViewRoot WindowSkin::BuildRoot(Engine::Scene& scene, const char* name,
                                           const std::function<void(Engine::GameObject& root)>& behind) {
    Engine::GameObject& root = scene.CreateGameObject(name);
    root.SetActive(false);
    root.AddComponent<Engine::RectTransform>().Stretch();
    // Called before the safe area is created, so whatever it adds to the root comes earlier among
    // the children and is drawn beneath the frame.
    if (behind) {
        behind(root);
    }
    Engine::GameObject& safeArea = Stretched(scene, "SafeArea", root);
    safeArea.AddComponent<SafeArea>();
    Engine::GameObject& frame = scene.CreateGameObject("Frame", &safeArea);
    frame.AddComponent<Engine::RectTransform>();
    frame.AddComponent<DesignFrame>(Vector2{DesignWorldWidthPixels, DesignWorldHeightPixels});
    WindowFocus::BuildRing(root);
    root.AddComponent<WindowFocus>();
    return {root, safeArea, frame};
}

WindowSkin::ViewRoot WindowSkin::BuildDimmedRoot(Engine::Scene& scene, const char* name) {
    ViewRoot view = BuildRoot(scene, name);
    // The image sits on the root itself, so the panel inside is drawn over it. It has no sprite,
    // only the Dim colour, whose alpha of 0xB0 is about 69 % opaque.
    AddImage(view.Root, nullptr, Theme::Dim).SetRaycastTarget(true);
    return view;
}

Engine::Button& WindowSkin::CaptionButton(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Vector2 position,
                                          Vector2 size, std::shared_ptr<Engine::Sprite> face, const std::string& captionId, int fontSize) {
    Engine::GameObject& object = Placed(scene, name, parent, Centre, position, size);
    AddImage(object, std::move(face), Color::White(), Engine::Image::ImageType::Sliced);
    auto& button = object.AddComponent<Engine::Button>();
    object.AddComponent<ButtonScale>();
    AddClickSound(object);
    // The caption's box is smaller than the face: a 400 × 120 button gets a box of 360 × 96,
    // raised by 4. A button must be larger than 40 × 24 to leave it any room.
    Engine::GameObject& text = Placed(scene, "Text", object, Centre, {0.0F, 4.0F}, {size.X - 40.0F, size.Y - 24.0F});
    // The last argument is the least size the caption may shrink to, half the font size in whole
    // numbers: 45 gives 22.
    Engine::Label& caption = AddText(text, "", fontSize, Color::White(), true, fontSize / 2);
    if (!captionId.empty()) {
        Texts.Localize(caption, captionId);
    }
    return button;
}

void WindowSkin::LinkCaptionSizes(const std::vector<Engine::Button*>& buttons) {
    std::vector<Engine::Handle<Locale::LocalizedItem>> items;
    for (Engine::Button* button : buttons) {
        // Null buttons and captions without a localized item are passed over, so the list may be
        // shorter than the column of buttons.
        Engine::GameObject* text = button ? button->GetGameObject().FindChild("Text") : nullptr;
        if (auto* item = text ? text->GetComponent<Locale::LocalizedItem>() : nullptr) {
            items.push_back(item->GetHandle<Locale::LocalizedItem>());
        }
    }
    if (items.size() > 1) {
        Locale::LocalizedItem& first = *items.front().Get();
        // The first item receives all the others and is not in its own list: for captions A, B and
        // C, A is given B and C. A single caption has nothing to share, hence the check above.
        first.SetLinkedFontSizeItems({items.begin() + 1, items.end()});
    }
}

Engine::Button& WindowSkin::IconButton(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Vector2 position,
                                       float diameter, const char* icon, Engine::GameObject** iconObject) {
    Engine::GameObject& object = Placed(scene, name, parent, Centre, position, {diameter, diameter});
    AddImage(object, Ui("ButtonRoundNormal"));
    auto& button = object.AddComponent<Engine::Button>();
    object.AddComponent<ButtonScale>();
    AddClickSound(object);
    // The icon is sized from the button: a diameter of 100 gives an icon of 56, raised by 3.
    const float iconSize = diameter * 0.56F;
    Engine::GameObject& picture = Placed(scene, "Icon", object, Centre, {0.0F, diameter * 0.03F}, {iconSize, iconSize});
    auto& image = AddImage(picture, Icon(icon));
    // The button's own image, on the parent object, takes the touches instead.
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    if (iconObject) {
        *iconObject = &picture;
    }
    return button;
}

Engine::Button& WindowSkin::SmallIconButton(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Vector2 position,
                                            float touchSize, float diameter, Vector2 faceOffset, const char* icon) {
    Engine::GameObject& object = Placed(scene, name, parent, Centre, position, {touchSize, touchSize});
    // Fully transparent but still a raycast target: this image gives the button its touch area,
    // which the visible face does not.
    AddImage(object, nullptr, Color::White().WithAlpha(0.0F)).SetRaycastTarget(true);
    auto& button = object.AddComponent<Engine::Button>();
    object.AddComponent<ButtonScale>();
    AddClickSound(object);
    Engine::GameObject& face = Placed(scene, "Face", object, Centre, faceOffset, {diameter, diameter});
    // Face and icon both ignore touches, so a face shifted past the edge of the square does not
    // respond there.
    AddImage(face, Ui("ButtonRoundNormal")).SetRaycastTarget(false);
    const float iconSize = diameter * 0.56F;
    Engine::GameObject& picture = Placed(scene, "Icon", face, Centre, {0.0F, diameter * 0.03F}, {iconSize, iconSize});
    auto& image = AddImage(picture, Icon(icon));
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    return button;
}

void WindowSkin::AddClickSound(Engine::GameObject& button) {
    if (_clickClip) {
        button.AddComponent<ButtonPlayClip>(_clickClip);
    }
}

// Both names are looked up among the icons, as IconButton does for its own. The object it answers
// through iconObject can be passed in here.
TwoStateButton& WindowSkin::Switch(Engine::GameObject& icon, const char* on, const char* off) {
    auto& faces = icon.AddComponent<TwoStateButton>();
    faces.SetOnSprite(Icon(on));
    faces.SetOffSprite(Icon(off));
    return faces;
}

Engine::Label& WindowSkin::TextAt(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Vector2 position, Vector2 size,
                                  std::string text, int fontSize, Color color, bool isBold, int minSize) {
    Engine::GameObject& object = Placed(scene, name, parent, Centre, position, size);
    return AddText(object, std::move(text), fontSize, color, isBold, minSize);
}

Engine::Label& WindowSkin::TextById(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Vector2 position,
                                    Vector2 size, std::string id, int fontSize, Color color, bool isBold, int minSize) {
    // A minSize of zero or less becomes half the font size, so 30 may shrink to 15. TextAt makes
    // no such replacement and passes its minSize on as given.
    Engine::Label& label = TextAt(scene, name, parent, position, size, "", fontSize, color, isBold, minSize > 0 ? minSize : fontSize / 2);
    Texts.Localize(label, std::move(id));
    return label;
}

Engine::Image& WindowSkin::Bar(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Vector2 position, Vector2 size,
                               Color fill) {
    Engine::GameObject& track = Placed(scene, name, parent, Centre, position, size);
    AddImage(track, BarTrack(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    // Taking 8 off each dimension leaves a rim of 4 all round: a 300 × 32 track holds a fill of
    // 292 × 24.
    Engine::GameObject& fillObject = Placed(scene, "Fill", track, Centre, {}, {size.X - 8.0F, size.Y - 8.0F});
    auto& image = AddImage(fillObject, nullptr, fill, Engine::Image::ImageType::Filled);
    image.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    image.SetRaycastTarget(false);
    // The fill is returned, not the track, because its fill amount is what the caller changes.
    return image;
}

}  // namespace Tessera::UI
