/*
 * Each wrapper paints its window into a cache bitmap. The cache is first filled with the parent's
 * background; then the window's content is drawn on top, CacheDirty is cleared, and the cache is
 * copied to the target DC. TacStaticWnd::Paint is the shared path for text statics, and icon and
 * link statics only replace PaintContent. Group boxes, size grips and nested pages build their own
 * pictures. When the skin is off, and for most of these classes also when the section index is
 * negative, each SkinWndProc leaves the message to TacMainWnd. A group box also answers its
 * children's skin command with the height of its caption band.
 */
#include "windows/StaticWnd_win.h"

#include <algorithm>

#include "engine/ControlPaint_win.h"
#include "engine/SkinCommand_win.h"
#include "engine/SkinManager_win.h"
#include "engine/WrapperLayout.h"
#include "framework/Handles.h"
#include "paint/Masks.h"
#include "paint/Textures.h"
#include "paint/Text_win.h"
#include "render/BitmapCopy.h"
#include "render/Bitmap_win.h"
#include "render/WorkBitmaps.h"
#include "skin/SkinLookups.h"

namespace taramel {

namespace {

unsigned StyleOf(HWND window) { return static_cast<unsigned>(GetWindowLongW(window, GWL_STYLE)); }
unsigned ExStyleOf(HWND window) { return static_cast<unsigned>(GetWindowLongW(window, GWL_EXSTYLE)); }

// Runs `draw` on a DC over the cache with the window's font selected.
template <typename F>
void DrawOnCache(TBitmap& cache, HFONT font, F&& draw)
{
    // Nothing is drawn if the cache gives no DC. The font and background mode are undone by
    // RestoreDC, and GdiFlush finishes batched GDI drawing before the cache's pixels are used.
    if (HDC dc = BitmapDC(cache)) {
        const int saved = SaveDC(dc);
        SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        draw(dc);
        RestoreDC(dc, saved);
        GdiFlush();
    }
}


}  // namespace

// ---- text statics ----

UINT TacStaticWnd::TextFlags(unsigned style, unsigned exStyle)
{
    // Example: SS_RIGHT with SS_ENDELLIPSIS gives DT_EXPANDTABS, DT_RIGHT, DT_WORDBREAK and
    // DT_END_ELLIPSIS, with DT_NOCLIP taken off further down.
    UINT flags = DT_EXPANDTABS | DT_NOCLIP;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: flags |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: flags |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_LEFTNOWORDWRAP: flags |= DT_LEFT; break;
    case SS_SIMPLE: flags |= DT_LEFT | DT_SINGLELINE; break;
    default: flags |= DT_LEFT | DT_WORDBREAK; break;
    }
    // A right-to-left extended style moves left-aligned text to the right; centred text stays
    // centred.
    if ((exStyle & WS_EX_RIGHT) != 0 && (style & SS_TYPEMASK) != SS_CENTER)
        flags = (flags & ~DT_LEFT) | DT_RIGHT;
    if ((style & SS_NOPREFIX) != 0)
        flags |= DT_NOPREFIX;
    // DT_VCENTER only works together with DT_SINGLELINE, so centring applies only to the styles
    // that do not wrap, SS_LEFTNOWORDWRAP and SS_SIMPLE.
    if ((style & SS_CENTERIMAGE) != 0 && (flags & DT_WORDBREAK) == 0)
        flags |= DT_VCENTER | DT_SINGLELINE;
    switch (style & SS_ELLIPSISMASK) {
    case SS_ENDELLIPSIS: flags |= DT_END_ELLIPSIS; break;
    case SS_PATHELLIPSIS: flags |= DT_PATH_ELLIPSIS; break;
    case SS_WORDELLIPSIS: flags |= DT_WORD_ELLIPSIS; break;
    default: break;
    }
    // Ellipses only make sense inside the window.
    if ((flags & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) != 0)
        flags &= ~DT_NOCLIP;
    return flags;
}

