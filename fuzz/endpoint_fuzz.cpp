// Datagrams from other processes: only exactly 24 bytes decode, and a
// decoded message encodes back to the same bytes apart from the reserved
// field, which is written as 0.

#include <cstring>

#include "fuzz/support/FuzzSupport.h"
#include "platform/os/Endpoint.h"

using platform::os::kEndpointDatagramSize;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto msg = platform::os::DecodeEndpointMessage(data, size);
  FUZZ_CHECK(msg.has_value() == (size == kEndpointDatagramSize));
  if (!msg) return 0;
  unsigned char wire[kEndpointDatagramSize];
  platform::os::EncodeEndpointMessage(*msg, wire);
  FUZZ_CHECK(std::memcmp(wire, data, 4) == 0);
  FUZZ_CHECK(wire[4] == 0 && wire[5] == 0 && wire[6] == 0 && wire[7] == 0);
  FUZZ_CHECK(std::memcmp(wire + 8, data + 8, 16) == 0);
  FUZZ_CHECK(platform::os::DecodeEndpointMessage(wire, sizeof wire) == msg);
  return 0;
}
