/*
 * Skins a form's window frame by taking over the form's window procedure and painting the caption,
 * borders, menu line and caption buttons from the skin tables into a per-window frame cache
 * bitmap. That cache is then copied into the non-client area and the client background, or, with
 * extended borders, composed with a shadow into a layered picture that a separate border window
 * shows. Prepare hooks the skin in and Unprepare restores the system frame. Metrics measures the
 * window, LayoutFrame places the parts, BuildCache paints them, and PaintFrame, PaintClient and
 * RepaintButtons put the result on screen. Flags such as cacheDirty_ and regionChanged_ mark what
 * the next paint must rebuild, and saved title and button-area pixels let partial repaints skip a
 * full build. Mouse messages drive caption-button states, fades, hints, outline dragging and the
 * window menu, while a global map from window handle to provider answers ProviderOfWindow.
 */
#include "windows/SkinProvider_win.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/Composition_win.h"
#include "engine/SkinAnimation_win.h"
#include "engine/ControlPaint_win.h"
#include "engine/SkinCommand_win.h"
#include "engine/SkinDelivery_win.h"
#include "engine/SkinnedWindows_win.h"
#include "engine/SkinManager_win.h"
#include "engine/SkinableMenus_win.h"
#include "engine/SystemMenuRules.h"
#include "windows/CtrlAdapter_win.h"
#include "windows/SystemMenu_win.h"
#include "framework/Application.h"
#include "framework/Form.h"
#include "framework/Menus.h"
#include "framework/Messages.h"
#include "paint/BuiltInLooks_win.h"
#include "paint/ExtendedBorder_win.h"
#include "paint/GdiObjects_win.h"
#include "paint/Glyphs.h"
#include "paint/Masks.h"
#include "paint/Masks_win.h"
#include "paint/SectionPaint.h"
#include "paint/SectionPaint_win.h"
#include "paint/Text_win.h"
#include "render/Bitmap_win.h"
#include "skin/SkinFiles.h"
#include "skin/SkinLookups.h"
#include "skin/SkinPlace.h"
#include "skin/SkinState.h"
#include "windows/BorderForm_win.h"

namespace taramel {

namespace {

// Section names passed alongside the indexes that Prepare resolves from them. The form section
// paints the whole window picture, the title section only the caption strip.
constexpr const char* kFormSection = "FORM";
constexpr const char* kTitleSection = "FORMTITLE";
// The system's request to open the window menu (Alt+Space, Shift+F10 on the caption).
constexpr UINT WM_POPUPSYSTEMMENU_ = 0x313;
// How far the copy of the button area reaches left of the buttons.
constexpr int kButtonAreaSlack = 10;

// The cast to short keeps the sign of packed mouse coordinates. A point left of or above the
// primary monitor arrives as LOWORD 0xFFF6 and reads as -10, not 65526.
int XOf(LPARAM lParam) { return static_cast<short>(LOWORD(lParam)); }
int YOf(LPARAM lParam) { return static_cast<short>(HIWORD(lParam)); }

// Never freed: providers die with their forms, which the application object
// destroys at the program's end, after function-local statics are gone.
std::unordered_map<HWND, TsSkinProvider*>& Providers()
{
    // Keyed by the form's handle as it was at construction. The destructor erases entries by value
    // rather than by key, so it still finds the entry if the handle is read again later.
    static auto* map = new std::unordered_map<HWND, TsSkinProvider*>;
    return *map;
}

// Yields null while there is no default manager or its skin is not loaded yet. The layout and
// painting methods below test this first and do nothing, or fall back to plain output, without
// tables.
const TSkinTables* SkinTables()
{
    TsSkinManager* m = DefaultManager();
    return m != nullptr && m->SkinReady() ? &m->Tables() : nullptr;
}

// The shadow's margins as the frame takes them: a skin's form offset beyond
// its image's border makes a margin negative, which leaves that side without
// a shadow (the form never reaches out of its picture).
FrameMargins FrameShadow(const TacShadowMargins& s)
{
    // Worked example: skin margins {-3, 6, 6, 8} become {0, 6, 6, 8}, so the left side gets no
    // shadow strip at all.
    return {std::max(0, s.Left), std::max(0, s.Top), std::max(0, s.Right), std::max(0, s.Bottom)};
}

}  // namespace

// Returns null for any window that never had a provider, or whose provider has already been
// destroyed.
TsSkinProvider* ProviderOfWindow(HWND window)
{
    auto it = Providers().find(window);
    return it == Providers().end() ? nullptr : it->second;
}

TsSkinProvider::TsSkinProvider(TComponent* owner, TCustomForm* form)
    : TComponent(owner), form_(form), adapter_(std::make_unique<TacCtrlAdapter>(this))
{
    // Registration comes before anything else, so ProviderOfWindow answers for this form even
    // while Prepare and the adapter are still running below.
    Providers()[form_->Handle()] = this;
    savedProc_ = form_->WindowProc;
    // From here on, every message of the form goes through FormWindowProc first. The old procedure
    // must be stored in savedProc_ before the swap, because CallDefault forwards to it.
    form_->WindowProc = [this](TMessage& message) { FormWindowProc(message); };
    RegisteredSkinForms().push_back(form_);
    // With no skin loaded, the form stays unskinned until a CMD_NEW_SKIN command reaches
    // HandleSkinCommand, which calls Prepare then.
    if (SkinTables() != nullptr)
        Prepare();
    adapter_->AddAllItems();
}

TsSkinProvider::~TsSkinProvider()
{
    auto& forms = RegisteredSkinForms();
    // Removal by swapping with the last element: the order of the registered forms is not kept.
    if (auto it = std::find(forms.begin(), forms.end(), form_); it != forms.end()) {
        *it = forms.back();
        forms.pop_back();
    }
    // Computed before the adapter goes, because the later steps touch the window (style, region,
    // capture) and must be skipped while the form is being torn down or has no handle.
    const bool alive = !form_->IsDestroying() && form_->HandleAllocated();
    // The children's wrappers go first: they may still ask the form.
    adapter_.reset();
    if (alive)
        Unprepare();
    // The form's original window procedure is put back even when the window is gone, so the form
    // never calls into a destroyed provider.
    form_->WindowProc = savedProc_;
    for (auto it = Providers().begin(); it != Providers().end();)
        it = it->second == this ? Providers().erase(it) : std::next(it);
    if (alive)
        RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN);
}

HWND TsSkinProvider::Window() const
{
    return form_->Handle();
}

// May run many times: at construction and on every CMD_NEW_SKIN or CMD_REPAINT. Each run
// re-resolves the sections for the current skin and marks every cached picture as stale.
void TsSkinProvider::Prepare()
{
    const TSkinTables* t = SkinTables();
    if (t == nullptr)
        return;
    formSection_ = FindSection(*t, kFormSection);
    titleSection_ = FindSection(*t, kTitleSection);
    ChooseButtonImages();

    // The system must draw no caption buttons of its own.
    const LONG styleBits = GetWindowLongW(Window(), GWL_STYLE);
    // Only the first Prepare sees the form's own WS_SYSMENU bit. Later calls find it already
    // removed below, and recording that would make Unprepare never give it back.
    if (!skinned_)
        hadSysMenu_ = (styleBits & WS_SYSMENU) != 0;
    if (styleBits & WS_SYSMENU)
        SetWindowLongW(Window(), GWL_STYLE, styleBits & ~WS_SYSMENU);
    skinned_ = true;
    // Activation is read once here; after that, only WM_NCACTIVATE changes active_.
    active_ = GetActiveWindow() == Window();
    cacheDirty_ = true;
    DropCopies();
    regionChanged_ = true;
    menuLine_.Drop();
    if (TMainMenu* menu = form_->Menu())
        if (TsSkinManager* manager = DefaultManager())
            manager->SkinableMenus().HookMainMenu(*menu, manager->Active());
    // Runs last because WantsExtended returns false until skinned_ is true. On a skin change this
    // may create or drop the border window.
    SetExtended(WantsExtended());
}

void TsSkinProvider::Unprepare()
{
    if (!skinned_)
        return;

    // The border window is dropped while skinned_ is still true, before the style and region go
    // back to the system.
    SetExtended(false);
    skinned_ = false;
    if (hadSysMenu_)
        SetWindowLongW(Window(), GWL_STYLE, GetWindowLongW(Window(), GWL_STYLE) | WS_SYSMENU);
    // Passing no region gives the window back its rectangular outline. FALSE skips the redraw
    // here; the destructor or CMD_REMOVE_SKIN redraws afterwards.
    SetWindowRgn(Window(), nullptr, FALSE);
    cache_.reset();
    DropCopies();
    menuLine_.Drop();
    // A press on a caption button may still hold the mouse; releasing it here keeps the system
    // from routing input to a form that no longer interprets it.
    if (capturing_) {
        capturing_ = false;
        ReleaseCapture();
    }
    buttons_ = CaptionButtonStates{};
    StopFades();
    hint_.Hide();
    hintHit_ = fhNowhere;
    // Does nothing unless an outline drag is running; otherwise the inverted rectangle is wiped
    // from the screen without moving the window.
    EndOutlineDrag(false);
}

// The chosen images depend on the zoomed and iconic states (restore images), so OnSize calls this
// again whenever the size type changes.
void TsSkinProvider::ChooseButtonImages()
{
    const TSkinTables* t = SkinTables();
    if (t == nullptr)
        return;
    const TFormBorderStyle style = form_->BorderStyle();
    const CaptionImages images =
        ChooseCaptionImages(style == TFormBorderStyle::bsSingle || style == TFormBorderStyle::bsSizeable,
                            IsZoomed(Window()) != FALSE, IsIconic(Window()) != FALSE,
                            [t](const char* name) { return DrawableGlobalImage(*t, name); });
    bigButtons_ = images.Big;
    buttonImages_ = images.Index;
}

// The skin removed WS_SYSMENU from the style, so the saved hadSysMenu_ stands in for it when
// deciding which caption buttons exist.
CaptionButtonSet TsSkinProvider::ButtonSet() const
{
    const TFormBorderStyle style = form_->BorderStyle();
    const unsigned icons = form_->BorderIcons();
    CaptionButtonRules r;
    r.HadSysMenu = hadSysMenu_;
    r.Framed = style == TFormBorderStyle::bsSingle || style == TFormBorderStyle::bsSizeable;
    r.BiMaximize = (icons & biMaximize) != 0;
    r.BiMinimize = (icons & biMinimize) != 0;
    r.BiHelp = (icons & biHelp) != 0;
    r.Minimized = IsIconic(Window()) != FALSE;
    r.Maximized = IsZoomed(Window()) != FALSE;
    return CaptionButtonsFor(r);
}

