#pragma once
// The crash driver's one journal (see CrashJournal.h), shared by the
// scripted user and the rename hook.

#include "tests/crash/support/CrashJournal.h"

namespace crashtest {

JournalWriter& DriverJournal();

}  // namespace crashtest
