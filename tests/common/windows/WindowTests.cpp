/*
 * Opens and closes a TestWindow in a small test world and checks where its view lands, what a
 * failed build leaves behind and how closing is announced. Each test gets its window from Make and
 * builds the view with Open, which leaves room between the two calls to subscribe to the window's
 * events. The world supplies the layers, templates, frames and scene, and gtest creates a new
 * fixture for each test, so nothing registered in one test reaches another.
 */
#include "common/windows/Window.h"
#include "engine/core/LogCapture.h"
#include "tests/common/windows/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Common::GUILayer;
using Tessera::Tests::TestView;
using Tessera::Tests::TestWindow;

struct WindowFixture : ::testing::Test {
    Tessera::Tests::WindowWorld world;

    std::shared_ptr<TestWindow> Make(const std::string& viewName, GUILayer layer) {
        return std::make_shared<TestWindow>(*world.aggregator, "W", false, viewName, layer);
    }
    void Open(TestWindow& window) { window.Initialize(std::make_shared<Common::BaseWindowModel>(window.TypeWindow())); }
};

TEST_F(WindowFixture, AViewGoesIntoItsLayersContainerOrStaysAtTheRoot) {
    struct Case {
        GUILayer Layer;
        bool HasContainer;
    };
    // Windows and Modal have a container, so the view's parent must be that layer object. The
    // other two expect a null parent, which means the view sits at the root of the scene.
    for (const Case& item : {Case{GUILayer::Windows, true}, Case{GUILayer::Modal, true}, Case{GUILayer::TopWindows, false},
                             Case{GUILayer::Undefined, false}}) {
        auto window = Make("TestView", item.Layer);
        Open(*window);
        ASSERT_NE(window->Built, nullptr);
        Engine::GameObject* parent = window->Built->GetGameObject().Parent();
        EXPECT_EQ(parent, item.HasContainer ? world.layers->GetLayer(item.Layer) : nullptr) << static_cast<int>(item.Layer);
        EXPECT_TRUE(window->Built->GetGameObject().IsActiveSelf());
        window->Close(Common::WindowResult::Undefined);
    }
}

TEST_F(WindowFixture, AMissingTemplateIsReportedAndBuildsNothing) {
    Engine::LogCapture capture;
    auto window = Make("NoSuchView", GUILayer::Windows);
    Open(*window);
    EXPECT_EQ(window->Built, nullptr);
    EXPECT_FALSE(window->HasView());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Error : invalid path prefabs/NoSuchView"));
    window->Close(Common::WindowResult::Undefined);  // closing a window without a view is harmless
}

TEST_F(WindowFixture, ATemplateWithoutTheViewIsDiscarded) {
    // The template itself is found and builds an object, so the failure comes from that object
    // having no view on it.
    world.templates.Register("prefabs/Bare", [](Engine::Scene& scene) -> Engine::GameObject& { return scene.CreateGameObject("Bare"); });
    Engine::LogCapture capture;
    auto window = Make("Bare", GUILayer::Windows);
    Open(*window);
    EXPECT_EQ(window->Built, nullptr);
    EXPECT_GT(capture.Count(Engine::LogLevel::Error), 0U);
}

TEST_F(WindowFixture, ClosingRunsOnCloseBeforeTheAnnouncementsAndDropsTheView) {
    auto window = Make("TestView", GUILayer::Windows);
    std::vector<std::string> order;
    Engine::Subscription closing = window->SubscribeClosingWindow([&](Common::IWindow&) {
        // HasView is read at the moment of each call, so the recorded text pins down the state as
        // well as the order.
        order.push_back("closing, OnClose ran " + std::to_string(window->Closes) + ", view " + (window->HasView() ? "alive" : "gone"));
    });
    Engine::Subscription closed = window->SubscribeClosedWindow([&](Common::IWindow&, Common::WindowResult result) {
        order.push_back("closed " + std::to_string(static_cast<int>(result)) + ", view " + (window->HasView() ? "alive" : "gone"));
    });
    Open(*window);
    window->Close(Common::WindowResult::Yes);
    // The 8 is the numeric value of WindowResult::Yes, so renumbering that enum changes the
    // expected text.
    EXPECT_EQ(order, (std::vector<std::string>{"closing, OnClose ran 1, view alive", "closed 8, view gone"}));
    // HasView already turned false inside Close, but the root count is only valid after a frame
    // has ended.
    world.frames.Step(0.02);
    EXPECT_EQ(world.scene.RootCount(), 1U) << "only the layers are left once the frame ends";
}

TEST_F(WindowFixture, WhileTheWindowHasAViewItIsReusedNotRebuilt) {
    auto window = Make("TestView", GUILayer::Windows);
    Open(*window);
    // The first view is still alive at the second Open, so an equal address means the same object
    // and not a new one in reused memory.
    TestView* first = window->Built;
    Open(*window);
    EXPECT_EQ(window->Built, first);
}

}  // namespace
