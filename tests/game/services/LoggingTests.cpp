/*
 * Checks that a run reports its first exception as one HTTP form, and that a run killed by a
 * signal leaves a report for the next start to send. Most tests build a small host with a reporter
 * over a shared temporary folder, log through the engine's log, and step frames until no routine
 * is running. What was sent is read from a local server or from a client that keeps the forms. The
 * last test puts the reporter into the full game with an address that refuses connections. Servers
 * and clients are declared before the runs that use them, so they outlive them.
 */
#include "game/services/Logging.h"

#include "common/routines/RoutineRunner.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/FatalErrorHook.h"
#include "engine/platform/IHttpClient.h"
#include "engine/scene/GameObject.h"
#include "engine/sdl/Host.h"
#include "game/configs/IBuildConfig.h"
#include "game/flow/GameFSM.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/gameplay/GameMode.h"
#include "tests/game/flow/PlayWorld.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/FormServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Field = std::pair<std::string, std::string>;
using Tessera::Tests::FormServer;

// These values come back as the environment and version fields at the head of the expected forms.
class TestBuildConfig final : public Tessera::Configs::IBuildConfig {
public:
    const std::string& Version() const override { return _version; }
    Tessera::Configs::EEnvironment Environment() const override { return Tessera::Configs::EEnvironment::Production; }
    const std::string& BundleID() const override { return _bundleId; }
    bool UseTutorial() const override { return true; }
    bool UseServer() const override { return false; }

private:
    std::string _version = "2.5.1";
    std::string _bundleId = "org.tessera.test";
};

// Every value different, so a field that reads the wrong one shows.
Engine::SystemInfo Device() {
    // Capabilities that are not set here keep their defaults, and DeviceFields expects those as
    // "False".
    Engine::SystemInfo info;
    info.Platform = "Linux";
    info.DeviceModel = "Model X1";
    info.DeviceName = "desk";
    info.DeviceType = "Desktop";
    info.GraphicsDeviceId = 11;
    info.GraphicsDeviceName = "GPU name";
    info.GraphicsDeviceType = "opengl";
    info.GraphicsDeviceVendor = "GPU vendor";
    info.GraphicsDeviceVendorId = 12;
    info.GraphicsDeviceVersion = "4.6";
    info.GraphicsMemorySize = 13;
    info.IsGraphicsMultiThreaded = true;
    info.GraphicsShaderLevel = 14;
    info.MaxTextureSize = 16384;
    info.NpotSupport = "Full";
    info.OperatingSystem = "Debian GNU/Linux 12";
    info.ProcessorCount = 8;
    info.ProcessorFrequency = 3600;
    info.ProcessorType = "CPU type";
    info.SupportedRenderTargetCount = 1;
    info.SupportsAudio = true;
    info.SupportsImageEffects = true;
    info.SupportsVibration = true;
    info.SystemMemorySize = 15923;
    return info;
}

// The device part of a form in the order it must be sent, numbers in decimal and flags as "True"
// or "False". The list is static so that a reference can be returned and that separate calls for
// begin and end give iterators into the same vector.
const std::vector<Field>& DeviceFields() {
    static const std::vector<Field> fields{
        {"platform", "Linux"},
        {"deviceModel", "Model X1"},
        {"deviceName", "desk"},
        {"deviceType", "Desktop"},
        {"graphicsDeviceID", "11"},
        {"graphicsDeviceName", "GPU name"},
        {"graphicsDeviceType", "opengl"},
        {"graphicsDeviceVendor", "GPU vendor"},
        {"graphicsDeviceVendorID", "12"},
        {"graphicsDeviceVersion", "4.6"},
        {"graphicsMemorySize", "13"},
        {"graphicsMultiThreaded", "True"},
        {"graphicsShaderLevel", "14"},
        {"maxTextureSize", "16384"},
        {"npotSupport", "Full"},
        {"operatingSystem", "Debian GNU/Linux 12"},
        {"processorCount", "8"},
        {"processorFrequency", "3600"},
        {"processorType", "CPU type"},
        {"supportedRenderTargetCount", "1"},
        {"supports2DArrayTextures", "False"},
        {"supports3DTextures", "False"},
        {"supportsAccelerometer", "False"},
        {"supportsAudio", "True"},
        {"supportsComputeShaders", "False"},
        {"supportsGyroscope", "False"},
        {"supportsImageEffects", "True"},
        {"supportsInstancing", "False"},
        {"supportsLocationService", "False"},
        {"supportsMotionVectors", "False"},
        {"supportsRawShadowDepthSampling", "False"},
        {"supportsRenderToCubemap", "False"},
        {"supportsShadows", "False"},
        {"supportsSparseTextures", "False"},
        {"supportsVibration", "True"},
        {"systemMemorySize", "15923"},
    };
    return fields;
}

