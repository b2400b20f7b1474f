#pragma once

#include "engine/platform/HttpForm.h"

#include <filesystem>
#include <string>

namespace Engine {

// A process's last words. While armed, the first fatal signal (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT) or std::terminate writes one form to a
// file: the Before fields, the condition ("Fatal signal SIGSEGV",
// "std::terminate: <what the exception said>") and the stack trace under the
// two given names, then the After fields, form-encoded. The process then dies
// as it would have without the hook: the signal goes to the handler that was
// there before (the default action, or a sanitizer's), terminate to the
// previous terminate handler.
//
// A dying process can trust nothing but the system calls that are safe in a
// signal handler, so everything is made ready when the hook is armed: the
// fields are encoded, the file names fixed, the unwinder loaded, an alternate
// signal stack set (a stack overflow leaves none to run on). The handler then
// only encodes into fixed buffers and calls open, write, fsync, close and
// rename: the file is written beside its final name and renamed over it, so a
// reader finds a whole report or none.
class FatalErrorHook final {
public:
    struct Report {
        std::filesystem::path File;
        HttpForm Before;
        std::string ConditionField;
        std::string StackTraceField;
        HttpForm After;
    };

    FatalErrorHook() = delete;

    // Installs the handlers the first time and replaces the report to write.
    // Main thread, ordinary code.
    static void Arm(const Report& report);
    // Puts the handlers that were there before back. Main thread.
    static void Disarm();
    // Armed, and no report written yet.
    static bool IsArmed();
};

}  // namespace Engine
