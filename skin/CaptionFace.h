#pragma once
// The caption face name: the font face of every skinned caption (bitmap
// buttons, transparent labels, coloured number fields, the main window's
// painted texts). This is its one process-wide home. Empty until set; an
// empty name means the platform's default sans-serif face.

#include <string>
#include <string_view>

// At most this many UTF-16 units are kept; a longer name is cut.
inline constexpr std::size_t kMaxCaptionFaceUnits = 259;

std::string CaptionFaceName();
void SetCaptionFaceName(std::string_view name);

// Sets the caption face name from the language file's "MAIN"/"FONT" entry
// (empty when it is missing).
void LoadCaptionFaceName(const std::string& languageFile);

// Matches and opens the caption face at the caption sizes (at the first
// text of a process this includes fontconfig's set-up), so the captions
// drawn later find it ready. Safe to run on another thread while the window
// is built.
void PrepareCaptionFace();
