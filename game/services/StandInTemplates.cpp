#include "game/services/StandInTemplates.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/locale/TextLocalizer.h"
#include "game/services/HouseAdView.h"
#include "game/services/HouseBannerView.h"
#include "game/services/LocalStoreConfirmView.h"
#include "game/ui/SafeArea.h"

#include <string>

namespace Tessera::Ads {

namespace {

// The alpha 0xD8 is 216 of 255, about 85 percent, so what lies behind a full-screen view still
// shows faintly.
const Engine::Color Backdrop = Engine::Color::FromRgba8(0x0B, 0x0E, 0x16, 0xD8);
const Engine::Color CardColor = Engine::Color::FromRgba8(0x2E, 0x36, 0x50);
const Engine::Color Accent = Engine::Color::FromRgba8(0xF2, 0xB1, 0x34);
const Engine::Color Ink = Engine::Color::FromRgba8(0x1F, 0x24, 0x33);
const Engine::Color Quiet = Engine::Color::FromRgba8(0xA9, 0xB1, 0xC6);

Engine::GameObject& Element(Engine::Scene& scene, const char* name, Engine::GameObject& parent, Engine::Vector2 at, Engine::Vector2 size) {
    Engine::GameObject& object = scene.CreateGameObject(name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    // With both anchors on one point the element does not stretch with its parent, and the size
    // delta is its whole size. In the 620 by 880 card, {0.5, 0.74} is a point 310 across and about
    // 651 up.
    rect.SetAnchors(at, at);
    rect.SetSizeDelta(size);
    return object;
}

Engine::Label& Text(Engine::Scene& scene, const char* name, Engine::GameObject& parent, Engine::Vector2 at, Engine::Vector2 size,
                    int fontSize, Engine::Color color) {
    auto& label = Element(scene, name, parent, at, size).AddComponent<Engine::Label>();
    label.SetFontSize(fontSize);
    label.SetColor(color);
    // Labels lie over buttons, as the captions do, and would otherwise catch the touch meant for
    // the button beneath.
    label.SetRaycastTarget(false);
    return label;
}

// A text by id, which shrinks down to half its size when a language says it at length.
void Localize(const Locale::TextLocalizer& texts, Engine::Label& label) {
    // The limits come from the label's present font size, so that must be set before this call: a
    // title of 44 may shrink to 22 but does not grow past 44.
    label.SetAutoSize(true);
    label.SetMaxFontSize(label.FontSize());
    label.SetMinFontSize(label.FontSize() / 2);
    texts.Localize(label);
}

Engine::GameObject& FullScreen(Engine::Scene& scene, const char* name) {
    Engine::GameObject& root = scene.CreateGameObject(name);
    root.AddComponent<Engine::RectTransform>().Stretch();
    // Nothing behind a full-screen advertisement takes a touch.
    root.AddComponent<Engine::Image>().SetColor(Backdrop);
    return root;
}

// A row of numbered pieces, the game's own picture.
void Pieces(Engine::Scene& scene, Engine::GameObject& card, float height, const std::string& numbers) {
    const Engine::Color colors[] = {Engine::Color::FromRgba8(0x4F, 0xB7, 0x8C), Engine::Color::FromRgba8(0x4A, 0x90, 0xE2),
                                    Engine::Color::FromRgba8(0xE2, 0x6D, 0x5A), Engine::Color::FromRgba8(0x9B, 0x6B, 0xD6)};
    const float count = static_cast<float>(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Centres the row on the card whatever the number of pieces, 0.2 of the width apart. Four
        // pieces stand at 0.2, 0.4, 0.6 and 0.8; on a card 620 wide that is a step of 124, which
        // leaves 20 between pieces 104 wide.
        const float x = 0.5F + (static_cast<float>(i) - (count - 1.0F) / 2.0F) * 0.2F;
        Engine::GameObject& piece = Element(scene, "Piece", card, {x, height}, {104.0F, 104.0F});
        auto& image = piece.AddComponent<Engine::Image>();
        image.SetColor(colors[i % 4]);
        image.SetRaycastTarget(false);
        auto& label = Text(scene, "Number", piece, {0.5F, 0.5F}, {104.0F, 104.0F}, 52, Engine::Color::White());
        // Each character becomes one piece, so "2356" shows 2, 3, 5 and 6, and a value of two
        // digits would be split over two pieces.
        label.SetText(numbers.substr(i, 1));
        label.SetBold(true);
    }
}

Engine::GameObject& BuildAdCard(Engine::Scene& scene, const Locale::TextLocalizer& texts, const char* name, const std::string& numbers) {
    Engine::GameObject& root = FullScreen(scene, name);
    Engine::GameObject& card = Element(scene, "Card", root, {0.5F, 0.5F}, {620.0F, 880.0F});
    card.AddComponent<Engine::Image>().SetColor(CardColor);
    // The whole card is a button, apart from the Close button made further down, so the view can
    // tell a tap on the advertisement from one that closes it.
    auto& cardButton = card.AddComponent<Engine::Button>();

    HouseAdView::Parts parts;
    parts.Card = &cardButton;
    parts.Note = &Text(scene, "Note", card, {0.5F, 0.04F}, {580.0F, 40.0F}, 20, Quiet);
    Pieces(scene, card, 0.74F, numbers);
    parts.Title = &Text(scene, "Title", card, {0.5F, 0.52F}, {560.0F, 130.0F}, 44, Engine::Color::White());
    parts.Title->SetBold(true);
    parts.Text = &Text(scene, "Text", card, {0.5F, 0.35F}, {540.0F, 180.0F}, 30, Quiet);
    parts.Countdown = &Text(scene, "Countdown", card, {0.5F, 0.13F}, {560.0F, 70.0F}, 36, Accent);
    parts.Countdown->SetBold(true);

    Engine::GameObject& close = Element(scene, "Close", card, {0.84F, 0.955F}, {170.0F, 64.0F});
    close.AddComponent<Engine::Image>().SetColor(Accent);
    parts.Close = &close.AddComponent<Engine::Button>();
    parts.CloseCaption = &Text(scene, "Caption", close, {0.5F, 0.5F}, {170.0F, 64.0F}, 28, Ink);
    parts.CloseCaption->SetBold(true);
    // The network names each text when it shows the card.
    for (Engine::Label* label : {parts.Note, parts.Title, parts.Text, parts.Countdown, parts.CloseCaption}) {
        Localize(texts, *label);
    }

    // The parts are plain pointers to components owned by objects under this root. They are passed
    // on after the last one is set, because the struct itself is local and ends with this
    // function.
    root.AddComponent<HouseAdView>().Setup(parts);
    return root;
}

Engine::GameObject& BuildBanner(Engine::Scene& scene, const Locale::TextLocalizer& texts) {
    Engine::GameObject& root = scene.CreateGameObject("HouseBannerView");
    root.AddComponent<Engine::RectTransform>().Stretch();
    root.AddComponent<UI::SafeArea>();
    Engine::GameObject& stripObject = scene.CreateGameObject("Strip", &root);
    auto& strip = stripObject.AddComponent<Engine::RectTransform>();
    // The anchors span the parent's bottom edge, so a width delta of 0 means the full width. With
    // the pivot on the bottom edge too, a change of height moves only the top of the strip.
    strip.SetAnchors({0.0F, 0.0F}, {1.0F, 0.0F});
    strip.SetPivot({0.5F, 0.0F});
    // Sized by the network from its config when it is shown.
    strip.SetSizeDelta({0.0F, 80.0F});
    // A banner takes the touches that land on it, as a real one does.
    stripObject.AddComponent<Engine::Image>().SetColor(Accent);
    auto& text = Text(scene, "Text", stripObject, {0.5F, 0.58F}, {700.0F, 50.0F}, 30, Ink);
    text.SetBold(true);
    auto& note = Text(scene, "Note", stripObject, {0.5F, 0.2F}, {700.0F, 30.0F}, 18, Ink);
    Localize(texts, text);
    Localize(texts, note);
    root.AddComponent<HouseBannerView>().Setup(strip, text, note);
    return root;
}

Engine::GameObject& BuildStoreConfirm(Engine::Scene& scene) {
    Engine::GameObject& root = FullScreen(scene, "LocalStoreConfirmView");
    Engine::GameObject& panel = Element(scene, "Panel", root, {0.5F, 0.5F}, {620.0F, 700.0F});
    panel.AddComponent<Engine::Image>().SetColor(CardColor);

    LocalStoreConfirmView::Parts parts;
    parts.Title = &Text(scene, "Title", panel, {0.5F, 0.87F}, {560.0F, 90.0F}, 48, Engine::Color::White());
    parts.Title->SetBold(true);
    parts.Text = &Text(scene, "Text", panel, {0.5F, 0.67F}, {540.0F, 170.0F}, 30, Quiet);
    parts.Price = &Text(scene, "Price", panel, {0.5F, 0.52F}, {540.0F, 60.0F}, 40, Accent);
    parts.Price->SetBold(true);
    parts.Note = &Text(scene, "Note", panel, {0.5F, 0.385F}, {540.0F, 110.0F}, 24, Engine::Color::White());

    // The last two parameters are references to pointers, so each call fills the matching fields
    // of parts directly.
    auto button = [&scene, &panel](const char* name, float y, Engine::Color color, Engine::Button*& target, Engine::Label*& caption) {
        Engine::GameObject& object = Element(scene, name, panel, {0.5F, y}, {440.0F, 86.0F});
        object.AddComponent<Engine::Image>().SetColor(color);
        target = &object.AddComponent<Engine::Button>();
        caption = &Text(scene, "Caption", object, {0.5F, 0.5F}, {440.0F, 86.0F}, 34, Ink);
        caption->SetBold(true);
    };
    // On a panel 700 high the two buttons sit at 161 and 59.5, about 101 apart, which leaves some
    // 15 between them at a height of 86. A taller button needs new positions.
    button("Buy", 0.23F, Accent, parts.Buy, parts.BuyCaption);
    button("Cancel", 0.085F, Quiet, parts.Cancel, parts.CancelCaption);

    root.AddComponent<LocalStoreConfirmView>().Setup(parts);
    return root;
}

}  // namespace

void RegisterStandInTemplates(Engine::TemplateRegistry& templates, const Locale::TextLocalizer& texts) {
    // The localizer is captured by copy because the builder is kept and may run long after this
    // function has returned, when the reference passed in may no longer be valid.
    templates.Register("prefabs/HouseInterstitialView", [texts](Engine::Scene& scene) -> Engine::GameObject& {
        return BuildAdCard(scene, texts, "HouseInterstitialView", "2356");
    });
    templates.Register("prefabs/HouseRewardedView", [texts](Engine::Scene& scene) -> Engine::GameObject& {
        return BuildAdCard(scene, texts, "HouseRewardedView", "5567");
    });
    templates.Register("prefabs/HouseBannerView",
                       [texts](Engine::Scene& scene) -> Engine::GameObject& { return BuildBanner(scene, texts); });
    // This builder needs nothing but the scene, so it is registered as it is, with no lambda to
    // carry the localizer.
    templates.Register("prefabs/LocalStoreConfirmView", BuildStoreConfirm);
}

}  // namespace Tessera::Ads