// Order and repeated names are kept, so comparing two of these lists also catches fields that are
// swapped or sent twice.
std::vector<Field> FieldsOf(const Engine::HttpForm& form) {
    std::vector<Field> fields;
    for (const auto& field : form.Fields()) {
        fields.emplace_back(field.Name, field.Value);
    }
    return fields;
}

// A client that keeps the forms it is given; each request succeeds at once.
class RecordingHttpClient final : public Engine::IHttpClient {
public:
    std::unique_ptr<Engine::IHttpRequest> PostForm(std::string_view url, const Engine::HttpForm& form) override {
        // The address arrives as a view and the form as a reference, so both are copied in order
        // to be examined after the request is over.
        Posted.emplace_back(std::string(url), form);
        return std::make_unique<Done>();
    }

    std::vector<std::pair<std::string, Engine::HttpForm>> Posted;

private:
    // Finished at the first poll and without an error. The empty optional is a member because
    // Error returns a reference, which has to point at something that lives on.
    struct Done final : Engine::IHttpRequest {
        bool Poll() override { return true; }
        const std::optional<std::string>& Error() const override { return _none; }
        std::optional<std::string> _none;
    };
};

// One run of a reporter over a data folder that outlives it, as a start of the game.
class ReporterRun final {
public:
    // No client: the engine's own HTTP.
    ReporterRun(const std::filesystem::path& data, std::string endpoint, std::optional<Engine::IHttpClient*> http = std::nullopt,
                std::shared_ptr<const Tessera::Configs::IBuildConfig> buildConfig = std::make_shared<TestBuildConfig>())
        : _host({.Platform = {.IsHeadless = true}, .Assets = Tessera::Tests::AssetsFolder(), .Seed = 1, .Version = "test", .Data = data}) {
        Engine::GameObject& object = _host.GetScene().CreateGameObject("Logging");
        auto& routines = object.AddComponent<Common::RoutineRunner>();
        _routines = routines.GetHandle<Common::RoutineRunner>();
        // The optional pointer has three meanings: left out, the host's own client is used; a null
        // pointer means there is no HTTP at all; anything else is the test's client.
        Tessera::Logging& logging = object.AddComponent<Tessera::Logging>(routines, http.value_or(_host.GetHttp()), std::move(endpoint),
                                                                          Device(), *_host.GetData());
        // A null configuration leaves the dependencies unset, which is the case where the form
        // starts with the condition.
        if (buildConfig) {
            logging.SetDependencies(std::move(buildConfig));
        }
        _object = object.GetHandle();
    }
    ~ReporterRun() {
        // Destroys the reporter and ends the frame by hand while the host, its data folder and the
        // HTTP client still stand, since members are destroyed after this body has run. The handle
        // gives null if the object is already gone.
        if (Engine::GameObject* object = _object.Get()) {
            _host.GetScene().Destroy(*object);
            _host.GetScene().EndFrame();
        }
    }
    ReporterRun(const ReporterRun&) = delete;
    ReporterRun& operator=(const ReporterRun&) = delete;

