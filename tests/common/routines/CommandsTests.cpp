/*
 * Checks the order in which command lists start, dispose and announce their commands, by writing
 * the events to a shared journal and comparing it as a whole. A command ends through OnDone, which
 * disposes it and then raises Done. A sequence waits for that before it starts the next command,
 * while a batch starts them all without waiting. ForceFinish empties a list without raising
 * Completed. CommandCallMethod wraps a function that ends its command through a callback, which
 * may come at once, late, twice or after the command is gone.
 */
#include "common/routines/CommandCallMethod.h"
#include "common/routines/ProcessingBatchCommands.h"
#include "common/routines/ProcessingSequenceCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// A command that notes what happens to it; it finishes inside Do when told to,
// otherwise when the test calls Finish.
class Probe final : public Common::Command {
public:
    Probe(Journal& journal, std::string name, bool finishesInDo) : _journal(journal), _name(std::move(name)), _finishesInDo(finishesInDo) {}

    void Do(const Common::CommandArgs& args) override {
        // Noted before OnDone, which may dispose this command and run the rest of the list before
        // it returns.
        _journal.push_back(_name + ".Do");
        EXPECT_TRUE(args.empty());
        if (_finishesInDo) {
            OnDone();
        }
    }
    void Dispose() override { _journal.push_back(_name + ".Dispose"); }
    void Finish() { OnDone(); }

private:
    // A reference shared with the test and the other probes, so the order across commands is
    // visible. The journal must outlive each probe.
    Journal& _journal;
    std::string _name;
    bool _finishesInDo;
};

struct CommandListFixture : ::testing::Test {
    Journal journal;
    int completed = 0;

    std::shared_ptr<Probe> Make(const std::string& name, bool finishesInDo) { return std::make_shared<Probe>(journal, name, finishesInDo); }
    // The handler keeps references to the fixture and to list, so the caller holds the
    // subscription in a local declared after the list, which makes it end first.
    Engine::Subscription Count(Common::IProcessingCommands& list) {
        return list.Completed().Subscribe([this, &list](Common::IProcessingCommands& sender) {
            EXPECT_EQ(&sender, &list);
            ++completed;
            journal.push_back("Completed");
        });
    }
};

}  // namespace

TEST_F(CommandListFixture, ASequenceRunsOneCommandAtATimeAndCompletesWhenTheQueueRunsDry) {
    struct Case {
        const char* Name;
        std::vector<bool> FinishInDo;
        Journal DuringStart;  // what StartExecute did before returning
    };
    const Case cases[] = {
        {"empty", {}, {"Completed"}},
        {"both finish inside Do", {true, true}, {"a.Do", "a.Dispose", "b.Do", "b.Dispose", "Completed"}},
        {"the first waits", {false, true}, {"a.Do"}},
        {"the second waits", {true, false}, {"a.Do", "a.Dispose", "b.Do"}},
    };
    for (const auto& test : cases) {
        journal.clear();
        completed = 0;
        Common::ProcessingSequenceCommands sequence;
        auto subscription = Count(sequence);
        std::vector<std::shared_ptr<Probe>> probes;
        for (std::size_t i = 0; i < test.FinishInDo.size(); ++i) {
            // Names follow the position: index 0 is "a", index 1 is "b".
            probes.push_back(Make(std::string(1, static_cast<char>('a' + i)), test.FinishInDo[i]));
            sequence.AddCommand(probes.back());
        }
        sequence.StartExecute();
        EXPECT_EQ(journal, test.DuringStart) << test.Name;
        // Finish whatever waits, in order; the list must then complete exactly once.
        for (auto& probe : probes) {
            // Only the command the list is waiting for is finished; one that ended inside Do must
            // not report twice. In "the first waits", finishing a starts b, which ends inside its
            // own Do, so b is no longer active when the loop reaches it.
            if (sequence.CurrentActive() == probe) {
                probe->Finish();
            }
        }
        EXPECT_EQ(completed, 1) << test.Name;
        EXPECT_EQ(sequence.Count(), 0U);
        EXPECT_FALSE(sequence.IsRunning());
    }
}

