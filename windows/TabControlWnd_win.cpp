/*
 * Skins a standard tab control by painting the whole control into a cache bitmap. The page frame
 * comes from the control's section, and each tab from the section for the side its style sets,
 * using TabState's selected/hot/rest index. The control keeps its tabs, selection and hit testing,
 * and the wrapper asks it for them at each paint. hot_ tracks the tab under the mouse, and
 * messages that change tabs, focus or enabling trigger a full repaint. TacPageControlWnd also
 * wraps the control's child windows as TacPageWnd pages, which only show the parent's picture.
 */
#include "windows/TabControlWnd_win.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>

#include "engine/ControlPaint_win.h"
#include "framework/Unicode.h"
#include "paint/SectionPaint.h"
#include "paint/Text_win.h"
#include "paint/Textures.h"
#include "render/Bitmap_win.h"
#include "skin/SkinLookups.h"

namespace taramel {

namespace {

// Indexed by Side(), so the order must follow the tab-side indexes: top, bottom, left, right.
constexpr std::array<const char*, asTabSideCount> kTabSections{"TABTOP", "TABBOTTOM", "TABLEFT", "TABRIGHT"};

}  // namespace

TacTabControlWnd::TacTabControlWnd(HWND window, TsCommonData* skinData, const char* section)
    : TacMainWnd(window, skinData, section)
{
}

int TacTabControlWnd::Side() const
{
    const auto style = static_cast<unsigned>(GetWindowLongW(Handle(), GWL_STYLE));
    const bool vertical = (style & TCS_VERTICAL) != 0;
    const bool other = (style & TCS_BOTTOM) != 0;  // TCS_RIGHT for vertical tabs
    if (vertical)
        return other ? asTabRight : asTabLeft;
    return other ? asTabBottom : asTabTop;
}

int TacTabControlWnd::TabState(int index) const
{
    // Checked first, so a selected tab under the mouse still paints as selected.
    if (index == static_cast<int>(SendMessageW(Handle(), TCM_GETCURSEL, 0, 0)))
        return 2;
    // hot_ is -1 when no tab is under the mouse, which matches no index; a disabled control shows
    // no hot tab.
    return index == hot_ && IsWindowEnabled(Handle()) ? 1 : 0;
}

int TacTabControlWnd::TabAt(LPARAM clientPoint) const
{
    TCHITTESTINFO hit{{GET_X_LPARAM(clientPoint), GET_Y_LPARAM(clientPoint)}, 0};
    // TCM_HITTEST gives -1 off every tab.
    return static_cast<int>(SendMessageW(Handle(), TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

void TacTabControlWnd::PaintTab(TBitmap& cache, const BgCache& bg, int index, HDC cacheDC)
{
    RECT r{};
    if (!SendMessageW(Handle(), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r)))
        return;
    const int state = TabState(index);
    // The selected tab stands out of its row and meets the page.
    if (state == 2)
        InflateRect(&r, 2, 2);
    const TSkinTables& tables = *SkinData().Tables();
    const char* name = kTabSections[static_cast<std::size_t>(Side())];
    const int section = FindSection(tables, name);
    PaintSection(tables, section, name, bg, SectionPatterns{},
                 SectionTarget{&cache, TRect{r.left, r.top, r.right, r.bottom}, 0, 0}, state, true);
    wchar_t text[260] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    if (!SendMessageW(Handle(), TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item)) || text[0] == 0)
        return;
    // Settles GDI drawing still pending before text goes into the cache's DC.
    GdiFlush();
    // Falls back to the control's own section for text colours when the skin lacks the side's
    // section.
    DrawSectionText(cacheDC, Narrow(text), &tables, SectionExists(tables, section) ? section : SkinData().SectionIndex,
                    IsWindowEnabled(Handle()) != FALSE, state == 1,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, r);
}

void TacTabControlWnd::Paint(HDC dc)
{
    if (!MeasureWindow() || SkinData().Tables() == nullptr)
        return;
    TBitmap& cache = PrepareCache();
    const BgCache bg = ParentBackground();
    FillWithBackground(cache, bg);
    // The page: the client without the tab rows, from the rows' far edge.
    RECT page{0, 0, WndSize.cx, WndSize.cy};
    const int count = static_cast<int>(SendMessageW(Handle(), TCM_GETITEMCOUNT, 0, 0));
    RECT rows{};
    // Starting from an empty rect, UnionRect yields the first tab's rect and then grows over every
    // tab's rect, including tabs in extra rows.
    for (int i = 0; i < count; ++i) {
        RECT r{};
        if (SendMessageW(Handle(), TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r)))
            UnionRect(&rows, &rows, &r);
    }
    if (!IsRectEmpty(&rows)) {
        switch (Side()) {
        // With top tabs whose rows end at y 24, the page runs from 24 down.
        case asTabTop: page.top = rows.bottom; break;
        case asTabBottom: page.bottom = rows.top; break;
        case asTabLeft: page.left = rows.right; break;
        // asTabRight, the only side left.
        default: page.right = rows.left; break;
        }
    }
    PaintControlSection(SkinData(), bg, true, cache, TRect{page.left, page.top, page.right, page.bottom}, 0);
    if (HDC cacheDC = BitmapDC(cache)) {
        // Saving and restoring keeps the font and mode from staying selected in the cache's DC
        // after painting.
        const int saved = SaveDC(cacheDC);
        SelectObject(cacheDC, WindowFont());
        SetBkMode(cacheDC, TRANSPARENT);
        // The selected tab last: it overlaps its neighbours.
        const int selected = static_cast<int>(SendMessageW(Handle(), TCM_GETCURSEL, 0, 0));
        for (int i = 0; i < count; ++i)
            if (i != selected)
                PaintTab(cache, bg, i, cacheDC);
        // With no selection TCM_GETCURSEL gives -1, so no tab is painted twice or out of range.
        if (selected >= 0 && selected < count)
            PaintTab(cache, bg, selected, cacheDC);
        RestoreDC(cacheDC, saved);
        GdiFlush();
    }
    SkinData().CacheDirty = false;
    CopyCacheTo(dc);
}

LRESULT TacTabControlWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    if (LRESULT result = 0; AnswerPaintMessage(msg, wParam, false, result, [this](HDC dc) { Paint(dc); }))
        return result;
    switch (msg) {
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE: {
        // The tab is found from this message's point before the control sees it; WM_MOUSELEAVE
        // means no tab.
        const int hot = msg == WM_MOUSEMOVE ? TabAt(lParam) : -1;
        const LRESULT result = TacMainWnd::SkinWndProc(msg, wParam, lParam);
        // Only a change of the tab under the mouse repaints.
        if (hot != hot_ && IsWindow(Handle()) && !Detached()) {
            hot_ = hot;
            Repaint();
        }
        return result;
    }
    // These change the selection, items, focus or enabling, and the whole control is repainted
    // after the control has handled them.
    case TCM_SETCURSEL:
    case TCM_INSERTITEMW:
    case TCM_DELETEITEM:
    case TCM_SETITEMW:
    case WM_LBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE: {
        const LRESULT result = TacMainWnd::SkinWndProc(msg, wParam, lParam);
        if (IsWindow(Handle()) && !Detached())
            Repaint();
        return result;
    }
    default:
        break;
    }
    return TacMainWnd::SkinWndProc(msg, wParam, lParam);
}

