/*
 * Paints the application's menus with the current skin. Activate walks every component under
 * Application and hands popup menus and main-menu bars to owner drawing by installing measure and
 * draw handlers on their items. MeasureItem and DrawItem then measure each popup item and paint it
 * into an off-screen bitmap that is laid over a cached picture of the whole popup. That picture is
 * keyed by the popup's first visible item and its shown serial. Building a picture also shapes the
 * popup window, with a window region for the cut-out corners and either a skin-wrapper message or
 * a subclass. The cache, the lazily measured SkinBorderWidth (-1 until measured) and the shaping_
 * flag are shared across these calls, and SkinChanged clears them. Whenever the manager is
 * inactive or its skin is not ready, items fall back to DrawPlain in system colours.
 */
#include "engine/SkinableMenus_win.h"

#include <commctrl.h>

#include <algorithm>

#include "base/ScopedFlag.h"
#include "engine/ControlPaint_win.h"
#include "engine/MenuPaint.h"
#include "engine/SkinCommand_win.h"
#include "engine/SkinDelivery_win.h"
#include "engine/SkinManager_win.h"
#include "framework/Application.h"
#include "framework/Unicode.h"
#include "paint/GdiObjects_win.h"
#include "paint/SectionPaint.h"
#include "paint/Text_win.h"
#include "render/BitmapCopy.h"
#include "render/Bitmap_win.h"
#include "render/FactorOps.h"
#include "skin/SkinLookups.h"

