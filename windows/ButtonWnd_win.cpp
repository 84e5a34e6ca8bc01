/*
 * Skinned painting and message handling for push buttons, check boxes and radio buttons. Each
 * Paint measures the window, fills a cache bitmap from the skin section over the parent
 * background, and draws the caption, focus and mark or glyph into it through WithCacheDC. It then
 * dims the cache when the window is disabled and copies it to the target DC. SkinWndProc answers
 * paint messages through Paint. On messages where the system button would redraw itself, the
 * original procedure runs without that redraw and the skin repaints afterwards. Mouse enter and
 * leave arrive as SM_ALPHACMD commands, and everything unhandled goes to TacMainWnd.
 */
#include "windows/ButtonWnd_win.h"

#include <algorithm>

#include "engine/ControlPaint_win.h"
#include "engine/GlowWindows_win.h"
#include "engine/SkinCommand_win.h"
#include "engine/SkinManager_win.h"
#include "engine/WrapperLayout.h"
#include "paint/BuiltInLooks_win.h"
#include "paint/Masks.h"
#include "paint/Text.h"
#include "paint/Text_win.h"
#include "render/Bitmap_win.h"
#include "render/PaintDisabled.h"
#include "skin/SkinLookups.h"

namespace taramel {

namespace {

// Draws into the cache through a DC of its own; nothing when the cache has
// no DC (an empty window).
template <typename F>
void WithCacheDC(TBitmap& cache, HFONT font, F&& draw)
{
    // The saved DC state undoes the font selection. GdiFlush lets later direct work on the bitmap,
    // such as dimming or glyph drawing, see the finished text.
    if (HDC dc = BitmapDC(cache)) {
        const int saved = SaveDC(dc);
        SelectObject(dc, font);
        draw(dc);
        RestoreDC(dc, saved);
        GdiFlush();
    }
}

}  // namespace

// ---- shared ----

void TacButtonBaseWnd::BlendDisabled(TBitmap& cache, const BgCache& bg)
{
    // Enabled windows leave the cache untouched. Disabled ones are blended toward the parent
    // background they were drawn over, with the skin's background colour.
    if (!IsWindowEnabled(Handle()))
        PaintDisabled(cache, dkBlended, DisabledBackground{bg.Bitmap, bg.X, bg.Y, bg.SolidColor}, 0, 0,
                      SkinData().GetBackgroundColor(false, Handle()));
}

UINT TacButtonBaseWnd::PrefixFlags() const
{
    // While the window's UI state hides accelerators, DT_HIDEPREFIX keeps the ampersand-marked
    // letter from being underlined.
    const auto ui = static_cast<unsigned>(SendMessageW(Handle(), WM_QUERYUISTATE, 0, 0));
    return (ui & UISF_HIDEACCEL) != 0 ? DT_HIDEPREFIX : 0;
}

LRESULT TacButtonBaseWnd::CallPrevForLook(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case BM_CLICK:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CAPTURECHANGED: {
        HWND window = Handle();
        // The original procedure does the click, key and capture work. The handle is taken first
        // because that call may destroy or detach the window, and repainting is skipped in that
        // case.
        const LRESULT result = CallPrevWndProc(msg, wParam, lParam);
        if (IsWindow(window) && !Detached())
            Repaint();
        return result;
    }
    default:
        // Any other message reaches the original procedure without its own drawing.
        return CallPrevWithoutRedraw(msg, wParam, lParam);
    }
}

// ---- push buttons ----

bool TacBtnWnd::IsDefault() const
{
    // Inside a dialog any default kind counts; an adopted control only
    // when it is the plain default push button.
    return InDialog ? (Style() & 1) != 0 : (Style() & 0xF) == BS_DEFPUSHBUTTON;
}

int TacBtnWnd::CurrentState()
{
    PushButtonInput in;
    const unsigned state = ButtonState();
    in.Pushed = (state & BST_PUSHED) != 0;
    in.Enabled = IsWindowEnabled(Handle()) != FALSE;
    in.Focused = GetFocus() == Handle();
    in.Hot = IsHotWindow();
    in.Default = IsDefault();
    // PushButtonState turns the inputs into one state number.
    const int result = PushButtonState(in);
    // While the button is drawn pressed, every glow window is hidden.
    if (result == 2)
        HideAllGlowWindows();
    return result;
}

