/*
 * Turns requests to quit into a flag: the handler stores the signal's number in received, and
 * Received, called from ordinary code, looks that number up in Requests to answer its name.
 */
#include "engine/platform/QuitSignals.h"

#include <array>
#include <csignal>

#if defined(__unix__) || defined(__APPLE__)
#include <signal.h>
#define TESSERA_HAS_SIGNAL_MASK 1
#endif

namespace Engine {

namespace {

struct Request {
    int Number;
    std::string_view Name;
};

constexpr std::array Requests{
    Request{SIGTERM, "SIGTERM"},
    Request{SIGINT, "SIGINT"},
#ifdef SIGHUP
    Request{SIGHUP, "SIGHUP"},
#endif
};

// The first request wins; later ones change nothing.
volatile std::sig_atomic_t received = 0;

void OnQuitSignal(int number) {
    if (received == 0) {
        received = number;
    }
}

}  // namespace

void QuitSignals::Install() {
    for (const auto& request : Requests) {
        std::signal(request.Number, OnQuitSignal);
    }
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef TESSERA_HAS_SIGNAL_MASK
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const auto& request : Requests) {
        sigaddset(&blocked, request.Number);
    }
    // Comes after the handlers are in place, because a request that was blocked and pending is
    // delivered as soon as the mask lifts.
    sigprocmask(SIG_UNBLOCK, &blocked, nullptr);
#endif
}

std::optional<std::string_view> QuitSignals::Received() {
    // Zero, the value before any request, matches no entry and so ends in nullopt.
    const int number = received;
    for (const auto& request : Requests) {
        if (request.Number == number) {
            return request.Name;
        }
    }
    return std::nullopt;
}

}  // namespace Engine
