#include "windows/StatusBarWnd_win.h"

#include <commctrl.h>

#include <cwchar>
#include <string>
#include <vector>

#include "controls/StatusBar.h"
#include "engine/ControlPaint_win.h"
#include "engine/SkinCommand_win.h"
#include "framework/Unicode.h"

namespace taramel {

namespace {

// The text of part `index` (SB_SIMPLEID: the simple text) as the bar keeps it.
std::string PartText(HWND bar, WPARAM index)
{
    const auto length = LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, index, 0));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(bar, SB_GETTEXTW, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(wcsnlen(text.c_str(), text.size()));
    return Narrow(text);
}

}  // namespace

StatusBarContent TacStatusBarWnd::Content() const
{
    HWND bar = Handle();
    StatusBarContent content;
    content.SizeGrip = (GetWindowLongW(bar, GWL_STYLE) & SBARS_SIZEGRIP) != 0;
    const auto* framework = dynamic_cast<const TStatusBar*>(SkinData().OwnerControl());
    if (SendMessageW(bar, SB_ISSIMPLE, 0, 0) != 0) {
        // Not every system gives the simple text back: a framework bar's
        // own is the one it shows.
        content.SimpleText = framework != nullptr ? framework->SimpleText() : PartText(bar, SB_SIMPLEID);
        return content;
    }
    // A bar holds at most 256 parts.
    std::vector<int> edges(256);
    const int count =
        static_cast<int>(SendMessageW(bar, SB_GETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data())));
    int left = 0;
    for (int i = 0; i < count; ++i) {
        TStatusPanel panel;
        // The last part (edge -1) reaches the bar's right side.
        panel.Width = edges[static_cast<std::size_t>(i)] < 0 ? 0 : edges[static_cast<std::size_t>(i)] - left;
        left += panel.Width;
        panel.Text = PartText(bar, static_cast<WPARAM>(i));
        if (framework != nullptr && static_cast<std::size_t>(i) < framework->Panels().size())
            panel.Alignment = framework->Panels()[static_cast<std::size_t>(i)].Alignment;
        content.Panels.push_back(std::move(panel));
    }
    return content;
}

void TacStatusBarWnd::Paint(HDC dc)
{
    if (!MeasureWindow())
        return;
    TsCommonData& data = SkinData();
    TBitmap& cache = PrepareCache();
    const BgCache bg = ParentBackground();
    PaintControlSection(data, bg, true, cache, TRect{0, 0, WndSize.cx, WndSize.cy}, 0);
    SkinTextRequest text;
    text.Tables = data.Tables();
    text.SectionIndex = data.SectionIndex;
    text.Enabled = IsWindowEnabled(Handle()) != FALSE;
    text.CustomFont = data.CustomFont();
    text.Font = WindowFont();
    PaintStatusBarContent(data, cache, Content(), text);
    data.CacheDirty = false;
    CopyCacheTo(dc);
}

LRESULT TacStatusBarWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    if (LRESULT result = 0; AnswerPaintMessage(msg, wParam, true, result, [this](HDC dc) { Paint(dc); }))
        return result;
    switch (msg) {
    case SB_SETTEXTW:
    case SB_SETTEXTA:
    case SB_SETPARTS:
    case SB_SIMPLE:
    case WM_SETFONT:
    case WM_ENABLE:
        // The bar would draw its own look of the change: it is drawn from
        // the skin instead.
        return CallPrevWithoutRedraw(msg, wParam, lParam);
    case WM_SETTEXT: {
        const LRESULT result = CallPrevWithoutRedraw(msg, wParam, lParam);
        ReadCaption();
        return result;
    }
    default:
        break;
    }
    return TacMainWnd::SkinWndProc(msg, wParam, lParam);
}

}  // namespace taramel