UINT TacBtnWnd::TextFlags() const
{
    return (Style() & BS_MULTILINE) != 0 ? DT_WORDBREAK : DT_SINGLELINE;
}

TSize TacBtnWnd::TextSize(HDC dc)
{
    // The height comes from measuring with DT_CALCRECT in the width PushButtonTextWidth leaves
    // beside the glyph.
    RECT r{0, 0, PushButtonTextWidth(WndSize.cx, GlyphSize().cx), 0};
    DrawTextUtf8(dc, CaptionUtf8(), r, DT_CALCRECT | DT_EXPANDTABS | DT_CENTER | TextFlags());
    return TSize{r.right - r.left, r.bottom - r.top};
}

TRect TacBtnWnd::TextRect(HDC dc, int state)
{
    return PushButtonTextRect(TSize{WndSize.cx, WndSize.cy}, TextSize(dc), state == 2);
}

void TacBtnWnd::PrepareCache(int state, const BgCache& bg)
{
    // The base cache is prepared first; PaintControlSection then draws the section's image for
    // this state over the parent background.
    TBitmap& cache = TacMainWnd::PrepareCache();
    PaintControlSection(SkinData(), bg, true, cache, TRect{0, 0, WndSize.cx, WndSize.cy}, state);
}

void TacBtnWnd::DrawCaption(HDC dc, int state)
{
    if (Caption().empty())
        return;
    const TRect t = TextRect(dc, state);
    const RECT r = ToRECT(t);
    const TsCommonData& data = SkinData();
    // Any state other than 0 is passed to DrawSectionText as the active flag, so hot and pressed
    // captions share one text look.
    DrawSectionText(dc, CaptionUtf8(), data.Tables(), data.SectionIndex, IsWindowEnabled(Handle()) != FALSE,
                    state != 0, DT_CENTER | DT_EXPANDTABS | TextFlags() | PrefixFlags(), r);
    const TsGeneralData* section = data.Section();
    // The dotted focus frame is drawn only when the button is enabled, has BST_FOCUS and its
    // section sets ShowFocus. It is flushed first because the frame changes bitmap pixels
    // directly.
    if (IsWindowEnabled(Handle()) && (ButtonState() & BST_FOCUS) != 0 && section != nullptr && section->ShowFocus) {
        GdiFlush();
        DrawDottedFocus(*SkinData().CacheBmp, TRect{t.Left - 1, t.Top - 1, t.Right + 1, t.Bottom + 1});
    }
}

void TacBtnWnd::Paint(HDC dc)
{
    // When the window cannot be measured nothing is drawn and the target DC keeps its contents.
    if (!MeasureWindow())
        return;
    // The state is computed once so the section, caption and glyph all agree.
    const int state = CurrentState();
    const BgCache bg = ParentBackground();
    PrepareCache(state, bg);
    TBitmap& cache = *SkinData().CacheBmp;
    WithCacheDC(cache, WindowFont(), [&](HDC cacheDC) { DrawCaption(cacheDC, state); });
    DrawGlyph(state);
    // Dimming comes after the caption and glyph so that they are dimmed too; the cache is marked
    // clean before it is copied out.
    BlendDisabled(cache, bg);
    SkinData().CacheDirty = false;
    CopyCacheTo(dc);
}

