#pragma once
// A peer that floods one endpoint from a thread of its own: it cycles
// through a fixed pool of datagrams at a set rate for a set time and counts
// what the kernel took and what it refused. Each second it calls a sampler
// (resident memory, queue length ...) on its thread.
//
//   DatagramFlood flood(path, pool);
//   flood.Start(100000, std::chrono::seconds(10), [&](int second) { ... });
//   ... the program runs ...
//   flood.Join();
//   flood.Totals().accepted

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace floodtest {

struct Outgoing {
  std::vector<unsigned char> bytes;
  // Sent with the credentials of another user (needs root; without it the
  // kernel refuses the send and it is counted in forgeriesRefused).
  bool asOtherUser = false;
  // Carries an open descriptor (SCM_RIGHTS), which the receiver must close.
  bool passesDescriptor = false;
};

// The 24-byte wire form of one message.
std::vector<unsigned char> Wire(std::uint32_t message, std::int64_t wParam, std::int64_t lParam);

struct FloodTotals {
  std::uint64_t attempted = 0;
  std::uint64_t accepted = 0;          // the kernel queued it for the receiver
  std::uint64_t refusedQueueFull = 0;  // EAGAIN: the receiver's queue was full
  std::uint64_t forgeriesRefused = 0;  // EPERM for another user's credentials
  std::uint64_t otherErrors = 0;
  double seconds = 0;
};

class DatagramFlood {
 public:
  DatagramFlood(std::string socketPath, std::vector<Outgoing> pool);
  ~DatagramFlood();
  DatagramFlood(const DatagramFlood&) = delete;
  DatagramFlood& operator=(const DatagramFlood&) = delete;

  // Starts sending `perSecond` datagrams a second for `duration`; `sampler`
  // runs on the flood's thread at second 0 and after each full second.
  void Start(int perSecond, std::chrono::milliseconds duration, std::function<void(int)> sampler);
  bool Running() const { return running_; }
  // Waits for the end of the flood (or stops it early when asked to).
  void Join(bool stopEarly = false);
  FloodTotals Totals() const { return totals_; }

 private:
  void Run(int perSecond, std::chrono::milliseconds duration, const std::function<void(int)>& sampler);
  void SendOne(int fd, const Outgoing& out);

  std::string path_;
  std::vector<Outgoing> pool_;
  std::thread thread_;
  std::atomic<bool> running_{false};
  std::atomic<bool> stop_{false};
  FloodTotals totals_;
  int spareFd_ = -1;  // what passesDescriptor sends
};

// Resident memory of this process in bytes, and its open descriptors.
std::uint64_t ResidentBytes();
int OpenDescriptors();

}  // namespace floodtest
