#include "platform/os/Endpoint.h"
#include "platform/os/Folders.h"

#include "os_test_support.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <cstring>
#include <limits>
#include <thread>

namespace {

using platform::os::Endpoint;
using platform::os::EndpointMessage;
using platform::os::PostToTitle;

class EndpointTest : public ::testing::Test {
 protected:
  ostest::TempFolder runtime;
  ostest::EnvGuard env{"XDG_RUNTIME_DIR", runtime.path()};

  std::string SocketPath(const std::string& title) const { return runtime / ("brontel/" + title + ".sock"); }

  // Sends raw bytes to the endpoint file, as a foreign sender would.
  static bool SendRaw(const std::string& path, const std::vector<unsigned char>& bytes) {
    int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ssize_t n = sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address),
                       sizeof address);
    close(fd);
    return n == static_cast<ssize_t>(bytes.size());
  }
};

TEST_F(EndpointTest, PostedMessageArrivesIntact) {
  std::optional<Endpoint> endpoint = Endpoint::Bind("Brontel gaming mouse");
  ASSERT_TRUE(endpoint);
  EXPECT_EQ(endpoint->path(), SocketPath("Brontel gaming mouse"));

  const EndpointMessage sent[] = {
      {0x513, 4, 2},
      {0xFFFFFFFFu, -1, std::numeric_limits<std::int64_t>::min()},
      {0x40A, std::numeric_limits<std::int64_t>::max(), 0x0102030405060708},
  };
  for (const EndpointMessage& msg : sent) {
    EXPECT_TRUE(PostToTitle("Brontel gaming mouse", msg.message, msg.wParam, msg.lParam));
  }
  for (const EndpointMessage& msg : sent) {
    EXPECT_EQ(endpoint->ReceiveOne(), std::optional<EndpointMessage>(msg));
  }
  EXPECT_FALSE(endpoint->ReceiveOne());
}

