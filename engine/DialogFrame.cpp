/*
 * Maps a dialog's window, extended and class styles to a frame kind, its caption buttons, its
 * window-menu input and the mouse part of its caption band. DialogMenuInput combines DialogButtons
 * and DialogMenuBorder for one frame kind. Hit testing uses the Close button's height to find the
 * band the buttons stand in.
 */
#include "engine/DialogFrame.h"

namespace taramel {

namespace {

// The window styles the frame reads (the system's values; this half of the
// engine builds without the Windows headers).
constexpr unsigned kPopup = 0x80000000u;
constexpr unsigned kMinimizeBox = 0x00020000u;
constexpr unsigned kMaximizeBox = 0x00010000u;
constexpr unsigned kCaption = 0x00C00000u;
constexpr unsigned kSysMenu = 0x00080000u;
constexpr unsigned kThickFrame = 0x00040000u;
constexpr unsigned kModalFrame = 0x80u;  // DS_MODALFRAME
constexpr unsigned kContextHelp = 0x400u;
constexpr unsigned kNoClose = 0x200u;  // CS_NOCLOSE

}  // namespace

TDialogFrameKind DialogFrameKind(unsigned style)
{
    // kCaption covers two bits, so a popup counts as captioned only with both set. A thick frame
    // wins over a modal frame, and any other style is treated as sizeable.
    if ((style & kPopup) != 0 && (style & kCaption) != kCaption)
        return dfPopup;
    if ((style & kThickFrame) != 0)
        return dfSizeable;
    if ((style & kModalFrame) != 0)
        return dfModal;
    return dfSizeable;
}

bool DialogHasCaption(const DialogStyles& s)
{
    return (s.Style & kCaption) == kCaption || s.Minimized;
}

bool DialogFramedKind(TDialogFrameKind kind)
{
    return kind == dfCreated || kind == dfSizeable;
}

CaptionButtonSet DialogButtons(const DialogStyles& s, TDialogFrameKind kind)
{
    CaptionButtonSet b;
    b.VisibleClose = (s.Style & kSysMenu) != 0;
    b.EnabledClose = b.VisibleClose && (s.ClassStyle & kNoClose) == 0 && !s.CloseGreyed;
    b.VisibleMax = (s.Style & kMaximizeBox) != 0;
    // Maximize works only while not maximized and only for the created, sizeable and tool-sizeable
    // kinds.
    b.EnabledMax = b.VisibleMax && !s.Maximized &&
                   (kind == dfCreated || kind == dfSizeable || kind == dfToolSizeable);
    // Restore works whenever the dialog is minimized or maximized and has a maximize box.
    b.EnabledRestore = b.VisibleMax && (s.Minimized || s.Maximized);
    b.VisibleMin = (s.Style & kMinimizeBox) != 0;
    b.EnabledMin = b.VisibleMin && !s.Minimized;
    b.VisibleHelp = (s.ExStyle & kContextHelp) != 0;
    return b;
}

TMenuBorderKind DialogMenuBorder(TDialogFrameKind kind)
{
    switch (kind) {
    case dfCreated: return TMenuBorderKind::Single;
    case dfSizeable: return TMenuBorderKind::Sizeable;
    case dfPopup: return TMenuBorderKind::None;
    case dfTool:
    case dfToolSizeable: return TMenuBorderKind::ToolWindow;
    case dfModal: break;
    }
    return TMenuBorderKind::Dialog;
}

SystemMenuInput DialogMenuInput(const DialogStyles& s, TDialogFrameKind kind)
{
    SystemMenuInput in;
    in.Buttons = DialogButtons(s, kind);
    in.Border = DialogMenuBorder(kind);
    in.Maximized = s.Maximized;
    in.Minimized = s.Minimized;
    return in;
}

int DialogHitTest(const FrameMetrics& m, const FrameLayout& l, TPoint p, bool hasIcon)
{
    if (m.Caption <= 0 || p.X < 0 || p.Y < 0 || p.X >= m.Width || p.Y >= m.Height)
        return fhNowhere;
    // The band the buttons stand in: the Close button's rows (its image's
    // height even when Close is not shown).
    const int closeHeight = m.ButtonSizes[cbClose].cy;
    // The band is centred in border plus caption. Border 4, caption 22 and Close height 18 give
    // bandTop (26 - 18) / 2 = 4, so rows 4 to 21.
    const int bandTop = (m.Border + m.Caption - closeHeight) / 2;
    if (p.Y < bandTop || p.Y >= bandTop + closeHeight)
        return fhNowhere;
    // Only a dialog that shows an icon has a window-menu place there.
    if (hasIcon && p.X >= m.Border && p.X < m.Border + m.Icon.cx)
        return fhSysMenu;
    const int button = CaptionButtonAt(m, l, p);
    return button != fhNowhere ? button : fhCaption;
}

unsigned PackBorderOffset(int left, int top)
{
    // Each value is cut to 16 bits, so a negative offset such as -1 becomes 0xFFFF in its word.
    return (static_cast<unsigned>(left) & 0xFFFFu) | ((static_cast<unsigned>(top) & 0xFFFFu) << 16);
}

bool DialogDrawsChildBackground(int gradientPercent, int imagePercent)
{
    return gradientPercent + imagePercent > 0;
}

}  // namespace taramel
