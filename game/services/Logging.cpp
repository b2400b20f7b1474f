/*
 * Turns the first exception logged in a run into a form and posts it, and prepares for a death
 * that leaves no time to post. Awake starts listening to the log, arms the fatal error hook when
 * sending is possible, and then deals with the report an earlier run may have left. OnLogged
 * closes both ways in, the log listener and the hook, before it builds its form. Live and saved
 * reports both go out through Send, which leaves the waiting to a routine that polls the request
 * each frame.
 */
#include "game/services/Logging.h"

#include "common/routines/IRoutineRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/FatalErrorHook.h"
#include "engine/platform/IHttpClient.h"
#include "engine/platform/StackTrace.h"
#include "engine/storage/DataFolder.h"
#include "game/configs/IBuildConfig.h"

#include <fmt/format.h>

#include <functional>
#include <utility>

namespace Tessera {

namespace {

// Shared by the live report and the one the hook writes. SendSavedReport also knows a valid report
// by the condition field, so the name must be the same in all three places.
constexpr const char* ConditionField = "condition";
constexpr const char* StackTraceField = "stackTrace";

std::string Flag(bool value) {
    return value ? "True" : "False";
}

void ReplaceAll(std::string& text, const std::string& from, std::string_view to) {
    // A folder of one character ("/") is in every path: hiding it would garble the text.
    if (from.size() < 2) {
        // This also turns away an empty text, which find would match at every position.
        return;
    }
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever. With "/home/u" and "~", "/home/u/a" becomes "~/a".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The routine owns the request, which therefore lives as long as it is being polled.
Common::Routine AwaitCompletion(std::unique_ptr<Engine::IHttpRequest> request, std::function<void()> completed) {
    while (!request->Poll()) {
        co_await Common::WaitForNextFrame{};
    }
    if (const auto& error = request->Error()) {
        // Logged as an error, not an exception: OnLogged ignores this level, so a failed report
        // does not cause another.
        Engine::Log::Error(fmt::format("Error: {}", *error));
    }
    // Reached after a failed request as well, so a saved report is removed in either case.
    if (completed) {
        completed();
    }
}

}  // namespace

Logging::Logging(Common::IRoutineRunner& routines, Engine::IHttpClient* http, std::string endpoint, const Engine::SystemInfo& system,
                 const Engine::DataFolder& data)
    : _routines(routines), _http(http), _endpoint(std::move(endpoint)), _system(system), _data(data) {}

void Logging::SetDependencies(std::shared_ptr<const Configs::IBuildConfig> buildConfig) {
    _buildConfig = std::move(buildConfig);
    // The hook was given its fields when it was armed, so it is armed again to pick up the new
    // version and environment. One that is not armed stays so, for instance after this run's
    // report was made.
    if (Engine::FatalErrorHook::IsArmed()) {
        ArmFatalErrorHook();
    }
}

void Logging::Awake() {
    // The listener is set even when nothing can be sent; OnLogged checks that for itself.
    _logSubscription = Engine::Log::Listen([this](Engine::LogLevel level, std::string_view text) { OnLogged(level, text); });
    if (!CanSend()) {
        Engine::Log::Info("The exception log has no address, or this build no HTTP: exceptions are not reported");
    } else {
        ArmFatalErrorHook();
    }
    SendSavedReport();
}

void Logging::OnDestroy() {
    // The listener holds a pointer to this component, so it must not outlast it.
    _logSubscription.Dispose();
    Engine::FatalErrorHook::Disarm();
}

// Callers of Send have to ask this first, as Send uses the client without a check.
bool Logging::CanSend() const {
    return _http != nullptr && !_endpoint.empty();
}

void Logging::OnLogged(Engine::LogLevel level, std::string_view text) {
    if (level != Engine::LogLevel::Exception) {
        return;
    }
    // First of all: nothing this reporter does below may reach it again, and this run's one report is this one.
    _logSubscription.Dispose();
    Engine::FatalErrorHook::Disarm();

    // The order is the build's fields, condition, stack trace, then device, the same parts the
    // hook is given as Before and After.
    Engine::HttpForm form = BuildFields();
    form.Add(ConditionField, WithoutPrivatePaths(std::string(text)));
    form.Add(StackTraceField, Engine::StackTrace::Capture());
    const Engine::HttpForm device = DeviceFields();
    for (const auto& field : device.Fields()) {
        form.Add(field.Name, field.Value);
    }
    if (CanSend()) {
        Send(form, nullptr);
    }
}

// Whatever can be known beforehand is built now, while the process is healthy; besides these
// fields the hook is told only the names for the condition and the stack trace. Without a path for
// the file or a way to send, it is not armed.
void Logging::ArmFatalErrorHook() const {
    const auto file = _data.PathOf(SavedReportName);
    if (!file || !CanSend()) {
        return;
    }
    Engine::FatalErrorHook::Report report;
    report.File = *file;
    report.Before = BuildFields();
    report.ConditionField = ConditionField;
    report.StackTraceField = StackTraceField;
    report.After = DeviceFields();
    Engine::FatalErrorHook::Arm(report);
}

void Logging::SendSavedReport() {
    // A run that died while writing its report leaves the unfinished file beside it.
    const std::string unfinished = std::string(SavedReportName) + ".tmp";
    if (_data.Exists(unfinished)) {
        _data.Delete(unfinished);
    }
    if (!_data.Exists(SavedReportName)) {
        return;
    }
    const auto size = _data.SizeOf(SavedReportName);
    // The size is checked first, so an oversized file is not loaded at all; one of exactly 262144
    // bytes is still read. A failure at any step ends as an empty form, which the next check
    // handles.
    const auto text = size && *size <= MaxSavedReportBytes ? _data.ReadText(SavedReportName) : std::nullopt;
    const auto form = text ? Engine::HttpForm::Decode(*text) : std::nullopt;
    if (!form || !form->Find(ConditionField)) {
        // Removed at once, or each later start would stumble over the same file.
        _data.Delete(SavedReportName);
        Engine::Log::Warning("The exception report of an earlier run is unreadable and was removed");
        return;
    }
    // With no way to send, the report is dropped, not kept for a later run.
    if (!CanSend()) {
        _data.Delete(SavedReportName);
        return;
    }
    // Sent once, whatever the answer; a run that ends before the request completes leaves it to the next.
    Engine::Log::Info("Sending the exception report of an earlier run");
    // The callback captures the data folder and not this component, which may be gone by the time
    // the request completes.
    const Engine::DataFolder& data = _data;
    Send(*form, [&data] { data.Delete(SavedReportName); });
}

void Logging::Send(const Engine::HttpForm& form, std::function<void()> completed) {
    _routines.StartRoutine(AwaitCompletion(_http->PostForm(_endpoint, form), std::move(completed)));
}

// Before SetDependencies has supplied a build config the form is empty, and a report goes without
// version and environment.
Engine::HttpForm Logging::BuildFields() const {
    Engine::HttpForm form;
    if (_buildConfig) {
        form.Add("environment", std::string(Configs::ToString(_buildConfig->Environment())));
        form.Add("version", _buildConfig->Version());
    }
    return form;
}

// Form fields hold text, so numbers are sent in decimal and flags as "True" or "False".
Engine::HttpForm Logging::DeviceFields() const {
    const Engine::SystemInfo& info = _system;
    Engine::HttpForm form;
    form.Add("platform", info.Platform);
    form.Add("deviceModel", info.DeviceModel);
    form.Add("deviceName", info.DeviceName);
    form.Add("deviceType", info.DeviceType);
    form.Add("graphicsDeviceID", std::to_string(info.GraphicsDeviceId));
    form.Add("graphicsDeviceName", info.GraphicsDeviceName);
    form.Add("graphicsDeviceType", info.GraphicsDeviceType);
    form.Add("graphicsDeviceVendor", info.GraphicsDeviceVendor);
    form.Add("graphicsDeviceVendorID", std::to_string(info.GraphicsDeviceVendorId));
    form.Add("graphicsDeviceVersion", info.GraphicsDeviceVersion);
    form.Add("graphicsMemorySize", std::to_string(info.GraphicsMemorySize));
    form.Add("graphicsMultiThreaded", Flag(info.IsGraphicsMultiThreaded));
    form.Add("graphicsShaderLevel", std::to_string(info.GraphicsShaderLevel));
    form.Add("maxTextureSize", std::to_string(info.MaxTextureSize));
    form.Add("npotSupport", info.NpotSupport);
    form.Add("operatingSystem", info.OperatingSystem);
    form.Add("processorCount", std::to_string(info.ProcessorCount));
    form.Add("processorFrequency", std::to_string(info.ProcessorFrequency));
    form.Add("processorType", info.ProcessorType);
    form.Add("supportedRenderTargetCount", std::to_string(info.SupportedRenderTargetCount));
    form.Add("supports2DArrayTextures", Flag(info.Supports2DArrayTextures));
    form.Add("supports3DTextures", Flag(info.Supports3DTextures));
    form.Add("supportsAccelerometer", Flag(info.SupportsAccelerometer));
    form.Add("supportsAudio", Flag(info.SupportsAudio));
    form.Add("supportsComputeShaders", Flag(info.SupportsComputeShaders));
    form.Add("supportsGyroscope", Flag(info.SupportsGyroscope));
    form.Add("supportsImageEffects", Flag(info.SupportsImageEffects));
    form.Add("supportsInstancing", Flag(info.SupportsInstancing));
    form.Add("supportsLocationService", Flag(info.SupportsLocationService));
    form.Add("supportsMotionVectors", Flag(info.SupportsMotionVectors));
    form.Add("supportsRawShadowDepthSampling", Flag(info.SupportsRawShadowDepthSampling));
    form.Add("supportsRenderToCubemap", Flag(info.SupportsRenderToCubemap));
    form.Add("supportsShadows", Flag(info.SupportsShadows));
    form.Add("supportsSparseTextures", Flag(info.SupportsSparseTextures));
    form.Add("supportsVibration", Flag(info.SupportsVibration));
    form.Add("systemMemorySize", std::to_string(info.SystemMemorySize));
    return form;
}

// With the data in "/home/u/game", the text "/home/u/game/a" becomes "<data folder>/a". Replacing
// the home folder first would leave "~/game/a", in which the data folder is no longer found.
std::string Logging::WithoutPrivatePaths(std::string text) const {
    // The data folder usually lies in the home folder: it goes first, whole.
    ReplaceAll(text, _data.Root().string(), "<data folder>");
    if (const auto home = Engine::DataFolder::HomeFolder()) {
        ReplaceAll(text, home->string(), "~");
    }
    return text;
}

}  // namespace Tessera
