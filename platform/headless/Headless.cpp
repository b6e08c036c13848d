#include "platform/headless/Headless.h"

#include <cstdio>

#include "platform/gfx/ImageCodec.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/KeyboardLayout.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/TimerTable.h"
#include "platform/ui/WindowTree.h"

namespace platform {

namespace {

// A pump that never becomes idle is a fault of the code under test (a
// window posting to itself on every message); stop and say so.
constexpr int kMaxPumpMessages = 1'000'000;

std::string Utf8(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += char(cp);
  } else if (cp < 0x800) {
    s += char(0xC0 | (cp >> 6));
    s += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += char(0xE0 | (cp >> 12));
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
  } else {
    s += char(0xF0 | (cp >> 18));
    s += char(0x80 | ((cp >> 12) & 0x3F));
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
  }
  return s;
}

void DestroyAllWindows() {
  for (int guard = 0; guard < 1000; ++guard) {
    auto tops = WindowTree::Get().ZOrder();
    if (tops.empty()) break;
    ::DestroyWindow(tops.back());
  }
}

}  // namespace

Headless::Headless() { os::SetTickSource(&backend_); }

Headless::~Headless() {
  DestroyAllWindows();
  if (GetCapture()) ReleaseCapture();
  os::SetTickSource(nullptr);
}

void Headless::Mouse(BackendEvent::Type type, Point p, MouseButton b, int clicks, int wheel) {
  BackendEvent e;
  e.type = type;
  e.screen = p;
  e.button = b;
  e.clickCount = clicks;
  e.wheelDelta = wheel;
  backend_.Inject(std::move(e));
}

void Headless::MoveMouse(Point p) { Mouse(BackendEvent::Type::MouseMove, p, MouseButton::Left); }

void Headless::Press(Point p, MouseButton b) {
  MoveMouse(p);
  Mouse(BackendEvent::Type::MouseDown, p, b);
}

void Headless::Release(Point p, MouseButton b) {
  MoveMouse(p);
  Mouse(BackendEvent::Type::MouseUp, p, b);
}

void Headless::Click(Point p, MouseButton b) {
  Press(p, b);
  Mouse(BackendEvent::Type::MouseUp, p, b);
}

void Headless::DoubleClick(Point p, MouseButton b) {
  Click(p, b);
  Mouse(BackendEvent::Type::MouseDown, p, b, 2);
  Mouse(BackendEvent::Type::MouseUp, p, b);
}

void Headless::Wheel(Point p, int delta) {
  MoveMouse(p);
  Mouse(BackendEvent::Type::MouseWheel, p, MouseButton::Left, 1, delta);
}

void Headless::Key(bool down, UINT vk, const KeyOptions& o) {
  ScanCode sc = UsScanCode(vk);
  BackendEvent e;
  e.type = down ? BackendEvent::Type::KeyDown : BackendEvent::Type::KeyUp;
  e.vk = vk;
  e.scanCode = o.scanCode >= 0 ? UINT(o.scanCode) : sc.scan;
  e.extended = o.extended >= 0 ? o.extended != 0 : sc.extended;
  e.repeat = o.repeat;
  backend_.Inject(std::move(e));
  bool* modifier = nullptr;
  if (vk == VK_SHIFT || vk == VK_LSHIFT || vk == VK_RSHIFT) modifier = &shift_;
  if (vk == VK_CONTROL || vk == VK_LCONTROL || vk == VK_RCONTROL) modifier = &ctrl_;
  if (vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU) modifier = &alt_;
  if (modifier) *modifier = down;
  if (down && o.typeText && !ctrl_ && !alt_) {
    if (auto ch = UsCharForKey(vk, shift_)) {
      BackendEvent t;
      t.type = BackendEvent::Type::Text;
      t.text = Utf8(*ch);
      backend_.Inject(std::move(t));
    }
  }
}

void Headless::KeyDown(UINT vk, KeyOptions o) { Key(true, vk, o); }
void Headless::KeyUp(UINT vk, KeyOptions o) { Key(false, vk, o); }

void Headless::TypeText(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    len = std::min(len, utf8.size() - i);
    std::string_view one = utf8.substr(i, len);
    i += len;
    auto key = len == 1 ? UsKeyForChar(char32_t(c)) : std::nullopt;
    if (!key) {
      BackendEvent t;
      t.type = BackendEvent::Type::Text;
      t.text = std::string(one);
      backend_.Inject(std::move(t));
      continue;
    }
    bool needShift = key->shift && !shift_;
    if (needShift) KeyDown(VK_SHIFT);
    KeyDown(key->vk);
    KeyUp(key->vk);
    if (needShift) KeyUp(VK_SHIFT);
  }
}

void Headless::ActivateFromDesktop(HWND h) {
  BackendEvent e;
  e.type = BackendEvent::Type::Activate;
  e.window = h;
  backend_.Inject(std::move(e));
}

void Headless::DeactivateFromDesktop() {
  BackendEvent e;
  e.type = BackendEvent::Type::Deactivate;
  e.window = GetActiveWindow();
  backend_.Inject(std::move(e));
}

void Headless::RequestClose(HWND h) {
  BackendEvent e;
  e.type = BackendEvent::Type::Close;
  e.window = h;
  backend_.Inject(std::move(e));
}

void Headless::Pump() {
  MSG msg;
  for (int n = 0; n < kMaxPumpMessages; ++n) {
    if (!::PeekMessage(&msg)) return;
    if (msg.message == WM_QUIT) {
      quit_ = true;
      quitCode_ = int(msg.wParam);
      return;
    }
    if (!CWnd::WalkPreTranslateTree(&msg)) ::DispatchMessage(&msg);
  }
  std::fputs("headless: Pump() did not become idle\n", stderr);
}

void Headless::RunFor(std::uint64_t ms) {
  std::uint64_t end = Now() + ms;
  Pump();
  for (;;) {
    auto next = TimerTable::Get().TimeToNext(Now());
    if (!next || Now() + *next > end) break;
    backend_.Advance(*next);
    Pump();
  }
  if (Now() < end) backend_.Advance(end - Now());
  Pump();
}

std::vector<HWND> Headless::VisibleTopLevels() const {
  std::vector<HWND> out;
  for (HWND h : GetTopLevelWindows()) {
    if (IsWindowVisible(h)) out.push_back(h);
  }
  return out;
}

const Bitmap& Headless::Pixels(HWND h) const {
  static const Bitmap kNone;
  const HeadlessNative* n = backend_.Native(h);
  return n ? n->pixels : kNone;
}

bool Headless::SavePng(HWND h, const std::string& path) const { return platform::SavePng(Pixels(h), path); }

}  // namespace platform
