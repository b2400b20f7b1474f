/*
 * Builds the scene objects the window framework starts from and registers their builders under
 * fixed template names. Each builder creates a fresh hierarchy in the scene it is given and
 * returns its root. Components that work on other parts, such as UIRoot and GUILayerHolder, are
 * added or run last, once those parts exist.
 */
#include "game/ui/WindowTemplates.h"

#include "common/windows/GUILayerHolder.h"
#include "common/windows/UILayer.h"
#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/locale/TextLocalizer.h"
#include "game/ui/OrthoCameraSize.h"
#include "game/ui/SafeAreaRegistry.h"
#include "game/ui/TemplateParts.h"
#include "game/ui/UILoaderView.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UISpinner.h"

namespace Tessera::UI {

namespace {

using TemplateParts::Placed;
using TemplateParts::Stretched;

// The box is 700 wide and twice the text size high, so size 36 gets a height of 72. It has no
// offset: the anchor alone, a fraction of the parent, decides where the text stands.
Engine::Label& AddText(Engine::Scene& scene, const char* name, Engine::GameObject& parent, std::string text, int size,
                       Engine::Vector2 anchor) {
    Engine::GameObject& object = Placed(scene, name, parent, anchor, {}, {700.0F, static_cast<float>(size) * 2.0F});
    return TemplateParts::AddText(object, std::move(text), size, Engine::Color::White());
}

Engine::GameObject& BuildUIRoot(Engine::Scene& scene) {
    Engine::GameObject& root = scene.CreateGameObject("UIRoot");

    Engine::GameObject& cameraObject = scene.CreateGameObject("Main Camera", &root);
    // Set back along z, so that the world's z = 0 plane lies in front of the camera and not at it.
    cameraObject.GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetMain(true);
    camera.SetBackgroundColor(Engine::Color::FromRgba8(0x1F, 0x24, 0x33));
    cameraObject.AddComponent<OrthoCameraSize>(DesignWorldWidthPixels, DesignWorldHeightPixels, DesignCentre).SetCamera(&camera);

    Engine::GameObject& canvasObject = scene.CreateGameObject("Canvas", &root);
    canvasObject.AddComponent<Engine::Canvas>();
    canvasObject.AddComponent<Engine::CanvasScaler>();
    // Fits every view's safe-area container to the screen's safe part.
    canvasObject.AddComponent<SafeAreaRegistry>();

    // Created before the spinner, so the spinner is drawn over it. It starts inactive and is
    // handed to UIRoot below.
    Engine::GameObject& mask = Stretched(scene, "Mask", canvasObject);
    mask.SetActive(false);

    Engine::GameObject& spinnerObject = Stretched(scene, "Spinner", canvasObject);
    auto& spinner = spinnerObject.AddComponent<UISpinner>();
    spinner.SetLabel(&AddText(scene, "Text", spinnerObject, {}, 36, {0.5F, 0.5F}));

    // Setup takes the addresses of parts built above, so it comes after all of them; these parts
    // belong to the same hierarchy as the root.
    root.AddComponent<UIRoot>().Setup(canvasObject, &mask, &spinner);
    return root;
}

Engine::GameObject& BuildLayers(Engine::Scene& scene) {
    Engine::GameObject& root = scene.CreateGameObject("layers");
    root.AddComponent<Engine::RectTransform>().Stretch();
    // The order of this table is the order of the children, and so of drawing: moving a row
    // changes which layer covers which.
    const std::pair<const char*, Common::GUILayer> layers[] = {
        {"Windows", Common::GUILayer::Windows},
        {"Loader", Common::GUILayer::Loader},
        {"TopWindows", Common::GUILayer::TopWindows},
        {"Modal", Common::GUILayer::Modal},
    };
    for (const auto& [name, layer] : layers) {
        Stretched(scene, name, root).AddComponent<Common::UILayer>(layer);
    }
    // Must follow the loop, when all four layer containers are in place under the root.
    root.AddComponent<Common::GUILayerHolder>().Collect();
    return root;
}

Engine::GameObject& BuildLoaderView(Engine::Scene& scene, const Locale::TextLocalizer& texts) {
    Engine::GameObject& root = scene.CreateGameObject("UILoaderView");
    root.AddComponent<Engine::RectTransform>().Stretch();
    // Opaque and a raycast target: nothing behind the loading screen takes a touch.
    root.AddComponent<Engine::Image>().SetColor(Engine::Color::FromRgba8(0x1F, 0x24, 0x33));
    // The anchors keep the two texts apart in proportion to the height: on a parent 1334 high, the
    // title stands at about 774 and the loading text at about 600.
    Engine::Label& title = AddText(scene, "Title", root, {}, 96, {0.5F, 0.58F});
    title.SetBold(true);
    texts.Localize(title, "menu_title");
    texts.Localize(AddText(scene, "Loading", root, {}, 40, {0.5F, 0.45F}), "loading");
    root.AddComponent<UILoaderView>();
    return root;
}

}  // namespace

void RegisterWindowTemplates(Engine::TemplateRegistry& templates, const Locale::TextLocalizer& texts) {
    templates.Register("prefabs/UIRoot", BuildUIRoot);
    templates.Register("prefabs/layers", BuildLayers);
    // The builder may run long after this function returns, so the lambda keeps its own copy of
    // the localizer, not a reference to the caller's.
    templates.Register("prefabs/UILoaderView",
                       [texts](Engine::Scene& scene) -> Engine::GameObject& { return BuildLoaderView(scene, texts); });
}

}  // namespace Tessera::UI