    // Frames until no request is under way; false when one is still going after a generous while.
    bool FinishRequests() {
        // Real time and not game time, because a request over a socket takes as long as it takes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            // A frame runs before the count is read, so even a run that looks idle gets one step.
            // The routine count stands for the requests: zero means none is still being waited
            // for.
            _host.Step();
            if (_routines->RunningCount() == 0) {
                return true;
            }
            // Gives the server's thread a chance to answer instead of spinning through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    const Engine::DataFolder& Data() { return *_host.GetData(); }

private:
    Engine::Host _host;
    Engine::Handle<Common::RoutineRunner> _routines;
    Engine::Handle<Engine::GameObject> _object;
};

// The folder belongs to the fixture and outlives each run, so a later run in the same test finds
// what an earlier one left on disk.
class LoggingTests : public ::testing::Test {
protected:
    Tessera::Tests::TempFolder data;
    Engine::LogCapture log;
};

TEST_F(LoggingTests, TwoExceptionsSendOneFormForTheFirstWithEveryFieldInOrder) {
    FormServer server;
    ReporterRun run(data.Path(), server.Url());
    // Three lines of lower levels come first: if any of them were reported, the one form expected
    // below would carry the wrong condition.
    Engine::Log::Info("a line");
    Engine::Log::Warning("a warning");
    Engine::Log::Error("an error");
    // The message holds the real path of the data folder, which must be sent as "<data folder>" so
    // that the player's own path does not leave the machine.
    Engine::Log::Exception("Update of a component on \"Board\" threw: cannot read " + (data.Path() / "save").string());
    Engine::Log::Exception("A routine threw: the second");
    ASSERT_TRUE(run.FinishRequests());

    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1U);
    const auto fields = FieldsOf(received[0].Form);
    // Guards the reads of the fourth field below, which would otherwise run past the end of a
    // short form.
    ASSERT_GE(fields.size(), 4U) << received[0].Body;
    // The stack trace differs from build to build, so the received one is put into the expected
    // list and just its beginning, "#0 ", is checked separately.
    std::vector<Field> expected{{"environment", "Production"},
                                {"version", "2.5.1"},
                                {"condition", "Update of a component on \"Board\" threw: cannot read <data folder>/save"},
                                {"stackTrace", fields[3].second}};
    expected.insert(expected.end(), DeviceFields().begin(), DeviceFields().end());
    EXPECT_EQ(fields, expected);
    EXPECT_EQ(fields[3].second.rfind("#0 ", 0), 0U) << fields[3].second;
    // A failed request is logged as an error starting with "Error: ", so its absence means the
    // server's answer was accepted.
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "Error: "));
}

// The build config's fields lead the form only when there is one.
TEST_F(LoggingTests, TheFormStartsWithTheBuildWhenThereIsOneAndWithTheConditionOtherwise) {
    for (const bool hasBuildConfig : {true, false}) {
        // Declared outside the inner scope, because the run keeps a pointer to it and has to be
        // gone first.
        RecordingHttpClient http;
        {
            ReporterRun run(data.Path(), "https://logs.example/inputs/token/tag/t", &http,
                            hasBuildConfig ? std::make_shared<TestBuildConfig>() : nullptr);
            Engine::Log::Exception("boom");
            ASSERT_TRUE(run.FinishRequests());
        }
        ASSERT_EQ(http.Posted.size(), 1U) << hasBuildConfig;
        EXPECT_EQ(http.Posted[0].first, "https://logs.example/inputs/token/tag/t");
        const auto fields = FieldsOf(http.Posted[0].second);
        // The 36 device fields plus environment, version, condition and stack trace make 40;
        // without a build configuration the first two are missing, which leaves 38.
        ASSERT_EQ(fields.size(), DeviceFields().size() + (hasBuildConfig ? 4U : 2U));
        EXPECT_EQ(fields[0].first, hasBuildConfig ? "environment" : "condition");
    }
}

