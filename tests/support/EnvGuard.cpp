#include "tests/support/EnvGuard.h"

#include "tests/support/System.h"

namespace testsupport {

EnvGuard::EnvGuard(std::string name, std::optional<std::string> value)
    : name_(std::move(name)), old_(sys::GetEnv(name_)) {
  sys::SetEnv(name_, value);
}

EnvGuard::~EnvGuard() { sys::SetEnv(name_, old_); }

}  // namespace testsupport
