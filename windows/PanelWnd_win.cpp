/*
 * Wraps panel windows in two ways. TacPanelWnd draws a framework panel whole from its skin
 * section, which is picked by the panel's bevels. The section and the caption are painted into the
 * cache, and the cache is copied to the DC around the visible children, on the erase and
 * print-client messages; WM_PAINT only validates. TacDlgPanelWnd handles panels inside standard
 * dialogs: it paints the skin's background and border, then lets the panel's own erase and paint
 * run inside an inset clip. It keeps the panel's colour before the take-over so it can give it
 * back afterwards.
 */
#include "windows/PanelWnd_win.h"

#include "controls/Panel.h"
#include "engine/ControlPaint_win.h"
#include "engine/SkinCommand_win.h"
#include "engine/WrapperLayout.h"
#include "paint/Text_win.h"
#include "render/Bitmap_win.h"
#include "skin/SkinLookups.h"

namespace taramel {

namespace {

// Any cut other than lowered or raised, bvNone included, maps to no bevel.
TPanelBevel BevelOf(TBevelCut cut)
{
    switch (cut) {
    case TBevelCut::bvLowered: return TPanelBevel::Lowered;
    case TBevelCut::bvRaised: return TPanelBevel::Raised;
    default: return TPanelBevel::None;
    }
}

}  // namespace

TacPanelWnd::TacPanelWnd(HWND window, TsCommonData* skinData) : TacMainWnd(window, skinData, "PANEL")
{
    // When the owner control is not a TCustomPanel, the "PANEL" section given to the base stays.
    if (TCustomPanel* panel = Panel())
        SkinData().SetSkinSection(PanelSection(BevelOf(panel->BevelOuter()), BevelOf(panel->BevelInner()), false));
}

TCustomPanel* TacPanelWnd::Panel() const
{
    // Null when the skin data has no owner control, or when that control is not a panel.
    return dynamic_cast<TCustomPanel*>(SkinData().OwnerControl());
}

void TacPanelWnd::Paint(HDC dc)
{
    // Refreshes WndSize, which the rest depends on; a window with no area paints nothing.
    if (!MeasureWindow())
        return;
    TBitmap& cache = PrepareCache();
    PaintControlSection(SkinData(), ParentBackground(), true, cache, TRect{0, 0, WndSize.cx, WndSize.cy}, 0);
    if (!Caption().empty())
        if (HDC cacheDC = BitmapDC(cache)) {
            // Inside the bevels, centred by the height of a capital.
            const TCustomPanel* panel = Panel();
            // Each bevel that is present adds BevelWidth. For example, outer raised, inner none
            // and width 2 give 2, so the text sits 2 px in on every side.
            const int bevels = panel == nullptr ? 0
                                                : ((panel->BevelOuter() != TBevelCut::bvNone ? 1 : 0) +
                                                   (panel->BevelInner() != TBevelCut::bvNone ? 1 : 0)) *
                                                      panel->BevelWidth();
            RECT r{bevels, bevels, WndSize.cx - bevels, WndSize.cy - bevels};
            // The font and background mode are undone after the text so they do not stay on the
            // cache's DC.
            const int saved = SaveDC(cacheDC);
            SelectObject(cacheDC, WindowFont());
            SetBkMode(cacheDC, TRANSPARENT);
            const TsCommonData& data = SkinData();
            DrawSectionText(cacheDC, CaptionUtf8(), data.Tables(), data.SectionIndex, IsWindowEnabled(Handle()) != FALSE,
                            false, DT_CENTER | DT_VCENTER | DT_SINGLELINE, r);
            RestoreDC(cacheDC, saved);
            // Flushes the batched GDI text into the bitmap before the cache is copied out.
            GdiFlush();
        }
    SkinData().CacheDirty = false;
    // The children paint themselves: the panel never draws over them.
    const int saved = SaveDC(dc);
    // Each visible child's screen rectangle is mapped into panel client coordinates and clipped
    // out; RestoreDC below drops the clip again.
    for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child))
            continue;
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&r), 2);
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    CopyCacheTo(dc);
    RestoreDC(dc, saved);
}

