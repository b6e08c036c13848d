#pragma once
// The line the stand-in prints for one received message. This format is
// read by the end-to-end tests; keep it stable.
//
//   recv <number> <meaning> wParam=<int> lParam=<int> | <details>
//
// <number> is "0x" and at least three upper-case hex digits; <meaning> one
// word with hyphens ("assignment-changed", "acceleration-changed" for 0x511
// with 255, "macro-deleted" for 0x514 with lParam 1, "unknown"). Messages
// the service reads nothing for end after lParam, without " |".
//
// The details are the values the message asks the service to read, read
// once from Mouse.ini (and the macro file for 0x514), as words separated by
// single blanks:
//   Key=value      a value from the file under its key; decimal, or 0x hex
//                  for LedColor; -1 is a key that is missing
//   word=value     lower-case: a value the stand-in derives (dpi=1000,
//                  function=click, interval-ms=4, entries=3)
//   N="text"       a text from a file (a macro name), quoted; \" \\ and
//                  \xHH stand for a quote, a backslash and a control byte
//   BareWord       a section or block ("GROUP2", "ButtonAssigned4",
//                  "DPI_INFO2", "LED_MODE_INFO1", "MACRO_LIST"): the
//                  key=value words after it belong to it; those before any
//                  bare word are keys of section Setting
//   lower-word     a finding: missing-or-bad (a block that is missing or
//                  fails its checksum), profile-out-of-range,
//                  slot-out-of-range, stage-out-of-range, interval-unknown,
//                  not-listed, free-slot, unsafe-name, file=missing,
//                  code-mismatch-expected=N (0x4FD sent another code than
//                  the one for the stored PollingRate)
// "no settings file" stands alone when Mouse.ini does not exist.
//
// Details by message:
//   0x4CB  LedStateOn LedColor [rgb=r,g,b] LedMode LED_MODE_INFOm Direction Brightness Rate
//   0x4CD  AngleV LiftV
//   0x4FD  PollingRate interval-ms [code-mismatch-expected]
//   0x4FF  Profile DPI PollingRate LedStateOn LedMode LedColor AngleV LiftV
//          WheelScrollLines DoubleClickSpeed AccelerationEnabled Acceleration macros=<listed>
//   0x50F  WheelScrollLines          0x510  DoubleClickSpeed
//   0x511  [AccelerationEnabled Acceleration] DPI Profile GROUPp DPI DPI_INFOs
//          Separate Level LevelX LevelY dpi= (or dpi-x= dpi-y= when Separate is 1)
//   0x512  Profile GROUPp DPI buttons=<function of slots 1..8, comma-separated>
//   0x513  GROUPp ButtonAssignedN code= function= Param1= Param2= and, by function:
//          key: usage=0xHH key=<name> press|release; macro: loop= slot= name="";
//          xshoot: trigger=; dpi-shift: step=; fire-key: value=; switch-profile: target=
//   0x514  MACRO_LIST <slot>="<name>" Count LoopTime block=ok entries=<non-empty entries>
//   0x516  DPI DPI_INFO<wParam+1> Separate Level LevelX LevelY dpi=...
// A value that is not set never picks a block: an out-of-range Profile, DPI
// or LedMode shows its -1 and the block the program itself falls back to.
//
// Examples:
//   recv 0x513 assignment-changed wParam=2 lParam=3 | GROUP2 ButtonAssigned4 code=10 function=button-4
//   Param1=1 Param2=0 recv 0x4FD polling-rate-changed wParam=0 lParam=1 | PollingRate=4 interval-ms=4 recv
//   0x514 macro-changed wParam=0 lParam=0 | MACRO_LIST 0="Fire" Count=3 LoopTime=0 block=ok entries=3 recv
//   0x50F wheel-lines-changed wParam=0 lParam=0 | no settings file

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
