#pragma once
// Sets (or, with nothing, removes) one environment variable for the life of
// the guard and puts the old value back at the end.

#include <optional>
#include <string>

namespace testsupport {

class EnvGuard {
 public:
  EnvGuard(std::string name, std::optional<std::string> value);
  ~EnvGuard();
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace testsupport
