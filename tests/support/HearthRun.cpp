/*
 * Runs the hearth binary as a child process and reads back what it left: its output through a
 * pipe, its exit code and peak memory from the wait, and the timed moments in its log. The output
 * is read to its end before the child is waited for, since a child facing a full pipe would block
 * and never exit.
 */
#include "support/HearthRun.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace test {

HearthRun RunHearth(const std::string& args, const std::string& env, const std::string& launcher) {
    HearthRun r;
    const std::string cmd = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 " + env + " " + launcher + " " +
                            std::string(HEARTH_BINARY) + " " + args + " 2>&1";
    // popen, by hand, so that the run's own resource use can be read when it is waited for.
    int fds[2];
    if (pipe(fds) != 0) return r;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return r;
    }
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent drops its own write end, or the loop below would never see end of file.
    close(fds[1]);
    FILE* out = fdopen(fds[0], "r");
    std::array<char, 512> buf{};
    while (out && fgets(buf.data(), buf.size(), out)) r.output += buf.data();
    if (out) fclose(out);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // -1 stands for an end by signal; 127 can also mean that the shell could not be started.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.peakResidentKb = usage.ru_maxrss;
    return r;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::pair<std::string, double>> Moments(const std::string& log, const std::string& who) {
    std::vector<std::pair<std::string, double>> out;
    const std::string head = who + ": ";
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        const size_t start = line.find(head);
        // The last " at " counts, so a moment may contain one itself. "baby: cries at 12.5 s" has
        // start 0, from 6 and at 11, which gives {"cries", 12.5}.
        const size_t at = line.rfind(" at ");
        if (start == std::string::npos || at == std::string::npos || at < start) continue;
        const size_t from = start + head.size();
        out.emplace_back(line.substr(from, at - from), std::stod(line.substr(at + 4)));
    }
    return out;
}

}  // namespace test
