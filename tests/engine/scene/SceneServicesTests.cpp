/*
 * Checks how a scene hands out services by type. Provide registers an object under its type and
 * returns a Subscription, and Find gives back that same object, not a copy, until the subscription
 * is disposed or destroyed. A component can register itself in Awake and hold the subscription as
 * a member, which ties the service to the component's own life.
 */
#include "engine/core/Application.h"
#include "engine/core/ManualClock.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"

#include <gtest/gtest.h>

namespace {

struct Tally {
    int Value = 0;
};
struct Other {};
// Related to Tally by inheritance, to show that a lookup doesn't follow base classes.
struct DerivedTally : Tally {};

// Provides itself to its scene while it lives, as a scene's service component does,
// and notes what its scene still offers while it is torn down.
class ProvidingComponent final : public Engine::Component {
public:
    explicit ProvidingComponent(bool& wasFoundOnDestroy) : _wasFoundOnDestroy(wasFoundOnDestroy) {}

protected:
    void Awake() override { _provided = GetScene().Services().Provide(*this); }
    // Runs before the component's members are destroyed, so _provided still holds the registration
    // and Find should return this component.
    void OnDestroy() override { _wasFoundOnDestroy = GetScene().Services().Find<ProvidingComponent>() == this; }

private:
    bool& _wasFoundOnDestroy;
    Engine::Subscription _provided;
};

// Both scenes are built from app and, being declared after it, are destroyed before it.
struct SceneServicesTest : ::testing::Test {
    Engine::Application app;
    Engine::ManualClock clock;
    Engine::Scene scene{app};
    Engine::Scene otherScene{app};
};

}  // namespace

TEST_F(SceneServicesTest, AServiceIsFoundByItsExactTypeUntilItsRegistrationEnds) {
    Tally tally;
    EXPECT_EQ(scene.Services().Find<Tally>(), nullptr);
    Engine::Subscription provided = scene.Services().Provide(tally);
    EXPECT_EQ(scene.Services().Find<Tally>(), &tally);
    EXPECT_EQ(scene.Services().Find<Other>(), nullptr);
    EXPECT_EQ(scene.Services().Find<DerivedTally>(), nullptr) << "looked up by the type it was provided as, not a relative";

    provided.Dispose();
    EXPECT_EQ(scene.Services().Find<Tally>(), nullptr);

    {
        Engine::Subscription scoped = scene.Services().Provide(tally);
        EXPECT_EQ(scene.Services().Find<Tally>(), &tally);
    }
    EXPECT_EQ(scene.Services().Find<Tally>(), nullptr) << "a registration destroyed is a registration ended";
}

TEST_F(SceneServicesTest, ALaterProviderReplacesTheEarlierWhoseEndThenRemovesNothing) {
    Tally first;
    Tally second;
    Engine::Subscription firstProvided = scene.Services().Provide(first);
    Engine::Subscription secondProvided = scene.Services().Provide(second);
    EXPECT_EQ(scene.Services().Find<Tally>(), &second);

    // The older registration no longer holds the place, so ending it must leave the newer one
    // alone. Once the newer one ends too, the first object doesn't come back.
    firstProvided.Dispose();
    EXPECT_EQ(scene.Services().Find<Tally>(), &second);
    secondProvided.Dispose();
    EXPECT_EQ(scene.Services().Find<Tally>(), nullptr);
}

TEST_F(SceneServicesTest, TwoScenesKeepTheirServicesApart) {
    Tally mine{1};
    Tally theirs{2};
    Engine::Subscription mineProvided = scene.Services().Provide(mine);
    EXPECT_EQ(otherScene.Services().Find<Tally>(), nullptr);

    Engine::Subscription theirsProvided = otherScene.Services().Provide(theirs);
    EXPECT_EQ(scene.Services().Find<Tally>(), &mine);
    EXPECT_EQ(otherScene.Services().Find<Tally>(), &theirs);

    mineProvided.Dispose();
    EXPECT_EQ(scene.Services().Find<Tally>(), nullptr);
    EXPECT_EQ(otherScene.Services().Find<Tally>(), &theirs);
}

TEST_F(SceneServicesTest, AComponentsServiceLastsUntilItsObjectIsDestroyedAtTheEndOfTheFrame) {
    Engine::FrameDriver frames{scene, clock};
    bool wasFoundOnDestroy = false;
    auto& object = scene.CreateGameObject("provider");
    auto& provider = object.AddComponent<ProvidingComponent>(wasFoundOnDestroy);
    EXPECT_EQ(scene.Services().Find<ProvidingComponent>(), &provider);

    scene.Destroy(object);
    EXPECT_EQ(scene.Services().Find<ProvidingComponent>(), &provider) << "destruction waits for the end of the frame";
    // Carries out the deferred destruction: OnDestroy runs first, then the end of the component
    // ends its registration.
    scene.EndFrame();
    EXPECT_TRUE(wasFoundOnDestroy);
    EXPECT_EQ(scene.Services().Find<ProvidingComponent>(), nullptr);
}

TEST(SceneServicesLifetime, ARegistrationThatOutlivesItsSceneDoesNothingAndObjectsFindTheirServicesDuringTeardown) {
    Engine::Application app;
    Tally tally;
    // Declared outside the block so that it outlives the scene.
    Engine::Subscription outliving;
    bool wasFoundOnDestroy = false;
    {
        Engine::Scene scene{app};
        outliving = scene.Services().Provide(tally);
        // Nothing destroys this object by hand; the scene's own destructor tears it down and must
        // still answer Find meanwhile.
        scene.CreateGameObject("provider").AddComponent<ProvidingComponent>(wasFoundOnDestroy);
    }
    EXPECT_TRUE(wasFoundOnDestroy) << "the scene's services outlast its objects";
    outliving.Dispose();  // the sanitizer objects should this touch the ended scene
    EXPECT_FALSE(outliving.IsActive());
}
