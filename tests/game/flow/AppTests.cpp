/*
 * Checks that the App component passes the engine's pause, resume and quit on as its own events.
 * Each test adds an App to a scene object, subscribes through Listen, notifies the Application by
 * hand and compares the words gathered in heard, so both the order and the number of events count.
 */
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/flow/App.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct AppFixture : ::testing::Test {
    // Declared before the scene, which is built from it, and so destroyed after it.
    Engine::Application application;
    Engine::Scene scene{application};
    std::vector<std::string> heard;

    // The caller keeps the subscriptions. The handlers also check that the sender passed along is
    // the app itself.
    void Listen(FSM::App& app, std::vector<Engine::Subscription>& subscriptions) {
        subscriptions.push_back(app.ApplicationPause().Subscribe([this, &app](Common::IApplication& sender, bool paused) {
            EXPECT_EQ(&sender, &app);
            heard.push_back(paused ? "pause" : "resume");
        }));
        subscriptions.push_back(app.ApplicationQuit().Subscribe([this, &app](Common::IApplication& sender) {
            EXPECT_EQ(&sender, &app);
            heard.push_back("quit");
        }));
    }
};

}  // namespace

TEST_F(AppFixture, TheEnginesPauseResumeAndQuitBecomeTheGamesEvents) {
    auto& app = scene.CreateGameObject("App").AddComponent<FSM::App>();
    std::vector<Engine::Subscription> subscriptions;
    Listen(app, subscriptions);
    application.NotifyPause(true);
    application.NotifyPause(true);  // the engine drops repeats
    application.NotifyPause(false);
    application.NotifyQuit();
    application.NotifyQuit();
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume", "quit"}));
}

TEST_F(AppFixture, AnAppOnAnInactiveObjectStillHearsTheEngineOnceSubscribedTo) {
    auto& object = scene.CreateGameObject("App");
    object.SetActive(false);
    auto& app = object.AddComponent<FSM::App>();
    std::vector<Engine::Subscription> subscriptions;
    Listen(app, subscriptions);
    application.NotifyPause(true);
    object.SetActive(true);  // waking up must not double the subscription
    application.NotifyPause(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(AppFixture, ADestroyedAppIsSilent) {
    auto& object = scene.CreateGameObject("App");
    auto& app = object.AddComponent<FSM::App>();
    std::vector<Engine::Subscription> subscriptions;
    Listen(app, subscriptions);
    scene.Destroy(object);
    scene.EndFrame();
    // The subscriptions are still held at this point, so the silence has to come from the app
    // being gone and not from listeners that let go.
    application.NotifyQuit();
    EXPECT_TRUE(heard.empty());
}