// Measures the real window and then, if tables exist, fills in the skin's button and grip sizes.
// The result is all LayoutFrame and the hit test need to place every part of the frame.
FrameMetrics TsSkinProvider::Metrics() const
{
    FrameMetrics m;
    const HWND w = Window();
    RECT wr;
    GetWindowRect(w, &wr);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    m.Width = wr.right - wr.left;
    m.Height = wr.bottom - wr.top;
    // The frame is painted into what the system reserves: its borders and
    // caption are measured on the window itself.
    m.Border = origin.x - wr.left;
    const LONG style = GetWindowLongW(w, GWL_STYLE);
    const int top = origin.y - wr.top;
    // The system's menu bar lies between the caption and the client.
    m.MenuHeight = TacMenuLine::BarOf(w, form_->Menu()).Height();
    // WS_CAPTION is two style bits, and both must be set. Example: top 31, Border 8, MenuHeight 0
    // gives a caption of 23. The max keeps odd frames from producing a negative caption.
    m.Caption = (style & WS_CAPTION) == WS_CAPTION ? std::max(0, top - m.Border - m.MenuHeight) : 0;
    m.Sizeable = (style & WS_THICKFRAME) != 0;
    m.Maximized = IsZoomed(w) != FALSE;
    m.Minimized = IsIconic(w) != FALSE;
    m.BigButtons = bigButtons_;
    m.Buttons = ButtonSet();
    m.Icon = {GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)};
    RECT client;
    GetClientRect(w, &client);
    // The client rectangle in window coordinates, so it can index straight into the frame cache
    // bitmap.
    m.Client = {origin.x - wr.left, origin.y - wr.top, origin.x - wr.left + client.right,
                origin.y - wr.top + client.bottom};
    if (const TSkinTables* t = SkinTables()) {
        if (gripMode_ == gmRightBottom)
            if (const TsMaskData* grip = SkinImageAt(*t, GlobalSkinImage(*t, "GRIPIMAGE")))
                m.Grip = {StateImageWidth(*grip), StateImageHeight(*grip)};
        m.ButtonSpacing = t->SkinData.BISpacing;
        m.ButtonRightMargin = t->SkinData.BIRightMargin;
        m.ButtonLeftMargin = t->SkinData.BILeftMargin;
        m.ButtonVAlign = t->SkinData.BIVAlign;
        const TsMaskData* titleImage = SkinImageAt(*t, GlobalSkinImage(*t, "TITLEBUTTON"));
        // One size per title button, in the order of titleButtons_: the skin's TITLEBUTTON image
        // if the button uses skin data, else its glyph, else an empty size.
        for (const auto& button : titleButtons_) {
            if (button->UseSkinData && titleImage != nullptr)
                m.TitleButtonSizes.push_back({StateImageWidth(*titleImage), StateImageHeight(*titleImage)});
            else if (button->Glyph && !button->Glyph->Empty())
                m.TitleButtonSizes.push_back({button->Glyph->Width(), button->Glyph->Height()});
            else
                m.TitleButtonSizes.push_back(CaptionButtonSize(0, 0, false));
        }
        // Indexed by caption-button kind. A kind with no image gets an empty size flagged as not
        // drawable from the skin.
        for (int i = 0; i < cbCount; ++i) {
            const TsMaskData* mask = SkinImageAt(*t, buttonImages_[static_cast<std::size_t>(i)]);
            m.ButtonSizes[static_cast<std::size_t>(i)] =
                mask != nullptr ? CaptionButtonSize(StateImageWidth(*mask), StateImageHeight(*mask), true)
                                : CaptionButtonSize(0, 0, false);
        }
    }
    // With an extended border the picture is larger than the window, so most of what was measured
    // above is replaced.
    if (extended_)
        ExtendMetrics(m);
    return m;
}

// Rebuilds the frame's geometry around the measured client: skin border widths and title height
// from the tables, the shadow outside them, and the system menu bar kept between title and client.
void TsSkinProvider::ExtendMetrics(FrameMetrics& m) const
{
    const TSkinTables* t = SkinTables();
    const TsSkinManager* manager = DefaultManager();
    if (t == nullptr || manager == nullptr)
        return;
    ExtendedBorderValues v;
    v.BorderWidth = t->SkinData.BorderWidth;
    v.TitleHeight = t->SkinData.TitleHeight;
    v.BorderMode = t->SkinData.BorderMode;
    v.CenterOffset = t->SkinData.CenterOffset;
    const ExtendedFrame f = LayoutExtendedFrame(v, false, m.Caption > 0 || m.Minimized, m.Maximized,
                                                GetSystemMetrics(SM_CYCAPTION), 0, 0);
    // The manager's margins: they follow the skin's image or the built-in
    // shadow and the desktop's composition.
    const FrameMargins s = FrameShadow(manager->ShadowMargins());
    m.ExtendedBorder = true;
    m.Shadow = s;
    m.BorderMode = v.BorderMode;
    m.CenterOffset = v.CenterOffset;
    m.Border = f.Border;
    m.Caption = f.Caption;
    // The frame is built around the client: the skin's border on three
    // sides, its title above, the shadow outside.
    const int width = m.Client.Width(), height = m.Client.Height();
    // Worked example: client 400x300, shadow 10 on every side, border 4, caption 30, no menu. Left
    // is 14 and top is 40, so the client is {14, 40, 414, 340}.
    const int left = s.Left + f.Border, top = s.Top + f.Caption + m.MenuHeight;
    m.Client = {left, top, left + width, top + height};
    // Continuing the example, width is 414 + 4 + 10 = 428 and height is 340 + 4 + 10 = 354. The
    // max keeps bitmap sizes at least 1 even for a collapsed window.
    m.Width = std::max(1, left + width + f.Border + s.Right);
    m.Height = std::max(1, top + height + f.Border + s.Bottom);
}

// Returns the screen point that frame-picture coordinate (0, 0) stands for. Without an extended
// border that is the window's own corner.
POINT TsSkinProvider::FrameOrigin() const
{
    RECT wr;
    GetWindowRect(Window(), &wr);
    if (!extended_)
        return POINT{wr.left, wr.top};
    // The client lies where the frame cache has it.
    const FrameMetrics m = Metrics();
    POINT origin{0, 0};
    ClientToScreen(Window(), &origin);
    // Example: the client is at screen (214, 140) and the metrics put it at (14, 40), so the
    // picture starts at (200, 100), outside the form window itself.
    return POINT{origin.x - m.Client.Left, origin.y - m.Client.Top};
}

int TsSkinProvider::HitTest(POINT screen) const
{
    const POINT origin = FrameOrigin();
    const FrameMetrics m = Metrics();
    // Screen points are moved into frame-picture coordinates, the space LayoutFrame and the cache
    // use.
    return FrameHitTest(m, LayoutFrame(m), TPoint{screen.x - origin.x, screen.y - origin.y});
}

// Only skinned, bordered, top-level forms get an extended border: child windows and MDI children
// keep their frame inside the form window.
bool TsSkinProvider::WantsExtended() const
{
    const TsSkinManager* manager = DefaultManager();
    if (manager == nullptr || !manager->ExtendedBorders() || !skinned_)
        return false;
    const LONG style = GetWindowLongW(Window(), GWL_STYLE);
    const LONG exStyle = GetWindowLongW(Window(), GWL_EXSTYLE);
    return form_->BorderStyle() != TFormBorderStyle::bsNone && (style & WS_CHILD) == 0 &&
           (exStyle & WS_EX_MDICHILD) == 0;
}

void TsSkinProvider::SetExtended(bool on)
{
    // Repeated calls with the same value change nothing. That matters because Prepare and
    // OnShowingChanged call this on every pass.
    if (on == extended_)
        return;
    extended_ = on;
    cacheDirty_ = true;
    regionChanged_ = true;
    DropCopies();
    // The layered picture is dropped so that RefreshFrame and BuildCache compose a new one for the
    // new mode.
    layered_.reset();
    ++frameSerial_;
    if (on)
        borderWindow_ = std::make_unique<TacBorderForm>(*this);
    else
        borderWindow_.reset();
}

// Returns true only when it rebuilt the cache. In extended mode a missing layered picture also
// forces a rebuild even if the cache size still fits.
bool TsSkinProvider::RefreshFrame()
{
    if (!skinned_ || SkinTables() == nullptr)
        return false;
    const FrameMetrics m = Metrics();
    if (!cacheDirty_ && cache_ && cache_->Width() == m.Width && cache_->Height() == m.Height &&
        (!extended_ || layered_))
        return false;
    BuildCache();
    return true;
}

// Turns the 24-bit frame cache into the 32-bit premultiplied picture the border window shows: the
// form area opaque, the outside from the shadow image.
void TsSkinProvider::ComposeLayered(const FrameLayout& l)
{
    const TsSkinManager* manager = DefaultManager();
    const TSkinTables* t = SkinTables();
    if (!cache_ || manager == nullptr || t == nullptr)
        return;
    const int w = cache_->Width(), h = cache_->Height();
    if (!layered_ || layered_->Width() != w || layered_->Height() != h)
        layered_ = std::make_unique<TBitmap>(w, h, TPixelFormat::pf32bit);
    // The painted form, opaque; outside it nothing until the shadow comes.
    GdiFlush();
    const TRect& f = l.Form;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* in = cache_->ScanLine(y);
        std::uint8_t* out = layered_->ScanLine(y);
        // The input advances three bytes per pixel (24-bit), the output four (32-bit with alpha).
        for (int x = 0; x < w; ++x, in += 3, out += 4) {
            const bool inside = x >= f.Left && x < f.Right && y >= f.Top && y < f.Bottom;
            out[0] = inside ? in[0] : 0;
            out[1] = inside ? in[1] : 0;
            out[2] = inside ? in[2] : 0;
            out[3] = inside ? 255 : 0;
        }
    }
    // The skin's extended border image is laid by its own borders; the
    // built-in pictures by the built-in shadow's margins.
    FrameMargins borders = ShadowMargins(ExtendedBorderValues{}, false);
    if (const TsMaskData* image = SkinImageAt(*t, t->CommonIndexes.ExBorder))
        borders = {image->WL, image->WT, image->WR, image->WB};
    const TBitmap* picture = active_ ? manager->ActiveShadow() : manager->InactiveShadow();
    const FrameMargins margins = FrameShadow(manager->ShadowMargins());
    std::unique_ptr<TBitmap> shadow;
    if (picture != nullptr && !picture->Empty()) {
        shadow = std::make_unique<TBitmap>();
        shadow->Assign(*picture);
    } else {
        // A program without the built-in pictures still casts a shadow.
        shadow = BuiltInShadow(margins);
        // The built-in shadow is made for the margins, so its slicing borders are the margins
        // themselves.
        borders = margins;
    }
    // The title is opaque again where a text or an image may have cleared
    // the alpha, but not where the image reaches into the form (its borders
    // beyond the margins): there its shadow and outline are the form's edge.
    const TRect title{l.Title.Left + std::max(0, borders.Left - margins.Left),
                      l.Title.Top + std::max(0, borders.Top - margins.Top),
                      l.Title.Right - std::max(0, borders.Right - margins.Right), l.Title.Bottom};
    ComposeExtendedBorder(*layered_, f, *shadow, borders, margins, title);
    // The layered window mixes premultiplied colours: a skin's picture
    // comes with plain ones.
    for (int y = 0; y < h; ++y) {
        std::uint8_t* px = layered_->ScanLine(y);
        for (int x = 0; x < w; ++x, px += 4)
            if (px[3] < 255)
                for (int c = 0; c < 3; ++c)
                    px[c] = static_cast<std::uint8_t>((px[c] * px[3] + 127) / 255);
    }
    // Raised so that whoever compares frame serials sees a new picture.
    ++frameSerial_;
}