LRESULT TacBtnWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Without an active skin or a usable section the window is handled like any other main
    // wrapper.
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    TsCommonData& data = SkinData();
    switch (msg) {
    case SM_ALPHACMD:
        switch (SkinCommandOf(wParam)) {
        case CMD_MOUSE_ENTER: {
            POINT cursor;
            RECT rect;
            GetCursorPos(&cursor);
            GetWindowRect(Handle(), &rect);
            // Enter counts only once (MouseAbove) and only when the window is hot and the cursor
            // is really inside it. Then it repaints hot and shows the glow.
            if (!data.MouseAbove && IsHotWindow() && PtInRect(&rect, cursor)) {
                data.MouseAbove = true;
                Repaint();
                data.ShowGlow(true, Handle());
            }
            return 0;
        }
        case CMD_MOUSE_LEAVE:
            // A leave without a matching enter is ignored.
            if (data.MouseAbove) {
                HideAllGlowWindows();
                data.MouseAbove = false;
                Repaint();
            }
            return 0;
        default:
            break;
        }
        break;
    case WM_MOVE:
        // A section with transparency shows what lies beneath, so a hot button that moves is
        // repainted over its new background.
        if (const TsGeneralData* s = data.Section();
            s != nullptr && (s->Transparency > 0 || s->HotTransparency > 0) && IsHotWindow())
            Repaint();
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // On an enabled button the focus flag is recorded and the original procedure runs without
        // redrawing. Disabled buttons fall through to TacMainWnd.
        if (IsWindowEnabled(Handle())) {
            data.Focused = msg == WM_SETFOCUS;
            return CallPrevWithoutRedraw(msg, wParam, lParam);
        }
        break;
    case WM_SETTEXT: {
        // The original procedure stores the text first; ReadCaption then refreshes the cached
        // caption before the repaint.
        const LRESULT result = CallPrevWithoutRedraw(msg, wParam, lParam);
        ReadCaption();
        Repaint();
        return result;
    }
    case WM_ENABLE:
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case BM_CLICK:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CAPTURECHANGED:
        // The button draws its new state itself on these: it is drawn from
        // the skin instead.
        if (IsWindowVisible(Handle()))
            return CallPrevForLook(msg, wParam, lParam);
        // An invisible button passes these messages on to TacMainWnd instead.
        break;
    case WM_PAINT:
    case WM_PRINT:
    case WM_PRINTCLIENT:
    case WM_ERASEBKGND:
    case WM_NCPAINT: {
        // The skin look is applied lazily, on the first WM_PAINT that finds it missing.
        if (msg == WM_PAINT && !SkinLookApplied)
            ApplySkinLook();
        LRESULT result = 0;
        AnswerPaintMessage(msg, wParam, true, result, [this](HDC dc) { Paint(dc); });
        return result;
    }
    case WM_UPDATEUISTATE:
        // The state changes (the window keeps it); the look follows.
        CallPrevWithoutRedraw(msg, wParam, lParam);
        return 1;
    default:
        break;
    }
    return TacMainWnd::SkinWndProc(msg, wParam, lParam);
}

// ---- check boxes and radio buttons ----

int TacCheckBoxWnd::MarkImage(unsigned style, unsigned state) const
{
    const TSkinTables* t = SkinData().Tables();
    // Without skin tables the result is -1, which makes Paint draw a built-in mark.
    if (t == nullptr)
        return -1;
    const auto& c = t->CommonIndexes;
    const bool radio = StdButtonKind(style) == TStdButtonKind::Radio;
    int index = -1;
    // The indeterminate state wins over checked and uses the grayed check box image for radio
    // buttons as well. An image the skin cannot draw also gives -1.
    if ((state & BST_INDETERMINATE) != 0)
        index = c.CheckBoxGrayed;
    else if ((state & BST_CHECKED) != 0)
        index = radio ? c.RadioButtonChecked : c.CheckBoxChecked;
    else
        index = radio ? c.RadioButtonUnChecked : c.CheckBoxUnChecked;
    return DrawableStateImage(*t, index) ? index : -1;
}

