/*
 * Lets child processes die in several ways with the fatal error hook armed, then reads the report
 * that each one left behind. The parent arms nothing itself: Arm and the fatal call both run
 * inside the death test's child. The two sides share only a file in a temporary folder. The report
 * has to be one complete form, and the child must still die after writing it.
 */
#include "engine/platform/FatalErrorHook.h"

#include "engine/storage/AtomicFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What the process died of, however it died: by the signal, or through a
// sanitizer's handler that reports the signal and exits.
bool HasDied(int status) {
    // True for death by a signal and for an exit with a status other than 0. Only a normal exit
    // with 0 counts as survival.
    return !WIFEXITED(status) || WEXITSTATUS(status) != 0;
}

// Sets the order of the report: the fields in Before, then condition and stack trace, then those
// in After. The test below expects the five names in exactly this order.
Engine::FatalErrorHook::Report ReportTo(const std::filesystem::path& file) {
    Engine::FatalErrorHook::Report report;
    report.File = file;
    report.Before.Add("version", "1.2.3");
    report.ConditionField = "condition";
    report.StackTraceField = "stackTrace";
    report.After.Add("platform", "Linux");
    report.After.Add("graphicsMultiThreaded", "False");
    return report;
}

class FatalErrorHookTests : public ::testing::Test {
protected:
    // The children are forked: they write where this process's folder is.
    Tessera::Tests::TempFolder folder;
    // Members are initialised in the order of declaration, so the folder must stay declared above
    // this line.
    std::filesystem::path file = folder.Path() / "report.txt";
};

// Each way of dying runs in a child process; the test reads what it left.
TEST_F(FatalErrorHookTests, TheFirstFatalErrorLeavesOneWholeFormAndTheProcessStillDies) {
    struct Case {
        const char* What;
        std::function<void()> Die;
        const char* Condition;
    };
    const std::vector<Case> cases{
        {"a segmentation fault signal", [] { std::raise(SIGSEGV); }, "Fatal signal SIGSEGV"},
        {"a bus error signal", [] { std::raise(SIGBUS); }, "Fatal signal SIGBUS"},
        {"abort", [] { std::abort(); }, "Fatal signal SIGABRT"},
        // terminate aborts in its turn: the report stays the terminate's.
        {"terminate in a handler",
         [] {
             // Calling terminate inside the catch block keeps the exception current, so its
             // message can be put into the condition. Its '&', ':' and '%' also show that the text
             // survives encoding and decoding.
             try {
                 throw std::runtime_error("board & pieces: 100%");
             } catch (...) {
                 std::terminate();
             }
         },
         "std::terminate: board & pieces: 100%"},
        {"terminate without an exception", [] { std::terminate(); }, "std::terminate: no exception was in flight"},
    };
    for (const auto& c : cases) {
        // Removes the previous case's report, so that a child that writes nothing cannot pass with
        // an old one. A file that does not exist is no error here.
        std::filesystem::remove(file);
        // The statement runs in the child. Its exit with 0 is reached only if the fatal call
        // returned, and HasDied then fails the case.
        EXPECT_EXIT(
            {
                Engine::FatalErrorHook::Arm(ReportTo(file));
                c.Die();
                std::exit(0);
            },
            HasDied, "")
            << c.What;

        const auto text = Engine::AtomicFile::Read(file);
        ASSERT_TRUE(text) << c.What;
        // Decoding refuses malformed text, and the list of names below would show a field that is
        // missing or written twice.
        const auto form = Engine::HttpForm::Decode(*text);
        ASSERT_TRUE(form) << c.What << ": " << *text;
        std::vector<std::string> names;
        for (const auto& field : form->Fields()) {
            names.push_back(field.Name);
        }
        EXPECT_EQ(names, (std::vector<std::string>{"version", "condition", "stackTrace", "platform", "graphicsMultiThreaded"})) << c.What;
        EXPECT_EQ(*form->Find("version"), "1.2.3");
        EXPECT_EQ(*form->Find("condition"), c.Condition);
        const std::string& stack = *form->Find("stackTrace");
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the stack begins with its frame 0.
        EXPECT_EQ(stack.rfind("#0 ", 0), 0U) << c.What << ": " << stack;
        EXPECT_EQ(stack.find('/'), std::string::npos) << "no folder leaves the device: " << stack;
        EXPECT_EQ(*form->Find("graphicsMultiThreaded"), "False");
        // No temporary file may be left beside the finished report.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "report.txt.tmp")) << c.What;
    }
}

TEST_F(FatalErrorHookTests, ADisarmedHookWritesNothingAndTheSignalGoesOnAsBefore) {
    // Disarm has to undo Arm completely: the signal still ends the child, but no report appears.
    EXPECT_EXIT(
        {
            Engine::FatalErrorHook::Arm(ReportTo(file));
            Engine::FatalErrorHook::Disarm();
            std::raise(SIGSEGV);
            std::exit(0);
        },
        HasDied, "");
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