// ---- Painting ----

void TsSkinProvider::BuildCache()
{
    const TSkinTables* t = SkinTables();
    const FrameMetrics m = Metrics();
    if (t == nullptr || m.Width <= 0 || m.Height <= 0)
        return;
    const bool resized = !cache_ || cache_->Width() != m.Width || cache_->Height() != m.Height;
    if (resized)
        cache_ = std::make_unique<TBitmap>(m.Width, m.Height, TPixelFormat::pf24bit);
    const FrameLayout l = LayoutFrame(m);
    // State 1 selects the skin's active look and 0 the inactive one, for the section and the mask
    // images alike.
    const int state = active_ ? 1 : 0;
    const TRect all{0, 0, m.Width, m.Height};
    HDC dc = BitmapDC(*cache_);
    // If the bitmap has no device context the build stops, and cacheDirty_ stays set so the next
    // paint tries again.
    if (dc == nullptr)
        return;
    const TRect top{0, 0, m.Width, l.Top};
    // A caption, a button or the title text that changed needs only the
    // title again: the frame under it is kept from the last full build, as
    // long as the window's size and the activation (which colours the whole
    // border) are those it was built with.
    const bool titleOnly = !resized && !extended_ && m.Caption > 0 && titleCopy_ && titleCopy_->Rect == top &&
                           titleCopyActive_ == active_ && FindImage(*t, formSection_, kFormSection, "BORDERSMASK") >= 0;
    GdiFlush();
    if (titleOnly) {
        // The saved strip brings back the frame as it was before the title was painted, so that
        // the title, text and icon are painted on clean pixels.
        RestorePixels(*cache_, *titleCopy_);
    } else {
        // Whatever the form section leaves see-through shows the skin's
        // colour: its own inside (the client's background) among it.
        const BgCache skinBack{nullptr, 0, 0, GlobalBackColor(*t), false};
        FillSolid(dc, ToRECT(all), skinBack.SolidColor);
        GdiFlush();
        PaintSection(*t, formSection_, kFormSection, skinBack, {}, SectionTarget{cache_.get(), l.Form}, state, true);
        titleCopy_.reset();
        // The strip is saved only in the plain frame mode; the titleOnly test above also excludes
        // extended borders.
        if (m.Caption > 0 && l.Top > 0 && !extended_) {
            titleCopy_ = SavePixels(*cache_, top);
            titleCopyActive_ = active_;
        }
    }
    if (l.Grip.Width() > 0) {
        if (const TsMaskData* grip = SkinImageAt(*t, GlobalSkinImage(*t, "GRIPIMAGE"))) {
            const TPoint at{l.Grip.Left, l.Grip.Top};
            DrawMaskImage(*t, *cache_, at, 0, BgCacheFromBitmap(*cache_, at.X, at.Y), *grip, 1);
        }
    }
    // The icon and caption text go through GDI on the cache's device context, while the section
    // and mask drawing above writes the bitmap directly.
    PaintTitle(dc, m, l);
    // A title-only build keeps the menu line as it was painted.
    if (!titleOnly)
        PaintMenuLine(m, l);
    // The right end of the title as it is without the buttons: single
    // buttons are repainted over it.
    buttonArea_.reset();
    if (m.Caption > 0) {
        // Worked example: width 500, ButtonAreaWidth 80, Border 8, no shadow. The copy spans 98
        // pixels, from x = 402 to 500, over the full title height.
        const int width = std::min(m.Width, l.ButtonAreaWidth + m.Border + m.Shadow.Right + kButtonAreaSlack);
        GdiFlush();
        buttonArea_ = SavePixels(*cache_, TRect{m.Width - width, 0, m.Width, l.Top});
    }
    PaintButtons(l);
    // ComposeLayered raises frameSerial_ itself, so only the plain branch raises it here.
    if (extended_)
        ComposeLayered(l);
    else
        ++frameSerial_;
    // Cleared only after a finished build; every early return above leaves the cache marked stale.
    cacheDirty_ = false;
}

void TsSkinProvider::PaintMenuLine(const FrameMetrics& m, const FrameLayout& l)
{
    TMainMenu* menu = form_->Menu();
    TsSkinManager* manager = DefaultManager();
    const TSkinTables* t = SkinTables();
    // With no menu bar, the menu line's saved state is dropped so that a later menu does not reuse
    // it.
    if (m.MenuHeight <= 0 || menu == nullptr || manager == nullptr || t == nullptr) {
        menuLine_.Drop();
        return;
    }
    GdiFlush();
    menuLine_.Paint(Window(), *menu, manager->SkinableMenus(), *t, *cache_, l.MenuLine,
                    TacMenuLine::BarOf(Window(), menu), MenuLineSkin);
}

// The main menu may be a new object: it is hooked again for skinned drawing, and everything cached
// around the bar is marked for rebuilding.
void TsSkinProvider::OnMenuChanged()
{
    cacheDirty_ = true;
    DropCopies();
    menuLine_.Drop();
    regionChanged_ = true;
    if (TMainMenu* menu = form_->Menu())
        if (TsSkinManager* manager = DefaultManager())
            manager->SkinableMenus().HookMainMenu(*menu, manager->Active());
}

// Returns false when the menu line did not draw the item, so FormWindowProc forwards WM_DRAWITEM
// to the default handling.
bool TsSkinProvider::DrawMenuBarItem(TMessage& message)
{
    TMainMenu* menu = form_->Menu();
    TsSkinManager* manager = DefaultManager();
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    if (menu == nullptr || manager == nullptr || item == nullptr ||
        !menuLine_.DrawItem(Window(), *menu, manager->SkinableMenus(), *item))
        return false;
    message.Result = TRUE;
    return true;
}

// The grip is part of the cached frame picture, so a mode change needs a rebuild; an unskinned
// form just keeps the mode for later.
void TsSkinProvider::SetGripMode(TGripMode mode)
{
    if (mode == gripMode_)
        return;
    gripMode_ = mode;
    cacheDirty_ = true;
    if (skinned_)
        RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

// Rebuilds when the cache is marked stale, missing, or sized for another window size, for example
// after a resize that never reached WM_SIZE.
void TsSkinProvider::BuildCacheIfStale(const FrameMetrics& m)
{
    if (cacheDirty_ || !cache_ || cache_->Width() != m.Width || cache_->Height() != m.Height)
        BuildCache();
}

// Paints the client background from the frame cache. The dc's origin is the client's corner, so
// the cache is read at m.Client's offset.
void TsSkinProvider::PaintClient(HDC dc)
{
    if (dc == nullptr)
        return;
    const FrameMetrics m = Metrics();
    BuildCacheIfStale(m);
    RECT clip;
    if (GetClipBox(dc, &clip) == ERROR)
        GetClientRect(Window(), &clip);
    if (HDC src = cache_ ? BitmapDC(*cache_) : nullptr) {
        // The client's part of the frame cache, the form section's inside,
        // with the grip where it is drawn.
        GdiFlush();
        BitBlt(dc, 0, 0, m.Client.Width(), m.Client.Height(), src, m.Client.Left, m.Client.Top, SRCCOPY);
    } else {
        // Without a cache, the system's button face colour fills the client so that no stale
        // pixels show.
        FillRect(dc, &clip, GetSysColorBrush(COLOR_BTNFACE));
    }
    form_->PaintGraphicChildren(dc, clip);
    // Windowed children that waited for the form's background may paint now.
    for (int i = 0; i < form_->ControlCount(); ++i)
        if (auto* w = dynamic_cast<TWinControl*>(form_->Controls(i)); w != nullptr && w->HandleAllocated())
            SendToControl(w, CMD_END_PARENT_UPDATE, 0);
}

// Answers WM_PRINT: PRF_NONCLIENT copies the whole frame picture, and the client flags paint the
// background into the client's place within it.
void TsSkinProvider::PrintForm(HDC dc, LPARAM what)
{
    if (dc == nullptr)
        return;
    const FrameMetrics m = Metrics();
    BuildCacheIfStale(m);
    if ((what & PRF_NONCLIENT) != 0) {
        if (HDC src = cache_ ? BitmapDC(*cache_) : nullptr) {
            GdiFlush();
            BitBlt(dc, 0, 0, m.Width, m.Height, src, 0, 0, SRCCOPY);
        }
    }
    if ((what & (PRF_CLIENT | PRF_ERASEBKGND)) != 0) {
        // The client area at its place in the window, as the form paints it.
        const int saved = SaveDC(dc);
        // With the frame printed, the dc spans the whole window, so the client is shifted by its
        // window offset. Without it, the dc is taken to start at the client's corner.
        if ((what & PRF_NONCLIENT) != 0)
            OffsetViewportOrgEx(dc, m.Client.Left, m.Client.Top, nullptr);
        IntersectClipRect(dc, 0, 0, m.Client.Width(), m.Client.Height());
        PaintClient(dc);
        RestoreDC(dc, saved);
    }
}

// Answers a child's request for what lies behind it.
void TsSkinProvider::AnswerBackground(BackgroundInfo& info)
{
    // The children lie on the form's client area: what is behind them is
    // the frame cache's client part, the form section's inside in the form's
    // activation, not the form's own colour.
    const FrameMetrics m = Metrics();
    BuildCacheIfStale(m);
    // Without a frame cache, the children are told the form's plain colour and, if they ask for
    // it, the area is filled at once.
    if (!cache_) {
        info.Kind = bikColor;
        info.Color = static_cast<TColor>(ColorToRGB(form_->Color()));
        if (info.PaintNow && info.TargetDC != nullptr)
            FillSolid(static_cast<HDC>(info.TargetDC), ToRECT(info.Area), info.Color);
        return;
    }
    AnswerFromFramePicture(info, *cache_, m.Client);
}

// Repaints only the grip on the client after WM_PAINT, because the client painting may have
// covered it. It skips a stale cache instead of rebuilding.
void TsSkinProvider::PaintGrip()
{
    if (gripMode_ != gmRightBottom || !cache_ || cacheDirty_)
        return;
    const FrameMetrics m = Metrics();
    const TRect g = LayoutFrame(m).Grip;
    if (g.Width() <= 0 || cache_->Width() != m.Width || cache_->Height() != m.Height)
        return;
    HDC src = BitmapDC(*cache_);
    if (src == nullptr)
        return;
    HDC dc = GetDC(Window());
    if (dc == nullptr)
        return;
    GdiFlush();
    // The grip rectangle is in window coordinates and the client dc starts at the client's corner,
    // hence the subtraction of the client origin.
    BitBlt(dc, g.Left - m.Client.Left, g.Top - m.Client.Top, g.Width(), g.Height(), src, g.Left, g.Top, SRCCOPY);
    ReleaseDC(Window(), dc);
}

void TsSkinProvider::DropCopies()
{
    titleCopy_.reset();
    buttonArea_.reset();
}

// Repaints only the caption buttons. Whenever the cache or the saved button area cannot be
// trusted, it falls back to a full frame paint.
void TsSkinProvider::RepaintButtons()
{
    if (cacheDirty_ || !cache_ || !buttonArea_) {
        cacheDirty_ = true;
        PaintFrame();
        return;
    }
    const FrameMetrics m = Metrics();
    if (cache_->Width() != m.Width || cache_->Height() != m.Height) {
        cacheDirty_ = true;
        PaintFrame();
        return;
    }
    GdiFlush();
    // Puts back the title as it was without buttons; painting buttons over an earlier button
    // picture would stack see-through states.
    RestorePixels(*cache_, *buttonArea_);
    const FrameLayout l = LayoutFrame(m);
    PaintButtons(l);
    if (extended_) {
        // The border window shows the buttons.
        ComposeLayered(l);
        UpdateBorderWindow();
        return;
    }
    ++frameSerial_;
    HDC src = BitmapDC(*cache_);
    HDC dc = GetWindowDC(Window());
    // If either device context is missing, the cache is already updated and the next full frame
    // paint shows it.
    if (dc == nullptr || src == nullptr)
        return;
    GdiFlush();
    const TRect& r = buttonArea_->Rect;
    BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), src, r.Left, r.Top, SRCCOPY);
    ReleaseDC(Window(), dc);
}

