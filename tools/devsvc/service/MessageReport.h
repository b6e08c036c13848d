#pragma once
// The line the stand-in prints for one received message. Format:
//
//   recv <number> <meaning> wParam=<int> lParam=<int> | <details>
//
// <number> is "0x" and at least three upper-case hex digits; <meaning> one
// word with hyphens ("assignment-changed"). The details are the values the
// message asks the service to read, as words separated by single blanks:
//   Key=value      a value read from the file, named by its key; decimal, or
//                  0x hex for colours; -1 is a key that is missing or a
//                  block that failed its checksum
//   word=value     lower-case: a value derived by the stand-in (dpi=1000,
//                  function=click)
//   Name="text"    a text from a file, quoted; \" \\ and \xHH escapes
//   BareWord       a section or block ("GROUP2", "ButtonAssigned4",
//                  "DPI_INFO2", "MACRO_LIST"): the key=value words after it
//                  belong to it; those before any bare word are in Setting
// "no settings file" stands alone when Mouse.ini does not exist. Examples:
//
//   recv 0x513 assignment-changed wParam=2 lParam=3 | GROUP2 ButtonAssigned4 code=10 function=button-4 Param1=1 Param2=0
//   recv 0x4FD polling-rate-changed wParam=0 lParam=2 | PollingRate=2 interval-ms=2 code=2
//   recv 0x514 macro-changed wParam=0 lParam=0 | MACRO_LIST 0="Fire" Count=3 LoopTime=0 block=ok

#include "platform/os/Endpoint.h"
#include "tools/devsvc/service/DataFolder.h"

#include <string>

namespace devsvc {

class MessageReport {
public:
    explicit MessageReport(DataFolder data);

    std::string Describe(const platform::os::EndpointMessage& msg) const;

private:
    DataFolder data_;
};

}  // namespace devsvc