TEST_F(LoggingTests, WithoutAnEndpointOrAClientNothingIsSentAndNoCrashReportIsPrepared) {
    struct Case {
        const char* What;
        std::string Endpoint;
        bool HasClient;
    };
    // The second case passes an explicit null pointer, which is not the same as leaving the client
    // out: that would select the host's own.
    for (const auto& c : {Case{"no endpoint", "", true}, Case{"no client", "https://logs.example/inputs/token/tag/t", false}}) {
        RecordingHttpClient http;
        ReporterRun run(data.Path(), c.Endpoint, c.HasClient ? &http : nullptr);
        // With no way to send a report, the hook for fatal signals stays unset from the start.
        EXPECT_FALSE(Engine::FatalErrorHook::IsArmed()) << c.What;
        Engine::Log::Exception("boom");
        ASSERT_TRUE(run.FinishRequests());
        EXPECT_TRUE(http.Posted.empty()) << c.What;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "The exception log has no address, or this build no HTTP")) << c.What;
    }
    // With both, a crash is ready to be written until the run's one report has gone.
    RecordingHttpClient http;
    ReporterRun run(data.Path(), "https://logs.example/inputs/token/tag/t", &http);
    EXPECT_TRUE(Engine::FatalErrorHook::IsArmed());
    Engine::Log::Exception("boom");
    // Checked before any frame has run, so the hook is released within the logging call itself and
    // not when the request ends.
    EXPECT_FALSE(Engine::FatalErrorHook::IsArmed());
}

// A run killed by a signal leaves its report; the next start sends it once,
// removes it, and still reports its own first exception.
TEST_F(LoggingTests, TheReportOfARunThatDiedIsSentOnceAtTheNextStartAndThenRemoved) {
    // Forked before the server starts its thread: the dying run needs an address, not a listener.
    EXPECT_EXIT(
        {
            ReporterRun dying(data.Path(), FormServer::RefusingUrl());
            std::raise(SIGSEGV);
            std::exit(0);
        },
        [](int status) { return !WIFEXITED(status) || WEXITSTATUS(status) != 0; }, "");
    // The dying run was a forked child with the same folder, so its file is visible here. The test
    // accepts death by signal or a non-zero exit code; the exit with 0 after the raise would count
    // as a failure.
    ASSERT_TRUE(std::filesystem::exists(data.Path() / Tessera::Logging::SavedReportName));

    FormServer server;

    {
        ReporterRun next(data.Path(), server.Url());
        // This start has logged nothing of its own yet, so the request that finishes here can
        // carry only the saved report.
        ASSERT_TRUE(next.FinishRequests());
        EXPECT_FALSE(next.Data().Exists(Tessera::Logging::SavedReportName));
        // Sending the saved report must not use up the one report this run has for itself.
        Engine::Log::Exception("the next run's own");
        ASSERT_TRUE(next.FinishRequests());
    }
    {
        // A third start with no file left and no exception has nothing to send, so the total below
        // stays at two.
        ReporterRun after(data.Path(), server.Url());
        ASSERT_TRUE(after.FinishRequests());
    }
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 2U);
    const auto saved = FieldsOf(received[0].Form);
    // Guards the indexed reads and the comparison below, which walks 36 fields from the fifth one
    // on without checking the end of the form.
    ASSERT_EQ(saved.size(), DeviceFields().size() + 4U) << received[0].Body;
    EXPECT_EQ(saved[0], Field("environment", "Production"));
    EXPECT_EQ(saved[1], Field("version", "2.5.1"));
    EXPECT_EQ(saved[2], Field("condition", "Fatal signal SIGSEGV"));
    EXPECT_EQ(saved[3].first, "stackTrace");
    EXPECT_TRUE(std::equal(DeviceFields().begin(), DeviceFields().end(), saved.begin() + 4));
    // The second form is the live exception, which shows that the saved report went first.
    EXPECT_EQ(*received[1].Form.Find("condition"), "the next run's own");
}