// Paints the title section over the form section, then the skin's TITLEBAR image, the small icon
// and the caption text, all into the frame cache.
void TsSkinProvider::PaintTitle(HDC dc, const FrameMetrics& m, const FrameLayout& l)
{
    const TSkinTables* t = SkinTables();
    if (m.Caption <= 0 || t == nullptr)
        return;
    const int state = active_ ? 1 : 0;
    if (titleSection_ >= 0) {
        // The title shows the frame under its see-through parts: a copy of
        // it, so that reading and writing never meet.
        TBitmap under;
        // The section reads its background from a snapshot, because it writes into the same cache
        // where its see-through parts must show the old frame.
        under.Assign(*cache_);
        PaintSection(*t, titleSection_, kTitleSection, BgCacheFromBitmap(under, l.Title.Left, l.Title.Top), {},
                     SectionTarget{cache_.get(), l.Title}, state, true);
    }
    const int titleBar = FindImage(*t, formSection_, kFormSection, "TITLEBAR");
    if (const TsMaskData* bar = SkinImageAt(*t, titleBar)) {
        // The TITLEBAR image is right-aligned and never wider than the title. Example: image 120,
        // title 90 gives r from Right - 90 to Right.
        const int w = std::min(StateImageWidth(*bar), l.Title.Width());
        const TRect r{l.Title.Right - w, l.Title.Top, l.Title.Right, l.Title.Bottom};
        DrawMaskRect(*t, *cache_, r, false, true, state, *bar, BgCacheFromBitmap(*cache_, r.Left, r.Top));
    }
    if (l.Icon.Width() > 0) {
        if (HICON icon = SmallIconOf(Window()))
            DrawIconEx(dc, l.Icon.Left, l.Icon.Top, icon, l.Icon.Width(), l.Icon.Height(), 0, nullptr, DI_NORMAL);
    }
    // Caption text takes its font and colours from the title section if the skin has one, else
    // from the form section.
    const int section = titleSection_ >= 0 ? titleSection_ : formSection_;
    DrawCaptionText(dc, form_->Caption(), *t, section, IsWindowEnabled(Window()) != FALSE, active_, l.Text);
    GdiFlush();
}

// Draws every shown standard button and then every title button into the cache, at the places
// LayoutFrame gave them.
void TsSkinProvider::PaintButtons(const FrameLayout& l)
{
    const TSkinTables* t = SkinTables();
    if (t == nullptr)
        return;
    const CaptionButtonSet set = ButtonSet();
    for (int i = 0; i < cbCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!l.Shown[k])
            continue;
        const auto button = static_cast<TCaptionButton>(i);
        const int hit = CaptionButtonHit(button);
        // A fading button rests in the frame; its new look lies above it.
        const int state = Fading(hit) ? 0 : buttons_.State(hit);
        const bool zoomed = IsZoomed(Window()) != FALSE, iconic = IsIconic(Window()) != FALSE;
        CaptionButtonLook look;
        look.State = state;
        look.Active = active_;
        look.Restore = (button == cbMax && zoomed) || (button == cbMin && iconic);
        // Maximize is enabled if allowed, or as a restore button when zoomed; Minimize is enabled
        // if allowed or while iconic; Close follows EnabledClose, and Help is always enabled.
        look.Enabled = button == cbMax   ? set.EnabledMax || (zoomed && set.EnabledRestore)
                       : button == cbMin ? set.EnabledMin || iconic
                                         : set.EnabledClose || button != cbClose;
        PaintCaptionButton(*t, *cache_, l.Buttons[k], button, buttonImages_[k], look);
    }
    const TsMaskData* titleImage = SkinImageAt(*t, GlobalSkinImage(*t, "TITLEBUTTON"));
    // Bounded by both counts, so a title button added after the layout was computed is skipped
    // until the next layout.
    for (std::size_t i = 0; i < titleButtons_.size() && i < l.TitleButtons.size(); ++i) {
        const TsTitleButton& button = *titleButtons_[i];
        const TRect& r = l.TitleButtons[i];
        const int hit = fhTitleButton + static_cast<int>(i);
        // A disabled title button always shows state 0, whatever the mouse does.
        const int state = button.Enabled && !Fading(hit) ? buttons_.State(hit) : 0;
        if (button.UseSkinData && titleImage != nullptr) {
            // Mode 2 is used for a resting button on an inactive form and for a disabled button;
            // mode 1 otherwise.
            const int mode = state == 0 && (!active_ || !button.Enabled) ? 2 : 1;
            const TPoint at{r.Left, r.Top};
            DrawMaskImage(*t, *cache_, at, state, BgCacheFromBitmap(*cache_, at.X, at.Y), *titleImage, mode);
        }
        if (button.Glyph)
            DrawCentredGlyph(*cache_, *button.Glyph, r);
    }
}

// Sets the window's outline region: in extended mode just the client and menu bar, otherwise the
// skin's outline from the form and title sections.
void TsSkinProvider::UpdateRegion()
{
    // Cleared first, so every return below counts as done until something marks the region again.
    regionChanged_ = false;
    const TSkinTables* t = SkinTables();
    if (extended_) {
        // The border window carries the frame: the form keeps its client.
        RECT wr, client;
        GetWindowRect(Window(), &wr);
        GetClientRect(Window(), &client);
        POINT origin{0, 0};
        ClientToScreen(Window(), &origin);
        const int x = origin.x - wr.left, y = origin.y - wr.top;
        // The menu bar stays the form's own, above its client.
        const TRect bar = TacMenuLine::BarOf(Window(), form_->Menu());
        const int top = bar.Empty() ? y : std::min(y, bar.Top);
        // Region in window coordinates. Example: client at (8, 50), 400x300, bar top 31 gives {8,
        // 31, 408, 350}. TRUE lets the system redraw what the new region reveals.
        SetWindowRgn(Window(), CreateRectRgn(x, top, x + client.right, y + client.bottom), TRUE);
        return;
    }
    const FrameMetrics m = Metrics();
    // A zoomed window keeps whatever region it has; the skin's outline is applied again once it is
    // restored and resized.
    if (t == nullptr || IsZoomed(Window()))
        return;
    // The system owns the region from here on (none: no outline).
    SetWindowRgn(Window(),
                 FrameOutlineRegion(*t, formSection_, kFormSection, titleSection_, kTitleSection, m.Width, m.Height),
                 FALSE);
}

// Shows the frame: on the window's non-client area in plain mode, through the border window in
// extended mode.
void TsSkinProvider::PaintFrame()
{
    if (!skinned_ || SkinTables() == nullptr)
        return;
    if (!IsWindowVisible(Window())) {
        // Nothing of a hidden window reaches the screen: what changed stays
        // marked (cache, region) and the first paint after showing builds
        // the frame once. The border window goes with its form.
        UpdateBorderWindow();
        return;
    }
    // A region change is applied before the frame is copied, so the copy is clipped by the new
    // outline.
    if (regionChanged_)
        UpdateRegion();
    const FrameMetrics m = Metrics();
    BuildCacheIfStale(m);
    if (!cache_)
        return;
    HDC src = BitmapDC(*cache_);
    if (src == nullptr)
        return;
    // With an extended border the frame is the border window's to show.
    if (!extended_) {
        // Only the frame strips around the client are copied; the client itself is painted in
        // PaintClient.
        CopyFrameStrips(Window(), *cache_, LayoutFrame(m));
    } else if (m.MenuHeight > 0) {
        // The border window shows the frame; the menu bar is the form's.
        const FrameLayout l = LayoutFrame(m);
        const TRect bar = TacMenuLine::BarOf(Window(), form_->Menu());
        if (HDC window = !bar.Empty() ? GetWindowDC(Window()) : nullptr) {
            GdiFlush();
            // The bar is copied from the cache's menu line into the bar's place in the real
            // window, since the border window does not cover it.
            BitBlt(window, bar.Left, bar.Top, bar.Width(), bar.Height(), src, l.MenuLine.Left, l.MenuLine.Top, SRCCOPY);
            ReleaseDC(Window(), window);
        }
    }
    UpdateBorderWindow();
}

