#pragma once
// The one place that tells a person at a terminal that a skin file, picture
// or language file is missing or unreadable: one line on standard error per
// path and process. Nothing is shown in a window.

#include <string>
#include <string_view>

// Prints "brontel-config: <what> missing or unreadable: <path>" the first
// time a path is noted; later calls for the same path print nothing.
// Returns whether the line was printed. Safe from any thread.
bool NoteMissingFile(std::string_view what, const std::string& path);