TEST_F(LoggingTests, AnUnreadableSavedReportIsRemovedWithOneWarningAndNotSent) {
    // Four ways to be unreadable: no field at all, a broken percent escape, a form without a
    // condition, and a text too long. The last is ten characters of "condition=" plus the maximum,
    // so it is ten bytes over the limit.
    for (const std::string& text : {std::string("not a form"), std::string("condition=%zz"), std::string("platform=Linux"),
                                    "condition=" + std::string(Tessera::Logging::MaxSavedReportBytes, 'x')}) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the run starts and reads it.
        std::ofstream(data.Path() / Tessera::Logging::SavedReportName, std::ios::binary) << text;
        // Cleared for each text, so the count of one warning belongs to this case alone.
        log.Clear();
        RecordingHttpClient http;
        ReporterRun run(data.Path(), "https://logs.example/inputs/token/tag/t", &http);
        ASSERT_TRUE(run.FinishRequests());
        EXPECT_TRUE(http.Posted.empty()) << text.substr(0, 20);
        EXPECT_FALSE(run.Data().Exists(Tessera::Logging::SavedReportName)) << text.substr(0, 20);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1U) << text.substr(0, 20);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The exception report of an earlier run is unreadable"));
    }
}

// A component that throws in every frame, as a broken one would.
class Throwing final : public Engine::Component {
protected:
    // Throws again in each frame it is updated, which gives the reporter a steady flow of
    // exceptions while its request is still failing.
    void Update() override { throw std::runtime_error("broken on purpose"); }
};

TEST_F(LoggingTests, ARefusedConnectionLogsOneErrorAndTheGameGoesOn) {
    Tessera::Tests::PlayWorld world;
    ASSERT_TRUE(world.IsStarted());
    FSM::Bootstrapper::Options options;
    // Replaces the game's own exception log with one that uses the real HTTP client but an address
    // where nothing listens.
    options.Root.Services.ExceptionLog = [](Engine::GameObject& object, const Engine::Runtime& runtime) {
        auto& routines = object.AddComponent<Common::RoutineRunner>();
        return object.AddComponent<Tessera::Logging>(routines, runtime.Http, FormServer::RefusingUrl(), runtime.System, runtime.Data)
            .GetHandle<Tessera::Logging>();
    };
    world.Boot(std::move(options));
    Engine::GameObject& broken = world.World().CreateGameObject("Broken");
    broken.AddComponent<Throwing>();
    // As long as the refusal takes to arrive, while the component keeps throwing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Ends at the first failure line or after a minute; the assertion below tells the two apart.
    while (std::chrono::steady_clock::now() < deadline && !log.Contains(Engine::LogLevel::Error, "Error: ")) {
        world.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(log.Contains(Engine::LogLevel::Error, "Error: "));
    world.World().Destroy(broken);
    // A few more frames after the component is gone, so a second failure line would have time to
    // appear before the count.
    world.Frames(5);

    // There were several exceptions but, as counted below, a single failure line: the reporter
    // neither tries again nor reports its own error as a new one.
    EXPECT_GT(log.Count(Engine::LogLevel::Exception), 1U);
    std::size_t errors = 0;
    for (const auto& line : log.Lines()) {
        // Adds 1 for each line of level Error that begins with "Error: "; the same words further
        // along in a line do not count.
        errors += line.Level == Engine::LogLevel::Error && line.Text.rfind("Error: ", 0) == 0;
    }
    EXPECT_EQ(errors, 1U);
    // A new stage can still be started, so neither the exceptions nor the failed request stopped
    // the game.
    EXPECT_NE(world.StartNewGame<FSM::GameStageFsmObject>(Tessera::GamePlay::GameMode::Stage()), nullptr);
}

}  // namespace