// Both the plain and the extended paths end here; without a border window this does nothing.
void TsSkinProvider::UpdateBorderWindow()
{
    if (borderWindow_)
        borderWindow_->Update(*this);
}

bool TsSkinProvider::FadesButtons() const
{
    // An extended border shows its buttons in its own layered window, which
    // is repainted at once instead.
    const TsSkinManager* manager = DefaultManager();
    return !extended_ && manager != nullptr && manager->AllowGlowing;
}

// Returns true while a running fade should carry the button's look. With glowing off, running
// fades still finish, but the frame draws the real state beneath them.
bool TsSkinProvider::Fading(int hit) const
{
    // Once glowing is switched off the frame shows every look itself, while
    // fades already running finish above it.
    const TacSBAnimation* fade = ButtonFade(hit);
    return FadesButtons() && fade != nullptr && fade->Running();
}

// Returns null for a button that has never changed while fades were on.
TacSBAnimation* TsSkinProvider::ButtonFade(int hit) const
{
    const auto it = fades_.find(hit);
    return it == fades_.end() ? nullptr : it->second.get();
}

// Destroying the animations stops them: a hidden or unskinned form keeps no fades running.
void TsSkinProvider::StopFades()
{
    fades_.clear();
}

// Shows a state change of at most two buttons, for example hot moving from one button to its
// neighbour, either by fades or by repainting the button area.
void TsSkinProvider::ShowChanges(const CaptionButtonStates::Changes& changes)
{
    if (!changes.Any() || !cache_)
        return;
    if (FadesButtons()) {
        // The frame keeps the resting looks; each changed button's new look
        // fades in or out above it.
        for (const int hit : {changes.First, changes.Second}) {
            if (hit == fhNowhere)
                continue;
            // The entry is created on first use and kept afterwards, so a button reuses its
            // animation object across changes.
            std::unique_ptr<TacSBAnimation>& fade = fades_[hit];
            if (!fade)
                fade = std::make_unique<TacSBAnimation>(static_cast<TCaptionButtonFadeOwner&>(*this), hit);
            fade->Change(buttons_.State(hit));
        }
        UpdateHint();
        return;
    }
    // Buttons are redrawn over the title as it was without them, so that a
    // see-through button never stacks its states.
    RepaintButtons();
    UpdateHint();
}

// Finds the layout rectangle for a hit code. kind is the standard button's index, or cbCount for a
// title button. A hidden standard button yields false.
bool TsSkinProvider::ButtonOfHit(const FrameLayout& l, int hit, TRect& r, int& kind) const
{
    for (int i = 0; i < cbCount; ++i)
        if (CaptionButtonHit(static_cast<TCaptionButton>(i)) == hit) {
            if (!l.Shown[static_cast<std::size_t>(i)])
                return false;
            r = l.Buttons[static_cast<std::size_t>(i)];
            kind = i;
            return true;
        }
    const int index = hit - fhTitleButton;
    if (index < 0 || static_cast<std::size_t>(index) >= l.TitleButtons.size())
        return false;
    r = l.TitleButtons[static_cast<std::size_t>(index)];
    kind = cbCount;
    return true;
}

// Builds the picture a fade shows for one button in one state: a skin glow image when hot and
// available, else the button drawn over the title without buttons. place gets its frame
// coordinates.
bool TsSkinProvider::FadePicture(int hit, int state, TBitmap& picture, TRect& place)
{
    const TSkinTables* t = SkinTables();
    if (t == nullptr || !cache_ || extended_)
        return false;
    const FrameLayout l = LayoutFrame(Metrics());
    TRect r;
    int kind = cbCount;
    if (!ButtonOfHit(l, hit, r, kind) || r.Width() < 1 || r.Height() < 1)
        return false;
    const TsMaskData* mask = kind < cbCount ? SkinImageAt(*t, buttonImages_[static_cast<std::size_t>(kind)]) : nullptr;
    // Minimize, Maximize and Close glow when hot, where the skin has a glow
    // for their image.
    const TsSkinManager* manager = DefaultManager();
    // The glow is for the hot state only, and never for Help or title buttons.
    if (state == 1 && kind != cbHelp && kind < cbCount && mask != nullptr && manager != nullptr &&
        manager->AllowGlowing) {
        // The glow image is found by the button image's property name plus a fixed suffix; if the
        // skin has none, the plain look below is used.
        const int glow = GlobalSkinImage(*t, (mask->PropertyName + "GLOW0").c_str());
        if (DrawableStateImage(*t, glow)) {
            const TsMaskData& g = t->Images[static_cast<std::size_t>(glow)];
            const int margin = kind == cbClose ? t->SkinData.BICloseGlowMargin
                               : kind == cbMax ? t->SkinData.BIMaxGlowMargin
                                               : t->SkinData.BIMinGlowMargin;
            const int w = StateImageWidth(g), h = StateImageHeight(g);
            // Images without their own bitmap are cut out of the skin's master bitmap at
            // ImageRect.
            const TBitmap* source = g.Image ? g.Image.get() : t->MasterBitmap.get();
            const int x0 = g.Image ? 0 : g.ImageRect.Left, y0 = g.Image ? 0 : g.ImageRect.Top;
            picture.SetPixelFormat(TPixelFormat::pf32bit);
            picture.SetSize(w, h);
            const bool withAlpha = source->PixelFormat() == TPixelFormat::pf32bit;
            for (int y = 0; y < h; ++y) {
                std::uint8_t* out = picture.ScanLine(y);
                for (int x = 0; x < w; ++x, out += 4) {
                    if (withAlpha) {
                        std::memcpy(out, source->ScanLine(y0 + y) + 4 * (x0 + x), 4);
                        continue;
                    }
                    const std::uint32_t c = source->PixelColor(x0 + x, y0 + y);
                    out[0] = static_cast<std::uint8_t>(c >> 16);
                    out[1] = static_cast<std::uint8_t>(c >> 8);
                    out[2] = static_cast<std::uint8_t>(c);
                    // 24-bit sources carry no alpha: the skin's transparent key colour becomes
                    // fully see-through and any other colour opaque.
                    out[3] = c == TransparentKey ? 0 : 255;
                }
            }
            // The glow reaches beyond the button by the skin's margin. Example: button at (400,
            // 6), margin 5, glow 40x30 gives {395, 1, 435, 31}.
            place = {r.Left - margin, r.Top - margin, r.Left - margin + w, r.Top - margin + h};
            return true;
        }
    }
    // The button's own look over the title as it is without buttons.
    TBitmap look(r.Width(), r.Height(), TPixelFormat::pf24bit);
    // The saved button area is used only if it covers the whole button; otherwise the current
    // cache, which may already show buttons, is read.
    const bool fromArea = buttonArea_ && buttonArea_->Rect.Left <= r.Left && buttonArea_->Rect.Top <= r.Top &&
                          buttonArea_->Rect.Right >= r.Right && buttonArea_->Rect.Bottom >= r.Bottom;
    for (int y = 0; y < r.Height(); ++y) {
        // Byte offset within the saved area. Example: area left 402 and top 0, width 98, button at
        // (420, 4), row 0 gives 98 * 3 * 4 + 3 * 18 = 1230.
        const std::uint8_t* from =
            fromArea ? buttonArea_->Bytes.data() + static_cast<std::size_t>(buttonArea_->Rect.Width()) * 3 *
                                                       static_cast<std::size_t>(r.Top - buttonArea_->Rect.Top + y) +
                           3 * (r.Left - buttonArea_->Rect.Left)
                     : cache_->ScanLine(r.Top + y) + 3 * r.Left;
        std::memcpy(look.ScanLine(y), from, static_cast<std::size_t>(r.Width()) * 3);
    }
    if (kind < cbCount) {
        if (mask != nullptr) {
            DrawMaskImage(*t, look, TPoint{0, 0}, state, BgCacheFromBitmap(look, 0, 0), *mask, 1);
        } else {
            const auto button = static_cast<TCaptionButton>(kind);
            // Without a skin image the built-in picture is drawn, in its restore form when the
            // window is zoomed (Maximize) or iconic (Minimize).
            const bool restore = (button == cbMax && IsZoomed(Window())) || (button == cbMin && IsIconic(Window()));
            DrawBuiltInCaptionButton(look, TRect{0, 0, r.Width(), r.Height()}, button, restore, BuiltInLook{state, true});
        }
    } else {
        const TsTitleButton& button = *titleButtons_[static_cast<std::size_t>(hit - fhTitleButton)];
        const TsMaskData* titleImage = SkinImageAt(*t, GlobalSkinImage(*t, "TITLEBUTTON"));
        if (button.UseSkinData && titleImage != nullptr)
            DrawMaskImage(*t, look, TPoint{0, 0}, state, BgCacheFromBitmap(look, 0, 0), *titleImage, 1);
        if (button.Glyph)
            DrawCentredGlyph(look, *button.Glyph, TRect{0, 0, r.Width(), r.Height()});
    }
    look.SetPixelFormat(TPixelFormat::pf32bit);
    picture.Assign(look);
    // After the conversion every pixel is made opaque; the button picture covers its rectangle
    // fully.
    for (int y = 0; y < picture.Height(); ++y) {
        std::uint8_t* p = picture.ScanLine(y);
        for (int x = 0; x < picture.Width(); ++x)
            p[4 * x + 3] = 255;
    }
    place = r;
    return true;
}

// Called from a fade when the cursor has left its button. It is ignored while a press holds the
// button or after another button became hot.
void TsSkinProvider::FadeCursorLeft(int hit)
{
    if (buttons_.Hot() == hit && !buttons_.Pressed())
        ShowChanges(buttons_.Leave());
}

// Returns an empty rectangle for a hidden or unknown button, otherwise the button's rectangle on
// the screen.
RECT TsSkinProvider::FadeButtonOnScreen(int hit) const
{
    TRect r;
    int kind = cbCount;
    if (!ButtonOfHit(LayoutFrame(Metrics()), hit, r, kind))
        return RECT{};
    const POINT origin = FrameOrigin();
    return RECT{origin.x + r.Left, origin.y + r.Top, origin.x + r.Right, origin.y + r.Bottom};
}

// ---- Messages ----

void TsSkinProvider::CallDefault(TMessage& message)
{
    // Forwards to the window procedure the form had before this provider replaced it.
    savedProc_(message);
}