bool TacStaticWnd::LeftToSystem() const
{
    // Both styles are read from the window on each call, so a style change takes effect at the
    // next message.
    return (StyleOf(Handle()) & WS_TABSTOP) != 0 || (ExStyleOf(Handle()) & WS_EX_STATICEDGE) != 0;
}

void TacStaticWnd::PaintContent(HDC cacheDC)
{
    // An empty caption leaves only the parent's background.
    if (Caption().empty())
        return;
    const TsCommonData& data = SkinData();
    RECT r{0, 0, WndSize.cx, WndSize.cy};
    DrawSectionText(cacheDC, CaptionUtf8(), data.Tables(), data.SectionIndex, IsWindowEnabled(Handle()) != FALSE,
                    false, TextFlags(StyleOf(Handle()), ExStyleOf(Handle())), r);
}

void TacStaticWnd::Paint(HDC dc)
{
    // If MeasureWindow fails, nothing is drawn and the cache is left as it was.
    if (!MeasureWindow())
        return;
    TBitmap& cache = PrepareCache();
    FillWithBackground(cache, ParentBackground());
    DrawOnCache(cache, WindowFont(), [this](HDC cacheDC) { PaintContent(cacheDC); });
    SkinData().CacheDirty = false;
    CopyCacheTo(dc);
}

LRESULT TacStaticWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Statics whose skin is off, that have no section, or that keep the system's look get the base
    // handling in full.
    if (!SkinActive() || SkinData().SectionIndex < 0 || LeftToSystem())
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    switch (msg) {
    case WM_MOVE:
    case WM_ENABLE: {
        // A move changes which part of the parent's picture lies behind the static, so the cache
        // is marked stale before the system handles the message. RDW_UPDATENOW then repaints at
        // once.
        SkinData().CacheDirty = true;
        const LRESULT result = CallPrevWndProc(msg, wParam, lParam);
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return result;
    }
    case WM_SETTEXT:
    case STM_SETICON:
    case STM_SETIMAGE: {
        // The system's own redraw is held back so it cannot draw over the skinned picture; the
        // stored caption is read again before the repaint uses it.
        const LRESULT result = CallPrevWithoutRedraw(msg, wParam, lParam);
        ReadCaption();
        Repaint();
        return result;
    }
    case WM_PAINT:
        // Everything is drawn with the background; the update region is
        // still validated.
        if (wParam == 0) {
            PAINTSTRUCT ps;
            if (HDC dc = BeginPaint(Handle(), &ps)) {
                // fErase is set when no WM_ERASEBKGND has drawn the picture yet, so the whole
                // picture is painted here instead.
                if (ps.fErase) {
                    RefreshGeometry();
                    Paint(dc);
                }
                EndPaint(Handle(), &ps);
            }
            return 0;
        }
        // A nonzero wParam is a DC supplied by the sender.
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_PRINT:
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND:
        // Returning 1 tells the system the background is erased. An invisible window, or a message
        // without a DC, goes to the base procedure.
        if (IsWindowVisible(Handle()) && wParam != 0) {
            RefreshGeometry();
            // While UpdatingNow is true the erase is claimed but nothing is drawn.
            if (!UpdatingNow())
                Paint(reinterpret_cast<HDC>(wParam));
            return 1;
        }
        break;
    case WM_NCPAINT:
        // Returning 0 here skips all non-client painting, so no system border is drawn.
        return 0;
    default:
        break;
    }
    return TacMainWnd::SkinWndProc(msg, wParam, lParam);
}

// ---- icon and bitmap statics ----