TEST_F(EndpointTest, WireLayoutIsLittleEndianWithReservedWord) {
  std::optional<Endpoint> endpoint = Endpoint::Bind("BrontelMouseHid");
  ASSERT_TRUE(endpoint);
  // message 0x505, reserved, wParam 10, lParam -2
  std::vector<unsigned char> bytes = {0x05, 0x05, 0, 0, 0,    0,    0,    0,    10,   0,    0,    0,
                                      0,    0,    0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  ASSERT_TRUE(SendRaw(endpoint->path(), bytes));
  EXPECT_EQ(endpoint->ReceiveOne(), std::optional<EndpointMessage>({0x505, 10, -2}));

  unsigned char encoded[platform::os::kEndpointDatagramSize];
  platform::os::EncodeEndpointMessage({0x505, 10, -2}, encoded);
  EXPECT_EQ(std::vector<unsigned char>(encoded, encoded + sizeof encoded), bytes);
}

TEST_F(EndpointTest, DatagramsOfAnyOtherSizeAreDropped) {
  std::optional<Endpoint> endpoint = Endpoint::Bind("BrontelMouseHid");
  ASSERT_TRUE(endpoint);
  for (std::size_t size : {0, 1, 23, 25, 48, 4096}) {
    ASSERT_TRUE(SendRaw(endpoint->path(), std::vector<unsigned char>(size, 0x11))) << size;
  }
  ASSERT_TRUE(PostToTitle("BrontelMouseHid", 0x4FF, 0, 0));
  // Every wrong-sized datagram before it is skipped in one call.
  EXPECT_EQ(endpoint->ReceiveOne(), std::optional<EndpointMessage>({0x4FF, 0, 0}));
  EXPECT_FALSE(endpoint->ReceiveOne());
}

TEST_F(EndpointTest, ReadOneTakesExactlyOneDatagramAndSaysWhatItWas) {
  std::optional<Endpoint> endpoint = Endpoint::Bind("BrontelMouseHid");
  ASSERT_TRUE(endpoint);
  for (std::size_t size : {0, 23, 25}) {
    ASSERT_TRUE(SendRaw(endpoint->path(), std::vector<unsigned char>(size, 0x11))) << size;
  }
  ASSERT_TRUE(PostToTitle("BrontelMouseHid", 0x505, 9, 3));
  // The loop reads a bounded number per pass, so each read is one datagram.
  EndpointMessage msg;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(endpoint->ReadOne(msg), Endpoint::Read::kDropped) << i;
  ASSERT_EQ(endpoint->ReadOne(msg), Endpoint::Read::kMessage);
  EXPECT_EQ(msg, (EndpointMessage{0x505, 9, 3}));
  EXPECT_EQ(endpoint->ReadOne(msg), Endpoint::Read::kNothing);
}

TEST_F(EndpointTest, PostingWhereNobodyServesIsNotFound) {
  EXPECT_FALSE(PostToTitle("Nobody here", 1, 0, 0));
  {
    std::optional<Endpoint> endpoint = Endpoint::Bind("Gone soon");
    ASSERT_TRUE(endpoint);
    EXPECT_TRUE(PostToTitle("Gone soon", 1, 0, 0));
  }
  EXPECT_FALSE(std::filesystem::exists(SocketPath("Gone soon")));
  EXPECT_FALSE(PostToTitle("Gone soon", 1, 0, 0));
}

TEST_F(EndpointTest, BurstLongerThanTheReceiveQueueArrivesWhenDrained) {
  std::optional<Endpoint> endpoint = Endpoint::Bind("BrontelMouseHid");
  ASSERT_TRUE(endpoint);
  constexpr int kBurst = 200;  // the kernel queues only a handful at once
  int accepted = 0;
  std::thread sender([&] {
    for (int i = 0; i < kBurst; ++i) accepted += PostToTitle("BrontelMouseHid", 0x513, i, 0);
  });
  std::vector<std::int64_t> received;
  ostest::WaitUntil([&] {
    while (std::optional<EndpointMessage> msg = endpoint->ReceiveOne()) received.push_back(msg->wParam);
    return received.size() == kBurst;
  });
  sender.join();
  EXPECT_EQ(accepted, kBurst);
  ASSERT_EQ(received.size(), static_cast<std::size_t>(kBurst));
  for (int i = 0; i < kBurst; ++i) EXPECT_EQ(received[i], i);
}

TEST_F(EndpointTest, ReceiverThatNeverDrainsRefusesAfterItsQueueFills) {
  std::optional<Endpoint> endpoint = Endpoint::Bind("Stuck");
  ASSERT_TRUE(endpoint);
  bool refused = false;
  for (int i = 0; i < 100 && !refused; ++i) refused = !PostToTitle("Stuck", 1, i, 0);
  EXPECT_TRUE(refused);
  int queued = 0;
  while (endpoint->ReceiveOne()) ++queued;
  EXPECT_GT(queued, 0);
}

// A socket file left behind by a process that ended without cleaning up.
static void LeaveStaleSocket(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(fd);
}

TEST_F(EndpointTest, StaleSocketFileIsReplaced) {
  ASSERT_TRUE(platform::os::RuntimeFolder());
  LeaveStaleSocket(SocketPath("BrontelMouseHid"));
  EXPECT_FALSE(PostToTitle("BrontelMouseHid", 1, 0, 0));

  std::optional<Endpoint> endpoint = Endpoint::Bind("BrontelMouseHid");
  ASSERT_TRUE(endpoint);
  EXPECT_TRUE(PostToTitle("BrontelMouseHid", 0x512, 0, 0));
  EXPECT_EQ(endpoint->ReceiveOne(), std::optional<EndpointMessage>({0x512, 0, 0}));
}

TEST_F(EndpointTest, LiveEndpointAndOtherFilesAreNotTakenOver) {
  std::optional<Endpoint> first = Endpoint::Bind("Brontel gaming mouse");
  ASSERT_TRUE(first);
  EXPECT_FALSE(Endpoint::Bind("Brontel gaming mouse"));
  EXPECT_TRUE(PostToTitle("Brontel gaming mouse", 7, 0, 0));
  EXPECT_EQ(first->ReceiveOne(), std::optional<EndpointMessage>({7, 0, 0}));

  ostest::WriteFile(SocketPath("Plain file"), "keep me");
  EXPECT_FALSE(Endpoint::Bind("Plain file"));
  EXPECT_EQ(ostest::ReadFile(SocketPath("Plain file")), "keep me");
}

TEST_F(EndpointTest, DestructionLeavesAReplacementInPlace) {
  std::optional<Endpoint> old = Endpoint::Bind("Window");
  ASSERT_TRUE(old);
  // Someone removed our file and bound a new endpoint at the same title.
  std::filesystem::remove(SocketPath("Window"));
  std::optional<Endpoint> replacement = Endpoint::Bind("Window");
  ASSERT_TRUE(replacement);
  old.reset();
  EXPECT_TRUE(PostToTitle("Window", 3, 0, 0));
  EXPECT_EQ(replacement->ReceiveOne(), std::optional<EndpointMessage>({3, 0, 0}));
}

TEST_F(EndpointTest, TitlesThatAreNoFileNameAreRefused) {
  const std::string titles[] = {"", ".", "..", "a/b", "/abs", std::string("nul\0x", 5)};
  for (const std::string& title : titles) {
    EXPECT_FALSE(Endpoint::Bind(title)) << title;
    EXPECT_FALSE(PostToTitle(title, 1, 0, 0)) << title;
  }
  // A name that fits no socket address is refused, not cut short.
  EXPECT_FALSE(Endpoint::Bind(std::string(200, 'x')));
}

TEST_F(EndpointTest, NoRuntimeFolderMeansNoEndpoint) {
  ASSERT_EQ(mkdir((runtime / "brontel").c_str(), 0755), 0);
  EXPECT_FALSE(Endpoint::Bind("Window"));
  EXPECT_FALSE(PostToTitle("Window", 1, 0, 0));
}

TEST_F(EndpointTest, MessagesFromAnotherUserAreDropped) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to send as another user";
  std::optional<Endpoint> endpoint = Endpoint::Bind("BrontelMouseHid");
  ASSERT_TRUE(endpoint);
  pid_t child = fork();
  if (child == 0) {
    // Connect while still allowed into the 0700 folder, then become nobody:
    // the kernel stamps the credentials at the time of sending.
    int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, endpoint->path().c_str(), sizeof address.sun_path - 1);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) _exit(2);
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    unsigned char bytes[24] = {0x05, 0x05};
    _exit(send(fd, bytes, sizeof bytes, 0) == 24 ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ASSERT_TRUE(PostToTitle("BrontelMouseHid", 0x4C8, 0, 0));
  EXPECT_EQ(endpoint->ReceiveOne(), std::optional<EndpointMessage>({0x4C8, 0, 0}));
  EXPECT_FALSE(endpoint->ReceiveOne());
}

TEST_F(EndpointTest, MovedEndpointKeepsServing) {
  std::optional<Endpoint> first = Endpoint::Bind("Window");
  ASSERT_TRUE(first);
  Endpoint moved = std::move(*first);
  first.reset();  // the moved-from object must not remove the socket
  EXPECT_TRUE(PostToTitle("Window", 9, 1, 2));
  EXPECT_EQ(moved.ReceiveOne(), std::optional<EndpointMessage>({9, 1, 2}));
}

}  // namespace