void TacCheckBoxWnd::Paint(HDC dc)
{
    if (!MeasureWindow())
        return;
    TsCommonData& data = SkinData();
    const TSkinTables& t = *data.Tables();
    const unsigned style = Style();
    const unsigned state = ButtonState();
    const bool hot = IsHotWindow() && IsWindowEnabled(Handle());
    const BgCache bg = ParentBackground();
    TBitmap& cache = TacMainWnd::PrepareCache();
    PaintControlSection(data, bg, true, cache, TRect{0, 0, WndSize.cx, WndSize.cy}, hot ? 1 : 0);

    const int image = MarkImage(style, state);
    // 16 by 16 is the mark size assumed when the skin has no image.
    TSize mark{16, 16};
    if (image >= 0)
        mark = TSize{StateImageWidth(t.Images[image]), StateImageHeight(t.Images[image])};
    const bool multiLine = (style & BS_MULTILINE) != 0;
    const bool leftText = (style & BS_LEFTTEXT) != 0;
    const bool enabled = IsWindowEnabled(Handle()) != FALSE;
    // Frame 2 while pushed, 1 while focused or hot, otherwise 0. It picks the mark image frame and
    // the built-in look alike.
    const int frame = (state & BST_PUSHED) != 0 ? 2 : ((state & BST_FOCUS) != 0 || hot) ? 1 : 0;

    WithCacheDC(cache, WindowFont(), [&](HDC cacheDC) {
        const UINT lines = multiLine ? DT_WORDBREAK : DT_SINGLELINE;
        // The caption is measured in the width left beside the mark; LayOutCheckBox then places
        // the mark and text from that height, the left-text style and multi-line.
        RECT measure{0, 0, CheckBoxTextWidth(WndSize.cx, mark.cx), 0};
        DrawTextUtf8(cacheDC, CaptionUtf8(), measure, DT_CALCRECT | lines);
        const CheckBoxLayout l = LayOutCheckBox(TSize{WndSize.cx, WndSize.cy}, mark, measure.bottom - measure.top,
                                                leftText, multiLine);
        const RECT text{l.TextLeft, l.TextTop, l.TextLeft + measure.right - measure.left,
                        l.TextTop + measure.bottom - measure.top};
        if (!Caption().empty()) {
            DrawSectionText(cacheDC, CaptionUtf8(), &t, data.SectionIndex, enabled, hot,
                            (multiLine ? DT_CENTER | DT_WORDBREAK : DT_SINGLELINE) | PrefixFlags(), text);
            if ((state & BST_FOCUS) != 0) {
                GdiFlush();
                // The focus frame reaches one pixel left, right and below the text, but not above
                // it.
                DrawDottedFocus(cache, TRect{text.left - 1, text.top, text.right + 1, text.bottom + 1});
            }
        }
        if (image >= 0) {
            GdiFlush();
            // The mask image uses the cache itself as background, so its transparent parts show
            // the section already painted there.
            DrawMaskImage(t, cache, TPoint{l.Mark.Left, l.Mark.Top}, frame, BgCacheFromBitmap(cache, 0, 0),
                          t.Images[image], 1);
        } else {
            // A skin without marks: the choice must still be seen.
            const bool radio = StdButtonKind(style) == TStdButtonKind::Radio;
            // The built-in mark shows as set for both checked and indeterminate states.
            DrawBuiltInMark(cache, l.Mark, radio ? TBuiltInMark::Radio : TBuiltInMark::Check,
                            (state & (BST_CHECKED | BST_INDETERMINATE)) != 0, BuiltInLook{frame, enabled});
        }
    });
    BlendDisabled(cache, bg);
    data.CacheDirty = false;
    CopyCacheTo(dc);
}

LRESULT TacCheckBoxWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    // Paint messages are answered before the switch, so none of them reaches the cases below.
    if (LRESULT result = 0; AnswerPaintMessage(msg, wParam, true, result, [this](HDC dc) { Paint(dc); }))
        return result;
    switch (msg) {
    case WM_ENABLE:
    case BM_SETCHECK:
    case BM_SETSTATE:
    case BM_CLICK:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_CAPTURECHANGED:
    // Unlike push buttons, focus and UI-state changes also run the original procedure and are then
    // repainted from the skin.
    case WM_UPDATEUISTATE:
        if (IsWindowVisible(Handle()))
            return CallPrevForLook(msg, wParam, lParam);
        break;
    case WM_SETTEXT: {
        const LRESULT result = CallPrevWithoutRedraw(msg, wParam, lParam);
        ReadCaption();
        Repaint();
        return result;
    }
    case SM_ALPHACMD:
        // Enter and leave only repaint; the hot look is read from IsHotWindow at paint time, with
        // no MouseAbove flag or glow.
        if (const auto code = SkinCommandOf(wParam); code == CMD_MOUSE_ENTER || code == CMD_MOUSE_LEAVE) {
            Repaint();
            return 0;
        }
        break;
    default:
        break;
    }
    return TacMainWnd::SkinWndProc(msg, wParam, lParam);
}

}  // namespace taramel
