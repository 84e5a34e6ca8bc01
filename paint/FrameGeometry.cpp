/*
 * Computes where a skinned window frame's parts lie, which part a point is over, and how the
 * caption buttons look as the mouse hovers, presses and releases. LayoutFrame turns a FrameMetrics
 * into a FrameLayout of rectangles. FrameHitTest and CaptionButtonAt read those same rectangles,
 * so they need the layout built from the same metrics. The extended-border, snapping, maximising,
 * dragging and repaint helpers are pure functions of their arguments. CaptionButtonStates keeps a
 * hot code, a pressed code and a pressed flag across calls, and reports up to two changed hit
 * codes per call.
 */
#include "paint/FrameGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace taramel {

namespace {

// Side that CaptionButtonSize returns for both dimensions when a button's image is missing or its
// frame size is not positive.
constexpr int kMissingButtonSide = 21;
// How far a resize corner reaches along the edges: a border a few pixels
// wide would leave only a pixel-sized corner to grab.
constexpr int kMinCornerReach = 16;

bool Contains(const TRect& r, TPoint p)
{
    // Half-open: Right and Bottom are outside. A rectangle with Right <= Left or Bottom <= Top
    // contains no point, so an unset icon or grip rectangle never matches.
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

bool ButtonVisible(const CaptionButtonSet& b, int i)
{
    // Max, Min and Help show only beside a visible Close. The default branch answers for cbHelp.
    switch (i) {
    case cbClose: return b.VisibleClose;
    case cbMax: return b.VisibleClose && b.VisibleMax;
    case cbMin: return b.VisibleClose && b.VisibleMin;
    default: return b.VisibleClose && b.VisibleHelp;
    }
}

// What a press or hover on a shown button means: a Maximize that can
// neither maximise nor restore, or a disabled Minimize, is caption. A
// minimised form's Minimize restores it, so it answers as a button. Each
// button answers for itself wherever it stands: Help stays Help also where
// it takes the place Minimize has beside Maximize.
int ButtonAnswer(const FrameMetrics& m, int i)
{
    const CaptionButtonSet& b = m.Buttons;
    switch (i) {
    case cbClose: return b.EnabledClose ? fhClose : fhCaption;
    // Restore answers through Max only while not minimised; a minimised form's restore goes
    // through Min instead.
    case cbMax: return b.EnabledMax || (b.EnabledRestore && !m.Minimized) ? fhMaxButton : fhCaption;
    case cbMin: return b.EnabledMin || m.Minimized ? fhMinButton : fhCaption;
    default: return fhHelp;
    }
}

// Corners reach at least 16 pixels along each edge. Example: Border 4, Width 200, Height 100: (2,
// 10) is on the left strip with Y < 16, so fhTopLeft; (50, 2) is on the top strip with 16 <= X <
// 184, so fhTop.
int ResizeEdge(const FrameMetrics& m, TPoint p)
{
    const int b = m.Border;
    const int reach = std::max(kMinCornerReach, b);
    const bool left = p.X < b, right = p.X >= m.Width - b;
    const bool top = p.Y < b, bottom = p.Y >= m.Height - b;
    if (left || right) {
        if (p.Y < reach)
            return left ? fhTopLeft : fhTopRight;
        if (p.Y >= m.Height - reach)
            return left ? fhBottomLeft : fhBottomRight;
        return left ? fhLeft : fhRight;
    }
    if (top || bottom) {
        if (p.X < reach)
            return top ? fhTopLeft : fhBottomLeft;
        if (p.X >= m.Width - reach)
            return top ? fhTopRight : fhBottomRight;
        return top ? fhTop : fhBottom;
    }
    return fhNowhere;
}

}  // namespace

CaptionButtonSet CaptionButtonsFor(const CaptionButtonRules& r)
{
    CaptionButtonSet b;
    b.VisibleClose = r.HadSysMenu;
    // A minimised form shows Max and Min even when unframed or without the matching border icons.
    b.VisibleMax = b.VisibleClose && (r.Minimized || (r.Framed && r.BiMaximize));
    b.VisibleMin = b.VisibleClose && (r.Minimized || (r.Framed && r.BiMinimize));
    b.VisibleHelp = b.VisibleClose && r.BiHelp;
    b.EnabledMax = !r.Maximized && r.Framed && r.BiMaximize;
    b.EnabledMin = r.BiMinimize && !r.Minimized;
    // Restore works whenever the form is minimised, and when it is maximised only with the
    // maximise icon.
    b.EnabledRestore = (r.BiMaximize && (r.Maximized || r.Minimized)) || r.Minimized;
    return b;
}

CaptionImages ChooseCaptionImages(bool framed, bool maximized, bool minimized,
                                  const std::function<int(const char*)>& find)
{
    CaptionImages c;
    // Without a small Close the whole set switches to big images, so the buttons never mix sizes.
    c.Big = framed || find("SICONCLOSE") < 0;
    auto pick = [&](const char* big, const char* small) { return find(c.Big ? big : small); };
    c.Index[cbClose] = pick("BICONCLOSE", "SICONCLOSE");
    c.Index[cbMax] = pick("BICONMAX", "SICONMAX");
    c.Index[cbMin] = pick("BICONMIN", "SICONMIN");
    c.Index[cbHelp] = pick("BICONHELP", "SICONHELP");
    // Help alone falls back to the big image even when the small set is in use.
    if (c.Index[cbHelp] < 0)
        c.Index[cbHelp] = find("BICONHELP");
    // The restore image replaces Max when maximised and Min when minimised; both are replaced if
    // both flags are set.
    const int restore = pick("BICONNORM", "SICONNORM");
    if (restore >= 0 && maximized)
        c.Index[cbMax] = restore;
    if (restore >= 0 && minimized)
        c.Index[cbMin] = restore;
    return c;
}

bool StartsOutlineDrag(int hit)
{
    // Relies on fhLeft through fhBottomRight (10 to 17) being contiguous, so the range covers all
    // eight edges and corners.
    return hit == fhCaption || (hit >= fhLeft && hit <= fhBottomRight);
}

TRect DragRect(const TRect& start, int hit, int dx, int dy, TSize minSize)
{
    TRect r = start;
    if (hit == fhCaption) {
        r.Left += dx;
        r.Right += dx;
        r.Top += dy;
        r.Bottom += dy;
        return r;
    }
    // Example: start {100, 100, 300, 200}, hit fhTopLeft, dx 250, dy 0, minSize 50 x 40: Left =
    // min(350, 300 - 50) = 250, Top stays 100, and the right and bottom edges do not move.
    const bool left = hit == fhLeft || hit == fhTopLeft || hit == fhBottomLeft;
    const bool right = hit == fhRight || hit == fhTopRight || hit == fhBottomRight;
    const bool top = hit == fhTop || hit == fhTopLeft || hit == fhTopRight;
    const bool bottom = hit == fhBottom || hit == fhBottomLeft || hit == fhBottomRight;
    if (left)
        r.Left = std::min(start.Left + dx, start.Right - minSize.cx);
    if (right)
        r.Right = std::max(start.Right + dx, start.Left + minSize.cx);
    if (top)
        r.Top = std::min(start.Top + dy, start.Bottom - minSize.cy);
    if (bottom)
        r.Bottom = std::max(start.Bottom + dy, start.Top + minSize.cy);
    return r;
}

int CaptionButtonHit(TCaptionButton button)
{
    // Indexed by TCaptionButton, so the entries must stay in the enum's order; button must be one
    // of the four buttons.
    static constexpr int hits[cbCount] = {fhClose, fhMaxButton, fhMinButton, fhHelp};
    return hits[button];
}

TSize CaptionButtonSize(int frameWidth, int frameHeight, bool exists)
{
    if (!exists || frameWidth <= 0 || frameHeight <= 0)
        return {kMissingButtonSide, kMissingButtonSide};
    return {frameWidth, frameHeight};
}

FrameMargins ShadowMargins(const ExtendedBorderValues& v, bool composition)
{
    if (v.HasImage) {
        // Border mode 1 ignores the image's margins and uses FORMOFFSET on all four sides.
        if (v.BorderMode == 1)
            return {v.FormOffset, v.FormOffset, v.FormOffset, v.FormOffset};
        const FrameMargins& im = v.ImageMargins;
        // An offset beyond a margin gives a negative one: the form reaches
        // past the image's border there.
        return {im.Left - v.FormOffset, im.Top - v.FormOffset, im.Right - v.FormOffset, im.Bottom - v.FormOffset};
    }
    // Example: under composition the built-in shadow is 12, 8, 12, 12.
    const int more = composition ? 1 : 0;
    return {11 + more, 7 + more, 11 + more, 11 + more};
}

ExtendedFrame LayoutExtendedFrame(const ExtendedBorderValues& v, bool composition, bool hasCaption, bool maximized,
                                  int systemCaption, int formBorderWidth, int menuHeight)
{
    ExtendedFrame f;
    f.Shadow = ShadowMargins(v, composition);
    f.Border = std::max(0, v.BorderWidth);
    f.TopBorder = 0;
    if (hasCaption) {
        f.Caption = std::max(0, v.TitleHeight);
        // Example: TitleHeight 20 with a system caption of 23 gives a maximised caption of 27.
        if (maximized)
            f.Caption = std::max(f.Caption, systemCaption + 4);
    }
    // Example: Border 4, form border 0, shadow left 11 and top 7, caption 30, menu 20 put the
    // client at (15, 57).
    f.ClientOffset = {f.Border + formBorderWidth + f.Shadow.Left,
                      f.Caption + menuHeight + formBorderWidth + f.Shadow.Top};
    return f;
}

TPoint SnapToWorkArea(const TRect& window, const TRect& workArea, int buffer, const FrameMargins& margins)
{
    // Inclusive: a gap exactly equal to buffer still snaps.
    auto near = [buffer](int a, int b) { return std::abs(a - b) <= buffer; };
    TPoint p{window.Left, window.Top};
    const int left = workArea.Left - margins.Left;
    const int top = workArea.Top - margins.Top;
    // The left target lies the margin beyond the work area, so the shadow can hang off it.
    // Example: work area left 0, margin 11, buffer 10, window left -5: |-5 + 11| = 6, so X becomes
    // -11. The right edge is tried only when the left one did not snap.
    if (near(p.X, left))
        p.X = left;
    else if (near(p.X + window.Width(), workArea.Right))
        p.X = workArea.Right - window.Width();
    if (near(p.Y, top))
        p.Y = top;
    else if (near(p.Y + window.Height(), workArea.Bottom))
        p.Y = workArea.Bottom - window.Height();
    return p;
}

MaximizedPlace MaximizedPlacement(int border, TSize workArea, int skinCaption, int systemCaption)
{
    int c = border;
    // Example: border 4, work area 1920 x 1040, skin caption 30, system caption 23: 30 > 27 gives
    // c = 3, size (1928, 1045), top -1. With skin caption 20, c = 4, size (1928, 1044), top 0.
    if (skinCaption > border + systemCaption)
        c = skinCaption - systemCaption - border;
    return {{workArea.cx + 2 * border, workArea.cy + 2 * border - c}, c - border};
}

std::vector<TRect> SizeChangeRepaintRects(const SizedWindow& before, const SizedWindow& after, TSize grip,
                                          TSize topRight, TSize bottomRight)
{
    std::vector<TRect> rects;
    const TRect& c = after.Client;
    // Clips each rectangle to after's client area and drops empty results and exact duplicates, so
    // a corner that did not move is listed once.
    const auto add = [&](const TRect& r) {
        // Window to client coordinates, cut to the client area.
        const TRect d{std::max(r.Left, c.Left) - c.Left, std::max(r.Top, c.Top) - c.Top,
                      std::min(r.Right, c.Right) - c.Left, std::min(r.Bottom, c.Bottom) - c.Top};
        if (d.Width() > 0 && d.Height() > 0 && std::find(rects.begin(), rects.end(), d) == rects.end())
            rects.push_back(d);
    };
    // The grip is placed against each window's own client area and the corner images against each
    // window's size; all of them end up in after's client coordinates.
    for (const SizedWindow* w : {&before, &after}) {
        const TSize s = w->Window;
        if (grip.cx > 0 && grip.cy > 0)
            add({w->Client.Right - grip.cx, w->Client.Bottom - grip.cy, w->Client.Right, w->Client.Bottom});
        if (topRight.cx > 0 && topRight.cy > 0)
            add({s.cx - topRight.cx, 0, s.cx, topRight.cy});
        if (bottomRight.cx > 0 && bottomRight.cy > 0)
            add({s.cx - bottomRight.cx, s.cy - bottomRight.cy, s.cx, s.cy});
    }
    return rects;
}

FrameLayout LayoutFrame(const FrameMetrics& m)
{
    FrameLayout l;
    const int b = m.Border;
    // With an extended border the form lies inside the shadow's margins and
    // has no top border: its title starts at the form's top edge.
    const FrameMargins shadow = m.ExtendedBorder ? m.Shadow : FrameMargins{};
    l.Form = {shadow.Left, shadow.Top, m.Width - shadow.Right, m.Height - shadow.Bottom};
    const TRect& f = l.Form;
    const int topBorder = m.ExtendedBorder ? 0 : b;
    // band is the title's bottom in window coordinates. Example, no extended border: Border 4,
    // Caption 23 gives band 27. Without a caption it is 0.
    const int band = m.Caption > 0 ? f.Top + topBorder + m.Caption : 0;
    l.Top = m.Caption > 0 ? band : f.Top + b;
    // The title band runs the frame's whole width, over the side borders:
    // left inside them, the border's inner fill would show as a light
    // column between the title and the outline, below the rounded corners.
    // The window's outline takes the title mask's corners at the same width.
    l.Title = m.Caption > 0 ? TRect{f.Left, f.Top, f.Right, band} : TRect{};
    if (m.MenuHeight > 0)
        l.MenuLine = {m.Client.Left, m.Client.Top - m.MenuHeight, m.Client.Right, m.Client.Top};
    // With a menu line the top strip reaches down to its bottom, so the strip covers the menu bar
    // as well.
    l.TopStrip = {f.Left, f.Top, f.Right, std::max(l.Top, l.MenuLine.Empty() ? l.Top : l.MenuLine.Bottom)};
    l.LeftStrip = {f.Left, l.Top, f.Left + b, f.Bottom};
    // The bottom strip starts right of the left strip and the right strip stops above the bottom
    // strip, so the four strips do not overlap.
    l.BottomStrip = {f.Left + b, f.Bottom - b, f.Right, f.Bottom};
    l.RightStrip = {f.Right - b, l.Top, f.Right, f.Bottom - b};
    if (m.Grip.cx > 0 && m.Grip.cy > 0 && m.Sizeable && !m.Maximized)
        l.Grip = {m.Client.Right - m.Grip.cx, m.Client.Bottom - m.Grip.cy, m.Client.Right, m.Client.Bottom};
    // Without a caption there are no buttons, icon or caption text to place.
    if (m.Caption <= 0)
        return l;

    const int spacing = m.BigButtons ? m.ButtonSpacing : 0;
    // The buttons are centred in the title band proper: without an extended
    // border it starts at the top border, with one there is none.
    const int buttonBand = m.ExtendedBorder ? m.Caption : band;
    const bool maxExtended = m.Maximized && m.ExtendedBorder;
    // Buttons go right to left in enum order; hidden ones leave no gap. Example: Width 400,
    // spacing 2, right margin 3, no shadow, border 4: x = 391, a 21-wide Close spans 370 to 391,
    // and the next button ends at 368.
    int x = m.Width - spacing - m.ButtonRightMargin - m.Shadow.Right - b;
    int leftmost = f.Right - b;
    for (int i = 0; i < cbCount; ++i) {
        if (!ButtonVisible(m.Buttons, i))
            continue;
        const TSize s = m.ButtonSizes[static_cast<std::size_t>(i)];
        int top;
        // BIVALIGN 1 with big buttons pins them to the shadow's top instead of centring them.
        if (m.BigButtons && m.ButtonVAlign == 1) {
            top = m.Shadow.Top + (maxExtended ? 3 : 0);
        } else {
            // Example: buttonBand 27 and a 21-high image give top 3 before the adjustments below.
            top = (buttonBand - s.cy) / 2 + m.Shadow.Top;
            if (m.ExtendedBorder && m.BorderMode == 1)
                top += m.CenterOffset;
            if (m.Maximized)
                top -= 2;
            if (maxExtended)
                top += b / 2;
            if (m.BigButtons && s.cy < 16)
                top += 2;
        }
        const int left = x - s.cx;
        l.Buttons[static_cast<std::size_t>(i)] = {left, top, x, top + s.cy};
        l.Shown[static_cast<std::size_t>(i)] = true;
        // Spacing is counted after every button, including the leftmost.
        l.ButtonAreaWidth += s.cx + spacing;
        leftmost = left;
        x = left - spacing;
    }
    if (!m.TitleButtonSizes.empty()) {
        constexpr int kTitleButtonsGap = 8;
        x -= kTitleButtonsGap;
        l.ButtonAreaWidth += kTitleButtonsGap;
        for (const TSize& s : m.TitleButtonSizes) {
            // Centred in the band from the form's top, but never above it when the button is
            // taller than the band.
            const int top = f.Top + std::max(0, (band - f.Top - s.cy) / 2);
            const int left = x - s.cx;
            l.TitleButtons.push_back({left, top, x, top + s.cy});
            l.ButtonAreaWidth += s.cx + spacing;
            leftmost = left;
            x = left - spacing;
        }
    }

    if (m.Icon.cx > 0 && m.Icon.cy > 0) {
        const int left = f.Left + b + m.ButtonLeftMargin;
        const int top = f.Top + topBorder + (m.Caption - m.Icon.cy) / 2;
        l.Icon = {left, top, left + m.Icon.cx, top + m.Icon.cy};
    }
    // The text starts 4 pixels past the icon and left margin and ends 6 pixels left of the
    // leftmost button. It never ends before it starts, so its width is at least zero.
    const int textLeft = f.Left + b + std::max(m.Icon.cx, 0) + m.ButtonLeftMargin + 4;
    l.Text = {textLeft, f.Top + 2, std::max(textLeft, leftmost - 6), band};
    return l;
}

namespace {

// The border window of an extended border: its picture is the form inside
// the shadow, the title at the form's top edge.
int ExtendedFrameHitTest(const FrameMetrics& m, const FrameLayout& l, TPoint p)
{
    const TRect& f = l.Form;
    // Points in the shadow around the form answer nowhere.
    if (!Contains(f, p))
        return fhNowhere;
    if (const int button = CaptionButtonAt(m, l, p); button != fhNowhere)
        return button;
    if (m.Sizeable && !m.Maximized) {
        // A copy sized to the form, with the point moved to the form's origin, lets ResizeEdge
        // measure the edges on the form's rectangle rather than the whole window.
        FrameMetrics inner = m;
        inner.Width = f.Width();
        inner.Height = f.Height();
        if (const int edge = ResizeEdge(inner, TPoint{p.X - f.Left, p.Y - f.Top}); edge != fhNowhere)
            return edge;
    }
    if (m.Caption > 0 && p.Y < l.Top)
        return Contains(l.Icon, p) ? fhSysMenu : fhCaption;
    const int b = m.Border;
    if (p.X < f.Left + b || p.X >= f.Right - b || p.Y >= f.Bottom - b || p.Y < l.Top)
        return fhBorder;
    return Contains(l.Grip, p) ? fhBottomRight : fhClient;
}

}  // namespace

int CaptionButtonAt(const FrameMetrics& m, const FrameLayout& l, TPoint p)
{
    if (m.Caption <= 0)
        return fhNowhere;
    // The system buttons are tried before the title buttons, and the first match wins.
    for (int i = 0; i < cbCount; ++i)
        if (l.Shown[static_cast<std::size_t>(i)] && Contains(l.Buttons[static_cast<std::size_t>(i)], p))
            return ButtonAnswer(m, i);
    for (std::size_t i = 0; i < l.TitleButtons.size(); ++i)
        if (Contains(l.TitleButtons[i], p))
            return fhTitleButton + static_cast<int>(i);
    return fhNowhere;
}

int FrameHitTest(const FrameMetrics& m, const FrameLayout& l, TPoint p)
{
    if (p.X < 0 || p.Y < 0 || p.X >= m.Width || p.Y >= m.Height)
        return fhNowhere;
    // The menu line wins over everything else, including an extended border.
    if (Contains(l.MenuLine, p))
        return fhMenu;
    if (m.ExtendedBorder)
        return ExtendedFrameHitTest(m, l, p);
    if (const int button = CaptionButtonAt(m, l, p); button != fhNowhere)
        return button;
    // Buttons are tested before the edges, so a button reaching into the border still answers as a
    // button. The edges are tested before the caption, so a sizeable frame's top border resizes.
    if (m.Sizeable && !m.Maximized)
        if (const int edge = ResizeEdge(m, p); edge != fhNowhere)
            return edge;
    if (m.Caption > 0 && p.Y < m.Border + m.Caption)
        return Contains(l.Icon, p) ? fhSysMenu : fhCaption;
    const int b = m.Border;
    if (p.X < b || p.X >= m.Width - b || p.Y >= m.Height - b || p.Y < l.Top)
        return fhBorder;
    return Contains(l.Grip, p) ? fhBottomRight : fhClient;
}

bool CaptionButtonStates::IsButton(int hit)
{
    // Every code from fhTitleButton up counts as a button.
    return hit == fhClose || hit == fhMaxButton || hit == fhMinButton || hit == fhHelp || hit >= fhTitleButton;
}

int CaptionButtonStates::State(int hit) const
{
    if (!IsButton(hit))
        return 0;
    // Pressed outranks hot: the pressed button shows pressed while the mouse is still over it.
    if (pressed_ && hit == pressedHit_)
        return 2;
    return hit == hot_ ? 1 : 0;
}

CaptionButtonStates::Changes CaptionButtonStates::MouseOver(int hit)
{
    Changes c;
    // The same code again changes nothing and keeps any press.
    if (hit == hot_)
        return c;
    if (IsButton(hot_))
        c.First = hot_;
    // When a press is held on a button other than the hot one, First names the pressed button,
    // because it loses its pressed look.
    if (pressed_ && pressedHit_ != hot_ && IsButton(pressedHit_))
        c.First = pressedHit_;
    if (IsButton(hit))
        c.Second = hit;
    hot_ = hit;
    // Moving to a new code ends the press, so a later Release returns fhNowhere.
    pressed_ = false;
    return c;
}

CaptionButtonStates::Changes CaptionButtonStates::Leave()
{
    return MouseOver(fhNowhere);
}

bool CaptionButtonStates::Press(int hit, const CaptionButtonSet& buttons, bool maximized, Changes& changes)
{
    changes = {};
    if (!IsButton(hit))
        return false;
    // A Max that can neither maximise nor restore swallows the press (true) without a state change
    // or repaint.
    if (hit == fhMaxButton && !(buttons.EnabledMax || (maximized && buttons.EnabledRestore)))
        return true;
    // The button that was pressed before, or else the previous hot button, goes back to normal.
    if (pressed_ && pressedHit_ != hit)
        changes.First = pressedHit_;
    else if (IsButton(hot_) && hot_ != hit)
        changes.First = hot_;
    changes.Second = hit;
    hot_ = hit;
    pressedHit_ = hit;
    pressed_ = true;
    return true;
}

int CaptionButtonStates::Release(int hit, Changes& changes)
{
    changes = {};
    if (!pressed_)
        return fhNowhere;
    // Example: a press on Close (20) released over Close returns 20; released over the caption (2)
    // it returns fhNowhere.
    const int due = hit == pressedHit_ ? pressedHit_ : fhNowhere;
    changes.First = pressedHit_;
    if (IsButton(hot_) && hot_ != pressedHit_)
        changes.Second = hot_;
    pressed_ = false;
    pressedHit_ = fhNowhere;
    // Clearing the hot code makes the next MouseOver report its button as newly hot.
    hot_ = fhNowhere;
    return due;
}

}  // namespace taramel