TEST_F(CommandListFixture, ACompletedSequenceWaitsForStartExecuteBeforeRunningNewCommands) {
    Common::ProcessingSequenceCommands sequence;
    auto subscription = Count(sequence);
    sequence.StartExecute();
    ASSERT_EQ(completed, 1);
    // Adding to a completed list only queues the command; nothing runs until the next
    // StartExecute, which then completes the list a second time.
    sequence.AddCommand(Make("late", true));
    EXPECT_EQ(journal, (Journal{"Completed"}));
    sequence.StartExecute();
    EXPECT_EQ(journal, (Journal{"Completed", "late.Do", "late.Dispose", "Completed"}));
}

TEST_F(CommandListFixture, StartExecuteWhileACommandRunsDoesNotStartAnother) {
    Common::ProcessingSequenceCommands sequence;
    auto first = Make("a", false);
    sequence.AddCommand(first);
    // Would finish inside Do, so a second StartExecute that wrongly started it would show in the
    // journal.
    sequence.AddCommand(Make("b", true));
    sequence.StartExecute();
    sequence.StartExecute();
    EXPECT_EQ(journal, (Journal{"a.Do"}));
}

TEST_F(CommandListFixture, ForceFinishOnASequenceDisposesQueuedAndRunningCommandsWithoutCompleting) {
    Common::ProcessingSequenceCommands sequence;
    auto subscription = Count(sequence);
    // The test keeps its own pointer, so the command still exists after the list has let go of it
    // and can report late.
    auto running = Make("a", false);
    sequence.AddCommand(running);
    sequence.AddCommand(Make("b", false));
    sequence.AddCommand(Make("c", false));
    sequence.StartExecute();
    sequence.ForceFinish();
    // Queued commands are disposed first, in queue order, and the running one last. None of b and
    // c was ever started.
    EXPECT_EQ(journal, (Journal{"a.Do", "b.Dispose", "c.Dispose", "a.Dispose"}));
    EXPECT_EQ(sequence.Count(), 0U);
    // The abandoned command reporting late must not complete the finished list.
    running->Finish();
    EXPECT_EQ(completed, 0);
}

TEST_F(CommandListFixture, ABatchCompletesRightAfterStartingEveryCommand) {
    Common::ProcessingBatchCommands batch;
    auto subscription = Count(batch);
    auto a = Make("a", false);
    auto b = Make("b", true);
    auto c = Make("c", false);
    for (const auto& command : {a, b, c}) {
        batch.AddCommand(command);
    }
    batch.StartExecute();
    // For a batch, Completed means that each command was started, not that each has finished: a
    // and c are still open here. b ended inside Do, so its Dispose comes before c starts.
    EXPECT_EQ(journal, (Journal{"a.Do", "b.Do", "b.Dispose", "c.Do", "Completed"}));
    EXPECT_EQ(batch.StartedCount(), 2U) << "the unfinished ones are kept alive";
    // Finished in the opposite order to their start, which a batch allows. Three were started, two
    // are held after b ended, and none is left after these two calls, with no second Completed.
    c->Finish();
    a->Finish();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(batch.StartedCount(), 0U);
}

TEST_F(CommandListFixture, AbsentCommandsAreIgnoredAndForceFinishOnABatchDisposesTheQueue) {
    Common::ProcessingBatchCommands batch;
    auto subscription = Count(batch);
    batch.AddCommand(nullptr);
    EXPECT_EQ(batch.Count(), 0U);
    batch.AddCommand(Make("a", false));
    batch.AddCommand(Make("b", false));
    EXPECT_EQ(batch.Count(), 2U);
    // Dequeue hands over a without running it, and nothing is subscribed to its Done: the batch
    // does not listen to commands that are merely queued.
    EXPECT_EQ(batch.Dequeue()->Done().HasSubscribers(), false);
    batch.ForceFinish();
    // Only b is disposed here, since a had already left the queue.
    EXPECT_EQ(journal, (Journal{"b.Dispose"}));
    EXPECT_EQ(batch.Dequeue(), nullptr);
    EXPECT_EQ(completed, 0);
}

