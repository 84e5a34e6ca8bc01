/*
 * Skins a toolbar by painting the bar's section into a cache and then each visible button over it
 * from the "TOOLBUTTON" section. The bar background is first copied aside so that each button's
 * section can let it show through. The toolbar keeps its buttons, states, image lists and hot
 * item, and PaintButton reads them all back through toolbar messages. ButtonState maps a button to
 * -1 (not painted), 0 at rest, 1 hot or 2 pressed/checked.
 */
#include "windows/ToolBarWnd_win.h"

#include <commctrl.h>

#include "engine/ControlPaint_win.h"
#include "framework/Unicode.h"
#include "paint/SectionPaint.h"
#include "paint/Text_win.h"
#include "render/BitmapCopy.h"
#include "render/Bitmap_win.h"
#include "skin/SkinLookups.h"

namespace taramel {

namespace {

constexpr const char* kButtonSection = "TOOLBUTTON";

}  // namespace

TacToolBarWnd::TacToolBarWnd(HWND window, TsCommonData* skinData, const char* section)
    : TacMainWnd(window, skinData, section)
{
}

int TacToolBarWnd::ButtonState(int index) const
{
    TBBUTTON b{};
    // -1 also covers a bad index, so PaintButton skips it.
    if (!SendMessageW(Handle(), TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&b)))
        return -1;
    if ((b.fsStyle & BTNS_SEP) != 0 || (b.fsState & TBSTATE_HIDDEN) != 0)
        return -1;
    // Pressed or checked wins over enabled and hot, even on a disabled bar.
    if ((b.fsState & (TBSTATE_PRESSED | TBSTATE_CHECKED)) != 0)
        return 2;
    const bool enabled = (b.fsState & TBSTATE_ENABLED) != 0 && IsWindowEnabled(Handle());
    // Only an enabled button can be hot, and only the one TB_GETHOTITEM names.
    return enabled && SendMessageW(Handle(), TB_GETHOTITEM, 0, 0) == index ? 1 : 0;
}

void TacToolBarWnd::PaintButton(TBitmap& cache, const TBitmap& bar, HDC cacheDC, int index)
{
    const int state = ButtonState(index);
    RECT r{};
    TBBUTTON b{};
    if (state < 0 || !SendMessageW(Handle(), TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r)) ||
        !SendMessageW(Handle(), TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&b)))
        return;
    const TSkinTables& tables = *SkinData().Tables();
    const int section = FindSection(tables, kButtonSection);
    // A button at rest lets the bar show through where its section does.
    PaintSection(tables, section, kButtonSection, BgCacheFromBitmap(bar, 0, 0), SectionPatterns{},
                 SectionTarget{&cache, TRect{r.left, r.top, r.right, r.bottom}, 0, 0}, state, true);
    GdiFlush();
    const bool enabled = (b.fsState & TBSTATE_ENABLED) != 0 && IsWindowEnabled(Handle());
    const auto style = static_cast<unsigned>(GetWindowLongW(Handle(), GWL_STYLE));
    const bool list = (style & TBSTYLE_LIST) != 0;
    auto images = reinterpret_cast<HIMAGELIST>(
        SendMessageW(Handle(), enabled ? TB_GETIMAGELIST : TB_GETDISABLEDIMAGELIST, 0, 0));
    if (images == nullptr && !enabled)
        images = reinterpret_cast<HIMAGELIST>(SendMessageW(Handle(), TB_GETIMAGELIST, 0, 0));
    int iconW = 0, iconH = 0;
    const bool hasImage = images != nullptr && b.iBitmap >= 0 && ImageList_GetIconSize(images, &iconW, &iconH);
    wchar_t text[128] = {};
    // Buttons are addressed by command here, not by index.
    SendMessageW(Handle(), TB_GETBUTTONTEXTW, b.idCommand, reinterpret_cast<LPARAM>(text));
    // A pressed or checked button's image and text move 1 pixel right and down.
    const int shift = state == 2 ? 1 : 0;
    RECT textRect{r.left + 2 + shift, r.top + shift, r.right - 2 + shift, r.bottom + shift};
    if (hasImage) {
        int x, y;
        // Side by side: with a list style, the icon sits 3 pixels from the left with the text
        // after it; with no text, the icon is centred.
        if (list || text[0] == 0) {
            x = text[0] == 0 ? r.left + (r.right - r.left - iconW) / 2 : r.left + 3;
            y = r.top + (r.bottom - r.top - iconH) / 2;
            textRect.left = x + iconW + 3 + shift;
        } else {
            // Stacked: a 40x36 rect with a 16-pixel icon puts it at x 12, y 3, with text from y
            // 20.
            x = r.left + (r.right - r.left - iconW) / 2;
            y = r.top + 3;
            textRect.top = y + iconH + 1 + shift;
        }
        ImageList_Draw(images, b.iBitmap, cacheDC, x + shift, y + shift, ILD_TRANSPARENT);
    }
    if (text[0] != 0) {
        const UINT flags = (list ? DT_LEFT : DT_CENTER) | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
        DrawSectionText(cacheDC, Narrow(text), &tables, SectionExists(tables, section) ? section : SkinData().SectionIndex,
                        enabled, state == 1, flags, textRect);
    }
}

void TacToolBarWnd::Paint(HDC dc)
{
    if (!MeasureWindow() || SkinData().Tables() == nullptr)
        return;
    TBitmap& cache = PrepareCache();
    const TRect all{0, 0, WndSize.cx, WndSize.cy};
    PaintControlSection(SkinData(), ParentBackground(), true, cache, all, 0);
    // The bar as it is without buttons: what a button at rest shows.
    TBitmap bar(WndSize.cx, WndSize.cy, cache.PixelFormat());
    CopyBitmapRect(bar, 0, 0, cache, all);
    if (HDC cacheDC = BitmapDC(cache)) {
        const int saved = SaveDC(cacheDC);
        SelectObject(cacheDC, WindowFont());
        SetBkMode(cacheDC, TRANSPARENT);
        const int count = static_cast<int>(SendMessageW(Handle(), TB_BUTTONCOUNT, 0, 0));
        // Buttons are painted in index order; separators and hidden ones are skipped by their
        // state of -1.
        for (int i = 0; i < count; ++i)
            PaintButton(cache, bar, cacheDC, i);
        RestoreDC(cacheDC, saved);
        GdiFlush();
    }
    SkinData().CacheDirty = false;
    CopyCacheTo(dc);
}

LRESULT TacToolBarWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    // The bar invalidates what changes (hot, pressed, checked, enabled);
    // every paint draws the whole bar from the skin.
    if (LRESULT result = 0; AnswerPaintMessage(msg, wParam, false, result, [this](HDC dc) { Paint(dc); }))
        return result;
    return TacMainWnd::SkinWndProc(msg, wParam, lParam);
}

}  // namespace taramel
