#pragma once
// CEditDelay: the small dialog in which a delay or a movement size is typed.
// The caller sets what it edits, the value, the largest value and the
// prompt, runs it modally, and on IDOK reads the value back. The field keeps
// its value within 1 to the largest value while the user types: 0 or less
// (an empty field included) becomes "1", more than the largest becomes the
// largest. Its skin is skin_singlekey.ini with pictures of its own (Screen
// keys "ValueMain" and "ValueOver", whose frame fits its field; a skin
// without them gives the key dialog's); the title and the two hints are the
// skin's captions 10, 8 and 9 for a delay, 13, 11 and 12 for a movement.

#include <string>

#include "controls/SkinDialog.h"

class CEditDelay : public CSkinDialog {
 public:
  static constexpr int kDefaultLargest = 131070;
  static constexpr int kMaxChars = 6;
  static constexpr UINT kFieldId = 0x5001;
  // Rectangles in window pixels (left, top, right, bottom).
  static constexpr platform::Rect kOkRect{165, 252, 269, 274};
  static constexpr platform::Rect kCancelRect{272, 252, 376, 274};
  static constexpr platform::Rect kCloseRect{362, 10, 388, 36};
  static constexpr platform::Rect kFieldRect{33, 128, 115, 153};
  static constexpr platform::Rect kPromptRect{20, 105, 196, 125};
  // The skin's three texts: a title beside the logo, and two hints beside
  // the field.
  static constexpr platform::Rect kTitleRect{128, 13, 330, 29};
  static constexpr platform::Rect kRangeHintRect{165, 127, 380, 140};
  static constexpr platform::Rect kStepHintRect{165, 141, 380, 154};

  enum class Purpose { kDelay, kMovement };

  explicit CEditDelay(CWnd* owner = nullptr);

  // Set before the dialog runs; a delay unless said otherwise.
  void SetPurpose(Purpose purpose) { purpose_ = purpose; }

  void SetValue(int value) { value_ = value; }
  int GetValue() const { return value_; }
  void SetLargest(int largest) { largest_ = largest; }
  int GetLargest() const { return largest_; }
  void SetPrompt(std::string prompt) { prompt_ = std::move(prompt); }

  const CClrEdit& Field() const { return field_; }

 protected:
  int OnCreate() override;
  bool OnInitDialog() override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void FieldChanged();

  Purpose purpose_ = Purpose::kDelay;
  int value_ = 0;
  int largest_ = kDefaultLargest;
  std::string prompt_;
  CClrEdit field_;
  CStaticTrans promptLabel_;
  CStaticTrans title_;
  CStaticTrans rangeHint_;
  CStaticTrans stepHint_;
};
