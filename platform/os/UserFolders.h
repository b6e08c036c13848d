#pragma once
// The user's own folders as the desktop names them (the user-dirs.dirs file
// of the configuration folder, else ~/Desktop and ~/Documents), and "~" in
// paths a user types. Every returned folder ends in "/".

#include <string>
#include <string_view>

namespace platform::os {

enum class UserFolder { kDesktop, kDocuments };

// The folder, whether or not it exists; empty when no home is known.
std::string UserFolderPath(UserFolder which);

// "~" and "~/rest" become the home folder (and the rest); any other text,
// "~name" included, is returned as it is.
std::string ExpandHome(std::string_view path);

}  // namespace platform::os
