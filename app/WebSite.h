#pragma once
// Opening the maker's web site in the desktop's default browser: the
// browser's command line is cleaned up (white space trimmed, quotes
// removed), the program path is found in it by testing the text before
// each blank for an existing file, and the browser is started with an
// argument vector; the address is an argument of its own, never part of a
// command line that something parses.

#include <string>
#include <vector>

namespace app {

// The argument vector that opens `address` with the browser command line
// `commandLine`: the program path found by the blank scan (or the whole
// text, when it names a file) and the address (the arguments after the path
// are dropped); when no prefix names an existing file, the words of the text
// and the address. Empty when the command line is empty.
std::vector<std::string> BrowserArguments(const std::string& commandLine, const std::string& address);

// Starts the default browser with `address`; 0 when it was started, -1 when
// there is no browser or it could not be started. Never waits.
int OpenWebSite(const std::string& address);

}  // namespace app
