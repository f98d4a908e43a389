#include "support/HearthRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace test {

HearthRun RunHearth(const std::string& args, const std::string& env, const std::string& launcher) {
    HearthRun r;
    const std::string cmd = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 " + env + " " + launcher + " " +
                            std::string(HEARTH_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace test
