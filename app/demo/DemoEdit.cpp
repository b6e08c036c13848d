#include "app/demo/DemoEdit.h"

namespace demo {

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
constexpr int kPadding = 6;
}  // namespace

DemoEdit::DemoEdit(platform::Rect rect, std::size_t maxChars) : rect_(rect), maxChars_(maxChars) {}

std::size_t DemoEdit::CharCount() const {
    std::size_t n = 0;
    for (char c : text_) n += IsContinuation(c) ? 0 : 1;
    return n;
}

std::size_t DemoEdit::PreviousBoundary(std::size_t at) const {
    if (at == 0) return 0;
    do {
        --at;
    } while (at > 0 && IsContinuation(text_[at]));
    return at;
}

std::size_t DemoEdit::NextBoundary(std::size_t at) const {
    if (at >= text_.size()) return text_.size();
    do {
        ++at;
    } while (at < text_.size() && IsContinuation(text_[at]));
    return at;
}

bool DemoEdit::OnText(const std::string& utf8) {
    if (!focused_) return false;
    bool changed = false;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t end = i + 1;
        while (end < utf8.size() && IsContinuation(utf8[end])) ++end;
        if (static_cast<unsigned char>(utf8[i]) >= 0x20 && CharCount() < maxChars_) {
            text_.insert(caret_, utf8, i, end - i);
            caret_ += end - i;
            changed = true;
        }
        i = end;
    }
    return changed;
}

bool DemoEdit::OnKeyDown(UINT vk) {
    if (!focused_) return false;
    const std::size_t before = caret_;
    const std::string old = text_;
    switch (vk) {
        case VK_BACK:
            if (caret_ > 0) {
                std::size_t from = PreviousBoundary(caret_);
                text_.erase(from, caret_ - from);
                caret_ = from;
            }
            break;
        case VK_DELETE: text_.erase(caret_, NextBoundary(caret_) - caret_); break;
        case VK_LEFT: caret_ = PreviousBoundary(caret_); break;
        case VK_RIGHT: caret_ = NextBoundary(caret_); break;
        case VK_HOME: caret_ = 0; break;
        case VK_END: caret_ = text_.size(); break;
        default: return false;
    }
    return caret_ != before || text_ != old;
}

void DemoEdit::Paint(platform::Canvas& canvas, const platform::Font& font, std::uint64_t tick) const {
    using platform::MakeColorRef;
    canvas.FillRect(rect_, MakeColorRef(250, 250, 250));
    canvas.FrameRect(rect_, focused_ ? MakeColorRef(230, 30, 0) : MakeColorRef(120, 120, 130), 2);
    platform::Canvas::SaveGuard guard(canvas);
    canvas.ClipRect(rect_.Inflate(-2, -2));
    const platform::Rect inner{rect_.left + kPadding, rect_.top, rect_.right - kPadding, rect_.bottom};
    canvas.DrawTextInRect(font, text_, inner, platform::kTextVCenter | platform::kTextSingleLine,
                          MakeColorRef(20, 20, 20));
    if (focused_ && (tick / 500) % 2 == 0) {
        const int x = inner.left + platform::Canvas::MeasureText(font, text_.substr(0, caret_)).cx;
        canvas.FillRect(platform::Rect{x, rect_.top + 6, x + 2, rect_.bottom - 6}, MakeColorRef(20, 20, 20));
    }
}

}  // namespace demo
