#pragma once
// Starting other programs: always with an argument vector through
// posix_spawnp, never through a shell. Started children are reaped in the
// background, so none is left as a zombie.

#include <optional>
#include <string>
#include <vector>

namespace platform::os {

// Starts argv[0] (searched on PATH when it has no "/") with the arguments
// unchanged. True when the program was started; the caller never waits.
bool StartProcess(const std::vector<std::string>& argv);

// A write to a pipe or socket whose reader has gone (standard error piped
// into a program that ended) fails with an error instead of ending this
// process. Called first thing by the programs.
void KeepRunningWhenOutputCloses();

// Opens a file or web address with the desktop's handler (xdg-open).
bool OpenDocument(const std::string& pathOrUrl);

// Runs argv to its end and returns what it wrote to standard output, or none
// when it could not be started or did not exit with status 0.
std::optional<std::string> RunAndCapture(const std::vector<std::string>& argv);

}  // namespace platform::os
