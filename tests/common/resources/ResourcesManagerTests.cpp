/*
 * Checks a manager that builds scene objects from registered templates and loads assets by type
 * and path. The fixture writes two small files into a temporary folder, registers one template in
 * code, and gives the manager both sources and the scene. Successful requests are judged by the
 * returned pointer and its contents, failed ones by null and, for several of them, a captured log
 * line. The number of root objects in the scene shows whether a request built something or left
 * something behind.
 */
#include "common/resources/ResourcesManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// The fixture's template carries this component but not the one below, so asking for the other
// reaches the case where a copy was built and the component is missing.
class UIRoot final : public Engine::Component {};
class LayerHolder final : public Engine::Component {};

struct MixerAsset {
    std::string Path;
};

// Returns a value just so that the call can initialise a fixture member and thereby run at a fixed
// point of construction.
bool WriteAssets(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "Configs");
    // The members are deliberately out of alphabetical order, so a parser that sorts keys would be
    // noticed. Each stream is a temporary, closed at the end of its statement, so the files are
    // complete when the function returns.
    std::ofstream(root / "Configs" / "GamePlayConfig.json") << R"({"_timeSpawnLines": 7, "_a": 1})";
    std::ofstream(root / "Localization_text.txt") << "hello";
    return true;
}

struct ResourcesManagerFixture : ::testing::Test {
    Tessera::Tests::TempFolder folder;
    bool written = WriteAssets(folder.Path());  // before the resource folder is indexed
    Engine::Application app;
    Engine::ManualClock clock;
    Engine::Scene scene{app};
    Engine::FrameDriver frames{scene, clock};
    Engine::TemplateRegistry templates;

    // The body runs after all members are built, including the two declared below it. The manager
    // therefore receives the registry while it is still empty, and has to find the template at the
    // time of a request.
    ResourcesManagerFixture() {
        templates.Register("prefabs/UIRoot", [](Engine::Scene& target) -> Engine::GameObject& {
            auto& root = target.CreateGameObject("UIRoot");
            root.AddComponent<UIRoot>();
            // The child gives the test something to count, showing that a copy includes the
            // hierarchy and not just the top object.
            target.CreateGameObject("Canvas", &root);
            return root;
        });
    }
    Engine::Resources resources{folder.Path()};
    Common::ResourcesManager manager{resources, templates, scene};
};

}  // namespace

TEST_F(ResourcesManagerFixture, IsInitializedBeforeInitializeWhichReportsProgressThenDone) {
    // Already true here, so this flag cannot tell whether Initialize has been called.
    EXPECT_TRUE(manager.IsInitialized());
    std::vector<std::string> events;
    auto a = manager.InitializationProgress().Subscribe([&](Common::IResourcesManager& sender, float progress) {
        EXPECT_EQ(&sender, &manager);
        // to_string prints six decimals, so 1 becomes "1.000000" and its first three characters
        // "1.0".
        events.push_back("progress " + std::to_string(progress).substr(0, 3));
    });
    auto b = manager.Initialized().Subscribe([&](Common::IResourcesManager&) { events.push_back("initialized"); });
    manager.Initialize();
    EXPECT_EQ(events, (std::vector<std::string>{"progress 0.0", "progress 1.0", "initialized"}));
}

TEST_F(ResourcesManagerFixture, EachNewTemplateResourceIsADistinctCopyAtTheTopOfTheScene) {
    auto* first = manager.FromComponentInNewTemplateResource<UIRoot>("prefabs/UIRoot");
    // Different letter case reaches the same template, yet yields a second object.
    auto* second = manager.FromComponentInNewTemplateResource<UIRoot>("Prefabs/uiroot");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(&first->GetGameObject(), &second->GetGameObject());
    EXPECT_EQ(first->GetGameObject().Parent(), nullptr);
    EXPECT_EQ(first->GetGameObject().ChildCount(), 1U);
    EXPECT_EQ(scene.RootCount(), 2U);
}

TEST_F(ResourcesManagerFixture, AMissingTemplateOrComponentIsLoggedAndAnsweredWithNull) {
    Engine::LogCapture capture;
    EXPECT_EQ(manager.FromComponentInNewTemplateResource<UIRoot>("prefabs/layers"), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "prefabs/layers"));
    // No frame is needed before counting, because without a template nothing was built.
    EXPECT_EQ(scene.RootCount(), 0U);

    capture.Clear();
    EXPECT_EQ(manager.FromComponentInNewTemplateResource<LayerHolder>("prefabs/UIRoot"), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Template prefabs/UIRoot has no"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "LayerHolder"));
    // Here a copy was built before the component was found missing. Its destruction is carried out
    // during a frame, so one is stepped before the roots are counted.
    frames.Step(0.02);
    EXPECT_EQ(scene.RootCount(), 0U) << "the useless copy is destroyed";
}

TEST_F(ResourcesManagerFixture, LoadResourceAnswersTheAssetOfTheTypeOrNull) {
    Engine::LogCapture capture;
    // The file is Configs/GamePlayConfig.json: the request leaves out the extension and ignores
    // letter case.
    auto config = manager.LoadResource<nlohmann::ordered_json>("configs/gameplayconfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ((*config)["_timeSpawnLines"], 7);
    // A plain nlohmann::json sorts its keys and would put "_a" first.
    EXPECT_EQ(config->begin().key(), "_timeSpawnLines") << "member order kept";

    auto text = manager.LoadResource<Common::TextAsset>("Localization_text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, "hello");

    auto prefab = manager.LoadResource<Common::ObjectTemplate>("prefabs/UIRoot");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(scene.RootCount(), 0U) << "loading a template builds nothing";
    auto* copy = prefab->Instantiate(scene);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<UIRoot>(), nullptr);

    // Four ways to fail, all answered with null: an unregistered template, an absent file, a path
    // leading out of the folder, and a type that has no loader.
    EXPECT_EQ(manager.LoadResource<Common::ObjectTemplate>("prefabs/Missing"), nullptr);
    EXPECT_EQ(manager.LoadResource<Common::TextAsset>("Missing"), nullptr);
    EXPECT_EQ(manager.LoadResource<nlohmann::ordered_json>("../outside"), nullptr);
    EXPECT_EQ(manager.LoadResource<MixerAsset>("mixer/AudioMixer"), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "No loader for resources of type"));
}

TEST_F(ResourcesManagerFixture, OtherLayersAddTheirAssetTypes) {
    // The same request answers null in the test above; registering a loader for the type is what
    // makes it succeed. The loader receives the path as the caller wrote it, and copies the view
    // into a string the asset owns.
    manager.RegisterLoader<MixerAsset>([](std::string_view path) { return std::make_shared<MixerAsset>(MixerAsset{std::string(path)}); });
    auto mixer = manager.LoadResource<MixerAsset>("mixer/AudioMixer");
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->Path, "mixer/AudioMixer");
}
