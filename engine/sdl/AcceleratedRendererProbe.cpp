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

// What SDL's GPU renderer would be, as "name\nGL_RENDERER" ("\n" when there is none).
std::string LookAtGpuRenderer() {
    SDL_Window* window =
        SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window) {
        return "\n";
    }
    // SDL's first GPU renderer here is its OpenGL one, unless the environment names another. A bare
    // context answers for it at a fraction of the cost: the renderer would compile its shaders
    // too, which on a software rasterizer is most of the time the look takes.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
            const std::string glRenderer = AcceleratedRendererProbe::CurrentGlRenderer();
            SDL_GL_DeleteContext(context);
            if (!glRenderer.empty()) {
                return "opengl\n" + glRenderer;
            }
        }
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) {
        return "\n";
    }
    const std::string name = info.name;
    return name + "\n" + (name.rfind("opengl", 0) == 0 ? AcceleratedRendererProbe::CurrentGlRenderer() : std::string());
}

// In the child: the answer on the pipe, then out without anything of the parent's.
[[noreturn]] void AnswerAndExit(int pipe) {
    const std::string answer = SDL_Init(SDL_INIT_VIDEO) == 0 ? LookAtGpuRenderer() : "\n";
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

AcceleratedRendererProbe::AcceleratedRendererProbe() {
#if defined(TESSERA_PROBE_IN_CHILD)
    int fds[2];
    if (pipe(fds) != 0) {
        return;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        AnswerAndExit(fds[1]);
    }
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return;
    }
    _pipe = fds[0];
    _child = child;
#endif
}

AcceleratedRendererProbe::~AcceleratedRendererProbe() {
#if defined(TESSERA_PROBE_IN_CHILD)
    if (_pipe >= 0) {
        close(_pipe);
        kill(_child, SIGKILL);
        waitpid(_child, nullptr, 0);
    }
#endif
}

std::optional<AcceleratedRendererProbe::Answer> AcceleratedRendererProbe::Wait() {
#if defined(TESSERA_PROBE_IN_CHILD)
    if (_pipe < 0) {
        return std::nullopt;
    }
    std::string answer;
    bool isAnswered = false;
    pollfd readable{_pipe, POLLIN, 0};
    while (poll(&readable, 1, AnswerMilliseconds) > 0) {
        char buffer[512];
        const ssize_t count = read(_pipe, buffer, sizeof buffer);
        if (count <= 0) {
            isAnswered = count == 0;
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(count));
    }
    close(_pipe);
    _pipe = -1;
    if (!isAnswered) {
        kill(_child, SIGKILL);
    }
    waitpid(_child, nullptr, 0);
    const auto newline = answer.find('\n');
    if (!isAnswered || newline == std::string::npos) {
        Log::Warning("The GPU renderer could not be looked at in a child process");
        return std::nullopt;
    }
    return Answer{answer.substr(0, newline), answer.substr(newline + 1)};
#else
    return std::nullopt;
#endif
}

}  // namespace Engine