// Lets the default handling update its state (caption text, activation) without drawing the system
// frame over the skinned one.
void TsSkinProvider::CallDefaultHidden(TMessage& message)
{
    // Without the visible bit the default handling changes its state but
    // draws nothing; the skinned frame is painted right after.
    const HWND w = Window();
    const LONG style = GetWindowLongW(w, GWL_STYLE);
    if (style & WS_VISIBLE)
        SetWindowLongW(w, GWL_STYLE, style & ~WS_VISIBLE);
    CallDefault(message);
    // The style is read again after the default handling, so other bits it changed are kept when
    // the visible bit is restored.
    if (style & WS_VISIBLE)
        SetWindowLongW(w, GWL_STYLE, GetWindowLongW(w, GWL_STYLE) | WS_VISIBLE);
}

// Returns true when the skin command was handled here. A false return lets FormWindowProc pass it
// to the default procedure.
bool TsSkinProvider::HandleSkinCommand(TMessage& message)
{
    // For the skin-change commands, LParam carries the sending manager. Only commands from the
    // default manager are acted on.
    const auto manager = reinterpret_cast<TsSkinManager*>(message.LParam);
    switch (SkinCommandOf(message.WParam)) {
    case CMD_IS_SKINNED:
        message.Result = 1;
        return true;
    case CMD_GET_PROVIDER:
        message.Result = reinterpret_cast<LRESULT>(this);
        return true;
    case CMD_GET_BORDER_OFFSET: {
        const FrameMetrics m = Metrics();
        // Packs the client's offset in the frame picture. Example: left 8, top 31 gives
        // 0x001F0008.
        message.Result = MAKELONG(m.Client.Left, m.Client.Top);
        return true;
    }
    case CMD_ANIMATION_FRAME:
        // A frame of an animation over the frame: the border window shows it.
        if (!extended_)
            return false;
        UpdateBorderWindow();
        message.Result = 0;
        return true;
    case CMD_GET_BG_INFO:
        if (!skinned_ || message.LParam == 0 || form_->IsDestroying())
            return false;
        AnswerBackground(*reinterpret_cast<BackgroundInfo*>(message.LParam));
        return true;
    case CMD_NEW_SKIN:
    case CMD_REPAINT:
        // Prepare runs before forwarding, so the form's own handling already sees the new skin's
        // sections and flags.
        if (manager == DefaultManager()) {
            const bool wasPrepared = skinned_;
            Prepare();
            CallDefault(message);
            // Children are adapted again on a full repaint, and on a new skin only if the form was
            // not skinned before.
            if (SkinCommandOf(message.WParam) == CMD_REPAINT || !wasPrepared)
                adapter_->AddAllItems();
            // A hidden form keeps its frame marked for rebuilding (Prepare):
            // showing it paints frame, background and children in full.
            if (IsWindowVisible(Window()))
                RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
            return true;
        }
        return false;
    case CMD_ADAPT_CHILDREN:
        // The control sent in LParam is passed on only when it is a windowed control.
        adapter_->AddAllItems(dynamic_cast<TWinControl*>(reinterpret_cast<TControl*>(message.LParam)));
        message.Result = 0;
        return true;
    case CMD_REMOVE_SKIN:
        if (manager == DefaultManager()) {
            Unprepare();
            CallDefault(message);
            RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Called after the default handling of each message below, so new child windows already exist when
// the adapter looks for them.
void TsSkinProvider::AdaptNewChildren(const TMessage& message)
{
    switch (message.Msg) {
    case WM_PARENTNOTIFY:
        // A child window was made: it may be one the skin wraps.
        if (LOWORD(message.WParam) == WM_CREATE)
            adapter_->AddAllItems();
        return;
    case WM_NOTIFY:
        // A tab control showed another page, whose controls may be new.
        if (reinterpret_cast<const NMHDR*>(message.LParam)->code == static_cast<UINT>(TCN_SELCHANGE))
            adapter_->AddAllItems();
        return;
    case CM_CONTROLLISTCHANGE: {
        auto* control = reinterpret_cast<TControl*>(message.WParam);
        // Only insertions, those with a non-zero LParam, of windowed controls are adapted.
        if (message.LParam != 0 && control != nullptr && control->IsWindowed())
            adapter_->AddDefaultItem(control);
        return;
    }
    default: return;
    }
}

// Dispatches every message of the form. Skin commands are handled even while unskinned, so that a
// new skin can reach a form that has none yet.
void TsSkinProvider::FormWindowProc(TMessage& message)
{
    if (message.Msg == SM_ALPHACMD) {
        if (!HandleSkinCommand(message))
            CallDefault(message);
        return;
    }
    if (message.Msg == WM_DESTROY)
        SetExtended(false);  // the border window goes with its form
    if (!skinned_ || form_->IsDestroying()) {
        CallDefault(message);
        return;
    }
    switch (message.Msg) {
    case WM_NCPAINT: PaintFrame(); message.Result = 0; return;
    case WM_ERASEBKGND:
        if (IsWindowVisible(Window())) {
            PaintClient(reinterpret_cast<HDC>(message.WParam));
            // Tells the WM_PAINT handler that the erase has already painted the background.
            clientErased_ = true;
            message.Result = 1;
            return;
        }
        CallDefault(message);
        return;
    case WM_PAINT: {
        // The background and the windowless children are painted on the
        // erase that BeginPaint asks for; an update invalidated without
        // erasing is painted here.
        clientErased_ = false;
        PAINTSTRUCT ps;
        if (BeginPaint(Window(), &ps) != nullptr) {
            if (!clientErased_)
                PaintClient(ps.hdc);
            EndPaint(Window(), &ps);
        }
        clientErased_ = false;
        message.Result = 0;
        // The grip is copied after EndPaint so that it lies over whatever the client painting
        // drew.
        PaintGrip();
        return;
    }
    case WM_PRINT: PrintForm(reinterpret_cast<HDC>(message.WParam), message.LParam); message.Result = 0; return;
    case WM_NCACTIVATE: OnNcActivate(message); return;
    case CM_SHOWINGCHANGED: OnShowingChanged(message); return;
    case WM_SETTEXT:
        // The system would draw the new caption into its own frame; the text is changed hidden,
        // then the frame is rebuilt.
        CallDefaultHidden(message);
        cacheDirty_ = true;
        PaintFrame();
        return;
    case WM_NCHITTEST: OnNcHitTest(message); return;
    case WM_DRAWITEM:
        if (!DrawMenuBarItem(message))
            CallDefault(message);
        return;
    case CM_MENUCHANGED:
        OnMenuChanged();
        CallDefault(message);
        return;
    case WM_PARENTNOTIFY: case WM_NOTIFY: case CM_CONTROLLISTCHANGE:
        CallDefault(message);
        AdaptNewChildren(message);
        return;
    case WM_SYSCOMMAND:
        // Alt+Space: the window menu below the icon, as the system's frame
        // (which no longer has one) would open it.
        if ((message.WParam & 0xFFF0) == SC_KEYMENU && message.LParam == ' ' && Metrics().Caption > 0) {
            ShowSystemMenuBelowIcon();
            message.Result = 0;
            return;
        }
        CallDefault(message);
        return;
    case WM_NCMOUSELEAVE:
        // The system ends tracking on every leave, so the next hit test must ask for it again.
        trackingLeave_ = false;
        // While the mouse is captured, a pressed button keeps its state until the release.
        if (!capturing_)
            ShowChanges(buttons_.Leave());
        CallDefault(message);
        return;
    case WM_NCLBUTTONDOWN: OnNcButtonDown(message); return;
    case WM_NCLBUTTONUP:
    case WM_LBUTTONUP: OnButtonUp(message); return;
    case WM_MOUSEMOVE: OnMouseMove(message); return;
    case WM_CAPTURECHANGED:
        // LParam is the window gaining the capture. Losing it to another window cancels an outline
        // drag without moving the form.
        if (OutlineDragging() && reinterpret_cast<HWND>(message.LParam) != Window()) {
            capturing_ = false;  // the capture is gone already
            EndOutlineDrag(false);
        }
        if (capturing_ && reinterpret_cast<HWND>(message.LParam) != Window()) {
            capturing_ = false;
            ShowChanges(buttons_.Leave());
        }
        CallDefault(message);
        return;
    case WM_NCLBUTTONDBLCLK: OnNcDoubleClick(message); return;
    case WM_NCRBUTTONDOWN:
        // Swallowed so that the system does not start its own menu; the release below opens the
        // skinned one.
        if (message.WParam == HTCAPTION || message.WParam == HTSYSMENU) {
            message.Result = 0;
            return;
        }
        CallDefault(message);
        return;
    case WM_NCRBUTTONUP:
        if (message.WParam == HTCAPTION || message.WParam == HTSYSMENU) {
            ShowSystemMenu(XOf(message.LParam), YOf(message.LParam));
            message.Result = 0;
            return;
        }
        CallDefault(message);
        return;
    case WM_POPUPSYSTEMMENU_: {
        POINT p;
        GetCursorPos(&p);
        ShowSystemMenu(p.x, p.y);
        message.Result = 0;
        return;
    }
    case WM_SIZE: OnSize(message); return;
    case WM_SHOWWINDOW:
        // Fades stop when the form is hidden, so no animation runs for a window that is not shown.
        if (message.WParam == FALSE)
            StopFades();
        CallDefault(message);
        UpdateBorderWindow();
        return;
    case WM_MOVE:
    case WM_WINDOWPOSCHANGED:
    case WM_SIZING:
    case WM_EXITSIZEMOVE:
        // After moving or sizing, the border window follows the form.
        CallDefault(message);
        UpdateBorderWindow();
        return;
    case WM_GETMINMAXINFO: OnGetMinMaxInfo(message); return;
    case WM_WINDOWPOSCHANGING:
        OnWindowPosChanging(message);
        CallDefault(message);
        return;
    case WM_INITMENUPOPUP:
        // The window menu of a skinned form offers no sizing by keyboard.
        if (HIWORD(message.LParam) != 0)
            EnableMenuItem(reinterpret_cast<HMENU>(message.WParam), SC_SIZE, MF_BYCOMMAND | MF_GRAYED);
        CallDefault(message);
        return;
    // Answered without the default handling.
    case WM_ENTERIDLE: message.Result = 0; return;
    case WM_PRINTCLIENT: return;
    case WM_SETTINGCHANGE:
        cacheDirty_ = true;
        // System metrics may have changed: the frame and its saved strips are rebuilt on the next
        // paint.
        DropCopies();
        CallDefault(message);
        return;
    default: CallDefault(message); return;
    }
}

// Rebuilds the frame on a real size or state change and invalidates the client parts that corner
// images and the grip cover before and after.
void TsSkinProvider::OnSize(TMessage& message)
{
    // The first WM_SIZE of a shown window repeats the size the frame was
    // just built for: rebuilding it then would only cost start-up time.
    RECT wr;
    GetWindowRect(Window(), &wr);
    // Same means a fresh cache of exactly the window's size in the same size type, for example a
    // restored window reporting the size it was shown with.
    const bool same = cache_ && !cacheDirty_ && message.WParam == sizeType_ &&
                      cache_->Width() == wr.right - wr.left && cache_->Height() == wr.bottom - wr.top;
    // Example: SIZE_RESTORED to SIZE_MAXIMIZED swaps Maximize for the restore images.
    if (message.WParam != sizeType_)
        ChooseButtonImages();  // the restore images follow the window's state
    sizeType_ = message.WParam;
    if (!same) {
        cacheDirty_ = true;
        regionChanged_ = true;
    }
    CallDefault(message);
    // The same size in the same state leaves the frame on the screen as it
    // is: the show that sends it has just painted it.
    if (!same)
        PaintFrame();
    else
        UpdateBorderWindow();
    // The grip and the form section's right-hand corner images move with the
    // corner: where they reach into the client, its background is painted
    // again at their old and their new places.
    const FrameMetrics m = Metrics();
    const SizedWindow now{{m.Width, m.Height}, m.Client};
    if (!same && extended_) {
        // The frame's corner images lie on the border window: the client
        // shows the frame cache at another place.
        InvalidateRect(Window(), nullptr, TRUE);
    } else if (!same && !IsIconic(Window())) {
        if (const TSkinTables* t = SkinTables()) {
            TSize topRight, bottomRight;
            if (formSection_ >= 0 && formSection_ < static_cast<int>(t->Sections.size())) {
                const TsGeneralData& section = t->Sections[static_cast<std::size_t>(formSection_)];
                const auto size = [&](int index) {
                    const TsMaskData* image = SkinImageAt(*t, index);
                    return image != nullptr ? TSize{StateImageWidth(*image), StateImageHeight(*image)} : TSize{};
                };
                topRight = size(section.ImgTR);
                bottomRight = size(section.ImgBR);
            }
            // On the first resize there is no earlier size, so the current one stands in and only
            // the new places are invalidated.
            const SizedWindow& before = lastSize_.Window.cx > 0 ? lastSize_ : now;
            for (const TRect& r : SizeChangeRepaintRects(before, now, m.Grip, topRight, bottomRight)) {
                const RECT rc{r.Left, r.Top, r.Right, r.Bottom};
                InvalidateRect(Window(), &rc, TRUE);
            }
        }
    }
    // Not updated while iconic, so restoring compares against the last real size.
    if (!IsIconic(Window()))
        lastSize_ = now;
}

// Fills in the maximised size and top edge from the monitor's work area, the border, the skinned
// caption and the system caption height.
void TsSkinProvider::OnGetMinMaxInfo(TMessage& message)
{
    // Maximised, the form covers its monitor's work area with the side and
    // bottom borders outside it.
    auto* info = reinterpret_cast<MINMAXINFO*>(message.LParam);
    MONITORINFO mi{};
    mi.cbSize = sizeof(mi);
    const LONG style = GetWindowLongW(Window(), GWL_STYLE);
    if (info != nullptr && GetMonitorInfoW(MonitorFromWindow(Window(), MONITOR_DEFAULTTONEAREST), &mi)) {
        // The border width follows the frame style: sizing frame, dialog frame, or none.
        const int border = (style & WS_THICKFRAME)  ? GetSystemMetrics(SM_CXFRAME)
                           : (style & WS_DLGFRAME) ? GetSystemMetrics(SM_CXDLGFRAME)
                                                   : 0;
        const int system = GetSystemMetrics(SM_CYCAPTION);
        const MaximizedPlace place = MaximizedPlacement(
            border, {mi.rcWork.right - mi.rcWork.left, mi.rcWork.bottom - mi.rcWork.top}, Metrics().Caption, system);
        info->ptMaxSize = {place.Size.cx, place.Size.cy};
        // Only the vertical position is set; the horizontal one stays as the default handling sets
        // it.
        info->ptMaxPosition.y = place.Top;
    }
    CallDefault(message);
}

// Snaps a move to the monitor's work area when ScreenSnap is on, moving pos before the default
// handling sees it.
void TsSkinProvider::OnWindowPosChanging(TMessage& message)
{
    auto* pos = reinterpret_cast<WINDOWPOS*>(message.LParam);
    if (!ScreenSnap || pos == nullptr || (pos->flags & SWP_NOMOVE) || IsZoomed(Window()))
        return;
    MONITORINFO mi{};
    mi.cbSize = sizeof(mi);
    if (!GetMonitorInfoW(MonitorFromWindow(Window(), MONITOR_DEFAULTTONEAREST), &mi))
        return;
    RECT wr;
    GetWindowRect(Window(), &wr);
    // With SWP_NOSIZE, pos->cx and pos->cy carry no size, so the current window size is used.
    const int width = (pos->flags & SWP_NOSIZE) ? wr.right - wr.left : pos->cx;
    const int height = (pos->flags & SWP_NOSIZE) ? wr.bottom - wr.top : pos->cy;
    // With an extended border the visible frame is the border window's:
    // its left and top edges, not the form window's, meet the work area.
    FrameMargins margins;
    if (extended_) {
        const POINT frame = FrameOrigin();
        const FrameLayout l = LayoutFrame(Metrics());
        // Offsets of the visible form edge from the window edge. Example: window left 200, frame
        // origin 186, form left 10 in the picture gives -4.
        margins.Left = frame.x + l.Form.Left - wr.left;
        margins.Top = frame.y + l.Form.Top - wr.top;
    }
    const TPoint at = SnapToWorkArea({pos->x, pos->y, pos->x + width, pos->y + height},
                                     {mi.rcWork.left, mi.rcWork.top, mi.rcWork.right, mi.rcWork.bottom}, SnapBuffer,
                                     margins);
    pos->x = at.X;
    pos->y = at.Y;
}

// Returns whether a show animation applies and sets time from it, a negative skin time becoming 0.
// Framed forms use FormShow, other border styles use DialogShow.
bool TsSkinProvider::ShowPresented(unsigned& time) const
{
    const TsSkinManager* manager = DefaultManager();
    if (manager == nullptr || !manager->Active() || !manager->SkinReady())
        return false;
    const HWND w = Window();
    // A form inside another window, or an MDI child, is shown as it is.
    if ((GetWindowLongW(w, GWL_STYLE) & WS_CHILD) != 0 || (GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0)
        return false;
    const TFormBorderStyle style = form_->BorderStyle();
    const bool framed = style == TFormBorderStyle::bsSingle || style == TFormBorderStyle::bsSizeable;
    const TacFormAnimation& effect = framed ? manager->AnimEffects.FormShow : manager->AnimEffects.DialogShow;
    time = static_cast<unsigned>(std::max(0, effect.Time));
    return effect.Active;
}

// Plays the manager's show effect when a hidden form is shown. Hiding, an already visible window
// or an inactive effect go straight to the default handling.
void TsSkinProvider::OnShowingChanged(TMessage& message)
{
    const HWND w = Window();
    unsigned time = 0;
    if (message.WParam == 0 || IsWindowVisible(w) || !ShowPresented(time)) {
        CallDefault(message);
        return;
    }
    // Set for the whole presentation, and the region and border mode are settled first, so the
    // animated picture has the form's final outline.
    showPending_ = true;
    if (regionChanged_)
        UpdateRegion();
    SetExtended(WantsExtended());
    // The default handling runs inside the presentation, at the moment the effect lets the window
    // become visible.
    PresentShownForm(w, time, [this, &message] { CallDefault(message); });
    showPending_ = false;
}

// Updates the activation look. The frame is rebuilt in the new state, and the client too when the
// form section colours it differently when active.
void TsSkinProvider::OnNcActivate(TMessage& message)
{
    const bool active = message.WParam != FALSE;
    if (active != active_) {
        active_ = active;
        cacheDirty_ = true;
        // A form section with another colour when active gives the client
        // another background too.
        const TSkinTables* t = SkinTables();
        if (t != nullptr && formSection_ >= 0 && formSection_ < static_cast<int>(t->Sections.size())) {
            const TsGeneralData& s = t->Sections[static_cast<std::size_t>(formSection_)];
            if (s.Color != s.HotColor || s.Transparency != s.HotTransparency)
                InvalidateRect(Window(), nullptr, TRUE);
        }
    }
    CallDefaultHidden(message);
    // TRUE lets the activation change go ahead; the skinned frame is then painted instead of the
    // system's.
    message.Result = TRUE;
    PaintFrame();
}

// Asks for a single non-client leave notification; if the call fails the flag stays false and the
// next hit test tries again.
void TsSkinProvider::TrackLeave()
{
    if (trackingLeave_)
        return;
    TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE | TME_NONCLIENT, Window(), 0};
    trackingLeave_ = TrackMouseEvent(&tme) != FALSE;
}

// Returns the frame's own hit codes for captioned forms and updates the hover state of the buttons
// from them.
void TsSkinProvider::OnNcHitTest(TMessage& message)
{
    const FrameMetrics m = Metrics();
    if (m.Caption <= 0) {
        CallDefault(message);
        return;
    }
    const int hit = HitTest(POINT{XOf(message.LParam), YOf(message.LParam)});
    message.Result = hit;
    if (!capturing_) {
        ShowChanges(buttons_.MouseOver(hit));
        // The border window tracks the mouse leaving an extended frame.
        if (hit != fhClient && !extended_)
            TrackLeave();
    }
}

// Example: fhTitleButton + 2 gives the third title button. Codes outside the list give null.
TsTitleButton* TsSkinProvider::TitleButtonOfHit(int hit)
{
    const int index = hit - fhTitleButton;
    return index >= 0 && index < static_cast<int>(titleButtons_.size())
               ? titleButtons_[static_cast<std::size_t>(index)].get()
               : nullptr;
}

// The buttons are held by unique_ptr, so the returned reference stays valid when more buttons are
// added.
TsTitleButton& TsSkinProvider::AddTitleButton()
{
    titleButtons_.push_back(std::make_unique<TsTitleButton>());
    cacheDirty_ = true;
    DropCopies();
    if (skinned_)
        RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    return *titleButtons_.back();
}

// Runs the title button's down or up handler, if assigned, for a hit code that names a title
// button.
void TsSkinProvider::FireTitleButton(int hit, bool down)
{
    TsTitleButton* button = TitleButtonOfHit(hit);
    if (button == nullptr)
        return;
    // The handlers are the form's code: what they throw is reported here,
    // inside the window procedure.
    try {
        if (down && button->OnMouseDown)
            button->OnMouseDown(*button);
        if (!down && button->OnMouseUp)
            button->OnMouseUp(*button);
    } catch (...) {
        Application->HandleException();
    }
}

// Shows a hint for a hot title button that has hint text, at the cursor. Any other hot target
// hides it.
void TsSkinProvider::UpdateHint()
{
    const int hot = buttons_.Hot();
    if (hot == hintHit_)
        return;
    hint_.Hide();
    hintHit_ = fhNowhere;
    if (TsTitleButton* button = TitleButtonOfHit(hot); button != nullptr && !button->Hint.empty()) {
        POINT cursor;
        GetCursorPos(&cursor);
        hint_.Show(button->Hint, cursor);
        hintHit_ = hot;
    }
}

// Starts a button press, an outline move or size, or the window menu; other hits go to the default
// handling.
void TsSkinProvider::OnNcButtonDown(TMessage& message)
{
    const int hit = static_cast<int>(message.WParam);
    // A press on a disabled title button is swallowed, so the default handling never sees it.
    if (TsTitleButton* button = TitleButtonOfHit(hit); button != nullptr && !button->Enabled) {
        message.Result = 0;
        return;
    }
    CaptionButtonStates::Changes changes;
    // Press returns true when the hit names a button that took the press.
    if (buttons_.Press(hit, ButtonSet(), IsZoomed(Window()) != FALSE, changes)) {
        if (buttons_.Pressed()) {
            // The release may come anywhere: the form keeps the mouse until then.
            SetCapture(Window());
            capturing_ = true;
        }
        ShowChanges(changes);
        UpdateHint();
        message.Result = 0;
        if (buttons_.Pressed())
            FireTitleButton(hit, true);
        return;
    }
    // Outline dragging applies only in border resize mode, never when zoomed, and for edges only
    // on a sizing frame.
    if (ResizeModeInForce() == rmBorder && StartsOutlineDrag(hit) && !IsZoomed(Window()) &&
        (hit == fhCaption || (GetWindowLongW(Window(), GWL_STYLE) & WS_THICKFRAME) != 0)) {
        BeginOutlineDrag(hit, POINT{XOf(message.LParam), YOf(message.LParam)});
        message.Result = 0;
        return;
    }
    if (hit == fhSysMenu) {
        ShowSystemMenuBelowIcon();
        message.Result = 0;
        return;
    }
    CallDefault(message);
}

// The outline is drawn by inverting screen pixels, which is used only while desktop composition is
// off.
TResizeMode TsSkinProvider::ResizeModeInForce() const
{
    return ResizeMode == rmBorder && !DesktopComposition() ? rmBorder : rmStandard;
}

POINT TsSkinProvider::MessagePoint(const TMessage& message) const
{
    // Non-client mouse messages carry screen points, client ones client points.
    POINT p{XOf(message.LParam), YOf(message.LParam)};
    // While captured, mouse messages arrive as client messages with client coordinates.
    if (message.Msg == WM_MOUSEMOVE || message.Msg == WM_LBUTTONUP)
        ClientToScreen(Window(), &p);
    return p;
}

void TsSkinProvider::DrawOutline(const TRect& r)
{
    // Inverted on the screen: drawing the same rectangle again removes it.
    HDC dc = GetDC(nullptr);
    if (dc == nullptr)
        return;
    // R2_NOT inverts the screen pixels, so drawing the same rectangle twice restores them.
    const int old = SetROP2(dc, R2_NOT);
    HGDIOBJ pen = SelectObject(dc, GetStockObject(WHITE_PEN));
    // Three nested one-pixel rings give a three-pixel outline. Example: for {0, 0, 100, 50}, the
    // outer ring runs from (0, 0) to (99, 49).
    for (int i = 0; i < 3; ++i) {
        const POINT p[5] = {{r.Left + i, r.Top + i},
                            {r.Right - 1 - i, r.Top + i},
                            {r.Right - 1 - i, r.Bottom - 1 - i},
                            {r.Left + i, r.Bottom - 1 - i},
                            {r.Left + i, r.Top + i}};
        Polyline(dc, p, 5);
    }
    SelectObject(dc, pen);
    SetROP2(dc, old);
    ReleaseDC(nullptr, dc);
}

// Records where the drag starts and the window's rectangle then, captures the mouse and draws the
// first outline.
void TsSkinProvider::BeginOutlineDrag(int hit, POINT screen)
{
    RECT wr;
    GetWindowRect(Window(), &wr);
    outlineHit_ = hit;
    outlineStart_ = screen;
    outlineFrom_ = {wr.left, wr.top, wr.right, wr.bottom};
    outline_ = outlineFrom_;
    SetCapture(Window());
    capturing_ = true;
    DrawOutline(outline_);
}

void TsSkinProvider::MoveOutline(POINT screen)
{
    const TSize least{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    // The new rectangle is the start rectangle moved or sized by the mouse's offset, never smaller
    // than the system's minimum tracking size.
    const TRect next =
        DragRect(outlineFrom_, outlineHit_, screen.x - outlineStart_.x, screen.y - outlineStart_.y, least);
    if (next == outline_)
        return;
    // The old outline is inverted again to remove it, then the new one is drawn.
    DrawOutline(outline_);
    outline_ = next;
    DrawOutline(outline_);
}

void TsSkinProvider::EndOutlineDrag(bool apply)
{
    if (outlineHit_ == fhNowhere)
        return;
    // Cleared before anything else, so a second call, for example from a capture change during
    // ReleaseCapture, returns at once.
    outlineHit_ = fhNowhere;
    DrawOutline(outline_);
    if (capturing_) {
        // capturing_ is cleared before ReleaseCapture, so the WM_CAPTURECHANGED it sends does not
        // also reset the buttons.
        capturing_ = false;
        ReleaseCapture();
    }
    // A drag that ends where it started moves nothing.
    if (apply && !(outline_ == outlineFrom_))
        MoveWindow(Window(), outline_.Left, outline_.Top, outline_.Width(), outline_.Height(), TRUE);
}

void TsSkinProvider::OnMouseMove(TMessage& message)
{
    if (OutlineDragging()) {
        MoveOutline(MessagePoint(message));
        message.Result = 0;
        return;
    }
    // While a button is pressed, moving off it or back on changes its look through the same hit
    // test.
    if (capturing_) {
        ShowChanges(buttons_.MouseOver(HitTest(MessagePoint(message))));
        message.Result = 0;
        return;
    }
    CallDefault(message);
}

void TsSkinProvider::OnButtonUp(TMessage& message)
{
    if (OutlineDragging()) {
        MoveOutline(MessagePoint(message));
        EndOutlineDrag(true);
        message.Result = 0;
        return;
    }
    if (!buttons_.Pressed()) {
        if (capturing_) {
            capturing_ = false;
            ReleaseCapture();
        }
        CallDefault(message);
        return;
    }
    CaptionButtonStates::Changes changes;
    // Release returns the hit whose command is due, which is none when the mouse was let go off
    // the pressed button.
    const int due = buttons_.Release(HitTest(MessagePoint(message)), changes);
    if (capturing_) {
        capturing_ = false;
        ReleaseCapture();
    }
    ShowChanges(changes);
    message.Result = 0;
    // The command runs last, after the capture is released and the button looks are shown, since
    // it may close or resize the form.
    RunButtonCommand(due);
}

// Runs a caption button's command through WM_SYSCOMMAND, so the form handles it as it would from
// the system frame. Other hits are title buttons.
void TsSkinProvider::RunButtonCommand(int hit)
{
    const HWND w = Window();
    switch (hit) {
    case fhClose: SendMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case fhMinButton:
        SendMessageW(w, WM_SYSCOMMAND, IsIconic(w) ? SC_RESTORE : SC_MINIMIZE, 0);
        cacheDirty_ = true;
        break;
    case fhMaxButton: SendMessageW(w, WM_SYSCOMMAND, IsZoomed(w) ? SC_RESTORE : SC_MAXIMIZE, 0); break;
    case fhHelp:
        SendMessageW(w, WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
        cacheDirty_ = true;
        PaintFrame();
        break;
    default: FireTitleButton(hit, false); break;
    }
}

void TsSkinProvider::OnNcDoubleClick(TMessage& message)
{
    const int hit = static_cast<int>(message.WParam);
    const CaptionButtonSet b = ButtonSet();
    message.Result = 0;
    // A caption double-click toggles zoom only where Close is visible and Maximize or Restore is
    // enabled.
    if (hit == fhCaption) {
        if (b.VisibleClose && (b.EnabledMax || b.EnabledRestore))
            SendMessageW(Window(), WM_SYSCOMMAND, IsZoomed(Window()) || IsIconic(Window()) ? SC_RESTORE : SC_MAXIMIZE,
                         0);
        return;
    }
    if (hit == fhSysMenu) {
        // A double-click on the icon closes the form, as it does on the system frame.
        SendMessageW(Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
    CallDefault(message);
}

void TsSkinProvider::ShowSystemMenuBelowIcon()
{
    const FrameLayout l = Layout();
    const POINT origin = FrameOrigin();
    // The menu opens at the icon's bottom-left corner on the screen.
    ShowSystemMenu(origin.x + l.Icon.Left, origin.y + l.Icon.Bottom);
}

// Opens the window menu at a screen point, with skinned menus when they are switched on.
void TsSkinProvider::ShowSystemMenu(int x, int y)
{
    // The six standard commands are offered by the form's own rules (its
    // buttons, border and state, not the system's frame, which the skin
    // replaced); the choice goes through the normal system-command path.
    const HWND w = Window();
    SystemMenuInput in;
    in.Buttons = ButtonSet();
    switch (form_->BorderStyle()) {
    case TFormBorderStyle::bsNone: in.Border = TMenuBorderKind::None; break;
    case TFormBorderStyle::bsSingle: in.Border = TMenuBorderKind::Single; break;
    case TFormBorderStyle::bsSizeable: in.Border = TMenuBorderKind::Sizeable; break;
    case TFormBorderStyle::bsDialog: in.Border = TMenuBorderKind::Dialog; break;
    }
    in.Maximized = IsZoomed(w) != FALSE;
    in.Minimized = IsIconic(w) != FALSE;
    // The skinned menu object is created on first use and kept for later menus.
    if (SkinnedWindowMenus() && systemMenu_ == nullptr)
        systemMenu_ = new TsSystemMenu(this);
    ShowWindowMenu(w, x, y, in, SkinnedWindowMenus() ? systemMenu_ : nullptr, MakeSkinMenu);
}

}  // namespace taramel
