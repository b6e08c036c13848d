#pragma once
// One open or save question put to the desktop's file chooser: the
// org.freedesktop.portal.FileChooser interface of the desktop portal on the
// session bus named by DBUS_SESSION_BUS_ADDRESS. Start() asks; Poll() reads
// the bus until the portal's answer (its Request object's Response signal)
// arrives. The caller keeps its own windows alive in between.

#include <memory>
#include <string>
#include <string_view>

namespace platform::os {

struct PortalFileQuery {
  bool open = true;
  std::string title;
  std::string acceptLabel;
  std::string filterName;
  std::string pattern;       // "*.prof"
  std::string folder;        // the folder the chooser starts in; may be empty
  std::string proposedName;  // save form only; may be empty
};

class PortalFileCall {
 public:
  enum class State { kWaiting, kChosen, kCancelled, kFailed };

  // Null when there is no session bus, no portal on it (running or
  // startable), or the portal refused the question.
  static std::unique_ptr<PortalFileCall> Start(const PortalFileQuery& query);
  ~PortalFileCall();
  PortalFileCall(const PortalFileCall&) = delete;
  PortalFileCall& operator=(const PortalFileCall&) = delete;

  // Reads the bus for up to `timeoutMs`. kFailed when the bus went or the
  // portal answered that it could not ask (the caller may ask otherwise).
  State Poll(int timeoutMs);
  // The chosen file once Poll() said kChosen.
  const std::string& path() const { return path_; }

  struct Connection;

 private:
  explicit PortalFileCall(std::unique_ptr<Connection> connection, std::string handle);
  // Reads one Response signal; kWaiting when `message` is something else.
  State TakeResponse(void* message);

  std::unique_ptr<Connection> connection_;
  std::string handle_;
  State state_ = State::kWaiting;
  std::string path_;
};

// "file:///home/a%20b/x.prof" -> "/home/a b/x.prof"; empty for anything
// that is not a local file URI.
std::string PathFromFileUri(std::string_view uri);

}  // namespace platform::os
