/*
 * Covers summing, visiting and emptiness checks on collections, and the delayed destruction of
 * scene objects, where time is moved on by stepping frames by hand.
 */
#include "common/json/CollectionUtils.h"
#include "common/json/Utils.h"
#include "engine/core/Application.h"
#include "engine/core/ManualClock.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

TEST(CollectionUtilsTests, SumDoesNotOverflowOnIntegersAndKeepsFloats) {
    // The sum is 2 * 2147483647 + 2 = 4294967296, or 2^32, which a 32-bit total could not hold, so
    // integers have to be added in a wider type.
    const std::vector<int> counts{INT_MAX, INT_MAX, 2};
    EXPECT_EQ(Common::Sum(counts), 2LL * INT_MAX + 2);
    const std::vector<float> times{0.25F, 0.5F};
    EXPECT_FLOAT_EQ(Common::Sum(times), 0.75F);
    EXPECT_EQ(Common::Sum(std::vector<int>{}), 0);
}

TEST(CollectionUtilsTests, ForEachVisitsMapsAsPairsInOrderAndIsNullOrEmptyCoversAbsence) {
    const std::map<std::string, int> map{{"b", 2}, {"a", 1}};
    std::string seen;
    Common::ForEach(map, [&](const auto& pair) { seen += pair.first + std::to_string(pair.second); });
    EXPECT_EQ(seen, "a1b2");

    const std::vector<int>* none = nullptr;
    const std::vector<int> empty;
    const std::vector<int> one{1};
    EXPECT_TRUE(Common::IsNullOrEmpty(none));
    EXPECT_TRUE(Common::IsNullOrEmpty(&empty));
    EXPECT_FALSE(Common::IsNullOrEmpty(&one));
    EXPECT_TRUE(Common::IsNullOrEmpty(std::optional<std::vector<int>>{}));
    EXPECT_FALSE(Common::IsNullOrEmpty(std::make_shared<std::vector<int>>(one)));
}

TEST(UtilsTests, DestroyWaitsForTheDelayAndIgnoresObjectsAlreadyGone) {
    Engine::Application application;
    Engine::Scene scene(application);
    Engine::ManualClock clock;
    Engine::FrameDriver frames(scene, clock);
    auto& object = scene.CreateGameObject("piece");
    const auto handle = object.GetHandle();

    // The delay of 0.1 is still running after the step of 0.05; the next step brings the total to
    // 0.11 and the handle turns empty. The same handle then serves below as one whose object is
    // already gone.
    Common::Utils::Destroy(handle, 0.1);
    frames.Step(0.05);
    EXPECT_FALSE(handle.IsEmpty());
    frames.Step(0.06);
    EXPECT_TRUE(handle.IsEmpty());

    EXPECT_NO_THROW(Common::Utils::Destroy(handle, 0.0));
    EXPECT_NO_THROW(Common::Utils::Destroy(nullptr, 0.0));
}