// ---- pages ----

TacPageWnd::TacPageWnd(HWND window) : TacMainWnd(window, nullptr, "CHECKBOX") {}

// A page paints only the parent's picture, with no section of its own, so the tab control's page
// shows through.
void TacPageWnd::Paint(HDC dc)
{
    if (!MeasureWindow())
        return;
    TBitmap& cache = PrepareCache();
    FillWithBackground(cache, ParentBackground());
    SkinData().CacheDirty = false;
    CopyCacheTo(dc);
}

LRESULT TacPageWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    if (LRESULT result = 0; AnswerBackgroundMessage(msg, wParam, result, [this](HDC dc) { Paint(dc); }))
        return result;
    // Children such as labels and buttons get colours over the picture instead of their own flat
    // background.
    if (msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLORBTN)
        return ChildColorOverPicture(msg, wParam, lParam);
    return TacMainWnd::SkinWndProc(msg, wParam, lParam);
}

// ---- page controls ----

TacPageControlWnd::TacPageControlWnd(HWND window, TsCommonData* skinData, const char* section)
    : TacTabControlWnd(window, skinData, section)
{
}

void TacPageControlWnd::WrapPages()
{
    // Pages whose wrappers have detached are dropped first, so their windows can be wrapped again
    // below.
    std::erase_if(pages_, [](const TacWrapperPtr& page) { return page->Detached(); });
    for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        // An up-down control of the tab row and windows skinned already
        // are not pages.
        if (TacMainWnd::FromWindow(child) != nullptr)
            continue;
        wchar_t className[64] = {};
        GetClassNameW(child, className, static_cast<int>(std::size(className)));
        if (_wcsicmp(className, UPDOWN_CLASSW) == 0)
            continue;
        auto page = std::make_unique<TacPageWnd>(child);
        page->InDialog = InDialog;
        page->Attach();
        // A wrapper that failed to attach is freed with the unique_ptr when this iteration ends.
        if (!page->Detached()) {
            pages_.emplace_back(page.release());
            // The page is repainted with its new look at once.
            InvalidateRect(child, nullptr, TRUE);
        }
    }
}

void TacPageControlWnd::RestoreStandardLook()
{
    // Page wrappers are released before the control's own look is restored.
    pages_.clear();
    TacTabControlWnd::RestoreStandardLook();
}

LRESULT TacPageControlWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Runs on every paint and child notice while skinned, so pages created after the skin came on
    // are wrapped too.
    if (SkinActive() && SkinData().SectionIndex >= 0 && (msg == WM_PAINT || msg == WM_PARENTNOTIFY))
        WrapPages();
    return TacTabControlWnd::SkinWndProc(msg, wParam, lParam);
}

}  // namespace taramel
