/*
 * Checks how a scene takes its objects and components through their lives, frame by frame. Small
 * components count or note the calls they get, and the tests move time on with FrameDriver, either
 * by a given delta through Step or from the manual clock through RunFrame. Destroy takes effect at
 * the end of a frame, so a test steps a frame or calls EndFrame before it looks for the effect.
 * After that, references to the destroyed objects must not be used, while handles to them read
 * empty.
 */
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Writes every lifecycle call it receives into a shared journal.
class Recorder : public Engine::Component {
public:
    // The journal is kept by reference and written to as late as OnDestroy, so it must outlive the
    // component.
    Recorder(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    std::function<void()> OnUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // Calling an empty std::function throws std::bad_function_call, so this check is what
        // makes the hook optional.
        if (OnUpdate) {
            OnUpdate();
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { _journal.push_back(_name + "." + what); }
    std::vector<std::string>& _journal;
    std::string _name;
};

class Thrower final : public Engine::Component {
protected:
    void Update() override { throw std::runtime_error("broken component"); }
};

class Counter final : public Engine::Component {
public:
    int Fixed = 0;
    int Frames = 0;

protected:
    void FixedUpdate() override { ++Fixed; }
    void Update() override { ++Frames; }
};

// A service interface, implemented by a component after its Component base, so
// the interface's address differs from the component's.
class IPing {
public:
    virtual ~IPing() = default;
    virtual int Ping() const = 0;
};
class Pinger final : public Engine::Component, public IPing {
public:
    int Ping() const override { return 7; }
};

// Reads a handle while its own object is being torn down.
class Watcher final : public Engine::Component {
public:
    Watcher(Engine::Handle<IPing> watched, bool& wasEmptyOnDestroy) : _watched(std::move(watched)), _wasEmpty(wasEmptyOnDestroy) {}

protected:
    void OnDestroy() override { _wasEmpty = _watched.IsEmpty(); }

private:
    Engine::Handle<IPing> _watched;
    bool& _wasEmpty;
};

// Members are destroyed in reverse order: the driver goes before the scene and clock it was built
// from, and the scene before the app.
struct SceneFixture : ::testing::Test {
    std::vector<std::string> journal;  // first: the scene's teardown still writes to it
    Engine::Application app;
    Engine::ManualClock clock;
    Engine::Scene scene{app};
    Engine::FrameDriver frames{scene, clock};
};

}  // namespace

TEST_F(SceneFixture, LifecycleRunsInOrderAndDestroyIsDeferredToTheEndOfTheFrame) {
    auto& object = scene.CreateGameObject("piece");
    auto& recorder = object.AddComponent<Recorder>(journal, "r");
    // Destroying the object from its own Update must not cut the frame short: LateUpdate still
    // follows before OnDisable and OnDestroy.
    recorder.OnUpdate = [&] { scene.Destroy(object); };
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

    journal.clear();
    frames.Step(0.02);  // exactly one fixed step
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(scene.RootCount(), 0U);

    journal.clear();
    frames.Step(0.02);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneFixture, HandlesReadEmptyAfterDestructionAndDelayedDestroyWaits) {
    auto& object = scene.CreateGameObject("piece");
    auto& counter = object.AddComponent<Counter>();
    auto objectHandle = object.GetHandle();
    auto componentHandle = counter.GetHandle<Counter>();
    scene.Destroy(object, 0.1);
    frames.Step(0.05);
    EXPECT_TRUE(objectHandle);
    EXPECT_EQ(componentHandle.Get(), &counter);
    // 0.05 + 0.06 = 0.11 is past the delay of 0.1. From here counter refers to a destroyed
    // component, so the checks go through the handles.
    frames.Step(0.06);
    EXPECT_FALSE(objectHandle);
    EXPECT_EQ(componentHandle.Get(), nullptr);
}

TEST_F(SceneFixture, AHandleSeenThroughAnInterfaceReadsEmptyAsSoonAsItsComponentIsDestroyed) {
    auto& object = scene.CreateGameObject("service");
    auto& pinger = object.AddComponent<Pinger>();
    // Converting to Handle<IPing> must shift the pointer to the second base; the static_cast below
    // makes the same shift for the comparison.
    const Engine::Handle<IPing> ping = pinger.GetHandle<Pinger>();
    // Starts false, so the test also fails if the Watcher's OnDestroy doesn't run.
    bool wasEmptyOnDestroy = false;
    // Destroyed after the pinger, while the object still holds the pinger alive.
    object.AddComponent<Watcher>(ping, wasEmptyOnDestroy);
    ASSERT_EQ(ping.Get(), static_cast<IPing*>(&pinger));
    EXPECT_EQ(ping->Ping(), 7);
    scene.Destroy(object);
    EXPECT_TRUE(ping) << "destruction waits for the end of the frame";
    scene.EndFrame();
    EXPECT_TRUE(wasEmptyOnDestroy);
    EXPECT_TRUE(ping.IsEmpty());
    EXPECT_TRUE(Engine::Handle<IPing>().IsEmpty());
}

TEST_F(SceneFixture, ActivationAndParentingDriveEnableAndDisable) {
    auto& parent = scene.CreateGameObject("parent");
    auto& child = scene.CreateGameObject("child", &parent);
    parent.SetActive(false);
    child.AddComponent<Recorder>(journal, "c");
    EXPECT_TRUE(journal.empty());  // inactive: not awake yet
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();
    auto& hidden = scene.CreateGameObject("hidden");
    hidden.SetActive(false);
    // Moving an active child under an inactive parent disables it at once without destroying it,
    // so OnDisable is the single call.
    child.SetParent(&hidden);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    EXPECT_FALSE(child.SetParent(&child));  // no cycles
    EXPECT_EQ(child.Parent(), &hidden);
}

TEST_F(SceneFixture, FixedStepsAccumulateOverUnevenFrames) {
    auto& counter = scene.CreateGameObject("c").AddComponent<Counter>();
    struct Case {
        double Delta;
        int FixedAfter;
    };
    // 0.013 + 0.013 = 0.026 → 1 step; +0.030 = 0.056 → 2; +0.004 = 0.060 → 3; a 1 s hitch counts as 0.25 → 15.
    const std::vector<Case> cases{{0.013, 0}, {0.013, 1}, {0.030, 2}, {0.004, 3}, {1.0, 15}};
    // The remainder carries over: 0.026 leaves 0.006, then 0.036 runs one step and leaves 0.016,
    // and 0.004 more makes a full 0.02. The long frame adds 0.25 / 0.02 = 12 whole steps to those
    // 3.
    for (const auto& step : cases) {
        frames.Step(step.Delta);
        EXPECT_EQ(counter.Fixed, step.FixedAfter) << "after a frame of " << step.Delta;
    }
    // Update runs once per frame, whether the frame had no fixed steps or twelve.
    EXPECT_EQ(counter.Frames, 5);
    scene.GetMutableTime().SetTimeScale(0.0);  // paused game time: frames go on, fixed steps stop
    frames.Step(0.1);
    EXPECT_EQ(counter.Fixed, 15);
    // Real time ignores the time scale but counts the hitch as capped: 0.013 + 0.013 + 0.030 +
    // 0.004 + 0.25 + 0.1 = 0.41.
    EXPECT_NEAR(scene.GetTime().RealtimeSinceStartup(), 0.41, 1e-9);
}

TEST_F(SceneFixture, ClockDrivesRunFrame) {
    auto& counter = scene.CreateGameObject("c").AddComponent<Counter>();
    clock.Advance(0.1);
    frames.RunFrame();
    EXPECT_EQ(counter.Fixed, 5);
    EXPECT_EQ(scene.GetTime().FrameCount(), 1);
}

TEST_F(SceneFixture, AnEscapingExceptionIsLoggedAndTheFrameGoesOn) {
    Engine::LogCapture capture;
    scene.CreateGameObject("bad").AddComponent<Thrower>();
    auto& counter = scene.CreateGameObject("good").AddComponent<Counter>();
    frames.Step(0.02);
    frames.Step(0.02);
    EXPECT_EQ(counter.Frames, 2);
    // Two frames give two entries, so the throwing component is not switched off after its first
    // failure.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Exception), 2U);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Exception, "broken component"));
}

TEST_F(SceneFixture, UnloadKeepsOnlyObjectsMarkedToSurvive) {
    auto& kept = scene.CreateGameObject("kept");
    scene.CreateGameObject("dropped");
    scene.KeepAcrossScenes(kept);
    scene.UnloadScene();
    // A frame of zero length is enough for the unload to have taken effect.
    frames.Step(0.0);
    ASSERT_EQ(scene.RootCount(), 1U);
    EXPECT_EQ(scene.Root(0).Name(), "kept");
}

TEST_F(SceneFixture, FindsComponentsAndWorldTransforms) {
    auto& parent = scene.CreateGameObject("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 1});
    parent.GetTransform().SetLocalScale({2, 2});
    parent.GetTransform().SetLocalRotation(90);
    auto& child = scene.CreateGameObject("child", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    const auto world = child.GetTransform().Position();
    // The child's (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2), then moved by the
    // parent's (10, 0) to (10, 2).
    EXPECT_NEAR(world.X, 10.0F, 1e-5F);
    EXPECT_NEAR(world.Y, 2.0F, 1e-5F);
    EXPECT_FLOAT_EQ(world.Z, 1.0F);
    // Sets the world position, so the local one has to be worked back through the parent's move,
    // turn and scale.
    child.GetTransform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child.GetTransform().Position().X, 0.0F, 1e-5F);

    auto& counter = child.AddComponent<Counter>();
    EXPECT_EQ(scene.FindObjectOfType<Counter>(), &counter);
    EXPECT_EQ(parent.GetComponentInChildren<Counter>(), &counter);
    child.SetActive(false);
    // An inactive object is passed over unless the argument asks for inactive ones too.
    EXPECT_EQ(scene.FindObjectOfType<Counter>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Counter>(true), &counter);
}

TEST_F(SceneFixture, TemplatesBuildFreshInstancesByCaseInsensitivePath) {
    Engine::TemplateRegistry templates;
    // Without the stated return type the lambda would return a GameObject by value instead of a
    // reference to the one in the scene.
    templates.Register("prefabs/UIRoot", [](Engine::Scene& s) -> Engine::GameObject& {
        auto& root = s.CreateGameObject("UIRoot");
        root.AddComponent<Counter>();
        return root;
    });
    auto* first = templates.Instantiate("Prefabs/uiroot", scene);
    auto* second = templates.Instantiate("prefabs/UIRoot", scene);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->GetComponent<Counter>(), second->GetComponent<Counter>());
    // Starts after the two good calls, so the error found belongs to the missing path.
    Engine::LogCapture capture;
    EXPECT_EQ(templates.Instantiate("prefabs/Missing", scene), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "prefabs/Missing"));
}

TEST_F(SceneFixture, ComponentsAreNumberedInCreationOrderByTheirOwnSceneAlone) {
    auto& first = scene.CreateGameObject("first").AddComponent<Counter>();
    auto& second = scene.CreateGameObject("second").AddComponent<Counter>();
    // Read now because first is destroyed below, while its number is still needed at the end.
    const std::uint64_t firstNumber = first.CreationOrder();
    EXPECT_LT(firstNumber, second.CreationOrder());
    scene.Destroy(first.GetGameObject());
    frames.Step(0.02);
    auto& third = scene.CreateGameObject("third").AddComponent<Counter>();
    EXPECT_GT(third.CreationOrder(), second.CreationOrder()) << "a destroyed component's number is not reused";

    // Another game's scene counts for itself: draw order ties and effect seeds come out alike in both.
    Engine::Scene other{app};
    // The fixture's scene has numbered three components by now, yet the new scene starts from the
    // same number.
    EXPECT_EQ(other.CreateGameObject("first").AddComponent<Counter>().CreationOrder(), firstNumber);
}