TEST_F(CommandListFixture, AListMayBeDestroyedByItsOwnCompletedHandler) {
    auto sequence = std::make_unique<Common::ProcessingSequenceCommands>();
    auto command = Make("a", false);
    sequence->AddCommand(command);
    // Destroys the list while its own code is still on the call stack, so the list may not touch
    // its members after raising Completed. The subscription itself then outlives the event it
    // belongs to, and must cope with that when the test ends.
    auto subscription = sequence->Completed().Subscribe([&](Common::IProcessingCommands&) { sequence.reset(); });
    sequence->StartExecute();
    command->Finish();  // completes the list inside the command's Done
    EXPECT_EQ(sequence, nullptr);
}

TEST(CommandTests, OnDoneDisposesBeforeRaisingDone) {
    Journal journal;
    Probe probe(journal, "p", false);
    auto subscription = probe.Done().Subscribe([&](Common::ICommand& sender) {
        EXPECT_EQ(&sender, &probe);
        journal.push_back("Done");
    });
    probe.Finish();
    EXPECT_EQ(journal, (Journal{"p.Dispose", "Done"}));
}

TEST(CommandTests, CommandKeyIsTheClassName) {
    Journal journal;
    // The key is the bare class name without its namespace, and the name given to a
    // CommandCallMethod, here "load", plays no part in it. The null method does no harm because Do
    // is never called.
    EXPECT_EQ(Probe(journal, "p", true).CommandKey(), "Probe");
    EXPECT_EQ(Common::CommandCallMethod("load", nullptr).CommandKey(), "CommandCallMethod");
}

TEST(CommandCallMethodTests, TheWrappedMethodFinishesTheCommandOnceThroughItsCallback) {
    std::function<void()> finish;
    // Stores the callback instead of calling it, so Do returns with the command still open.
    auto command = std::make_shared<Common::CommandCallMethod>("wait", [&](std::function<void()> done) { finish = std::move(done); });
    int done = 0;
    auto subscription = command->Done().Subscribe([&](Common::ICommand&) { ++done; });
    command->Do({});
    EXPECT_EQ(done, 0);
    finish();
    finish();  // a second call is ignored
    EXPECT_EQ(done, 1);
    // This was the last owner. The stored callback is all that is left, so it has to notice by
    // itself that its command no longer exists.
    command.reset();
    finish();  // and so is a call after the command is gone
    EXPECT_EQ(done, 1);
}

TEST(CommandCallMethodTests, ACallbackAfterForceFinishDoesNotAdvanceTheSequence) {
    std::function<void()> finish;
    Common::ProcessingSequenceCommands sequence;
    int completed = 0;
    int secondRuns = 0;
    auto subscription = sequence.Completed().Subscribe([&](Common::IProcessingCommands&) { ++completed; });
    sequence.AddCommand(
        std::make_shared<Common::CommandCallMethod>("first", [&](std::function<void()> done) { finish = std::move(done); }));
    sequence.AddCommand(std::make_shared<Common::CommandCallMethod>("second", [&](std::function<void()> done) {
        ++secondRuns;
        done();
    }));
    sequence.StartExecute();
    sequence.ForceFinish();
    // If this call got through, it could start the second command or complete the list, so both
    // counters have to stay 0.
    finish();
    EXPECT_EQ(secondRuns, 0);
    EXPECT_EQ(completed, 0);
}

TEST(CommandCallMethodTests, AMethodThatFinishesAtOnceRunsTheNextCommandNestedInIt) {
    Journal journal;
    Common::ProcessingSequenceCommands sequence;
    auto subscription = sequence.Completed().Subscribe([&](Common::IProcessingCommands&) { journal.push_back("Completed"); });
    for (const char* name : {"a", "b"}) {
        // name is captured by value because the loop variable changes before the command runs.
        sequence.AddCommand(std::make_shared<Common::CommandCallMethod>(name, [&journal, name](std::function<void()> done) {
            journal.push_back(std::string(name) + " begins");
            done();
            journal.push_back(std::string(name) + " returns");
        }));
    }
    sequence.StartExecute();
    // a's done() starts b before a has returned, and b's done() empties the queue, so Completed is
    // raised inside b. Each command that finishes at once therefore adds to the depth of the call
    // stack.
    EXPECT_EQ(journal, (Journal{"a begins", "b begins", "Completed", "b returns", "a returns"}));
}
