#pragma once
// A one-line edit field of the demonstration: typed text is inserted at the
// caret; Backspace, Delete, Left, Right, Home and End edit and move it.

#include <cstdint>
#include <string>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/ui/Messages.h"

namespace demo {

class DemoEdit {
public:
    DemoEdit(platform::Rect rect, std::size_t maxChars);

    const platform::Rect& rect() const { return rect_; }
    const std::string& text() const { return text_; }
    bool focused() const { return focused_; }
    void SetFocus(bool focused) { focused_ = focused; }

    // Each returns true when the field must be drawn again.
    bool OnText(const std::string& utf8);
    bool OnKeyDown(UINT vk);

    // The caret blinks with the tick count: shown in the first half second.
    void Paint(platform::Canvas& canvas, const platform::Font& font, std::uint64_t tick) const;

private:
    std::size_t CharCount() const;
    std::size_t PreviousBoundary(std::size_t at) const;
    std::size_t NextBoundary(std::size_t at) const;

    platform::Rect rect_;
    std::size_t maxChars_;
    std::string text_;
    std::size_t caret_ = 0;  // byte offset, always at a character boundary
    bool focused_ = false;
};

}  // namespace demo
