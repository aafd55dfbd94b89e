// The title loop on a given screen: a save folder, the default settings,
// and frames driven with chosen pads and keys; sound operations are logged.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/screens_fixture.h"
#include "app/title_screens.h"
#include "platform/backend.h"

namespace screenstest {

class TitleScreensFixture : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    std::filesystem::create_directories(root_ + "/file");
    cannotSave = 0;
    SetDefaultConfig();
    EnterTitleMenu();
    soundLog().clear();
    platform::SetSoundObserver([](const char* operation, const char* file) {
      soundLog().push_back(std::string(operation) + " " + file);
    });
  }
  void TearDown() override {
    platform::SetSoundObserver(nullptr);
    SetDefaultConfig();
    ScreensFixture::TearDown();
  }

  static std::vector<std::string>& soundLog() {
    static std::vector<std::string> log;
    return log;
  }
  static int Logged(const std::string& line) {
    int n = 0;
    for (const std::string& l : soundLog()) n += l == line ? 1 : 0;
    return n;
  }

  // Opens a screen as its way in does, then runs it until it takes input.
  void Open(TitleState state) {
    ChangeTitleScreen(state);
    while (titleTimer < SUB_SCREEN_INPUT_FRAME - 1) Frame();
  }
  // One title frame with these held (a press when not held the frame before);
  // pads 3 and 4 through `pad3`, `pad4`. False when the loop ends.
  bool Frame(int pad1 = 0, int pad2 = 0, int key = -1, int pad3 = 0, int pad4 = 0) {
    platform::HeadlessBackend& backend = platform::Headless();
    backend.ClearInput();
    backend.SetPadBits(0, pad1);
    backend.SetPadBits(1, pad2);
    backend.SetPadBits(2, pad3);
    backend.SetPadBits(3, pad4);
    if (key >= 0) backend.SetKey(key, true);
    ProcessMessage();
    return RunTitleFrame();
  }
  // A press and its release.
  bool Tap(int pad1, int pad2 = 0) {
    const bool going = Frame(pad1, pad2);
    return Frame() && going;
  }

  std::vector<uint8_t> ConfigBytes() const { return testsupport::ReadHostFile(root_ + "/config.ini"); }
  static int32_t I32At(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                static_cast<uint32_t>(bytes[at + 3]) << 24);
  }
};

}  // namespace screenstest
