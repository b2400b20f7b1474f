#include "game/gameplay/GameMode.h"

#include <gtest/gtest.h>

using Tessera::GamePlay::GameMode;

TEST(GameModeTests, TwoSharedModesFoundByTheirSavedNames) {
    EXPECT_EQ(GameMode::Stage().Name(), "Stage");
    EXPECT_EQ(GameMode::Endless().Name(), "Endless");
    EXPECT_NE(&GameMode::Stage(), &GameMode::Endless());
    // A mode found by its saved name is the shared object itself, so modes compare by identity.
    EXPECT_EQ(GameMode::FindByName("Stage"), &GameMode::Stage());
    EXPECT_EQ(GameMode::FindByName("Endless"), &GameMode::Endless());
    EXPECT_EQ(GameMode::FindByName("stage"), nullptr);
    EXPECT_EQ(GameMode::FindByName(""), nullptr);
}
