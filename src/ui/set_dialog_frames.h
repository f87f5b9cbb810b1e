#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"

// The frames that every dialog making a set has alike (the title, the sheets or names, paper and
// answers, a code, the commands), by the class-set dialog's control names: the forms share their
// handling as well as their look.
namespace tavimo::set_dialog_frames {

inline constexpr int kClientWidth = 7440;
inline constexpr int kFrameLeft = 240;
inline constexpr int kFrameWidth = kClientWidth - 2 * kFrameLeft;
inline constexpr int kGap = 105;  // between frames
inline constexpr int kRow = 330;  // an option button's or check box's line
inline constexpr int kButtonHeight = 495;

Control Box(std::string_view name, std::string_view frame, TwipRect geometry);
Control Button(std::string_view name, std::u16string caption, std::string_view frame,
               TwipRect geometry);

// The frames stand one under the other, kFrameWidth wide from left; each takes its top and returns
// the top of the next.
int TitleFrame(std::vector<Control>& c, int top, int left = kFrameLeft);
int SheetsFrame(std::vector<Control>& c, int top, int left = kFrameLeft);
// The paper and the answer pages, side by side.
int PrintFrames(std::vector<Control>& c, int top, int left = kFrameLeft);
int CodeFrame(std::vector<Control>& c, int top, int left = kFrameLeft);
// The commands, the one that Enter presses in the middle and the one Esc presses last, in a row
// kClientWidth wide from left; returns the bottom of the client area.
int Buttons(std::vector<Control>& c, int top, int left = 0);
// The status line, under the client area's bottom.
void StatusLine(std::vector<Control>& c, int bottom, int width = kClientWidth);

}  // namespace tavimo::set_dialog_frames
