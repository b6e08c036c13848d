#pragma once
// The operating-system calls of the test suites, each behind one small
// function: making a private temporary folder, reading and changing the
// environment, and looking a program up on PATH. Processes are started in
// ChildProcess. A port of the tests to another system changes these files.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport::sys {

// Creates a new folder only this user may enter, below `below` (the
// system's temporary folder when empty), named "<prefix>-" and a unique
// suffix; its path without a trailing separator. Throws std::runtime_error
// when it cannot.
std::string MakeTempFolder(std::string_view prefix, const std::string& below = "");

// Makes the folder (and its parents) and lets only this user enter it.
// Throws std::runtime_error when it cannot.
void MakePrivateFolder(const std::string& path);

// Lets the file be run as a program (a script a test puts in place).
void MakeExecutable(const std::string& path);

// The variable's value; nothing when it is not set.
std::optional<std::string> GetEnv(const std::string& name);
// Sets the variable, or removes it when `value` is nothing.
void SetEnv(const std::string& name, const std::optional<std::string>& value);
// Every "NAME=value" entry of this process's environment.
std::vector<std::string> EnvironmentEntries();

// Binds the local socket of the abstract name `name` without listening on
// it, so no other process can bind that name while it is held; its handle,
// or -1 when the name is taken.
int HoldAbstractSocketName(const std::string& name);
void ReleaseSocket(int handle);

// True when an executable of that name lies in a folder of PATH.
bool OnPath(const std::string& program);

// True when `path` lies on a file system held in memory.
bool OnMemoryFileSystem(const std::string& path);

}  // namespace testsupport::sys
