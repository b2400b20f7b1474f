/*
 * Plays a run of seeded games, either in this process or spread over forked workers, and returns
 * the results sorted by seed. A worker sends each finished game as one text line through its own
 * pipe. The parent collects the bytes per worker, cuts them at newlines and turns the lines back
 * into results. It then reaps the workers and throws if one failed or if the number of results is
 * not the number asked for.
 */
#include "tools/sim/Farm.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Tessera::Sim {

namespace {

// Parse reads the fields in this same order, so the two must change together. The number of level
// times goes before the times themselves, which tells Parse how many to expect. Seventeen
// significant digits bring a double back exactly.
std::string Line(const GameResult& result) {
    std::string line = fmt::format("{} {} {:.17g} {} {} {} {} {} {:.17g} {} {} {}", result.Seed, result.Turns, result.Seconds, result.Score,
                                   result.HighestValue, result.Merges, result.BotDrags, result.BotLooks, result.BotSeconds, result.Level,
                                   result.IsCapped ? 1 : 0, result.LevelSeconds.size());
    for (const double seconds : result.LevelSeconds) {
        line += fmt::format(" {:.17g}", seconds);
    }
    return line + "\n";
}

bool Parse(const std::string& line, GameResult& result) {
    // A stream that has failed stays failed, so the single check at the end covers every field,
    // and a line with a field missing gives false.
    std::istringstream in(line);
    int capped = 0;
    std::size_t levels = 0;
    in >> result.Seed >> result.Turns >> result.Seconds >> result.Score >> result.HighestValue >> result.Merges >> result.BotDrags >>
        result.BotLooks >> result.BotSeconds >> result.Level >> capped >> levels;
    result.IsCapped = capped != 0;
    result.LevelSeconds.resize(levels);
    for (double& seconds : result.LevelSeconds) {
        in >> seconds;
    }
    return static_cast<bool>(in);
}

}  // namespace

std::vector<GameResult> PlayGames(const GamePlay::PlayRules& world, const SimOptions& options, std::uint64_t first, int count, int jobs) {
    std::vector<GameResult> results;
    results.reserve(static_cast<std::size_t>(std::max(count, 0)));
    if (jobs <= 1) {
        for (int game = 0; game < count; ++game) {
            results.push_back(PlayGame(world, options, first + static_cast<std::uint64_t>(game)));
        }
        return results;
    }
    struct Worker {
        pid_t Pid = -1;
        int In = -1;
        std::string Pending;
    };
    std::vector<Worker> workers;
    // Buffered output is written out before the fork, so no child starts with a copy of text it
    // might write a second time.
    std::fflush(nullptr);
    for (int job = 0; job < jobs; ++job) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            throw std::runtime_error("tessera-sim: no pipe for a worker");
        }
        const pid_t pid = fork();
        if (pid < 0) {
            throw std::runtime_error("tessera-sim: cannot start a worker");
        }
        if (pid == 0) {
            close(pipeEnds[0]);
            FILE* out = fdopen(pipeEnds[1], "w");
            // Games are dealt out in turn: with 8 games and 3 jobs, job 1 plays games 1, 4 and 7.
            // If there are more jobs than games, the surplus workers play none and just close
            // their pipes.
            for (int game = job; game < count; game += jobs) {
                std::fputs(Line(PlayGame(world, options, first + static_cast<std::uint64_t>(game))).c_str(), out);
                std::fflush(out);
            }
            std::fclose(out);
            // Leaves without running the exit handlers and static destructors inherited from the
            // parent.
            _exit(0);
        }
        // The parent has to close its copy of the write end, or read would never report the end of
        // this worker's data.
        close(pipeEnds[1]);
        workers.push_back({pid, pipeEnds[0], {}});
    }
    // Read from whichever worker has something, so that none waits on a full pipe.
    std::size_t open = workers.size();
    while (open > 0) {
        std::vector<pollfd> polled;
        // A finished worker stays in the list with In at -1, which poll ignores, so polled[i] and
        // workers[i] keep matching.
        for (const auto& worker : workers) {
            polled.push_back({worker.In, POLLIN, 0});
        }
        if (poll(polled.data(), polled.size(), -1) < 0) {
            throw std::runtime_error("tessera-sim: cannot wait for the workers");
        }
        for (std::size_t i = 0; i < workers.size(); ++i) {
            auto& worker = workers[i];
            if (worker.In < 0 || (polled[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = read(worker.In, buffer, sizeof buffer);
            if (got <= 0) {
                close(worker.In);
                worker.In = -1;
                --open;
                continue;
            }
            worker.Pending.append(buffer, static_cast<std::size_t>(got));
            // One read can bring several lines or stop in the middle of one; the unfinished tail
            // stays in Pending until its newline arrives.
            for (std::size_t end = worker.Pending.find('\n'); end != std::string::npos; end = worker.Pending.find('\n')) {
                GameResult result;
                if (Parse(worker.Pending.substr(0, end), result)) {
                    results.push_back(std::move(result));
                }
                worker.Pending.erase(0, end + 1);
            }
        }
    }
    // Waiting comes after the pipes are drained, since a worker blocked on a full pipe could not
    // exit.
    for (const auto& worker : workers) {
        int status = 0;
        waitpid(worker.Pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("tessera-sim: a worker failed");
        }
    }
    std::sort(results.begin(), results.end(), [](const GameResult& a, const GameResult& b) { return a.Seed < b.Seed; });
    // A line that Parse refused was dropped above without a word; it shows up here as a missing
    // game.
    if (static_cast<int>(results.size()) != count) {
        throw std::runtime_error(fmt::format("tessera-sim: {} of {} games came back from the workers", results.size(), count));
    }
    return results;
}

}  // namespace Tessera::Sim
