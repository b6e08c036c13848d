// Data rules of the fire-key, XShoot and DPI-shift dialogs: what they open
// with, how their fields are corrected, what OK writes.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "buttons/model/DpiShiftStep.h"
#include "buttons/model/GunfireValues.h"
#include "buttons/model/XShootValues.h"

namespace {

using buttons::GunfireValues;
using buttons::XShootSource;
using buttons::XShootValues;
using settings::ButtonAssignment;

// A slot with every field set, so a test sees what was touched.
ButtonAssignment Filled(std::uint8_t function) {
  ButtonAssignment a;
  a.Slot = 3;
  a.Function = function;
  a.Param1 = 9;
  a.Param2 = 8;
  for (std::size_t i = 0; i < ButtonAssignment::kKeyEventPairs; ++i) a.SetKeyEvent(i, 0x80, 0x20 + i);
  a.SetMacroNameText(u"keep");
  return a;
}

// ---- fire key --------------------------------------------------------------

TEST(GunfireTest, OpensOnTheSlotsValuesOnlyForAFireKeySlot) {
  ButtonAssignment fire = Filled(101);
  fire.SetKeyEvent(0, 0, 150);
  EXPECT_EQ(GunfireValues::Of(fire), (GunfireValues{150, 9, 8}));
  EXPECT_EQ(GunfireValues::Of(Filled(9)), (GunfireValues{30, 3, 10}));
}

TEST(GunfireTest, FieldsAreCutWhenAKeyIsReleased) {
  struct Case {
    const char* text;
    std::optional<std::string> first;
    std::optional<std::string> second;
  };
  const Case cases[] = {
      {"999", "255", std::nullopt},
      {"256", "255", std::nullopt},
      {"255", std::nullopt, std::nullopt},
      {"2550", "255", std::nullopt},
      {"2551", "255", "2550"},
      {"9999", "255", "2550"},
      {"", std::nullopt, std::nullopt},
      {"0", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buttons::CorrectGunfireFirstField(c.text), c.first) << c.text;
    EXPECT_EQ(buttons::CorrectGunfireSecondField(c.text), c.second) << c.text;
  }
}

TEST(GunfireTest, OkStoresEachNumberInItsByte) {
  struct Case {
    const char* first;
    const char* second;
    int slider;
    std::uint8_t param1, param2, sliderByte;
  };
  const Case cases[] = {
      {"3", "10", 30, 3, 10, 30},  // the values a fresh dialog holds
      {"255", "255", 200, 255, 255, 200},
      {"12", "2550", 10, 12, 255, 10},  // up to 2550 is accepted but one byte holds 255
      {"12", "300", 10, 12, 255, 10},
      {"0", "", 45, 0, 0, 45},
  };
  for (const Case& c : cases) {
    ButtonAssignment slot = Filled(101);
    ButtonAssignment expected = slot;
    expected.Param1 = c.param1;
    expected.Param2 = c.param2;
    expected.SetKeyEvent(0, slot.KeyEventFlags(0), c.sliderByte);
    buttons::WriteGunfire(slot, c.slider, c.first, c.second);
    EXPECT_EQ(slot, expected) << c.first << " " << c.second;
  }
}

// ---- XShoot ----------------------------------------------------------------

ButtonAssignment XShootSlot(std::uint8_t param1, std::uint8_t param2, std::uint8_t trigger) {
  ButtonAssignment a = Filled(9);
  a.Param1 = param1;
  a.Param2 = param2;
  a.SetKeyEvent(0, 0, trigger);
  return a;
}

TEST(XShootTest, OpensOnTheSlotsTrigger) {
  struct Case {
    std::uint8_t trigger;
    XShootSource source;
    const char* text;
  };
  const Case cases[] = {
      {0x81, XShootSource::kLeft, "Left"},     {0x82, XShootSource::kRight, "Right"},
      {0x84, XShootSource::kMiddle, "Middle"}, {0x04, XShootSource::kKeyboard, "A"},
      {0x27, XShootSource::kKeyboard, "0"},    {0x33, XShootSource::kKeyboard, ";"},
      {0x3A, XShootSource::kKeyboard, ""},  // F1 types nothing
      {0x83, XShootSource::kKeyboard, ""},  // no mouse button, no key
  };
  for (const Case& c : cases) {
    const XShootValues v = XShootValues::Of(XShootSlot(5, 20, c.trigger));
    EXPECT_EQ(v.source(), c.source) << int(c.trigger);
    EXPECT_EQ(v.trigger(), c.trigger) << int(c.trigger);
    EXPECT_EQ(v.triggerText(), c.text) << int(c.trigger);
    EXPECT_EQ(v.triggerFieldEnabled(), c.source == XShootSource::kKeyboard) << int(c.trigger);
    EXPECT_EQ(v.firstFieldText(), "20");
    EXPECT_EQ(v.secondFieldText(), "5");
  }
  const XShootValues fresh = XShootValues::Of(Filled(5));
  EXPECT_EQ(fresh.source(), XShootSource::kKeyboard);
  EXPECT_EQ(fresh.trigger(), 0);
  EXPECT_EQ(fresh.triggerText(), "");
  EXPECT_EQ(fresh.firstFieldText(), "");
}

TEST(XShootTest, OkWithoutChangesWritesTheSameValuesBack) {
  for (std::uint8_t trigger : {0x82, 0x04, 0x33, 0x3A}) {
    const ButtonAssignment slot = XShootSlot(5, 20, trigger);
    ButtonAssignment written = slot;
    XShootValues::Of(slot).WriteTo(written);
    ButtonAssignment expected = slot;
    expected.KeyEvents.fill(0);
    expected.SetKeyEvent(0, 0, trigger);
    EXPECT_EQ(written, expected) << int(trigger);
  }
}

TEST(XShootTest, SourceMenuSetsTheTriggerAndKeyboardTakesATypedCharacter) {
  XShootValues v = XShootValues::Of(XShootSlot(5, 20, 0x04));
  EXPECT_FALSE(v.ChooseSource(2 << 16));
  EXPECT_EQ(v.trigger(), 0x82);
  EXPECT_EQ(v.triggerText(), "Right");
  EXPECT_FALSE(v.triggerFieldEnabled());
  EXPECT_FALSE(v.ChooseSource(3 << 16));
  EXPECT_EQ(v.trigger(), 0x84);
  EXPECT_FALSE(v.ChooseSource(1 << 16));
  EXPECT_EQ(v.trigger(), 0x81);
  EXPECT_EQ(v.triggerText(), "Left");

  // Ignored: not a source.
  EXPECT_FALSE(v.ChooseSource(5 << 16));
  EXPECT_FALSE(v.ChooseSource(0));
  EXPECT_EQ(v.trigger(), 0x81);
  // Typing while a mouse button is the source changes nothing.
  v.TriggerTextChanged("k");
  EXPECT_EQ(v.trigger(), 0x81);

  // Keyboard: the trigger stays until a key is typed; the field is focused.
  EXPECT_TRUE(v.ChooseSource(4 << 16));
  EXPECT_EQ(v.trigger(), 0x81);
  EXPECT_EQ(v.triggerText(), "");
  EXPECT_TRUE(v.triggerFieldEnabled());
  v.TriggerTextChanged("");
  EXPECT_EQ(v.trigger(), 0x81);

  struct Typed {
    const char* text;
    std::uint8_t usage;
  };
  const Typed typed[] = {
      {"k", 0x0E}, {"K", 0x0E}, {"0", 0x27}, {"]", 0x30},
      {"}", 0x30}, {";", 0x33}, {" ", 0x2C}, {"\xC3\xA9", 0x00},  // a character the layout cannot type
  };
  for (const Typed& t : typed) {
    v.TriggerTextChanged(t.text);
    EXPECT_EQ(v.trigger(), t.usage) << t.text;
  }
  // A key whose code equals the trigger held before still becomes the trigger.
  v.TriggerTextChanged("]");
  ASSERT_EQ(v.trigger(), 0x30);
  v.TriggerTextChanged("0");  // virtual key 0x30
  EXPECT_EQ(v.trigger(), 0x27);

  ButtonAssignment slot = Filled(7);
  v.WriteTo(slot);
  EXPECT_EQ(slot.Function, 9);
  EXPECT_EQ(slot.KeyEventUsage(0), 0x27);
}

TEST(XShootTest, NumberFieldsKeepOneTo255) {
  struct Case {
    const char* text;
    std::optional<std::string> corrected;
    const char* textAfter;
  };
  const Case cases[] = {
      {"300", "255", "255"}, {"256", "255", "255"}, {"255", std::nullopt, "255"},
      {"", "1", "1"},        {"0", "1", "1"},       {"7", std::nullopt, "7"},
  };
  for (const Case& c : cases) {
    XShootValues v = XShootValues::Of(XShootSlot(5, 20, 0x81));
    EXPECT_EQ(v.FirstFieldChanged(c.text), c.corrected) << c.text;
    EXPECT_EQ(v.firstFieldText(), c.textAfter) << c.text;
    EXPECT_EQ(v.SecondFieldChanged(c.text), c.corrected) << c.text;
    EXPECT_EQ(v.secondFieldText(), c.textAfter) << c.text;
  }
  // Only a value that differs from the held one is looked at: a fresh
  // dialog holds 0, so its empty fields stay empty.
  XShootValues fresh = XShootValues::Of(Filled(5));
  EXPECT_EQ(fresh.FirstFieldChanged(""), std::nullopt);
  EXPECT_EQ(fresh.FirstFieldChanged("40"), std::nullopt);
  EXPECT_EQ(fresh.FirstFieldChanged("40"), std::nullopt);
  EXPECT_EQ(fresh.FirstFieldChanged(""), "1");
}

TEST(XShootTest, OkStoresOneForANumberOutsideTheRange) {
  struct Case {
    const char* first;
    const char* second;
    std::uint8_t param1, param2;
  };
  const Case cases[] = {
      {"20", "5", 5, 20},
      {"", "", 1, 1},
      {"0", "256", 1, 1},
      {"255", "1", 1, 255},
  };
  for (const Case& c : cases) {
    ButtonAssignment slot = Filled(3);
    ButtonAssignment expected = slot;
    expected.Function = 9;
    expected.Param1 = c.param1;
    expected.Param2 = c.param2;
    expected.KeyEvents.fill(0);
    expected.SetKeyEvent(0, 0, 0x84);
    buttons::WriteXShoot(slot, c.first, c.second, 0x84);
    EXPECT_EQ(slot, expected) << c.first << " " << c.second;
  }
}

// ---- DPI shift -------------------------------------------------------------

TEST(DpiShiftTest, StartsAtStepOneAndTakesTheChosenStep) {
  buttons::DpiShiftStep dialog;
  EXPECT_EQ(dialog.step(), 1);
  EXPECT_EQ(dialog.caption(), "250");

  struct Case {
    long long lParam;
    bool taken;
    int step;
    const char* caption;
  };
  const Case cases[] = {
      {3 << 16, true, 3, "750"},  {4 << 16, true, 4, "1000"}, {2 << 16, true, 2, "500"},
      {1 << 16, true, 1, "250"},  {0, false, 1, "250"},       {5 << 16, false, 1, "250"},
      {0x4FFFF, true, 4, "1000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dialog.Choose(c.lParam), c.taken) << std::hex << c.lParam;
    EXPECT_EQ(dialog.step(), c.step) << std::hex << c.lParam;
    EXPECT_EQ(dialog.caption(), c.caption) << std::hex << c.lParam;
  }
  EXPECT_EQ(buttons::DpiShiftStepText(0), "250");
  EXPECT_EQ(buttons::DpiShiftStepText(9), "250");
}

}  // namespace
