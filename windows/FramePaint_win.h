// The pieces of a skinned frame that a form's provider and a dialog's
// wrapper paint alike: the title text, the caption buttons, the window's
// outline cut from the skin's corner images, the frame strips copied to the
// window, and copies of parts of the frame picture kept in memory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "paint/BgCache.h"
#include "paint/FrameGeometry.h"
#include "render/Bitmap.h"

namespace taramel {

struct TSkinTables;
struct TsMaskData;

// A rectangle of a 24-bit frame picture's pixels, kept in memory (not as a
// device bitmap: the copies live as long as the frame and count no GDI
// objects).
struct SavedPixels {
    TRect Rect;
    std::vector<std::uint8_t> Bytes;
};
SavedPixels SavePixels(const TBitmap& from, const TRect& r);
void RestorePixels(TBitmap& to, const SavedPixels& saved);

// The skin's image at `index`, null for none.
const TsMaskData* SkinImageAt(const TSkinTables& t, int index);
// A "GLOBALINFO" image by name, -1 for none.
int GlobalSkinImage(const TSkinTables& t, const char* name);
// A caption-button image the skin can draw, -1 when it has none (the
// fallbacks, or the built-in look, take its place).
int DrawableGlobalImage(const TSkinTables& t, const char* name);

// The window's small icon: its own (WM_GETICON), else its class's.
HICON SmallIconOf(HWND window);

// The caption text in the system's caption font made bold (the font made
// once and kept), on one line with an ellipsis, in the colours of
// `section` for the active state.
void DrawCaptionText(HDC dc, std::string_view text, const TSkinTables& t, int section, bool enabled, bool active,
                     const TRect& r);

// One caption button into the frame picture: the skin's image `imageIndex`
// in `state` (0 normal, 1 hot, 2 pressed; a resting button of an inactive
// window washed out), or without a usable image the system's face, so that
// every button that answers a click is seen.
struct CaptionButtonLook {
    int State = 0;
    bool Active = true;
    bool Enabled = true;
    bool Restore = false;  // the restore face on the Maximize or Minimize place
};
void PaintCaptionButton(const TSkinTables& t, TBitmap& frame, const TRect& r, TCaptionButton button,
                        int imageIndex, const CaptionButtonLook& look);

// The window's outline: its rectangle less the see-through corners of the
// frame section's border image (top and bottom) and of the title section's
// (top); null when nothing is cut. The caller hands it to the system.
HRGN FrameOutlineRegion(const TSkinTables& t, int frameSection, const char* frameName, int titleSection,
                        const char* titleName, int width, int height);

// A child's background request answered from a frame picture whose client
// area lies at `client`: the area painted into the request's DC at once
// (PaintNow), else the picture itself with the client's place in it.
void AnswerFromFramePicture(BackgroundInfo& info, TBitmap& frame, const TRect& client);

// The frame's four strips around the client area from the picture to the
// window's DC; the client area is the window's own.
void CopyFrameStrips(HWND window, TBitmap& frame, const FrameLayout& l);

}  // namespace taramel
