/*
 * Checks how the shared game modes are looked up by name and whose rules each one plays, mostly by
 * comparing addresses rather than contents.
 */
#include "game/gameplay/GameMode.h"

#include <gtest/gtest.h>

using Tessera::GamePlay::GameMode;

TEST(GameModeTests, TheSharedModesFoundByTheirSavedNames) {
    EXPECT_EQ(GameMode::Stage().Name(), "Stage");
    EXPECT_EQ(GameMode::Endless().Name(), "Endless");
    EXPECT_EQ(GameMode::Daily().Name(), "Daily");
    EXPECT_NE(&GameMode::Stage(), &GameMode::Endless());
    EXPECT_NE(&GameMode::Daily(), &GameMode::Endless());
    // A mode found by its saved name is the shared object itself, so modes compare by identity.
    EXPECT_EQ(GameMode::FindByName("Stage"), &GameMode::Stage());
    EXPECT_EQ(GameMode::FindByName("Endless"), &GameMode::Endless());
    EXPECT_EQ(GameMode::FindByName("Daily"), &GameMode::Daily());
    // The lookup is case-sensitive, and an unknown or empty name gives null instead of a default
    // mode, so a caller has to check the result.
    EXPECT_EQ(GameMode::FindByName("stage"), nullptr);
    EXPECT_EQ(GameMode::FindByName(""), nullptr);
}

TEST(GameModeTests, TheDailyChallengePlaysTheEndlessRulesAndTheOthersTheirOwn) {
    EXPECT_EQ(&GameMode::Daily().Rules(), &GameMode::Endless());
    EXPECT_EQ(&GameMode::Endless().Rules(), &GameMode::Endless());
    EXPECT_EQ(&GameMode::Stage().Rules(), &GameMode::Stage());
}
