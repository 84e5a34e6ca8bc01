// Presenting a form's new look in one step or as a cross-fade: the form is
// rendered off screen and shown through an output window laid over it, so
// that it is never seen painting piece by piece.
#pragma once

#include <windows.h>

#include <functional>

namespace taramel {

class TBitmap;

// Presents `form` (a top-level window frozen with WM_SETREDRAW 0, its old
// look still on the screen) in its new look: faded from the old one over
// `time` ms (8 ms a frame) when that is at least one frame, else at once.
// The form is unfrozen and repainted under the cover before the cover goes.
// One animation at a time: a call while another runs just unfreezes the form.
void AnimateForm(HWND form, unsigned time);

// Shows the hidden `form` through `show` (which makes it visible) under a
// cover that keeps what the screen showed at its place until the form has
// painted whole beneath it: the form appears in one step, or with `time` of
// at least one frame fades in from what was there. Without a cover the form
// is simply shown.
void PresentShownForm(HWND form, unsigned time, const std::function<void()>& show);

// Paints `window` and its visible child windows, each at its place, into a
// DC of the window's size: windows the skin draws are asked with WM_PRINT for
// frame and client, the others for their client and background.
void RenderWindow(HDC dc, HWND window);

// Called with the output window and the old look's weight after each frame
// of a fade is on the output window, and with weight -1 for the final
// picture; for tests that read the frames back.
using FadeFrameObserver = std::function<void(HWND output, int weight)>;
void SetFadeFrameObserver(FadeFrameObserver observer);

}  // namespace taramel