void TacIconWnd::PaintContent(HDC cacheDC)
{
    const unsigned type = StyleOf(Handle()) & SS_TYPEMASK;
    // A bitmap static's bitmap is copied at its own size to the top-left corner. It is not scaled,
    // so it is clipped by the cache.
    if (type == SS_BITMAP) {
        // The bitmap stays the static's: it is only drawn from here.
        auto bitmap = reinterpret_cast<HBITMAP>(SendMessageW(Handle(), STM_GETIMAGE, IMAGE_BITMAP, 0));
        BITMAP info{};
        if (bitmap == nullptr || GetObjectW(bitmap, sizeof(info), &info) == 0)
            return;
        if (HDC source = CreateCompatibleDC(cacheDC)) {
            // The previous object is selected back before DeleteDC, so the static's bitmap is not
            // left selected in a DC that is being deleted.
            HGDIOBJ old = SelectObject(source, bitmap);
            BitBlt(cacheDC, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
            SelectObject(source, old);
            DeleteDC(source);
        }
        return;
    }
    // Any static type other than SS_BITMAP is drawn as an icon at its own size, if it holds one.
    if (auto icon = reinterpret_cast<HICON>(SendMessageW(Handle(), STM_GETICON, 0, 0)))
        DrawIconEx(cacheDC, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

// ---- link controls ----

LRESULT TacLinkWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    // The control repaints its links as focus and mouse move over them,
    // without erasing: every paint draws the whole picture.
    if (LRESULT result = 0; AnswerPaintMessage(msg, wParam, false, result, [this](HDC dc) { Paint(dc); }))
        return result;
    return TacStaticWnd::SkinWndProc(msg, wParam, lParam);
}

void TacLinkWnd::PaintContent(HDC cacheDC)
{
    // The pieces are laid out left to right on one line. Example: a plain piece measuring 40 px
    // followed by a link puts the link at x = 40.
    const std::vector<LinkTextPiece> pieces = SplitLinkMarkup(CaptionUtf8());
    if (pieces.empty())
        return;
    const TsCommonData& data = SkinData();
    const bool enabled = IsWindowEnabled(Handle()) != FALSE;
    LOGFONTW underlined{};
    GetObjectW(WindowFont(), sizeof(underlined), &underlined);
    underlined.lfUnderline = TRUE;
    // If the underlined font cannot be created, links are drawn in the plain font.
    const TFontHandle linkFont(CreateFontIndirectW(&underlined));
    const HGDIOBJ plainFont = GetCurrentObject(cacheDC, OBJ_FONT);
    int x = 0;
    for (const LinkTextPiece& piece : pieces) {
        // Pieces that would start at or past the right edge are not drawn.
        if (x >= WndSize.cx)
            break;
        SelectObject(cacheDC, piece.IsLink && linkFont ? linkFont.Get() : plainFont);
        RECT measure{0, 0, 0, 0};
        // The width is measured with the font the piece is drawn in, and this width advances x.
        DrawTextUtf8(cacheDC, piece.Text, measure, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS);
        RECT r{x, 0, WndSize.cx, WndSize.cy};
        const UINT flags = DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS | DT_END_ELLIPSIS;
        // Enabled links use the system link colour. Disabled links are drawn through the section
        // like plain text.
        if (piece.IsLink && enabled) {
            SetTextColor(cacheDC, GetSysColor(COLOR_HOTLIGHT));
            DrawTextUtf8(cacheDC, piece.Text, r, flags);
        } else {
            DrawSectionText(cacheDC, piece.Text, data.Tables(), data.SectionIndex, enabled, false, flags, r);
        }
        x += measure.right - measure.left;
    }
    // The plain font is selected back, so the DC does not keep linkFont once it goes out of scope.
    SelectObject(cacheDC, plainFont);
}

// ---- group boxes ----

TRect TacGroupBoxWnd::Band(HDC dc)
{
    RECT measure{0, 0, 0, 0};
    // The caption is measured on one line in the DC's current font; GroupBoxBand places it, and it
    // gets an empty caption flag when there is no text.
    DrawTextUtf8(dc, CaptionUtf8(), measure, DT_CALCRECT | DT_CENTER | DT_SINGLELINE);
    return GroupBoxBand(WndSize.cx, TSize{measure.right - measure.left, measure.bottom - measure.top},
                        !Caption().empty());
}

RECT TacGroupBoxWnd::Inner(const TRect& band) const
{
    const TsCommonData& data = SkinData();
    const TsMaskData* mask = data.BorderMask();
    // The border mask's widths are used, or 2 px on each side when there is no mask.
    const int left = mask != nullptr ? mask->WL : 2;
    const int right = mask != nullptr ? mask->WR : 2;
    const int bottom = mask != nullptr ? mask->WB : 2;
    // Example: a band 16 px high with its bottom at 16 and WT = 3 gives max(16, 8 + 3) = 16 as the
    // top.
    return RECT{left, std::max<int>(band.Bottom, band.Height() / 2 + (mask != nullptr ? mask->WT : 2)),
                WndSize.cx - right, WndSize.cy - bottom};
}

void TacGroupBoxWnd::Paint(HDC dc)
{
    if (!MeasureWindow())
        return;
    TsCommonData& data = SkinData();
    TBitmap& cache = PrepareCache();
    const BgCache bg = ParentBackground();
    FillWithBackground(cache, bg);
    TRect band;
    DrawOnCache(cache, WindowFont(), [&](HDC cacheDC) { band = Band(cacheDC); });
    // The frame starts half the band down, so that its top line runs
    // through the caption's middle.
    const int frameTop = std::min<int>(WndSize.cy, band.Height() / 2);
    if (frameTop < WndSize.cy) {
        // The frame is painted into its own bitmap, over a background shifted by frameTop so the
        // section sees the parent's picture at its real place. It is then copied in at y =
        // frameTop.
        auto frame = CreateWorkBitmap24(WndSize.cx, WndSize.cy - frameTop);
        PaintControlSection(data, Offset(bg, 0, frameTop), true, *frame,
                            TRect{0, 0, WndSize.cx, WndSize.cy - frameTop}, 0);
        CopyBitmapRect(cache, 0, frameTop, *frame, TRect{0, 0, WndSize.cx, WndSize.cy - frameTop});
    }
    if (!band.Empty()) {
        // The band shows what lies behind it, with the caption over it.
        auto behind = CreateWorkBitmap24(band.Width(), band.Height());
        // The background is restored under the band, wiping the frame's top line there.
        FillWithBackground(*behind, Offset(bg, band.Left, band.Top));
        CopyBitmapRect(cache, band.Left, band.Top, *behind, TRect{0, 0, band.Width(), band.Height()});
        DrawOnCache(cache, WindowFont(), [&](HDC cacheDC) {
            const RECT r = ToRECT(band);
            DrawSectionText(cacheDC, CaptionUtf8(), data.Tables(), data.SectionIndex,
                            IsWindowEnabled(Handle()) != FALSE, false, DT_CENTER | DT_VCENTER | DT_SINGLELINE, r);
        });
    }
    data.CacheDirty = false;
    // SaveDC lets RestoreDC undo the clip exclusion after the copy.
    const int saved = SaveDC(dc);
    if (InDialog) {
        // The controls inside a dialog's group box are its siblings: the
        // dialog paints under them, and the box keeps off their area.
        const RECT inner = Inner(band);
        ExcludeClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
    }
    CopyCacheTo(dc);
    RestoreDC(dc, saved);
    // After the box is painted, each WS_CHILD child is told that its parent's update has ended.
    for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if ((StyleOf(child) & WS_CHILD) != 0)
            SendMessageW(child, SM_ALPHACMD, MakeSkinWParam(CMD_END_PARENT_UPDATE), 0);
}

LRESULT TacGroupBoxWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    switch (msg) {
    case WM_PAINT:
    case WM_PRINT:
    case WM_PRINTCLIENT:
    case WM_ERASEBKGND: {
        LRESULT result = 0;
        // All four paint messages go through AnswerPaintMessage, and its result is returned
        // whether it handled the message or not.
        AnswerPaintMessage(msg, wParam, false, result, [this](HDC dc) { Paint(dc); });
        return result;
    }
    case WM_ENABLE:
        // Enabling is passed on without a redraw, and no repaint is asked for here.
        return CallPrevWithoutRedraw(msg, wParam, lParam);
    case WM_SETTEXT: {
        // The base handles the text first; only then is the cache marked dirty and the window
        // redrawn, frame included.
        const LRESULT result = TacMainWnd::SkinWndProc(msg, wParam, lParam);
        SkinData().CacheDirty = true;
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
        return result;
    }
    case SM_ALPHACMD:
        if (SkinCommandOf(wParam) == CMD_GET_SKIN_MANAGER) {
            // Children ask how far down the caption's band reaches.
            RefreshGeometry();
            TRect band;
            // The 1x1 bitmap only supplies a DC with the window's font selected for measuring. The
            // window's own cache is not touched.
            TBitmap probe(1, 1, TPixelFormat::pf24bit);
            DrawOnCache(probe, WindowFont(), [&](HDC dc) { band = Band(dc); });
            return band.Height();
        }
        break;
    default:
        break;
    }
    return TacMainWnd::SkinWndProc(msg, wParam, lParam);
}

// ---- size grips ----

void TacSizerWnd::Paint(HDC dc)
{
    if (!MeasureWindow())
        return;
    TBitmap& cache = PrepareCache();
    const BgCache bg = ParentBackground();
    FillWithBackground(cache, bg);
    const TSkinTables* t = SkinData().Tables();
    // The grip picture is looked up in GLOBALINFO; without tables the index is -1 and no grip is
    // drawn.
    const int grip = t != nullptr ? FindImageExact(*t, "GLOBALINFO", "GRIPIMAGE") : -1;
    if (t != nullptr && DrawableStateImage(*t, grip)) {
        const TsMaskData& mask = t->Images[grip];
        // The grip sits in the bottom-right corner. Example: a 100x20 window with a 16x16 grip
        // draws it at (84, 4).
        const TPoint at{WndSize.cx - StateImageWidth(mask), WndSize.cy - StateImageHeight(mask)};
        // The picture's background is taken from the cache itself, which already holds the
        // parent's background.
        DrawMaskImage(*t, cache, at, 0, BgCacheFromBitmap(cache, 0, 0), mask, 1);
    }
    SkinData().CacheDirty = false;
    CopyCacheTo(dc);
}

LRESULT TacSizerWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!SkinActive())
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    if (LRESULT result = 0; AnswerPaintMessage(msg, wParam, true, result, [this](HDC dc) { Paint(dc); }))
        return result;
    switch (msg) {
    case WM_NCHITTEST:
        if (TsSkinManager* manager = SkinManager(); manager != nullptr && manager->HotWindow() != nullptr)
            manager->SetHotWindow(nullptr);
        // The hot window is cleared, and every point of the grip reports the bottom-right sizing
        // corner.
        return HTBOTTOMRIGHT;
    default:
        break;
    }
    return TacMainWnd::SkinWndProc(msg, wParam, lParam);
}

// ---- nested dialog pages ----

LRESULT TacTransPanelWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    switch (msg) {
    case WM_ERASEBKGND: {
        RefreshGeometry();
        // Without a DC, or with an empty size, the erase is claimed without drawing.
        if (wParam == 0 || WndSize.cx <= 0 || WndSize.cy <= 0)
            return 1;
        TBitmap& cache = PrepareCache();
        // The section is painted over the parent's picture across the whole window, then copied to
        // the given DC.
        PaintControlSection(SkinData(), ParentBackground(), true, cache, TRect{0, 0, WndSize.cx, WndSize.cy}, 0);
        SkinData().CacheDirty = false;
        CopyCacheTo(reinterpret_cast<HDC>(wParam));
        return 1;
    }
    case WM_NCPAINT:
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
        // Children the wrappers do not draw see the section's colour.
        return ChildColorOverPicture(msg, wParam, lParam);
    default:
        break;
    }
    return TacMainWnd::SkinWndProc(msg, wParam, lParam);
}

}  // namespace taramel
