#pragma once
// A program run that meets a hostile file: the harness of tests/ui, plus a
// decoy folder beside the program's folders (a place a user keeps other
// files). Check() runs the program once and then proves that it started,
// wrote nothing in the program folder or the decoy folder, and left data
// files that read completely.
//
//   HostileProgram h;
//   ProgramHarness::WriteFile(h.p.SettingsFile(), hostileText);
//   h.Check([&] { ...what the user sees... });

#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "tests/ui/support/ProgramHarness.h"

namespace hostile {

// Every file below `folder`: path relative to it -> content.
std::map<std::string, std::string> Snapshot(const std::string& folder);

// Every key of the settings file's layout is present and every block reads
// with its checksum.
testing::AssertionResult SettingsFileParses(const std::string& path);

// The entry block of a macro file reads with its checksum.
testing::AssertionResult MacroFileParses(const std::string& path);

class HostileProgram {
 public:
  HostileProgram();

  uitest::ProgramHarness p;
  std::string DecoyFolder() const { return p.Root() + "decoy/"; }

  // Runs the program with `session` inside its loop (the window is up),
  // then checks what the class comment says.
  void Check(const std::function<void()>& session = {});
};

}  // namespace hostile
