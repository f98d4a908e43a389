#pragma once
#include <string>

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

}  // namespace test
