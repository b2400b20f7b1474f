/*
 * Checks the tutorial script, both as shipped and when broken. The shipped one is walked from step
 * 1 along the next ids, the way that shows whether it ends, how long it is and which actions it
 * asks for. The broken ones are written to a temporary folder one at a time and loaded, and must
 * yield no steps and one error that names the problem. A last check calls Parse directly, which
 * hands its problem back in a string.
 */
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "game/configs/TutorialConfig.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Tessera::Configs::ActionType;
using Tessera::Configs::TutorialConfig;

TEST(TutorialConfigTests, TheShippedScriptStartsAtTheGameScreenAndRunsToAnEnd) {
    Engine::Resources resources(Tessera::Tests::AssetsFolder());
    Engine::LogCapture log;
    const TutorialConfig config = TutorialConfig::Load(resources);
    EXPECT_TRUE(log.Lines().empty());
    // An ASSERT, because the next line dereferences this step.
    ASSERT_NE(config.GetStepData(1), nullptr);
    const auto& first = config.GetStepData(1)->ActionTypesBefore;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front().Type, ActionType::WaitOpenWindow) << "the tutorial starts before any game exists";
    EXPECT_EQ(first.front().Arguments, "UIGameController");

    // From step 1 the next ids reach an id with no step without coming round again, through 5 to 8 steps.
    std::set<int> seen;
    // Counts Merge and DraggAndDrop actions together, over both action lists of the steps reached.
    int guided = 0;
    bool isFinishWritten = false;
    // GetStepData gives null for an id that has no step, and that null is the regular end of the
    // script. Steps that no next id leads to are not visited, so they add nothing to the counts
    // below.
    for (const auto* step = config.GetStepData(1); step; step = config.GetStepData(step->NextStepId)) {
        // This has to be an ASSERT: it leaves the test at the first repeated id, where an EXPECT
        // would let a circular script loop forever.
        ASSERT_TRUE(seen.insert(step->StepId).second) << "step " << step->StepId << " comes round again";
        for (const auto* list : {&step->ActionTypesBefore, &step->ActionTypesAfter}) {
            for (const auto& action : *list) {
                guided += action.Type == ActionType::Merge || action.Type == ActionType::DraggAndDrop ? 1 : 0;
                isFinishWritten = isFinishWritten || action.Type == ActionType::WriteFinish;
            }
        }
    }
    EXPECT_GE(seen.size(), 5U);
    EXPECT_LE(seen.size(), 8U);
    EXPECT_EQ(guided, 2) << "one drag merge and one drop";
    EXPECT_TRUE(isFinishWritten);
}

TEST(TutorialConfigTests, ABrokenScriptIsToldInOneLineAndLeavesNoSteps) {
    struct Case {
        const char* Name;
        std::optional<std::string> Text;  // none: no asset
        // A part of the expected error line, which is searched for and not compared as a whole.
        const char* Logged;
    };
    // The cases go from the outside in: the asset, the JSON, the list of steps, a step, its id, an
    // action type and the arguments of an action.
    const std::vector<Case> cases{
        {"missing", std::nullopt, "Configs/TutorialConfig is missing: the tutorial is skipped"},
        {"not JSON", R"({"_steps": [)", "Configs/TutorialConfig is not valid JSON: the tutorial is skipped"},
        {"no steps list", R"({"steps": []})", "has no \"_steps\" list"},
        {"a step that is no object", R"({"_steps": [3]})", "step [0] is not an object"},
        {"a step without its id", R"({"_steps": [{"_nextStepId": 2}]})", "step [0] needs a whole number \"_stepId\""},
        {"an unknown action type", R"({"_steps": [{"_stepId": 1, "_nextStepId": 2, "_actionTypesBefore": [{"_actionType": 99}]}]})",
         "step [0] \"_actionTypesBefore\"[0] has an unknown \"_actionType\" 99"},
        {"an action type as text", R"({"_steps": [{"_stepId": 1, "_nextStepId": 2, "_actionTypesAfter": [{"_actionType": "Merge"}]}]})",
         "has an unknown \"_actionType\" \"Merge\""},
        {"arguments that are no text",
         R"({"_steps": [{"_stepId": 1, "_nextStepId": 2, "_actionTypesAfter": [{"_actionType": 2, "_arguments": {}}]}]})",
         "\"_arguments\" is not a text"},
    };
    for (const auto& c : cases) {
        Tessera::Tests::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "Configs");
        // With no text the folder stays empty, which is what makes the asset missing.
        if (c.Text) {
            std::ofstream(folder.Path() / "Configs" / "TutorialConfig.json") << *c.Text;
        }
        Engine::Resources resources(folder.Path());
        Engine::LogCapture log;
        const TutorialConfig config = TutorialConfig::Load(resources);
        EXPECT_TRUE(config.Steps().empty()) << c.Name;
        // One error even where a script is unusable: a loader that also complained about what
        // follows from the first problem would fail here.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1U) << c.Name;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.Logged)) << c.Name;
    }

    // Labels may be left out; a step with no lists does nothing.
    std::string problem;
    const auto bare = TutorialConfig::Parse(R"({"_steps": [{"_stepId": 1, "_nextStepId": 2}]})", problem);
    ASSERT_TRUE(bare.has_value()) << problem;
    ASSERT_NE(bare->GetStepData(1), nullptr);
    EXPECT_TRUE(bare->GetStepData(1)->ActionTypesBefore.empty());
    // Step 1 names 2 as its next id, and no such step exists. That is accepted by Parse and is how
    // a script ends.
    EXPECT_EQ(bare->GetStepData(2), nullptr);
}

}  // namespace
