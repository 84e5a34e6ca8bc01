/*
 * Helpers for painting a skinned window frame into a 24-bit frame picture and delivering it. Pixel
 * rectangles can be copied out to memory and put back later. Skin images are looked up by index or
 * by "GLOBALINFO" name, and the index is dropped when the skin cannot draw it. The caption text
 * and the caption buttons are drawn into the picture, the window outline is cut from the border
 * masks, and the finished picture either answers a child's background request or has its four
 * strips copied to the window. The only state the functions share is the caption font, made on
 * first use.
 */
#include "windows/FramePaint_win.h"

#include <cstring>

#include "paint/BuiltInLooks_win.h"
#include "paint/GdiObjects_win.h"
#include "paint/Masks.h"
#include "paint/Masks_win.h"
#include "paint/Text_win.h"
#include "render/Bitmap_win.h"
#include "skin/SkinLookups.h"
#include "skin/SkinTables.h"

namespace taramel {

// Each row is Width*3 bytes, starting at byte Left*3 of scan line Top+y, and the rows are packed
// with no padding. For example, a 10×4 rectangle keeps 4 rows of 30 bytes, 120 bytes in all. `r`
// must lie inside `from`.
SavedPixels SavePixels(const TBitmap& from, const TRect& r)
{
    SavedPixels saved;
    saved.Rect = r;
    const std::size_t row = static_cast<std::size_t>(r.Width()) * 3;
    saved.Bytes.resize(row * static_cast<std::size_t>(r.Height()));
    for (int y = 0; y < r.Height(); ++y)
        std::memcpy(saved.Bytes.data() + row * static_cast<std::size_t>(y), from.ScanLine(r.Top + y) + r.Left * 3,
                    row);
    return saved;
}

// The packed rows go back to the same rectangle, so `to` must be 24-bit and cover saved.Rect.
void RestorePixels(TBitmap& to, const SavedPixels& saved)
{
    const TRect& r = saved.Rect;
    const std::size_t row = static_cast<std::size_t>(r.Width()) * 3;
    for (int y = 0; y < r.Height(); ++y)
        std::memcpy(to.ScanLine(r.Top + y) + r.Left * 3, saved.Bytes.data() + row * static_cast<std::size_t>(y), row);
}

const TsMaskData* SkinImageAt(const TSkinTables& t, int index)
{
    // Both ends are checked, so -1 (the lookups' "none") and any index past the table give null.
    return index >= 0 && index < static_cast<int>(t.Images.size()) ? &t.Images[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

int GlobalSkinImage(const TSkinTables& t, const char* name)
{
    return FindImage(t, t.CommonIndexes.GlobalInfo, "GLOBALINFO", name);
}

int DrawableGlobalImage(const TSkinTables& t, const char* name)
{
    const int index = GlobalSkinImage(t, name);
    // An image the skin cannot draw is reported as -1, so callers take their fallback.
    return DrawableStateImage(t, index) ? index : -1;
}

HICON SmallIconOf(HWND window)
{
    // The window's own small icon is tried first, then its class's small icon, then its class's
    // large icon. The result is null when none of them is set.
    auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
    if (icon == nullptr)
        icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICONSM));
    if (icon == nullptr)
        icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON));
    return icon;
}

void DrawCaptionText(HDC dc, std::string_view text, const TSkinTables& t, int section, bool enabled, bool active,
                     const TRect& r)
{
    // Made once: every frame paint of every window draws with it. The
    // system's caption font of the moment the first caption was drawn.
    static const HFONT font = [] {
        NONCLIENTMETRICSW ncm{};
        ncm.cbSize = sizeof(ncm);
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0);
        ncm.lfCaptionFont.lfWeight = FW_BOLD;
        // If creating the font fails, `font` stays null for the rest of the process and the DC's
        // current font is used.
        return CreateFontIndirectW(&ncm.lfCaptionFont);
    }();
    SavedDC saved(dc);
    if (font != nullptr)
        SelectObject(dc, font);
    DrawSectionText(dc, text, &t, section, enabled, active,
                    DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | DT_LEFT,
                    RECT{r.Left, r.Top, r.Right, r.Bottom});
}

