// The frame pattern every loop of the program follows (splash, prologue,
// title, game): the loop's entry, and what each frame does before its body.
#pragma once

// Left Alt, Right Alt and F4 held together.
bool IsQuitChordHeld();
// What every loop does on entry: the back screen, the vertical-blank wait,
// held and pressed input cleared, frameCounter 0.
void BeginLoop();
// What every frame does before its body: the quit chord (false: leave the
// loop), the clear, lastFrameTime and frameCounter. `pace` runs between the
// clear and the time stamp.
bool BeginFrame(void (*pace)() = nullptr);
