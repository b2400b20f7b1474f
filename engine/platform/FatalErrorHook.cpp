/*
 * Arm does the costly work in ordinary code: it encodes the fixed parts of the report, publishes
 * them through the armed pointer and installs the handlers. In a dying process OnFatalSignal or
 * OnTerminate builds a condition text and passes it to WriteReport. That takes the pointer by
 * exchange, so the first handler writes and a later one finds null. Control then goes on to the
 * handlers remembered in previousActions and previousTerminate.
 */
#include "engine/platform/FatalErrorHook.h"

#include "engine/platform/StackTrace.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

namespace Engine {

namespace {

// The report cut at its two values not known in advance. The file is Head, condition, Middle,
// stack trace, Tail, for example "v=1&cond=" + condition + "&trace=" + trace + "&id=7".
struct Prepared {
    std::string Head;    // the Before fields and the condition's name
    std::string Middle;  // the stack trace's name
    std::string Tail;    // the After fields
    std::string File;
    std::string TemporaryFile;
};

struct FatalSignal {
    int Number;
    const char* Name;
};

// Shares its indices with previousActions: SIGFPE stands at index 2, so its former action is kept
// in previousActions[2].
constexpr std::array FatalSignals{
    FatalSignal{SIGSEGV, "SIGSEGV"}, FatalSignal{SIGBUS, "SIGBUS"},   FatalSignal{SIGFPE, "SIGFPE"},
    FatalSignal{SIGILL, "SIGILL"},   FatalSignal{SIGABRT, "SIGABRT"},
};

// Taken (and so cleared) by the first handler that writes: one report a run.
std::atomic<const Prepared*> armed{nullptr};
bool isInstalled = false;
std::array<struct sigaction, FatalSignals.size()> previousActions{};
std::terminate_handler previousTerminate = nullptr;

// The handlers' only memory: nothing is allocated once the process is dying.
#if !defined(__EMSCRIPTEN__)
alignas(16) char alternateStack[64 * 1024];
#endif
char conditionText[1024];
char stackText[StackTrace::MaxFrames * 96];

// Every report armed in this run stays alive: a handler on another thread may
// still be reading one that was replaced.
std::vector<std::unique_ptr<Prepared>>& KeptReports() {
    static std::vector<std::unique_ptr<Prepared>> kept;
    return kept;
}

std::string EncodeField(const std::string& name) {
    HttpForm form;
    form.Add(name, "");
    return form.Encode();  // "name="
}

// One write may take fewer bytes than asked or be interrupted by a signal, so the loop carries on
// from where it stopped. A result of zero counts as failure, since retrying it could spin forever.
bool WriteAll(int file, const char* data, std::size_t size) noexcept {
    while (size > 0) {
        const ssize_t written = ::write(file, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool WriteEncoded(int file, const char* text, std::size_t size) noexcept {
    char chunk[512];
    std::size_t used = 0;
    bool isWritten = true;
    for (std::size_t at = 0; at < size; ++at) {
        char encoded[HttpForm::MaxEncodedByte];
        const std::size_t length = HttpForm::EncodeByte(static_cast<unsigned char>(text[at]), encoded);
        // Flushes before an encoding that would not fit: with 510 bytes used, the three bytes of
        // "%0A" would need 513, so they go into the emptied chunk instead.
        if (used + length > sizeof(chunk)) {
            isWritten = WriteAll(file, chunk, used) && isWritten;
            used = 0;
        }
        std::memcpy(chunk + used, encoded, length);
        used += length;
    }
    return WriteAll(file, chunk, used) && isWritten;
}

// Keeps one byte for the terminating zero and cuts text that does not fit. The length must be
// below the capacity on entry; the new length is answered so that calls can be chained.
std::size_t Append(char* buffer, std::size_t capacity, std::size_t length, const char* text) noexcept {
    for (; *text != '\0' && length + 1 < capacity; ++text) {
        buffer[length++] = *text;
    }
    buffer[length] = '\0';
    return length;
}

// Async-signal-safe: see the header.
void WriteReport(const char* condition, std::size_t conditionLength) noexcept {
    const Prepared* report = armed.exchange(nullptr);
    if (!report) {
        return;
    }
    // This function's and its caller's frames say nothing about the failure.
    const std::size_t stackLength = StackTrace::Format(stackText, sizeof(stackText), 2);
    const int file = ::open(report->TemporaryFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) {
        return;
    }
    bool isWhole = WriteAll(file, report->Head.data(), report->Head.size());
    isWhole = isWhole && WriteEncoded(file, condition, conditionLength);
    isWhole = isWhole && WriteAll(file, report->Middle.data(), report->Middle.size());
    isWhole = isWhole && WriteEncoded(file, stackText, stackLength);
    isWhole = isWhole && WriteAll(file, report->Tail.data(), report->Tail.size());
    // fsync stands first in the condition so that it runs even after a failed write. The data must
    // be on its way to the disk before the rename shows it under the final name.
    isWhole = ::fsync(file) == 0 && isWhole;
    ::close(file);
    if (isWhole) {
        ::rename(report->TemporaryFile.c_str(), report->File.c_str());
    } else {
        ::unlink(report->TemporaryFile.c_str());
    }
}

void OnFatalSignal(int number, siginfo_t* info, void*) {
    const int savedErrno = errno;
    std::size_t index = 0;
    // Stops at the last entry at the latest, so the index stays valid for previousActions whatever
    // the number.
    while (index + 1 < FatalSignals.size() && FatalSignals[index].Number != number) {
        ++index;
    }
    char condition[64];
    std::size_t length = Append(condition, sizeof(condition), 0, "Fatal signal ");
    length = Append(condition, sizeof(condition), length, FatalSignals[index].Name);
    WriteReport(condition, length);

    // The signal goes on as if this handler had never been there.
    ::sigaction(number, &previousActions[index], nullptr);
    errno = savedErrno;
    // A positive si_code marks a fault reported by the kernel, which needs no resending. The
    // signal is blocked while its own handler runs, so a raise here takes effect once this
    // function returns.
    if (info == nullptr || info->si_code <= 0) {
        // Sent by kill, raise or abort: send it again, to the handler now in place.
        ::raise(number);
    }
    // A fault returns to the faulting instruction, which faults again into that handler.
}

void DescribeTerminate() noexcept {
    std::size_t length = Append(conditionText, sizeof(conditionText), 0, "std::terminate: ");
    const std::exception_ptr current = std::current_exception();
    if (!current) {
        Append(conditionText, sizeof(conditionText), length, "no exception was in flight");
        return;
    }
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& failure) {
        Append(conditionText, sizeof(conditionText), length, failure.what());
    } catch (...) {
        Append(conditionText, sizeof(conditionText), length, "a non-standard exception");
    }
}

[[noreturn]] void OnTerminate() {
    // Once a report has been taken there is nothing to describe. When terminate ends in abort, the
    // SIGABRT handler likewise finds armed empty and leaves the written report alone.
    if (armed.load() != nullptr) {
        DescribeTerminate();
        WriteReport(conditionText, std::strlen(conditionText));
    }
    if (previousTerminate) {
        previousTerminate();
    }
    std::abort();
}

void UseAlternateStack() {
#if defined(__EMSCRIPTEN__)
    // The browser has no signal stacks; a WebAssembly trap never reaches a handler anyway.
#else
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) {
        return;  // someone (a sanitizer) set one already
    }
    stack_t ours{};
    ours.ss_sp = alternateStack;
    ours.ss_size = sizeof(alternateStack);
    ::sigaltstack(&ours, nullptr);
#endif
}

void Install() {
    UseAlternateStack();
    for (std::size_t index = 0; index < FatalSignals.size(); ++index) {
        struct sigaction action {};
        action.sa_sigaction = OnFatalSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        ::sigaction(FatalSignals[index].Number, &action, &previousActions[index]);
    }
    previousTerminate = std::set_terminate(OnTerminate);
    isInstalled = true;
}

void Uninstall() {
    for (std::size_t index = 0; index < FatalSignals.size(); ++index) {
        ::sigaction(FatalSignals[index].Number, &previousActions[index], nullptr);
    }
    std::set_terminate(previousTerminate);
    isInstalled = false;
}

}  // namespace

void FatalErrorHook::Arm(const Report& report) {
    StackTrace::Prepare();
    auto prepared = std::make_unique<Prepared>();
    prepared->Head = report.Before.Encode();
    // With no Before fields there is nothing to separate. A leading '&' would make an empty pair,
    // which HttpForm::Decode rejects for lack of a '='.
    if (!prepared->Head.empty()) {
        prepared->Head += '&';
    }
    prepared->Head += EncodeField(report.ConditionField);
    prepared->Middle.append("&").append(EncodeField(report.StackTraceField));
    if (!report.After.IsEmpty()) {
        prepared->Tail.append("&").append(report.After.Encode());
    }
    prepared->File = report.File.string();
    prepared->TemporaryFile = prepared->File + ".tmp";
    // A handler may take the report from here on, so it must be complete by now. Moving the
    // unique_ptr afterwards does not move the object that armed points to.
    armed.store(prepared.get());
    KeptReports().push_back(std::move(prepared));
    // Installing twice would record our own handlers as the previous ones, and a fault would then
    // keep coming back to them.
    if (!isInstalled) {
        Install();
    }
}

void FatalErrorHook::Disarm() {
    // Cleared before the handlers are taken out, so a signal arriving in between writes no report.
    armed.store(nullptr);
    if (isInstalled) {
        Uninstall();
    }
}

bool FatalErrorHook::IsArmed() {
    return armed.load() != nullptr;
}

}  // namespace Engine
