/*
 * Asks SDL which accelerated renderer it would create, without creating it in the calling process.
 * On desktop Linux, Run forks; the child opens a hidden window, writes a two-line answer to a pipe
 * and exits, while the parent reads to the end of the stream, reaps the child and splits the
 * answer. On other platforms Run returns nothing.
 */
#include "engine/sdl/AcceleratedRendererProbe.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_opengl.h>

#if defined(__linux__) && !defined(__ANDROID__)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#define TESSERA_PROBE_IN_CHILD 1
#endif

namespace Engine {

namespace {

#if defined(TESSERA_PROBE_IN_CHILD)
// Applied to each wait for data, so it limits the silence between two chunks and not the whole
// exchange.
constexpr int AnswerMilliseconds = 5000;

// In the child: SDL's GPU renderer on a hidden window, named on the pipe as "name\nGL_RENDERER".
[[noreturn]] void AnswerAndExit(int pipe) {
    // With no renderer this is still a complete answer: both fields come out empty, which differs
    // from a child that never answered.
    std::string answer = "\n";
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        SDL_RendererInfo info{};
        if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name) {
            const std::string name = info.name;
            // A prefix test, so "opengles2" passes as well as "opengl".
            answer = name + "\n" + (name.rfind("opengl", 0) == 0 ? AcceleratedRendererProbe::CurrentGlRenderer() : std::string());
        }
    }
    // A pipe may accept only part of the data, so writing goes on from where it stopped.
    for (std::size_t written = 0; written < answer.size();) {
        const ssize_t count = write(pipe, answer.data() + written, answer.size() - written);
        if (count <= 0) {
            break;
        }
        written += static_cast<std::size_t>(count);
    }
    // Nothing of the parent's (its exit handlers, its buffered output) runs twice.
    _exit(0);
}
#endif

}  // namespace

std::string AcceleratedRendererProbe::CurrentGlRenderer() {
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString || !SDL_GL_GetCurrentContext()) {
        return {};
    }
    const GLubyte* name = getString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

std::optional<AcceleratedRendererProbe> AcceleratedRendererProbe::Run() {
#if defined(TESSERA_PROBE_IN_CHILD)
    int fds[2];
    if (pipe(fds) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        AnswerAndExit(fds[1]);
    }
    // The parent's copy of the write end must be closed, or read would never report the end of the
    // stream.
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return std::nullopt;
    }
    std::string answer;
    bool isAnswered = false;
    pollfd readable{fds[0], POLLIN, 0};
    while (poll(&readable, 1, AnswerMilliseconds) > 0) {
        char buffer[512];
        const ssize_t count = read(fds[0], buffer, sizeof buffer);
        if (count <= 0) {
            // Zero bytes mean the child closed its end after finishing; a negative count is a read
            // error.
            isAnswered = count == 0;
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(count));
    }
    close(fds[0]);
    if (!isAnswered) {
        // Without this, waitpid below could block on a child that hangs.
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const auto newline = answer.find('\n');
    if (!isAnswered || newline == std::string::npos) {
        Log::Warning("The GPU renderer could not be looked at in a child process");
        return std::nullopt;
    }
    return AcceleratedRendererProbe{answer.substr(0, newline), answer.substr(newline + 1)};
#else
    return std::nullopt;
#endif
}

}  // namespace Engine