void PaintCaptionButton(const TSkinTables& t, TBitmap& frame, const TRect& r, TCaptionButton button,
                        int imageIndex, const CaptionButtonLook& look)
{
    const TsMaskData* mask = SkinImageAt(t, imageIndex);
    // A missing or out-of-range image index falls back to the built-in face.
    if (mask == nullptr) {
        DrawBuiltInCaptionButton(frame, r, button, look.Restore, BuiltInLook{look.State, look.Enabled});
        return;
    }
    // A resting button of an inactive window is drawn washed out.
    const int mode = look.State == 0 && !look.Active ? 2 : 1;
    const TPoint at{r.Left, r.Top};
    // The background is taken from the frame itself at the button's corner, so the mask is blended
    // over what is already painted there.
    DrawMaskImage(t, frame, at, look.State, BgCacheFromBitmap(frame, at.X, at.Y), *mask, mode);
}

HRGN FrameOutlineRegion(const TSkinTables& t, int frameSection, const char* frameName, int titleSection,
                        const char* titleName, int width, int height)
{
    TAOR cut;
    if (const TsMaskData* border = SkinImageAt(t, FindImage(t, frameSection, frameName, "BORDERSMASK"))) {
        CollectKeyRects(t, cut, width, *border, false, 0);
        // The bottom corners are collected at height - WB. For example, a 300-pixel window with an
        // 8-pixel border starts them at row 292. The title section contributes top corners only.
        CollectKeyRects(t, cut, width, *border, true, height - border->WB);
    }
    if (const TsMaskData* border = SkinImageAt(t, FindImage(t, titleSection, titleName, "BORDERSMASK")))
        CollectKeyRects(t, cut, width, *border, false, 0);
    if (cut.empty())
        return nullptr;
    // Each collected rectangle is subtracted from the full rectangle. Each piece is freed when its
    // loop pass ends, and the caller owns the result.
    HRGN region = CreateRectRgn(0, 0, width, height);
    for (const TRect& r : cut) {
        OwnedGdi<HRGN> piece(CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom));
        CombineRgn(region, region, piece.Get(), RGN_DIFF);
    }
    return region;
}

void AnswerFromFramePicture(BackgroundInfo& info, TBitmap& frame, const TRect& client)
{
    info.Kind = bikBitmap;
    if (info.PaintNow && info.TargetDC != nullptr) {
        // The offsets give the area's place in the client: the picture holds
        // the whole window.
        if (HDC src = BitmapDC(frame)) {
            // Pending GDI drawing into the picture is flushed so the blit copies finished pixels.
            GdiFlush();
            // The source is the request's offset plus the client origin. For example, with the
            // client at (8,30) and OffsetX 5, the copy starts at x 13 of the picture.
            BitBlt(static_cast<HDC>(info.TargetDC), info.Area.Left, info.Area.Top, info.Area.Width(),
                   info.Area.Height(), src, info.OffsetX + client.Left, info.OffsetY + client.Top, SRCCOPY);
        }
    } else {
        // Handing out the pointer means `frame` must outlive the request's use of it.
        info.Bitmap = &frame;
        info.OffsetX = client.Left;
        info.OffsetY = client.Top;
    }
}

void CopyFrameStrips(HWND window, TBitmap& frame, const FrameLayout& l)
{
    HDC src = BitmapDC(frame);
    // Nothing is copied when the picture has no DC or the window DC cannot be obtained.
    HDC dc = src != nullptr ? GetWindowDC(window) : nullptr;
    if (dc == nullptr)
        return;
    GdiFlush();
    for (const TRect& r : {l.TopStrip, l.LeftStrip, l.BottomStrip, l.RightStrip})
        if (r.Width() > 0 && r.Height() > 0)
            BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), src, r.Left, r.Top, SRCCOPY);
    ReleaseDC(window, dc);
}

}  // namespace taramel