LRESULT TacPanelWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    // The panel's picture is its background, so the erase and print-client messages do all the
    // drawing; the switch below sees only the other messages.
    if (LRESULT result = 0; AnswerBackgroundMessage(msg, wParam, result, [this](HDC dc) { Paint(dc); }))
        return result;
    switch (msg) {
    case WM_PAINT:
        // Drawn with the background; the update region is still validated.
        if (wParam == 0) {
            PAINTSTRUCT ps;
            if (BeginPaint(Handle(), &ps) != nullptr)
                EndPaint(Handle(), &ps);
        }
        return 0;
    // A WM_PRINT without a DC is answered 0 and never reaches the window's own procedure.
    case WM_PRINT:
        if (wParam != 0)
            Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_SETTEXT:
        if (IsWindowVisible(Handle())) {
            // The caption is read again after the window's own handling and before the redraw, so
            // that Paint draws the new text; RDW_ERASE routes the redraw through WM_ERASEBKGND. A
            // hidden window goes to the base instead.
            const LRESULT result = CallPrevWithoutRedraw(msg, wParam, lParam);
            ReadCaption();
            RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            return result;
        }
        break;
    case SM_ALPHACMD:
        // Panels answer fade preparation with 0 rather than passing it to the base.
        if (SkinCommandOf(wParam) == CMD_PREPARE_FADE)
            return 0;
        break;
    default:
        break;
    }
    return TacMainWnd::SkinWndProc(msg, wParam, lParam);
}

// ---- framework panels in standard dialogs ----

TacDlgPanelWnd::TacDlgPanelWnd(HWND window, TsCommonData* skinData) : TacMainWnd(window, skinData, "PANEL")
{
    // A plain TPanel takes the "CHECKBOX" section; any other panel takes "GROUPBOX".
    SkinData().SetSkinSection(PlainPanel() != nullptr ? "CHECKBOX" : "GROUPBOX");
}

TCustomPanel* TacDlgPanelWnd::PlainPanel() const
{
    TWinControl* control = TWinControl::FromHandle(Handle());
    // Only the exact class name "TPanel" counts, so classes derived from it get null.
    return control != nullptr && control->ClassName() == "TPanel" ? dynamic_cast<TCustomPanel*>(control) : nullptr;
}

void TacDlgPanelWnd::KeepStandardLook()
{
    if (TCustomPanel* panel = PlainPanel()) {
        // colorKept_ lets RestoreStandardLook give back only a colour that was actually kept.
        savedColor_ = panel->Color();
        savedParentColor_ = panel->ParentColor();
        colorKept_ = true;
    }
}

void TacDlgPanelWnd::RestoreStandardLook()
{
    if (TCustomPanel* panel = PlainPanel(); panel != nullptr && colorKept_) {
        panel->SetColor(savedColor_);
        // ParentColor is set again after the colour, and only when it was set before.
        if (savedParentColor_)
            panel->SetParentColor(true);
    }
    colorKept_ = false;
    // The window may already be gone when the skin is let go, so it is redrawn only if it still
    // exists.
    if (IsWindow(Handle()))
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void TacDlgPanelWnd::TakeFormColor()
{
    TCustomPanel* panel = PlainPanel();
    const TSkinTables* tables = SkinData().Tables();
    if (panel == nullptr || tables == nullptr)
        return;
    const int form = FindSection(*tables, "FORM");
    // Takes the "FORM" section's colour, or clBtnFace when the skin has none; it is assigned only
    // when it differs.
    const TColor color = SectionExists(*tables, form) ? tables->Sections[form].Color : clBtnFace;
    if (panel->Color() != color)
        panel->SetColor(color);
}

void TacDlgPanelWnd::PaintBackground(HDC dc)
{
    if (!MeasureWindow())
        return;
    TBitmap& cache = PrepareCache();
    PaintControlSection(SkinData(), ParentBackground(), true, cache, TRect{0, 0, WndSize.cx, WndSize.cy}, 0);
    SkinData().CacheDirty = false;
    // The client area is the window's whole area less its border.
    POINT origin{};
    // The client origin on screen gives the shift to the window origin. For a window at (100,50)
    // with a 2 px border, the origin is (102,52), dx = dy = -2, and the cache's (0,0) lands on the
    // window's corner.
    MapWindowPoints(Handle(), nullptr, &origin, 1);
    const int dx = WndRect.left - origin.x, dy = WndRect.top - origin.y;
    const int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, dx, dy, nullptr);
    CopyCacheTo(dc);
    RestoreDC(dc, saved);
}

