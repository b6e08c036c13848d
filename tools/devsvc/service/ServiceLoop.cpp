#include "tools/devsvc/service/ServiceLoop.h"

#include "tools/devsvc/service/CommandRunner.h"
#include "tools/devsvc/service/DeviceCommand.h"
#include "tools/devsvc/service/MessageReport.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <variant>

namespace devsvc {

namespace {

// Set by the SIGINT/SIGTERM handler. The signals stay blocked except while
// ppoll waits, so a signal can only interrupt the wait, never a write.
volatile sig_atomic_t gStopRequested = 0;

void OnStopSignal(int) { gStopRequested = 1; }

// Installs the stop handler and blocks the two signals for the life of the
// object; the mask for the wait is the old one with the two unblocked.
class StopSignals {
 public:
  StopSignals() {
    gStopRequested = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &oldInt_);
    sigaction(SIGTERM, &action, &oldTerm_);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    sigprocmask(SIG_BLOCK, &stop, &oldMask_);
    waitMask_ = oldMask_;
    sigdelset(&waitMask_, SIGINT);
    sigdelset(&waitMask_, SIGTERM);
  }
  ~StopSignals() {
    sigprocmask(SIG_SETMASK, &oldMask_, nullptr);
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  const sigset_t* waitMask() const { return &waitMask_; }

 private:
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
  sigset_t oldMask_{};
  sigset_t waitMask_{};
};

}  // namespace

ServiceLoop::ServiceLoop(platform::os::Endpoint& endpoint, const MessageReport& report, CommandRunner& runner,
                         int inputFd, Emit emit)
    : endpoint_(endpoint), report_(report), runner_(runner), inputFd_(inputFd), emit_(std::move(emit)) {}

void ServiceLoop::Run() {
  StopSignals signals;
  while (!done_ && gStopRequested == 0) {
    pollfd fds[2] = {{endpoint_.fd(), POLLIN, 0}, {inputFd_, POLLIN, 0}};
    nfds_t count = inputFd_ >= 0 ? 2 : 1;
    int ready = ppoll(fds, count, nullptr, signals.waitMask());
    if (ready < 0) {
      if (errno == EINTR) continue;
      emit_("error: waiting failed");
      return;
    }
    if (fds[0].revents != 0) DrainEndpoint();
    if (count == 2 && fds[1].revents != 0) ReadInput();
  }
  DrainEndpoint();  // what arrived before the stop is still reported
}

void ServiceLoop::DrainEndpoint() {
  while (std::optional<platform::os::EndpointMessage> msg = endpoint_.ReceiveOne()) {
    emit_(report_.Describe(*msg));
  }
}

void ServiceLoop::ReadInput() {
  char buffer[4096];
  ssize_t n = read(inputFd_, buffer, sizeof buffer);
  if (n < 0) {
    if (errno == EINTR || errno == EAGAIN) return;
    n = 0;  // an unreadable input counts as ended
  }
  if (n == 0) {
    if (!pending_.empty() && !discarding_) HandleLine(pending_);
    pending_.clear();
    inputFd_ = -1;
    return;
  }
  for (ssize_t i = 0; i < n && !done_; ++i) {
    char c = buffer[i];
    if (c == '\n') {
      if (discarding_) emit_("error: command line too long, ignored");
      else HandleLine(pending_);
      pending_.clear();
      discarding_ = false;
    } else if (!discarding_) {
      if (pending_.size() < kMaxCommandLine) pending_ += c;
      else discarding_ = true;
    }
  }
}

void ServiceLoop::HandleLine(std::string_view line) {
  if (line.find_first_not_of(" \t\r") == std::string_view::npos) return;
  std::variant<DeviceCommand, std::string> parsed = ParseDeviceCommand(line);
  if (const std::string* error = std::get_if<std::string>(&parsed)) {
    emit_("error: " + *error);
    return;
  }
  const DeviceCommand& command = std::get<DeviceCommand>(parsed);
  if (command.kind == DeviceCommand::Kind::Quit) {
    done_ = true;
    return;
  }
  emit_(runner_.Run(command).line);
}

}  // namespace devsvc
