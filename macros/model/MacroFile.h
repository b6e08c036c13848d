#pragma once
// A macro file: INI text with section "Setting" holding "MacroFilePath",
// "Count", "LoopTime" and the entry block as the checksummed block
// "MacroSetting_0".

#include "macros/model/MacroBlock.h"
#include "platform/ini/AtomicFile.h"
#include "platform/ini/IniBatch.h"

#include <string>
#include <string_view>

namespace macros {

inline constexpr char kMacroSection[] = "Setting";
inline constexpr char kMacroExtension[] = ".macro";

// Writes the four keys in order in one replacement of the file; other
// sections and keys of an existing file stay. A file of the macro folder
// (kUpdate) is written holding its lock from reading it to replacing it, as
// the device service shares it; an exported file (kUpdateUnshared) takes no
// lock and gets no lock file. False when writing failed.
bool WriteMacroFile(const std::string& path, const MacroBlock& block, int count, int loopTime,
                    platform::FileFlush flush = platform::FileFlush::kFlush,
                    platform::IniAccess access = platform::IniAccess::kUpdate);

// Reads the entry block. A missing file or block, or one that fails its
// checksum, leaves `block` as it was and gives false.
bool ReadMacroFile(const std::string& path, MacroBlock& block);

// "LoopTime" of the file, 0 when missing.
int ReadLoopTime(const std::string& path);
// Writes only "LoopTime".
bool WriteLoopTime(const std::string& path, int loopTime,
                   platform::FileFlush flush = platform::FileFlush::kFlush);

// The integer value of a number field's text: the decimal number at its
// start (after blanks, with an optional sign), 0 when there is none;
// saturates instead of overflowing.
int IntegerOfText(std::string_view text);

}  // namespace macros