void TacDlgPanelWnd::PaintBorder()
{
    RECT client{};
    GetClientRect(Handle(), &client);
    MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    RefreshGeometry();
    OffsetRect(&client, -WndRect.left, -WndRect.top);
    // No border: nothing to paint outside the client area.
    if (client.left <= 0 && client.top <= 0 && client.right >= WndSize.cx && client.bottom >= WndSize.cy)
        return;
    TWindowDC dc(Handle(), true);
    if (dc.Get() == nullptr)
        return;
    // Repainted for the border without clearing CacheDirty.
    TBitmap& cache = PrepareCache();
    PaintControlSection(SkinData(), ParentBackground(), true, cache, TRect{0, 0, WndSize.cx, WndSize.cy}, 0);
    const int saved = SaveDC(dc.Get());
    // Clipping out the client area leaves only the border to be drawn.
    ExcludeClipRect(dc.Get(), client.left, client.top, client.right, client.bottom);
    CopyCacheTo(dc.Get());
    RestoreDC(dc.Get(), saved);
}

void TacDlgPanelWnd::PaintAll(HDC dc)
{
    // The colour comes first, so the panel's own erase below fills with the form's colour.
    TakeFormColor();
    PaintBackground(dc);
    RECT client{};
    GetClientRect(Handle(), &client);
    const int saved = SaveDC(dc);
    // Keeps the panel's own drawing kContentInset pixels inside its client edges, so the skin's
    // painting shows at the edge.
    IntersectClipRect(dc, client.left + kContentInset, client.top + kContentInset, client.right - kContentInset,
                      client.bottom - kContentInset);
    // The panel's own background and content, as it draws them.
    CallPrevWndProc(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    CallPrevWndProc(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    RestoreDC(dc, saved);
}

LRESULT TacDlgPanelWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    switch (msg) {
    case WM_ERASEBKGND:
        // While updating, nothing is drawn, but the erase is still reported as done.
        if (wParam != 0 && !UpdatingNow()) {
            PaintAll(reinterpret_cast<HDC>(wParam));
            erased_ = true;
        }
        return 1;
    case WM_NCPAINT:
        if (IsWindowVisible(Handle()) && !UpdatingNow())
            PaintBorder();
        return 0;
    case WM_PAINT:
        if (wParam != 0) {
            PaintAll(reinterpret_cast<HDC>(wParam));
            return 0;
        }
        {
            // Painted with the background; a repaint that asked for no
            // erasing is painted here, and the update region is validated
            // either way.
            erased_ = false;
            PAINTSTRUCT ps;
            // BeginPaint sends WM_ERASEBKGND when the region asks for erasing; that message paints
            // everything and sets erased_. PaintAll runs here only when it did not.
            if (HDC dc = BeginPaint(Handle(), &ps)) {
                if (!erased_ && !UpdatingNow())
                    PaintAll(dc);
                EndPaint(Handle(), &ps);
            }
        }
        return 0;
    case WM_PRINTCLIENT:
        // A print request without a DC is answered 0 with nothing drawn.
        if (wParam != 0)
            PaintAll(reinterpret_cast<HDC>(wParam));
        return 0;
    default:
        break;
    }
    return TacMainWnd::SkinWndProc(msg, wParam, lParam);
}

}  // namespace taramel