namespace taramel {

namespace {

// The same id is used when the subclass is installed in ShapePopupWindow and when it is removed in
// the destructor and in SkinChanged, so each window carries at most one subclass of ours.
constexpr UINT_PTR kPopupSubclassId = 0x4D4E55;  // one subclass of ours per popup window
// Width in pixels of the strip left of a column-break item that CopyBorderStrips fills from the
// picture; it is clamped so it never starts left of x = 0.
constexpr int kColumnGap = 4;
// Right inset in pixels for shortcut text, shared by PaintNormal and DrawPlain.
constexpr int kShortcutRight = 8;

// The font of the DC made bold (for the default item); null when it cannot
// be made.
HFONT BoldCopyOf(HDC dc)
{
    // Reads the LOGFONT of whatever font is selected in the DC. If GetObjectW fails it returns 0
    // and the result is null, so callers keep the DC's own font. Callers own the returned font and
    // wrap it in OwnedGdi.
    LOGFONTW lf{};
    if (GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof(lf), &lf) == 0)
        return nullptr;
    lf.lfWeight = FW_BOLD;
    return CreateFontIndirectW(&lf);
}

// Whether the font has a glyph for each of the window-command symbols.
bool HasCommandSymbols(const wchar_t* face)
{
    LOGFONTW lf{};
    // A negative height asks for character height. The result depends only on the face name and on
    // glyph coverage, not on this size.
    lf.lfHeight = -13;
    lf.lfCharSet = SYMBOL_CHARSET;
    // lf is zero-initialised, so copying at most LF_FACESIZE - 1 characters keeps the name
    // terminated even when the face name is too long.
    wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    OwnedGdi<HFONT> font(CreateFontIndirectW(&lf));
    // A memory DC compatible with the screen is enough for glyph lookup. The old font is selected
    // back before the DC is deleted, and OwnedGdi frees the font afterwards.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font.Get());
    wchar_t actual[LF_FACESIZE] = {};
    // The font mapper may substitute another face when the requested one is not installed. The
    // name actually chosen is therefore read back and compared case-insensitively below.
    GetTextFaceW(dc, LF_FACESIZE, actual);
    WORD glyphs[4] = {};
    // All three conditions must hold: the face is the real one, four indices came back, and none
    // is 0xFFFF, which GGI_MARK_NONEXISTING_GLYPHS writes for a missing glyph. Short-circuiting
    // skips the glyph query when the face was substituted.
    const bool all = _wcsicmp(actual, face) == 0 &&
                     GetGlyphIndicesW(dc, L"01r2", 4, glyphs, GGI_MARK_NONEXISTING_GLYPHS) == 4 &&
                     std::none_of(std::begin(glyphs), std::end(glyphs), [](WORD g) { return g == 0xFFFF; });
    SelectObject(dc, old);
    DeleteDC(dc);
    return all;
}

// The window-command symbols come from "Webdings"; where that font lacks
// them (wine's has only a few of its letters) from "Marlett", whose letters
// for these four symbols are the same.
const wchar_t* SymbolFontName()
{
    // A function-local static, so the font test runs once, on first use; the chosen name stays
    // fixed for the rest of the process.
    static const wchar_t* name = HasCommandSymbols(L"Webdings") ? L"Webdings" : L"Marlett";
    return name;
}

// The system's check mark or radio bullet ("Marlett" "a" and "h") in the
// item's text colours.
void DrawBuiltInMenuMark(HDC dc, const RECT& r, bool radio, const TSkinTables& t, int section, bool enabled, bool hot)
{
    LOGFONTW lf{};
    // The mark's font is as tall as its box. For example, a 16-pixel-high rect gives lfHeight -16,
    // a 16-pixel character height.
    lf.lfHeight = -(r.bottom - r.top);
    lf.lfCharSet = SYMBOL_CHARSET;
    wcscpy(lf.lfFaceName, L"Marlett");
    OwnedGdi<HFONT> font(CreateFontIndirectW(&lf));
    HGDIOBJ old = SelectObject(dc, font.Get());
    // Drawing through DrawSectionText with the item's section and its enabled and hot flags gives
    // the mark the same colour as the caption.
    DrawSectionText(dc, radio ? "h" : "a", &t, section, enabled, hot,
                    DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX | DT_NOCLIP, r);
    // The previous font is selected back before OwnedGdi deletes the mark font at scope exit, so
    // the DC never holds a deleted font.
    SelectObject(dc, old);
}

// Maps the menu text alignment to DrawText flags. mtaLeft and any value not listed end as DT_LEFT.
UINT AlignmentFlags(TMenuTextAlign align)
{
    switch (align) {
    case mtaRight: return DT_RIGHT;
    case mtaCenter: return DT_CENTER;
    case mtaLeft: break;
    }
    return DT_LEFT;
}

// Subclass procedure for popup windows. data is the TsSkinableMenus pointer passed to
// SetWindowSubclass in ShapePopupWindow.
LRESULT CALLBACK PopupWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                 DWORD_PTR data)
{
    try {
        switch (message) {
        // The items and the border strips cover the whole window: the
        // system's grey would only flash under them.
        case WM_ERASEBKGND:
        // Returning 1 for these two messages reports them handled and skips DefSubclassProc, so
        // the system never paints its own background or frame.
        case WM_NCPAINT: return 1;
        // WM_NCDESTROY is the window's last message. The subclass is removed and the window's
        // cached picture dropped here; the message still goes on to DefSubclassProc below.
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, PopupWindowProc, id);
            reinterpret_cast<TsSkinableMenus*>(data)->PopupWindowGone(window);
            break;
        default: break;
        }
    } catch (...) {
        HandleCallbackException();
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

// Keeps a reference to the manager, so the manager must outlive this object.
TsSkinableMenus::TsSkinableMenus(TsSkinManager& manager) : manager_(manager) {}

TsSkinableMenus::~TsSkinableMenus()
{
    // Only windows that still exist are unsubclassed; IsWindow filters out handles of popups
    // already destroyed.
    for (const auto& entry : cache_)
        if (entry->Window != nullptr && IsWindow(entry->Window))
            RemoveWindowSubclass(entry->Window, PopupWindowProc, kPopupSubclassId);
}

// Each size is clamped to 0..60; for example, a Margin of 100 becomes 60 and -5 becomes 0.
// Alignment is passed through unchanged.
MenuSettings TsSkinableMenus::Settings() const
{
    MenuSettings s;
    s.Alignment = Alignment;
    s.BorderWidth = std::clamp(BorderWidth, 0, 60);
    s.Margin = std::clamp(Margin, 0, 60);
    s.Spacing = std::clamp(Spacing, 0, 60);
    return s;
}

// ---- switching menus to the painter ----

void TsSkinableMenus::Activate(bool active)
{
    // A repeated call with the same state returns without walking the components again.
    if (active == active_)
        return;
    active_ = active;
    // Popup menus are owner-drawn only when activating and the manager wants skinned popups. Main
    // menus get the plain active flag and make that decision in HookMainMenu.
    const bool give = active && manager_.SkinnedPopups();
    // The lambda is held in a std::function so it can call itself. It visits each component
    // depth-first, which reaches menus owned by forms that the application owns.
    std::function<void(TComponent&)> walk = [&](TComponent& owner) {
        for (int i = 0; i < owner.ComponentCount(); ++i) {
            TComponent* c = owner.Components(i);
            // A component that is a popup menu or a main menu is hooked and is then still walked
            // for components it owns.
            if (auto* menu = dynamic_cast<TPopupMenu*>(c))
                HookPopupMenu(*menu, give);
            else if (auto* bar = dynamic_cast<TMainMenu*>(c))
                HookMainMenu(*bar, active);
            walk(*c);
        }
    };
    // With no Application nothing is walked, but active_ has already changed.
    if (Application != nullptr)
        walk(*Application);
}

void TsSkinableMenus::HookPopupMenu(TPopupMenu& menu, bool on)
{
    menu.OwnerDraw = on;
    menu.NoAnimation = on;
    // Only the top-level items are passed here; SetItemHandlers recurses into every submenu.
    for (int i = 0; i < menu.Items.Count(); ++i)
        SetItemHandlers(*menu.Items.Items(i), on);
}

void TsSkinableMenus::HookMainMenu(TMainMenu& menu, bool on)
{
    const bool ready = manager_.SkinReady();
    // With a ready skin but unskinned popups, the bar is left exactly as it is, handlers and
    // OwnerDraw included.
    if (on && ready && !manager_.SkinnedPopups())
        return;
    // Before a skin is ready nothing would measure the top row: the bar
    // stays the system's until then.
    const bool give = on && ready && manager_.SkinnedPopups();
    // Records whether anything changed, so that menu.Changed() is called only when the bar really
    // needs measuring again.
    bool changed = menu.OwnerDraw != give;
    menu.OwnerDraw = give;
    for (int i = 0; i < menu.Items.Count(); ++i) {
        TMenuItem& top = *menu.Items.Items(i);
        // Top-level items get the bar handlers, MeasureMenuBarItem and DrawMenuBarItem, and these
        // replace any existing handlers. HandlersOwner == this stops them from being installed
        // twice.
        if (on && ready && top.HandlersOwner != this) {
            top.OnMeasureItem = [this](TMenuItem* m, HDC dc, int& w, int& h) { MeasureMenuBarItem(*m, dc, w, h); };
            top.OnAdvancedDrawItem = [this](TMenuItem* m, HDC dc, const RECT& r, UINT s) {
                DrawMenuBarItem(*m, dc, r, s);
            };
            top.HandlersOwner = this;
            changed = true;
        } else if (!on && top.HandlersOwner == this) {
            top.OnMeasureItem = nullptr;
            top.OnAdvancedDrawItem = nullptr;
            top.HandlersOwner = nullptr;
            changed = true;
        }
        // Submenu items follow give rather than on, so they stay system-drawn when popups are not
        // skinned.
        for (int k = 0; k < top.Count(); ++k)
            SetItemHandlers(*top.Items(k), give);
    }
    if (changed)
        menu.Changed();
}

void TsSkinableMenus::SetItemHandlers(TMenuItem& item, bool on)
{
    // Turning an item on forces its menu to owner-draw. Turning it off leaves the menu's flag as
    // it was.
    if (TMenu* menu = item.Menu())
        menu->OwnerDraw = menu->OwnerDraw || on;
    // Handlers are installed only on an item with no owner and no handlers of its own, so handlers
    // set by the application are kept. The lambdas capture this, so they must be removed before
    // this object goes away.
    if (on && item.HandlersOwner == nullptr && !item.OnMeasureItem && !item.OnAdvancedDrawItem) {
        item.OnMeasureItem = [this](TMenuItem* i, HDC dc, int& w, int& h) { MeasureItem(*i, dc, w, h); };
        item.OnAdvancedDrawItem = [this](TMenuItem* i, HDC dc, const RECT& r, UINT s) { DrawItem(*i, dc, r, s); };
        item.HandlersOwner = this;
    } else if (!on && item.HandlersOwner == this) {
        item.OnMeasureItem = nullptr;
        item.OnAdvancedDrawItem = nullptr;
        item.HandlersOwner = nullptr;
    }
    // Recurses into every submenu at any depth with the same flag.
    for (int i = 0; i < item.Count(); ++i)
        SetItemHandlers(*item.Items(i), on);
}

void TsSkinableMenus::SkinChanged()
{
    // -1 marks the border width as unmeasured; MeasuredSkinBorderWidth recomputes it from the new
    // tables on the next draw.
    SkinBorderWidth = -1;
    // Live windows are unsubclassed and every picture is dropped, so the next DrawItem rebuilds
    // each popup's background from the new skin.
    for (const auto& entry : cache_)
        if (entry->Window != nullptr && IsWindow(entry->Window))
            RemoveWindowSubclass(entry->Window, PopupWindowProc, kPopupSubclassId);
    cache_.clear();
}

// Measured lazily and kept until SkinChanged resets the field to -1.
int TsSkinableMenus::MeasuredSkinBorderWidth()
{
    if (SkinBorderWidth < 0)
        SkinBorderWidth = MenuSkinBorderWidth(manager_.Tables());
    return SkinBorderWidth;
}

// ---- measuring ----

MenuExtraLine TsSkinableMenus::ExtraLineOf(const TMenuItem& parent) const
{
    // The extra line is resolved from the first visible item's name, or an empty name when none is
    // visible, together with MenuSupport and the application's callback.
    const TMenuItem* first = parent.FirstVisible();
    return ResolveMenuExtraLine(manager_.MenuSupport, first != nullptr ? first->Name : std::string(),
                                manager_.OnGetMenuExtraLineData);
}

TSize TsSkinableMenus::GlyphSize(const TMenuItem& item) const
{
    // Only the item's own non-empty bitmap is reported; otherwise ChooseMenuGlyphSize gets an
    // empty source set.
    MenuGlyphSources g;
    if (item.Bitmap != nullptr && !item.Bitmap->Empty()) {
        g.HasBitmap = true;
        g.Bitmap = TSize{item.Bitmap->Width(), item.Bitmap->Height()};
    }
    return ChooseMenuGlyphSize(g);
}

TSize TsSkinableMenus::MeasureOne(const TMenuItem& item, HDC dc, const MenuExtraLine& extra)
{
    MenuItemMetrics m;
    m.Kind = MenuItemKind(item.Caption);
    m.Glyph = GlyphSize(item);
    m.ExtraLineWidth = extra.Width;
    bool afterBreak = false;
    // AfterBreak is true when the item sits in a column after a break. That is the case when an
    // earlier visible sibling has Break set, or when the item itself breaks and is not the first
    // visible item. For siblings A, B(Break), C: C is after B, B is after a break through the
    // second test, and A is not.
    if (const TMenuItem* parent = item.Parent())
        for (int i = 0; i < parent->Count() && parent->Items(i) != &item; ++i)
            afterBreak = afterBreak || (parent->Items(i)->Visible && parent->Items(i)->Break);
    m.AfterBreak = afterBreak || (item.Break && item.Parent() != nullptr && item.Parent()->FirstVisible() != &item);
    // The default item is measured in bold so its width matches the bold caption that PaintNormal
    // draws. The old font is restored before returning.
    OwnedGdi<HFONT> bold(item.Default ? BoldCopyOf(dc) : nullptr);
    HGDIOBJ old = bold.Get() != nullptr ? SelectObject(dc, bold.Get()) : nullptr;
    // The height of "W" in the chosen font serves as the text line height.
    m.TextHeightW = TextExtentUtf8(dc, "W").cy;
    const std::string text = MenuMeasureText(m.Kind, item.Caption, item.ShortCutText);
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT only fills r. DT_EXPANDTABS makes the tab between caption and shortcut count,
    // and empty text keeps the width at 0.
    if (!text.empty())
        DrawTextUtf8(dc, text, r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
    m.TextWidth = std::max(0, static_cast<int>(r.right - r.left));
    if (old != nullptr)
        SelectObject(dc, old);
    // Settings() is rebuilt, with its clamping, on each call.
    return MeasureMenuItem(Settings(), m);
}

void TsSkinableMenus::MeasureItem(TMenuItem& item, HDC dc, int& width, int& height)
{
    // An item without a parent is measured without any extra line.
    const MenuExtraLine extra =
        item.Parent() != nullptr ? ExtraLineOf(*item.Parent()) : MenuExtraLine{};
    const TSize size = MeasureOne(item, dc, extra);
    width = size.cx;
    height = size.cy;
}

void TsSkinableMenus::MeasureMenuBarItem(TMenuItem& item, HDC dc, int& width, int& height)
{
    OwnedGdi<HFONT> bold(item.Default ? BoldCopyOf(dc) : nullptr);
    HGDIOBJ old = bold.Get() != nullptr ? SelectObject(dc, bold.Get()) : nullptr;
    // Accelerator marks are stripped first, so DT_NOPREFIX measures exactly the characters that
    // are shown.
    const std::string caption = StripAccelerators(item.Caption);
    RECT r{0, 0, 0, 0};
    if (!caption.empty())
        DrawTextUtf8(dc, caption, r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    if (old != nullptr)
        SelectObject(dc, old);
    const int glyph = item.Bitmap != nullptr && !item.Bitmap->Empty() ? item.Bitmap->Width() : 0;
    // The row height comes from SM_CYMENU, the system's menu-bar height. A glyph width of 0 means
    // the item has no bitmap.
    const TSize size = MeasureMenuBarItemSize(static_cast<int>(r.right - r.left), GetSystemMetrics(SM_CYMENU), glyph);
    width = size.cx;
    height = size.cy;
}

// ---- the popup's background ----

std::unique_ptr<TBitmap> TsSkinableMenus::BuildBackground(TSize size, const MenuExtraLine& extra, int glyphColumn,
                                                          TAOR& cut)
{
    // The bitmap is at least 1×1 even for an empty size. The metrics below use the bitmap's real
    // size, not the requested one.
    auto bitmap = std::make_unique<TBitmap>(std::max(size.cx, 1), std::max(size.cy, 1), TPixelFormat::pf24bit);
    MenuBackgroundMetrics m;
    m.Size = TSize{bitmap->Width(), bitmap->Height()};
    m.SkinBorderWidth = MeasuredSkinBorderWidth();
    m.GlyphColumnWidth = glyphColumn;
    m.ExtraLineWidth = extra.Width;
    // A glyph is reported only when the line is shown and the glyph bitmap is non-empty.
    m.HasExtraGlyph = extra.Shown && extra.Data.Glyph != nullptr && !extra.Data.Glyph->Empty();
    if (m.HasExtraGlyph)
        m.ExtraGlyph = TSize{extra.Data.Glyph->Width(), extra.Data.Glyph->Height()};
    // The font height may be negative (character height), so its magnitude is used as the caption
    // height.
    m.ExtraCaptionHeight = std::abs(manager_.MenuSupport.ExtraLineFontHeight);
    // PaintMenuBackground fills the bitmap, appends to cut the rectangles to remove from the
    // window shape, and returns the places of the extra line and its caption.
    const MenuBackgroundLayout layout = PaintMenuBackground(
        manager_.Tables(), m, MenuIcoLineSection(manager_.MenuSupport), extra.Data.SkinSection, *bitmap, cut);
    if (extra.Shown)
        DrawExtraLine(*bitmap, layout, extra);
    return bitmap;
}

void TsSkinableMenus::DrawExtraLine(TBitmap& bitmap, const MenuBackgroundLayout& layout, const MenuExtraLine& extra)
{
    const TSkinTables& t = manager_.Tables();
    // Nothing is drawn unless the skin has the named section and the layout left room for the
    // line.
    const int section = FindSection(t, extra.Data.SkinSection);
    if (!SectionExists(t, section) || layout.ExtraLine.Empty())
        return;
    HDC dc = BitmapDC(bitmap);
    if (dc == nullptr)
        return;
    if (extra.Data.Glyph != nullptr && !layout.ExtraGlyph.Empty()) {
        // BitmapDC takes a non-const bitmap; the glyph is only read from.
        auto& glyph = const_cast<TBitmap&>(*extra.Data.Glyph);
        if (HDC src = BitmapDC(glyph)) {
            // Batched GDI work is flushed so the pixels of both bitmaps are complete before the
            // copy.
            GdiFlush();
            BitBlt(dc, layout.ExtraGlyph.Left, layout.ExtraGlyph.Top, layout.ExtraGlyph.Width(),
                   layout.ExtraGlyph.Height(), src, 0, 0, SRCCOPY);
        }
    }
    LOGFONTW lf{};
    lf.lfHeight = manager_.MenuSupport.ExtraLineFontHeight;
    lf.lfWeight = FW_BOLD;
    lf.lfEscapement = 900;  // reads upward
    // Orientation equals escapement (900 tenths of a degree), so each glyph turns with the
    // baseline.
    lf.lfOrientation = 900;
    lf.lfCharSet = DEFAULT_CHARSET;
    const std::wstring face = Widen(manager_.MenuSupport.ExtraLineFontName);
    wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    OwnedGdi<HFONT> font(CreateFontIndirectW(&lf));
    HGDIOBJ old = SelectObject(dc, font.Get());
    RECT r = ToRECT(layout.ExtraCaption);
    // A turned font starts at the rectangle's bottom-left corner and runs up.
    DrawSectionText(dc, extra.Data.Caption, &t, section, true, false, DT_SINGLELINE | DT_NOCLIP | DT_BOTTOM, r);
    SelectObject(dc, old);
    // Flushes the text so it is in the bitmap before the picture is used.
    GdiFlush();
}

// Finds or builds the picture for a popup. An entry matches only when both the first visible item
// and that item's ShownSerial agree; with no visible item the key is (null, 0).
TsSkinableMenus::PopupBackground* TsSkinableMenus::FindBackground(const TMenuItem& parent, HWND window, HDC dc)
{
    const TMenuItem* first = parent.FirstVisible();
    const std::uint64_t serial = first != nullptr ? first->ShownSerial() : 0;
    // The linear scan is over a small cache holding one entry per open or recently drawn popup.
    for (const auto& entry : cache_)
        if (entry->FirstItem == first && entry->Serial == serial) {
            // An entry built before its window was known gets the window on the first later call
            // that has one, and is shaped then.
            if (entry->Window == nullptr && window != nullptr) {
                entry->Window = window;
                ShapePopupWindow(*entry);
            }
            return entry.get();
        }
    // Pictures of popups whose window has gone are not waited for.
    cache_.erase(std::remove_if(cache_.begin(), cache_.end(),
                                [](const auto& e) { return e->Window != nullptr && !IsWindow(e->Window); }),
                 cache_.end());
    // Dead windows' entries are pruned only on a miss, just before a new entry is built.
    auto entry = std::make_unique<PopupBackground>();
    entry->FirstItem = first;
    entry->Serial = serial;
    entry->ExtraLine = ExtraLineOf(parent);
    // The glyph column is at least 16 pixels wide and grows to the widest visible item's glyph;
    // glyphs of 16 and 24 give 24.
    int glyphWidth = 16;
    for (int i = 0; i < parent.Count(); ++i)
        if (parent.Items(i)->Visible)
            glyphWidth = std::max(glyphWidth, GlyphSize(*parent.Items(i)).cx);
    entry->GlyphColumn = MenuGlyphColumnWidth(Settings(), glyphWidth);
    TSize size;
    RECT wr;
    // The real window size is preferred. Without a window, every item is measured; hidden items
    // add an empty size but keep their Break flag for column layout.
    if (window != nullptr && GetWindowRect(window, &wr)) {
        size = {wr.right - wr.left, wr.bottom - wr.top};
    } else {
        std::vector<MenuPopupEntry> entries;
        for (int i = 0; i < parent.Count(); ++i) {
            const TMenuItem& item = *parent.Items(i);
            entries.push_back({item.Visible ? MeasureOne(item, dc, entry->ExtraLine) : TSize{}, item.Visible,
                               item.Break});
        }
        size = MenuBackgroundSize(Settings(), MeasureMenuPopup(entries));
    }
    entry->Bitmap = BuildBackground(size, entry->ExtraLine, entry->GlyphColumn, entry->Cut);
    // The window may still be null here; FindBackground fills it in on a later hit.
    entry->Window = window;
    cache_.push_back(std::move(entry));
    if (window != nullptr)
        ShapePopupWindow(*cache_.back());
    // Entries are held by unique_ptr, so the returned pointer survives vector growth and stays
    // valid until the entry is erased or the cache is cleared.
    return cache_.back().get();
}

void TsSkinableMenus::ShapePopupWindow(PopupBackground& entry)
{
    // shaping_ blocks nested calls made while the messages below are sent, and TFlagScope resets
    // it on return. A window not yet known is skipped.
    if (shaping_ || entry.Window == nullptr)
        return;
    TFlagScope shaping(shaping_);
    // A window already wrapped by the skin system gets the border message unless it is updating;
    // any other window gets our subclass instead.
    if (AskWindow(entry.Window, CMD_IS_SKINNED)) {
        // The window's wrapper paints the border from our picture; it is
        // told once, when the window shows.
        if (!AskWindow(entry.Window, CMD_SET_UPDATING))
            SendMessageW(entry.Window, SM_ALPHACMD, MakeSkinWParam(CMD_MENU_BORDER), 0);
    } else {
        // Installed once per window and id: a second call only renews the
        // data.
        SetWindowSubclass(entry.Window, PopupWindowProc, kPopupSubclassId, reinterpret_cast<DWORD_PTR>(this));
    }
    // Nothing cut out: the window keeps its whole rectangle.
    if (entry.Cut.empty()) {
        // A null region gives the window back its full rectangle; earlier cut-outs are removed.
        SetWindowRgn(entry.Window, nullptr, FALSE);
        return;
    }
    // Starts from the whole picture's rectangle and subtracts each cut rectangle. OwnedGdi frees
    // each piece, while region is not wrapped because SetWindowRgn takes it.
    HRGN region = CreateRectRgn(0, 0, entry.Bitmap->Width(), entry.Bitmap->Height());
    for (const TRect& r : entry.Cut) {
        OwnedGdi<HRGN> piece(CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom));
        CombineRgn(region, region, piece.Get(), RGN_DIFF);
    }
    // The system owns the region from here on.
    SetWindowRgn(entry.Window, region, FALSE);
}

TBitmap* TsSkinableMenus::PopupPicture(HWND window) const
{
    // A null window never matches, so entries still waiting for their window are not returned.
    for (const auto& entry : cache_)
        if (entry->Window == window && window != nullptr)
            return entry->Bitmap.get();
    return nullptr;
}

// Called from PopupWindowProc on WM_NCDESTROY for the window being destroyed.
void TsSkinableMenus::PopupWindowGone(HWND window)
{
    // Only this window's picture: the popups it opened from stay open.
    cache_.erase(std::remove_if(cache_.begin(), cache_.end(), [&](const auto& e) { return e->Window == window; }),
                 cache_.end());
}

// ---- items ----

void TsSkinableMenus::CopyBorderStrips(const PopupBackground& entry, const TMenuItem& item, const RECT& itemInWindow)
{
    // Strip geometry uses the item's rect in window coordinates. The first- and last-visible flags
    // decide whether the top or bottom border strip belongs to this item.
    const TMenuItem* parent = item.Parent();
    const MenuBorderStrips strips = MenuItemBorderStrips(
        Settings(), {entry.Bitmap->Width(), entry.Bitmap->Height()}, ToTRect(itemInWindow),
        parent != nullptr && parent->FirstVisible() == &item, parent != nullptr && parent->LastVisible() == &item,
        entry.ExtraLine.Width, std::max(0, SkinBorderWidth));
    // A window DC, because the border strips lie in the non-client frame outside the client area.
    // It is released at the end; the early return has nothing to release.
    HDC dc = GetWindowDC(entry.Window);
    if (dc == nullptr)
        return;
    // Picture coordinates equal window coordinates, so each non-empty strip is copied from the
    // same place it is drawn to.
    for (const TRect& r : {strips.Top, strips.Bottom, strips.Left, strips.Right})
        if (!r.Empty())
            CopyBitmapToDC(*entry.Bitmap, dc, ToRECT(r), r.Left, r.Top);
    // Below the last item of a column, down to the popup's bottom: a shorter
    // column would otherwise leave the system's colour under it.
    const TMenuItem* next = item.NextVisible();
    // The item is last in its column when no visible item follows or the next one starts a new
    // column.
    if (next == nullptr || next->Break) {
        const RECT below{itemInWindow.left, itemInWindow.bottom, itemInWindow.right, entry.Bitmap->Height()};
        // Skipped when the item already reaches the picture's bottom.
        if (below.bottom > below.top)
            CopyBitmapToDC(*entry.Bitmap, dc, below, below.left, below.top);
    }
    if (item.Break && parent != nullptr && parent->FirstVisible() != &item) {
        // Fills the gap left of an item that starts a new column; std::max keeps the left edge at
        // 0 or more. An item at left 2 gives a gap from 0 to 2.
        const RECT gap{std::max(0L, itemInWindow.left - kColumnGap), itemInWindow.top, itemInWindow.left,
                       itemInWindow.bottom};
        CopyBitmapToDC(*entry.Bitmap, dc, gap, gap.left, gap.top);
    }
    ReleaseDC(entry.Window, dc);
}

void TsSkinableMenus::PaintDivider(TBitmap& bitmap, const TRect& inBackground, const PopupBackground& entry)
{
    const TSkinTables& t = manager_.Tables();
    const TRect item{0, 0, bitmap.Width(), bitmap.Height()};
    // The item bitmap excludes the extra line, so the divider rect is computed with the item
    // shifted right by that width and then shifted back. With a 20-pixel line, the item moves to x
    // 20 and the result moves by -20.
    const TRect line = Moved(MenuDividerRect(Settings(), Moved(item, entry.ExtraLine.Width, 0), entry.ExtraLine.Width,
                                             entry.GlyphColumn),
                             -entry.ExtraLine.Width, 0);
    // The skin's divider is tried first; when it reports nothing drawn, a two-pixel grey and white
    // etched line is drawn instead.
    if (PaintMenuDivider(t, bitmap, *entry.Bitmap, {inBackground.Left, inBackground.Top}, line))
        return;
    HDC dc = BitmapDC(bitmap);
    if (dc == nullptr || line.Empty())
        return;
    // Grey sits one pixel above the middle, with white just under it. A line from 0 to 8 gives
    // grey at y 3 and white at y 4.
    const int y = (line.Top + line.Bottom) / 2 - 1;
    OwnedGdi<HPEN> grey(CreatePen(PS_SOLID, 1, RGB(0x80, 0x80, 0x80)));
    OwnedGdi<HPEN> white(CreatePen(PS_SOLID, 1, RGB(0xFF, 0xFF, 0xFF)));
    HGDIOBJ old = SelectObject(dc, grey.Get());
    MoveToEx(dc, line.Left, y, nullptr);
    LineTo(dc, line.Right, y);
    SelectObject(dc, white.Get());
    MoveToEx(dc, line.Left, y + 1, nullptr);
    LineTo(dc, line.Right, y + 1);
    SelectObject(dc, old);
    GdiFlush();
}

void TsSkinableMenus::PaintHeader(TBitmap& bitmap, const TMenuItem& item, const TRect& inBackground,
                                  const PopupBackground& entry, HDC menuDC)
{
    const TSkinTables& t = manager_.Tables();
    // The header starts from the picture's pixels at its place, so a skin without TOOLBAR still
    // shows the popup background.
    CopyBitmapRect(bitmap, 0, 0, *entry.Bitmap, inBackground);
    const int section = FindSection(t, "TOOLBAR");
    const TRect area{0, 0, bitmap.Width(), bitmap.Height()};
    if (SectionExists(t, section))
        PaintSection(t, section, "TOOLBAR", BgCacheFromBitmap(bitmap, 0, 0), {}, {&bitmap, area, 0, 0}, 0, true);
    HDC dc = BitmapDC(bitmap);
    if (dc == nullptr)
        return;
    OwnedGdi<HFONT> bold(BoldCopyOf(menuDC));
    // Uses a bold copy of the menu DC's font, or that font itself when no bold copy can be made.
    HGDIOBJ old = SelectObject(dc, bold.Get() != nullptr ? bold.Get() : GetCurrentObject(menuDC, OBJ_FONT));
    RECT r = ToRECT(area);
    // Text colours come from TOOLBAR when present, otherwise from MAINMENU.
    const int textSection = SectionExists(t, section) ? section : FindSection(t, "MAINMENU");
    DrawSectionText(dc, MenuHeaderText(item.Caption), &t, textSection, true, false,
                    DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX, r);
    SelectObject(dc, old);
    GdiFlush();
}

void TsSkinableMenus::PaintNormal(TBitmap& bitmap, TMenuItem& item, const TRect& inBackground,
                                  const PopupBackground& entry, UINT state, HDC menuDC)
{
    const TSkinTables& t = manager_.Tables();
    const MenuSettings s = Settings();
    // Grayed or disabled both count as disabled, and a disabled item is never hot.
    const bool enabled = (state & (ODS_GRAYED | ODS_DISABLED)) == 0;
    const bool selected = (state & ODS_SELECTED) != 0;
    const bool hot = enabled && (selected || (state & ODS_HOTLIGHT) != 0);
    const TRect area{0, 0, bitmap.Width(), bitmap.Height()};
    MenuItemFace face;
    face.Enabled = enabled;
    face.Selected = selected;
    face.Checked = item.Checked;
    face.Radio = item.RadioItem;
    face.HasGlyph = item.Bitmap != nullptr;
    face.Margin = s.Margin;
    // PaintMenuItemFace reports whether it drew a check or radio mark; when it did not, the system
    // mark below is drawn.
    const bool marked = PaintMenuItemFace(t, bitmap, *entry.Bitmap, {inBackground.Left, inBackground.Top}, face);
    // Falls back to MAINMENU for text colours when the skin has no MENUITEM section.
    int section = FindSection(t, "MENUITEM");
    if (!SectionExists(t, section))
        section = FindSection(t, "MAINMENU");
    const TSize glyph = GlyphSize(item);
    // Centres the glyph vertically; a 22-pixel item with a 16-pixel glyph gives a top of 3.
    const int glyphTop = (bitmap.Height() - glyph.cy) / 2;
    HDC dc = BitmapDC(bitmap);
    // A checked item without a glyph has its check mark in the face; a
    // skin without one gets the system's mark, so that the state is seen.
    if (!marked && dc != nullptr)
        DrawBuiltInMenuMark(dc, RECT{s.Margin, glyphTop, s.Margin + glyph.cx, glyphTop + glyph.cy}, item.RadioItem, t,
                            section, enabled, hot);
    if (item.Bitmap != nullptr && dc != nullptr) {
        auto& own = const_cast<TBitmap&>(*item.Bitmap);
        if (HDC src = BitmapDC(own)) {
            GdiFlush();
            // 32-bit glyphs are blended with their per-pixel alpha at full constant alpha; other
            // formats are copied opaque.
            if (own.PixelFormat() == TPixelFormat::pf32bit) {
                const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
                GdiAlphaBlend(dc, s.Margin, glyphTop, own.Width(), own.Height(), src, 0, 0, own.Width(), own.Height(),
                              blend);
            } else {
                BitBlt(dc, s.Margin, glyphTop, own.Width(), own.Height(), src, 0, 0, SRCCOPY);
            }
        }
    } else if (const char symbol = item.Checked ? '\0' : MenuSystemSymbol(item.Menu() != nullptr ? item.Menu()->Name() : std::string(),
                                                    static_cast<unsigned>(item.Tag));
               symbol != 0 && dc != nullptr) {
        LOGFONTW lf{};
        // Ten points converted to pixels; at 96 dpi MulDiv(10, 96, 72) is 13, giving lfHeight -13.
        lf.lfHeight = -MulDiv(10, GetDeviceCaps(dc, LOGPIXELSY), 72);
        lf.lfCharSet = SYMBOL_CHARSET;
        wcscpy(lf.lfFaceName, SymbolFontName());
        OwnedGdi<HFONT> font(CreateFontIndirectW(&lf));
        HGDIOBJ old = SelectObject(dc, font.Get());
        RECT r{s.Margin, glyphTop, s.Margin + glyph.cx, glyphTop + glyph.cy};
        DrawSectionText(dc, std::string(1, symbol), &t, section, enabled, hot,
                        DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX | DT_NOCLIP, r);
        SelectObject(dc, old);
    }
    if (dc != nullptr) {
        OwnedGdi<HFONT> bold(item.Default ? BoldCopyOf(menuDC) : nullptr);
        HGDIOBJ old = SelectObject(dc, bold.Get() != nullptr ? bold.Get() : GetCurrentObject(menuDC, OBJ_FONT));
        const bool rightToLeft = (GetLayout(menuDC) & LAYOUT_RTL) != 0;
        const MenuCaptionText caption = MenuCaptionForDrawing(item.Caption, Alignment, rightToLeft);
        // The caption starts after the glyph column plus the margin. The right edge leaves room
        // for the margin and one glyph width.
        const int textLeft = entry.GlyphColumn + s.Margin;
        RECT r{textLeft, 0, bitmap.Width() - s.Margin - glyph.cx, bitmap.Height()};
        UINT flags = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | DT_NOCLIP | AlignmentFlags(caption.Align);
        // With ODS_NOACCEL the prefix underline is hidden while the prefix character still marks
        // it.
        if (state & ODS_NOACCEL)
            flags |= DT_HIDEPREFIX;
        DrawSectionText(dc, caption.Text, &t, section, enabled, hot, flags, r);
        if (!item.ShortCutText.empty()) {
            // The shortcut gets its own rect, right-aligned kShortcutRight from the bitmap's edge,
            // and overlaps the caption rect.
            RECT sr{textLeft, 0, bitmap.Width() - kShortcutRight, bitmap.Height()};
            DrawSectionText(dc, item.ShortCutText, &t, section, enabled, hot,
                            DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX | DT_NOCLIP, sr);
        }
        SelectObject(dc, old);
        GdiFlush();
    }
    // The application's hook draws last, over the finished item, in bitmap coordinates starting at
    // (0, 0).
    if (OnDrawItem && dc != nullptr) {
        const RECT r = ToRECT(area);
        OnDrawItem(&item, dc, r, state, smNormal);
        GdiFlush();
    }
    // Disabled items are faded against the picture's pixels at the same place.
    if (!enabled)
        FadeDisabledMenuItem(bitmap, *entry.Bitmap, {inBackground.Left, inBackground.Top});
}

void TsSkinableMenus::PaintMenuBarItem(TMenuItem& item, TBitmap& bitmap, const TBitmap& under, TPoint at, UINT state,
                                       HDC fontDC)
{
    const TSkinTables& t = manager_.Tables();
    const bool enabled = (state & (ODS_GRAYED | ODS_DISABLED)) == 0;
    // Selected and hot-light both make a bar item hot, but only while it is enabled.
    const bool hot = enabled && (state & (ODS_SELECTED | ODS_HOTLIGHT)) != 0;
    MenuItemFace face;
    face.Enabled = enabled;
    face.Selected = hot;
    PaintMenuItemFace(t, bitmap, under, at, face);
    HDC dc = BitmapDC(bitmap);
    if (dc == nullptr)
        return;
    // fontDC may be null; the layout is then left-to-right and the bitmap DC's own font is used.
    const bool rightToLeft = fontDC != nullptr && (GetLayout(fontDC) & LAYOUT_RTL) != 0;
    const TMenuBarItemPlaces places = MenuBarItemPlaces(
        {bitmap.Width(), bitmap.Height()},
        item.Bitmap != nullptr && !item.Bitmap->Empty() ? TSize{item.Bitmap->Width(), item.Bitmap->Height()} : TSize{},
        rightToLeft);
    if (item.Bitmap != nullptr && !places.Glyph.Empty()) {
        auto& own = const_cast<TBitmap&>(*item.Bitmap);
        if (HDC src = BitmapDC(own)) {
            GdiFlush();
            if (own.PixelFormat() == TPixelFormat::pf32bit) {
                const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
                GdiAlphaBlend(dc, places.Glyph.Left, places.Glyph.Top, own.Width(), own.Height(), src, 0, 0,
                              own.Width(), own.Height(), blend);
            } else {
                BitBlt(dc, places.Glyph.Left, places.Glyph.Top, own.Width(), own.Height(), src, 0, 0, SRCCOPY);
            }
        }
    }
    // Bar text colours come from MENULINE, or from MAINMENU when the skin lacks MENULINE.
    int section = FindSection(t, "MENULINE");
    if (!SectionExists(t, section))
        section = FindSection(t, "MAINMENU");
    {
        OwnedGdi<HFONT> bold(item.Default && fontDC != nullptr ? BoldCopyOf(fontDC) : nullptr);
        HGDIOBJ font = bold.Get() != nullptr ? bold.Get() : fontDC != nullptr ? GetCurrentObject(fontDC, OBJ_FONT) : nullptr;
        HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
        UINT flags = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOCLIP;
        if (state & ODS_NOACCEL)
            flags |= DT_HIDEPREFIX;
        DrawSectionText(dc, item.Caption, &t, section, enabled, hot, flags, ToRECT(places.Caption));
        if (old != nullptr)
            SelectObject(dc, old);
    }
    GdiFlush();
    if (OnDrawItem) {
        const RECT r{0, 0, bitmap.Width(), bitmap.Height()};
        OnDrawItem(&item, dc, r, state, smTopLine);
        GdiFlush();
    }
    if (!enabled)
        FadeDisabledMenuItem(bitmap, under, at);
}

void TsSkinableMenus::DrawMenuBarItem(TMenuItem& item, HDC dc, const RECT& rect, UINT state)
{
    const int width = static_cast<int>(rect.right - rect.left), height = static_cast<int>(rect.bottom - rect.top);
    // Without an active manager and a ready skin, the bar item is drawn in system colours.
    if (!manager_.Active() || !manager_.SkinReady()) {
        DrawPlain(item, dc, rect, state);
        return;
    }
    // An empty rect draws nothing, so no zero-sized bitmap is created.
    if (width <= 0 || height <= 0)
        return;
    // under holds the bar's own line at this item's size. It serves as the background for the face
    // and for fading, and the item is drawn into a second bitmap copied to rect.
    TBitmap under(width, height, TPixelFormat::pf24bit);
    PaintMenuLine(manager_.Tables(), under, {0, 0, width, height});
    TBitmap bitmap(width, height, TPixelFormat::pf24bit);
    PaintMenuBarItem(item, bitmap, under, {0, 0}, state, dc);
    CopyBitmapToDC(bitmap, dc, rect, 0, 0);
}

void TsSkinableMenus::DrawPlain(TMenuItem& item, HDC dc, const RECT& rect, UINT state)
{
    const bool selected = (state & ODS_SELECTED) != 0;
    // The system fallback: a highlight or menu colour fill, then a divider or text.
    FillRect(dc, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    if (item.IsLine()) {
        // A divider gets a two-pixel band across the middle, inset 2 pixels, with an etched top
        // edge.
        RECT line{rect.left + 2, (rect.top + rect.bottom) / 2 - 1, rect.right - 2, (rect.top + rect.bottom) / 2 + 1};
        DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
        return;
    }
    SetBkMode(dc, TRANSPARENT);
    // Grayed text wins over selection colours.
    SetTextColor(dc, GetSysColor((state & ODS_GRAYED) ? COLOR_GRAYTEXT
                                                      : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    // The caption starts 24 pixels in and keeps & prefixes; the shortcut is drawn right-aligned in
    // the same rect.
    RECT r{rect.left + 24, rect.top, rect.right - kShortcutRight, rect.bottom};
    DrawTextUtf8(dc, item.Caption, r, DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS);
    if (!item.ShortCutText.empty())
        DrawTextUtf8(dc, item.ShortCutText, r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
}

void TsSkinableMenus::DrawItem(TMenuItem& item, HDC dc, const RECT& rect, UINT state)
{
    TMenuItem* parent = item.Parent();
    // An item without a parent has no popup picture to key on, so it is drawn plain.
    if (!manager_.Active() || !manager_.SkinReady() || parent == nullptr) {
        DrawPlain(item, dc, rect, state);
        return;
    }
    // Called for its side effect: SkinBorderWidth is measured before FindBackground and
    // CopyBorderStrips read it.
    MeasuredSkinBorderWidth();
    // WindowFromDC may give null; the picture is then sized by measuring and no border strips are
    // copied.
    HWND window = WindowFromDC(dc);
    PopupBackground* entry = FindBackground(*parent, window, dc);
    if (entry == nullptr || entry->Bitmap == nullptr)
        return;
    // The item's place in the popup window, whose picture the background is.
    POINT origin{0, 0};
    RECT itemInWindow = rect;
    if (window != nullptr) {
        RECT wr;
        GetWindowRect(window, &wr);
        // Converts client coordinates to window coordinates. A window at (100, 100) with its
        // client origin at (103, 103) moves the rect by (3, 3).
        ClientToScreen(window, &origin);
        OffsetRect(&itemInWindow, origin.x - wr.left, origin.y - wr.top);
        CopyBorderStrips(*entry, item, itemInWindow);
    }
    const int extra = entry->ExtraLine.Width;
    // The item bitmap excludes the extra line strip on the left; an item no wider than the strip
    // draws nothing.
    const int width = std::max(0, static_cast<int>(rect.right - rect.left) - extra);
    const int height = std::max(0, static_cast<int>(rect.bottom - rect.top));
    if (width == 0 || height == 0)
        return;
    const TRect inBackground{itemInWindow.left + extra, itemInWindow.top, itemInWindow.left + extra + width,
                             itemInWindow.top + height};
    // Each kind lays the background under it first.
    TBitmap bitmap(width, height, TPixelFormat::pf24bit);
    // smTopLine items are drawn like normal ones inside popups.
    switch (MenuItemKind(item.Caption)) {
    case smDivider: PaintDivider(bitmap, inBackground, *entry); break;
    case smCaption: PaintHeader(bitmap, item, inBackground, *entry, dc); break;
    case smNormal:
    case smTopLine: PaintNormal(bitmap, item, inBackground, *entry, state, dc); break;
    }
    const RECT to{rect.left + extra, rect.top, rect.left + extra + width, rect.top + height};
    CopyBitmapToDC(bitmap, dc, to, 0, 0);
    if (extra > 0) {
        // The extra line runs down the popup beside every item.
        const RECT strip{rect.left, rect.top, rect.left + extra, rect.bottom};
        // The strip is copied from the picture at this item's window position, so the extra line's
        // slices line up from item to item.
        CopyBitmapToDC(*entry->Bitmap, dc, strip, itemInWindow.left, itemInWindow.top);
    }
}

}  // namespace taramel
