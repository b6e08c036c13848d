#pragma once
// A loaded shared library (dlopen/dlsym/dlclose) that keeps the loader's
// error text of the last failed operation.

#include <string>

namespace platform::os {

class DynamicLibrary {
 public:
  DynamicLibrary() = default;
  ~DynamicLibrary();
  DynamicLibrary(DynamicLibrary&& other) noexcept;
  DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  // Loads the library at `path` (closing any held one). False on failure,
  // with Error() telling why.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return handle_ != nullptr; }

  // Address of the exported symbol, or nullptr (Error() then tells why).
  void* Symbol(const std::string& name);

  // Typed form: auto fn = lib.Function<void(int)>("enablehook");
  template <typename Signature>
  Signature* Function(const std::string& name) {
    return reinterpret_cast<Signature*>(Symbol(name));
  }

  const std::string& Error() const { return error_; }

 private:
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace platform::os
