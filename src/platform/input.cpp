// Input as the game reads it: the keyboard table and the pad bits, from one
// snapshot taken when messages are pumped, so every read within a frame agrees.
#include "platform/internal.h"
#include "platform/kit.h"

namespace platform {
namespace {

RawInput snapshot;

// Pads report directions past a quarter of the stick's travel.
constexpr int AXIS_DEAD_ZONE = 8192;
constexpr int PAD_BUTTONS = 24;   // 0x10 << 23 is the last bit that fits

struct KeyBit {
  int key;
  int bits;
};

// By physical key; both keys of a direction may be held, and opposite
// directions are reported together as they are held.
constexpr KeyBit KEYBOARD_TABLE[] = {
    {KEY_INPUT_DOWN, PAD_INPUT_DOWN},       {KEY_INPUT_NUMPAD2, PAD_INPUT_DOWN},
    {KEY_INPUT_LEFT, PAD_INPUT_LEFT},       {KEY_INPUT_NUMPAD4, PAD_INPUT_LEFT},
    {KEY_INPUT_RIGHT, PAD_INPUT_RIGHT},     {KEY_INPUT_NUMPAD6, PAD_INPUT_RIGHT},
    {KEY_INPUT_UP, PAD_INPUT_UP},           {KEY_INPUT_NUMPAD8, PAD_INPUT_UP},
    {KEY_INPUT_Z, PAD_INPUT_BUTTON(0)},     {KEY_INPUT_X, PAD_INPUT_BUTTON(1)},
    {KEY_INPUT_C, PAD_INPUT_BUTTON(2)},     {KEY_INPUT_A, PAD_INPUT_BUTTON(3)},
    {KEY_INPUT_S, PAD_INPUT_BUTTON(4)},     {KEY_INPUT_D, PAD_INPUT_BUTTON(5)},
    {KEY_INPUT_Q, PAD_INPUT_BUTTON(6)},     {KEY_INPUT_W, PAD_INPUT_BUTTON(7)},
    {KEY_INPUT_ESCAPE, PAD_INPUT_BUTTON(8)}, {KEY_INPUT_SPACE, PAD_INPUT_BUTTON(9)},
};

int KeyboardBits() {
  int bits = 0;
  for (const KeyBit& k : KEYBOARD_TABLE) {
    if (snapshot.keys[k.key]) bits |= k.bits;
  }
  return bits;
}

int PadBits(const PadState& pad) {
  if (!pad.present) return 0;
  int bits = pad.dpad & (PAD_INPUT_DOWN | PAD_INPUT_LEFT | PAD_INPUT_RIGHT | PAD_INPUT_UP);
  if (pad.axisX < -AXIS_DEAD_ZONE) bits |= PAD_INPUT_LEFT;
  if (pad.axisX > AXIS_DEAD_ZONE) bits |= PAD_INPUT_RIGHT;
  if (pad.axisY < -AXIS_DEAD_ZONE) bits |= PAD_INPUT_UP;
  if (pad.axisY > AXIS_DEAD_ZONE) bits |= PAD_INPUT_DOWN;
  for (int i = 0; i < PAD_BUTTONS; ++i) {
    if (pad.buttons & (1u << i)) bits |= PAD_INPUT_BUTTON(i);
  }
  return bits;
}

}  // namespace

void SnapshotInput(const RawInput& raw) { snapshot = raw; }

void ResetInput() { snapshot = RawInput{}; }

}  // namespace platform

int GetJoypadInputState(int inputType) {
  if (inputType == DX_INPUT_KEY) return platform::KeyboardBits();
  if (inputType >= DX_INPUT_PAD1 && inputType <= DX_INPUT_PAD4)
    return platform::PadBits(platform::snapshot.pads[inputType - DX_INPUT_PAD1]);
  return 0;
}

// Read from the same snapshot as the pads, so it is in step with them.
int CheckHitKey(int key) {
  if (key < 0 || key >= KEY_INPUT_COUNT) return 0;
  return platform::snapshot.keys[key] ? 1 : 0;
}
