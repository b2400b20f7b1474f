/*
 * Supplies what the window tests run on: a world with scene, templates, layers and bus, a window
 * and a view that can be observed, and a log of window messages. The world registers the view
 * templates and then builds the aggregator, which is handed to each test window. When a window
 * opens, it creates its view from a template and listens to the view's Close event; the log
 * records the announcements on the world's bus. The world must outlive the windows and logs made
 * from it, because they work with its members.
 */
#pragma once

#include "common/messages/WindowMessages.h"
#include "common/resources/ResourcesManager.h"
#include "common/windows/BaseView.h"
#include "common/windows/GUILayerHolder.h"
#include "common/windows/IUIRoot.h"
#include "common/windows/UIAggregator.h"
#include "common/windows/UILayer.h"
#include "common/windows/Window.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/ManualClock.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "tests/support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace Tessera::Tests {

// A view whose close button is an event the test clicks.
class TestView final : public Common::BaseView {
public:
    Engine::Event<> CloseButtonClicked;
    // Hands the event and the button object to the base class, so raising CloseButtonClicked has
    // the effect of a click.
    void WireCloseButton(Engine::GameObject& button) { SetCloseButton(CloseButtonClicked, button); }
};

// A window of a given key that builds "prefabs/<viewName>" in its layer and
// closes itself with Undefined when the view's close button is clicked.
class TestWindow final : public Common::Window {
public:
    TestWindow(const Common::UIAggregator& aggregator, std::string key, bool isModal, std::string viewName = "TestView",
               Common::GUILayer layer = Common::GUILayer::Windows)
        : Window(aggregator, Common::WindowType(std::move(key)), isModal), _viewName(std::move(viewName)), _layer(layer) {}

    int Initializations = 0;
    int Closes = 0;
    std::shared_ptr<const Common::BaseWindowModel> LastModel;
    // Not owned here, and not cleared by OnClose. Read it while the view exists; the next opening
    // overwrites it.
    TestView* Built = nullptr;
    Engine::Subscription ViewClose;

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override {
        ++Initializations;
        LastModel = model;
        Built = CreateView<TestView>(_viewName, _layer);
        // CreateView may yield null, and then there is no view to listen to. The opening has been
        // counted by that point.
        if (Built) {
            ViewClose = Built->Close.Subscribe([this] { Close(Common::WindowResult::Undefined); });
        }
    }
    void OnClose() override {
        ++Closes;
        // Ends the link to the old view, so a late Close event from it can't close the window
        // again. A reopened window subscribes to its new view.
        ViewClose.Dispose();
    }

private:
    std::string _viewName;
    Common::GUILayer _layer;
};

// Does nothing with the layers, so they stay where the world created them in the scene.
class NullUIRoot final : public Common::IUIRoot {
public:
    void AttachLayers(Engine::GameObject& /*layers*/) override {}
};

// A scene with the layers template instantiated, the resources of an empty
// folder, a template "prefabs/TestView" (with a close button) and
// "prefabs/PlainView" (without), and the bus.
struct WindowWorld {
    // Members are built from top to bottom and destroyed in reverse: the folder exists before the
    // resources that take its path, and the aggregator goes before everything it was given.
    TempFolder folder;
    Engine::Application application;
    Engine::ManualClock clock;
    Engine::Scene scene{application};
    Engine::FrameDriver frames{scene, clock};
    Engine::TemplateRegistry templates;
    Engine::Resources resources{folder.Path()};
    Common::ResourcesManager resourcesManager{resources, templates, scene};
    Engine::MessageBus bus;
    NullUIRoot uiRoot;
    // Null until the constructor body has created the layer objects. The aggregator needs this
    // holder, which is why it is a pointer filled in last and not a plain member.
    Common::GUILayerHolder* layers = nullptr;
    std::unique_ptr<Common::UIAggregator> aggregator;

    WindowWorld() {
        templates.Register("prefabs/TestView", [](Engine::Scene& target) -> Engine::GameObject& {
            auto& root = target.CreateGameObject("TestView");
            auto& view = root.AddComponent<TestView>();
            view.WireCloseButton(target.CreateGameObject("CloseButton", &root));
            return root;
        });
        templates.Register("prefabs/PlainView", [](Engine::Scene& target) -> Engine::GameObject& {
            auto& root = target.CreateGameObject("PlainView");
            // The same view class without WireCloseButton, which gives the tests a window that the
            // back key can't close.
            root.AddComponent<TestView>();
            return root;
        });
        // No container for TopWindows: its views stay at the scene root.
        auto& layersObject = scene.CreateGameObject("layers");
        for (auto layer : {Common::GUILayer::Windows, Common::GUILayer::Loader, Common::GUILayer::Modal}) {
            scene.CreateGameObject("Layer" + std::to_string(static_cast<int>(layer)), &layersObject).AddComponent<Common::UILayer>(layer);
        }
        layers = &layersObject.AddComponent<Common::GUILayerHolder>();
        aggregator = std::make_unique<Common::UIAggregator>(bus, bus, uiRoot, resourcesManager, *layers);
    }
};

// Every window message in the order it was published.
struct WindowMessageLog {
    // Result and WasViewAlive are filled in for "closed" entries only; the other kinds keep the
    // defaults.
    struct Entry {
        std::string Kind;
        std::string Key;
        Common::WindowResult Result = Common::WindowResult::Undefined;
        bool WasViewAlive = false;
    };
    std::vector<Entry> Entries;
    // Declared after Entries and so destroyed first, while the list is still there. The handlers
    // capture this, so a log must stay where it was built.
    Engine::CompositeSubscription Subscriptions;

    explicit WindowMessageLog(Engine::MessageBus& bus) {
        Subscriptions += bus.Receive<::Messages::UIOpenedWindowMessage>([this](const ::Messages::UIOpenedWindowMessage& message) {
            Entries.push_back({"opened", message.Window().TypeWindow().QualifiedName()});
        });
        Subscriptions += bus.Receive<::Messages::UIClosingWindowMessage>([this](const ::Messages::UIClosingWindowMessage& message) {
            Entries.push_back({"closing", message.Window().TypeWindow().QualifiedName()});
        });
        Subscriptions += bus.Receive<::Messages::UIClosedWindowMessage>([this](const ::Messages::UIClosedWindowMessage& message) {
            // HasView is asked on the concrete Window class. For a window of another class the
            // cast gives null and the entry says that no view was alive.
            const auto* window = dynamic_cast<const Common::Window*>(&message.Window());
            Entries.push_back({"closed", message.Window().TypeWindow().QualifiedName(), message.Result(), window && window->HasView()});
        });
    }
    // Joins kind and key into strings such as "opened Game", so a test can compare the whole
    // sequence at once.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const auto& entry : Entries) {
            kinds.push_back(entry.Kind + " " + entry.Key);
        }
        return kinds;
    }
};

}  // namespace Tessera::Tests
