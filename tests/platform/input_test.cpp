// The keyboard table, the pad bits and the once-a-frame snapshot.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/kit.h"

namespace {

// Each test starts from a reset platform with the kit already initialised, so keys, pads and
// snapshots from earlier tests cannot carry over.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetPlatformForTests();
    ASSERT_EQ(DxLib_Init(), 0);
  }
  void TearDown() override { platform::ResetPlatformForTests(); }
  // The headless backend's Set and Clear calls change only raw input; the read functions see those
  // changes after the next ProcessMessage.
  platform::HeadlessBackend& headless = platform::Headless();
};

TEST_F(InputTest, KeyboardTable) {
  struct Case {
    int key;
    int bits;
  } cases[] = {
      {KEY_INPUT_DOWN, PAD_INPUT_DOWN},       {KEY_INPUT_NUMPAD2, PAD_INPUT_DOWN},
      {KEY_INPUT_LEFT, PAD_INPUT_LEFT},       {KEY_INPUT_NUMPAD4, PAD_INPUT_LEFT},
      {KEY_INPUT_RIGHT, PAD_INPUT_RIGHT},     {KEY_INPUT_NUMPAD6, PAD_INPUT_RIGHT},
      {KEY_INPUT_UP, PAD_INPUT_UP},           {KEY_INPUT_NUMPAD8, PAD_INPUT_UP},
      {KEY_INPUT_Z, 0x10},                    {KEY_INPUT_X, 0x20},
      {KEY_INPUT_C, 0x40},                    {KEY_INPUT_A, 0x80},
      {KEY_INPUT_S, 0x100},                   {KEY_INPUT_D, 0x200},
      {KEY_INPUT_Q, 0x400},                   {KEY_INPUT_W, 0x800},
      {KEY_INPUT_ESCAPE, 0x1000},             {KEY_INPUT_SPACE, 0x2000},
      {KEY_INPUT_RETURN, 0},                  {KEY_INPUT_F4, 0},
      {KEY_INPUT_LALT, 0},                    {KEY_INPUT_DELETE, 0},
  };
  // Collects the union of every expected mask. The buttons cover 0x10 through 0x2000, so the four
  // directions must fill the low four bits for the total to reach 0x3FFF.
  int all = 0;
  for (const Case& c : cases) {
    // Clearing first leaves exactly one key down, so each mask belongs to that key alone.
    headless.ClearInput();
    headless.SetKey(c.key, true);
    // ProcessMessage takes the snapshot that GetJoypadInputState and CheckHitKey then read.
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY), c.bits) << "key " << c.key;
    EXPECT_EQ(CheckHitKey(c.key), 1) << "key " << c.key;
    // A key press must never show up on a pad slot.
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD1), 0) << "the keyboard is not a pad";
    all |= c.bits;
  }
  // Everything at once, opposite directions included, and nothing cancels.
  for (const Case& c : cases) headless.SetKey(c.key, true);
  ProcessMessage();
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY), all);
  EXPECT_EQ(all, 0x3FFF);

  // Out-of-range keys and input types read as nothing.
  EXPECT_EQ(CheckHitKey(-1), 0);
  // KEY_INPUT_COUNT is one past the last key code, so it counts as out of range.
  EXPECT_EQ(CheckHitKey(KEY_INPUT_COUNT), 0);
  EXPECT_EQ(GetJoypadInputState(0), 0);
  EXPECT_EQ(GetJoypadInputState(5), 0);
}

TEST_F(InputTest, PadAxesDpadAndButtons) {
  // Builds a raw pad state. By default nothing on the d-pad is pressed, no button is down and the
  // pad is present.
  auto pad = [](int16_t x, int16_t y, int dpad = 0, uint32_t buttons = 0, bool present = true) {
    platform::PadState p;
    p.present = present;
    p.axisX = x;
    p.axisY = y;
    p.dpad = dpad;
    p.buttons = buttons;
    return p;
  };
  struct Case {
    const char* what;
    platform::PadState state;
    // Stick axes count only strictly past ±8192. Button n maps to 0x10 << n, so buttons 3 and 9
    // give 0x80 | 0x2000, button 23 is the highest with a bit, and an absent pad reads 0 whatever
    // it holds.
    int bits;
  } cases[] = {
      {"x at the dead zone", pad(-8192, 0), 0},
      {"x past it", pad(-8193, 0), PAD_INPUT_LEFT},
      {"x full left", pad(-32768, 0), PAD_INPUT_LEFT},
      {"x right at the dead zone", pad(8192, 0), 0},
      {"x right past it", pad(8193, 0), PAD_INPUT_RIGHT},
      {"y up", pad(0, -8193), PAD_INPUT_UP},
      {"y down", pad(0, 8193), PAD_INPUT_DOWN},
      {"diagonal", pad(-20000, 20000), PAD_INPUT_LEFT | PAD_INPUT_DOWN},
      {"d-pad", pad(0, 0, PAD_INPUT_UP | PAD_INPUT_RIGHT), PAD_INPUT_UP | PAD_INPUT_RIGHT},
      {"d-pad against the stick", pad(30000, 0, PAD_INPUT_LEFT), PAD_INPUT_LEFT | PAD_INPUT_RIGHT},
      {"button 0", pad(0, 0, 0, 1u << 0), 0x10},
      {"buttons 3 and 9", pad(0, 0, 0, (1u << 3) | (1u << 9)), 0x80 | 0x2000},
      {"button 23", pad(0, 0, 0, 1u << 23), 0x10 << 23},
      {"buttons past 23 have no bit", pad(0, 0, 0, 0xFF000000u), 0},
      {"absent pad", pad(-32768, 32767, PAD_INPUT_UP, 0xFFu, false), 0},
  };
  // Every case is written to every slot and read back from all slots, so a state must appear only
  // in its own slot and never on the keyboard.
  for (int slot = 0; slot < platform::MAX_PADS; ++slot) {
    for (const Case& c : cases) {
      headless.ClearInput();
      headless.SetPadRaw(slot, c.state);
      ASSERT_EQ(ProcessMessage(), 0);
      for (int read = 0; read < platform::MAX_PADS; ++read) {
        // Pad input types are addressed as DX_INPUT_PAD1 plus the slot index.
        EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD1 + read), read == slot ? c.bits : 0)
            << c.what << ", pad " << slot + 1 << " set, pad " << read + 1 << " read";
      }
      EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY), 0) << c.what;
    }
  }
}

TEST_F(InputTest, EveryReadBetweenTwoPumpsSeesTheSameState) {
  headless.SetKey(KEY_INPUT_Z, true);
  headless.SetPadBits(0, PAD_INPUT_LEFT | 0x20);
  // Raw input set before the first pump is not yet visible.
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY), 0) << "nothing before the first pump";
  EXPECT_EQ(CheckHitKey(KEY_INPUT_Z), 0);

  ASSERT_EQ(ProcessMessage(), 0);
  // Clearing raw input after the pump does not change what this frame reads; only the next
  // ProcessMessage picks up the release.
  headless.ClearInput();   // released in the middle of the frame
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY), 0x10);
    EXPECT_EQ(CheckHitKey(KEY_INPUT_Z), 1);
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD1), PAD_INPUT_LEFT | 0x20);
  }
  ASSERT_EQ(ProcessMessage(), 0);
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY), 0);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_Z), 0);
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD1), 0);
}

}  // namespace
