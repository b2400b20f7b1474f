#pragma once

#include "engine/core/LogLevel.h"
#include "engine/core/Subscription.h"
#include "engine/platform/HttpForm.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Common {
class IRoutineRunner;
}
namespace Engine {
class DataFolder;
class IHttpClient;
}  // namespace Engine
namespace Tessera::Configs {
class IBuildConfig;
}

namespace Tessera {

// The remote exception log: the first exception of a run (a line logged at
// the exception level) goes to a log-collection service as one form, with
// the build's version and environment, the logged text, the stack where it
// was logged and a description of the device. Later exceptions of the run are
// not sent. Without an endpoint or an HTTP client nothing is sent.
//
// A run that dies of a fatal signal or std::terminate before any exception
// was sent cannot wait for the network: the report is written to
// SavedReportName in the data folder instead. The next run sends it when its
// reporter is created and removes it once that request has completed, whatever
// the answer (a run that quits sooner leaves it to the one after). Texts that
// leave the device show the home and data folders as "~" and "<data folder>".
class Logging final : public Engine::Component {
public:
    static constexpr std::string_view SavedReportName = "exception_report.txt";
    // A saved report larger than this is not one the reporter wrote.
    static constexpr std::uintmax_t MaxSavedReportBytes = 256 * 1024;

    // The routine runner, the client and the data folder must outlive the component.
    // An empty endpoint or a null client sends nothing.
    Logging(Common::IRoutineRunner& routines, Engine::IHttpClient* http, std::string endpoint, const Engine::SystemInfo& system,
            const Engine::DataFolder& data);

    // The build's version and environment go ahead of every report from now on.
    void SetDependencies(std::shared_ptr<const Configs::IBuildConfig> buildConfig);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool CanSend() const;
    void OnLogged(Engine::LogLevel level, std::string_view text);
    void ArmFatalErrorHook() const;
    void SendSavedReport();
    // completed, when there is one, runs once the request completed, whatever its answer.
    void Send(const Engine::HttpForm& form, std::function<void()> completed);
    Engine::HttpForm BuildFields() const;
    Engine::HttpForm DeviceFields() const;
    std::string WithoutPrivatePaths(std::string text) const;

    Common::IRoutineRunner& _routines;
    Engine::IHttpClient* _http;
    std::string _endpoint;
    Engine::SystemInfo _system;
    const Engine::DataFolder& _data;
    std::shared_ptr<const Configs::IBuildConfig> _buildConfig;
    Engine::Subscription _logSubscription;
};

}  // namespace Tessera
