/*
 * The skinned list box gives its lines the section's colours through the colour brush and the item
 * colour overrides, and paints the frame ring from a cached section picture over the window's edge
 * after the default non-client paint. A scroll-bar wrapper from the skin's maker is attached when
 * the window is created, shown or repainted by the skin. On skin removal the wrapper moves to
 * retired_ and is freed by a posted private message, so it is never destroyed while the message
 * runs through it; a retired wrapper still holding the window is reused. Size, colour, font,
 * enable and hot changes mark the cache dirty and redraw frame and client.
 */
#include "controls/SkinnedListBox.h"

#include "engine/ControlPaint_win.h"
#include "render/Bitmap_win.h"
#include "skin/SkinState.h"

namespace taramel {

namespace {

// Frees a retired scroll-bar wrapper after the message that retired it.
UINT FreeWrapperMessage()
{
    // Registered once per process; the same name yields the same id for every list box.
    static const UINT message = RegisterWindowMessageW(L"TaramelListBoxFreeWrapper");
    return message;
}

}  // namespace

TsListBox::~TsListBox()
{
    // The wrapper lets the window go while the window still exists.
    scroll_.reset();
    retired_.reset();
}

void TsListBox::RetireScrollWrapper()
{
    if (!scroll_)
        return;
    retired_ = std::move(scroll_);
    // Without a handle, or if the post fails, the wrapper is freed at once.
    if (!HandleAllocated() || !PostMessageW(Handle(), FreeWrapperMessage(), 0, 0))
        retired_.reset();
}

void TsListBox::WndProc(TMessage& m)
{
    // A failed registration returns 0, and a zero id never matches.
    if (m.Msg == FreeWrapperMessage() && FreeWrapperMessage() != 0) {
        retired_.reset();
        m.Result = 0;
        return;
    }
    TSkinnedControl::WndProc(m);
}

TColor TsListBox::FieldColor() const
{
    const TsGeneralData* s = SkinnedNow() ? SkinData()->Section() : nullptr;
    // A colour chosen by the program wins; otherwise the hot colour while hot.
    if (s == nullptr || SkinData()->CustomColor())
        return Color();
    return SkinData()->InHotState() ? s->HotColor : s->Color;
}

TColor TsListBox::FieldFontColor() const
{
    const TsGeneralData* s = SkinnedNow() ? SkinData()->Section() : nullptr;
    if (s == nullptr || SkinData()->CustomFont())
        return Font().Color();
    const TColor hot = s->HotFontColor[0];
    // The hot font colour is used only while hot and when it is not -1.
    return SkinData()->InHotState() && hot != -1 ? hot : s->FontColor[0];
}

int TsListBox::BorderWidth() const
{
    if (!HandleAllocated())
        return 0;
    HWND window = const_cast<TsListBox*>(this)->Handle();
    RECT outer;
    GetWindowRect(window, &outer);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    // The distance from the window's left edge to the client origin: window at 100, client at 102
    // gives 2; a negative result counts as 0.
    return std::max(0, static_cast<int>(client.x - outer.left));
}

bool TsListBox::ItemsHidden() const
{
    return SkinnedNow() && SkinData()->Updating;
}

void TsListBox::CreateWnd()
{
    TListBox::CreateWnd();
    AttachScrollWrapper();
}

void TsListBox::WindowGoing()
{
    // The window goes now: its wrappers go first, while it still exists.
    scroll_.reset();
    retired_.reset();
}

void TsListBox::AttachScrollWrapper()
{
    // Nothing without a handle or a skin, or when a wrapper already works.
    if (!HandleAllocated() || !SkinnedNow() || HasScrollWrapper())
        return;
    // One let go a moment ago still holds the window: it serves again.
    if (retired_ && !retired_->Detached()) {
        scroll_ = std::move(retired_);
        return;
    }
    scroll_.reset();
    // Until the skin's wrappers fill the slot, the bars stay the system's.
    if (const TacScrollWrapperMaker& maker = ScrollWrapperMaker())
        scroll_ = maker(Handle(), *SkinData());
}

void TsListBox::RebuildCache()
{
    TsCommonData& data = *SkinData();
    const int w = Width(), h = Height();
    // An empty list has no cache to build.
    if (w <= 0 || h <= 0)
        return;
    data.PrepareCache();
    if (!data.CacheBmp)
        return;
    TBitmap& cache = *data.CacheBmp;
    if (cache.Width() != w || cache.Height() != h)
        cache.SetSize(w, h);
    const BgCache bg = ParentBgCache(this);
    // Only normal or hot: a list has no pressed look.
    PaintControlSection(data, bg, true, cache, TRect{0, 0, w, h}, data.InHotState() ? 1 : 0);
    if (!Enabled())
        PaintDisabled(cache, DisabledKind, DisabledBackground{bg.Bitmap, bg.X, bg.Y, bg.SolidColor}, 0, 0,
                      data.GetBackgroundColor(false));
    data.CacheDirty = false;
}

void TsListBox::PaintFrame()
{
    // Only the ring of the edge: the lines and the scroll bars lie inside.
    const int b = BorderWidth();
    if (b <= 0)
        return;
    TsCommonData& data = *SkinData();
    if (data.CacheDirty || !data.CacheBmp || data.CacheBmp->Width() != Width() ||
        data.CacheBmp->Height() != Height())
        RebuildCache();
    if (!data.CacheBmp || data.CacheBmp->Empty())
        return;
    HWND window = Handle();
    // The window DC covers the non-client edge; it is released on every path after it is taken.
    HDC dc = GetWindowDC(window);
    if (dc == nullptr)
        return;
    const int saved = SaveDC(dc);
    const int w = Width(), h = Height();
    // Only the ring stays drawable: at 100 x 80 with b 2, the rectangle 2,2 to 98,78 is excluded.
    ExcludeClipRect(dc, b, b, w - b, h - b);
    CopyBitmapToDC(*data.CacheBmp, dc, RECT{0, 0, w, h}, 0, 0);
    RestoreDC(dc, saved);
    ReleaseDC(window, dc);
}

void TsListBox::Redraw()
{
    if (HandleAllocated())
        RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
}

LRESULT TsListBox::FieldBrush(HDC dc)
{
    const TColor back = FieldColor();
    SetTextColor(dc, ColorToRGB(FieldFontColor()));
    SetBkColor(dc, ColorToRGB(back));
    // The brush is kept in brush_ and replaced only when the colour changes, so the handle
    // returned stays valid after this call.
    if (!brush_ || brushColor_ != back) {
        brush_.Reset(CreateSolidBrush(ColorToRGB(back)));
        brushColor_ = back;
    }
    return reinterpret_cast<LRESULT>(brush_.Get());
}

bool TsListBox::HandleSkinCommand(TMessage& m)
{
    // The command comes through the wrapper's own subclass: it is freed
    // once the command is over.
    if (SkinCommandOf(m.WParam) == CMD_REMOVE_SKIN)
        RetireScrollWrapper();
    return false;
}

void TsListBox::AfterCommonCommand(TMessage& m)
{
    const auto code = SkinCommandOf(m.WParam);
    // Only repaint and skin removal change the look; removal leaves the bars to the system.
    if (code != CMD_REPAINT && code != CMD_REMOVE_SKIN)
        return;
    SkinData()->CacheDirty = true;
    if (code == CMD_REPAINT)
        AttachScrollWrapper();
    if (!IsLoading() && !IsDestroying())
        Redraw();
}

bool TsListBox::HandleSkinnedMessage(TMessage& m)
{
    if (!SkinnedNow())
        return false;
    switch (m.Msg) {
    case CN_CTLCOLORLISTBOX: m.Result = FieldBrush(reinterpret_cast<HDC>(m.WParam)); return true;
    case WM_NCPAINT:
        // The default paint draws the edge and bars first; the frame goes over it.
        DefaultHandler(m);
        PaintFrame();
        m.Result = 0;
        return true;
    case WM_PAINT:
        // During a skin change animation, painting, printing and erasing are answered without
        // drawing.
        if (!SkinChangeAnimation)
            return false;
        // The animation shows the cache; the window is marked painted.
        ValidateRect(Handle(), nullptr);
        m.Result = 0;
        return true;
    case WM_PRINT:
        if (!SkinChangeAnimation)
            return false;
        m.Result = 0;
        return true;
    case WM_ERASEBKGND:
        if (!SkinChangeAnimation)
            return false;
        m.Result = 1;
        return true;
    case WM_WINDOWPOSCHANGING:
        if (!IsLoading())
            SkinData()->CacheDirty = true;
        return false;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The colours and the frame change with the hot state.
        SkinData()->HandleWindowMessage(m);
        // The base handler runs before the repaint, so the redraw uses the new state.
        TListBox::WndProc(m);
        SkinData()->CacheDirty = true;
        Redraw();
        return true;
    case CM_ENABLEDCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case WM_SIZE:
        SkinData()->CacheDirty = true;
        TListBox::WndProc(m);
        Redraw();
        return true;
    case CM_SHOWINGCHANGED:
        TListBox::WndProc(m);
        // A list shown again gets its wrapper back.
        AttachScrollWrapper();
        return true;
    default: return false;
    }
}

}  // namespace taramel
