#pragma once
#include <string>
#include <utility>
#include <vector>

namespace test {

struct HearthRun {
    int exitCode = -1;
    std::string output;       // stdout and stderr together
    long peakResidentKb = 0;  // the most resident memory the run had, in kB
};

// Runs the built hearth binary with the arguments (and environment assignments before it),
// offscreen and without leak checking: Mesa's software driver keeps allocations the leak checker
// cannot attribute to us. `launcher` is a command that runs it (`setpriv ...` to run it as
// another user).
HearthRun RunHearth(const std::string& args, const std::string& env = "", const std::string& launcher = "");

// The whole of a file a run wrote or read (a save, a log, a script), empty when it is not there.
std::string ReadFile(const std::string& path);

// Every "<who>: <what> at T s" line of a run's log, in order: what happened and its game time.
// The characters log their moments this way (`who` is "baby", "father", "sister", ...).
std::vector<std::pair<std::string, double>> Moments(const std::string& log, const std::string& who);

}  // namespace test
