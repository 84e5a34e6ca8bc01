// The frame of a standard dialog (a message box above all) drawn from the
// skin: what kind of frame its styles make, which caption buttons it shows
// and which of them work, which window-menu commands it offers, and which
// part of its caption band answers the mouse. Everything is read from the
// styles the dialog had when it was skinned, not from a form.
#pragma once

#include "engine/SystemMenuRules.h"
#include "paint/FrameGeometry.h"

namespace taramel {

// The frame kinds of a skinned dialog. Tool-window kinds are drawn like the
// small-caption forms but no style makes them.
enum TDialogFrameKind : int {
    dfModal = 0,      // a modal frame (DS_MODALFRAME): small caption buttons
    dfCreated = 1,    // just wrapped, before its styles were read
    dfPopup = 2,      // a popup without a caption
    dfSizeable = 3,   // a sizing border, or any other framed dialog
    dfTool = 4,
    dfToolSizeable = 5,
};

// The window's styles as they matter to its frame.
struct DialogStyles {
    unsigned Style = 0;       // GWL_STYLE before the skin took WS_SYSMENU away
    unsigned ExStyle = 0;     // GWL_EXSTYLE
    unsigned ClassStyle = 0;  // the window class's style (CS_NOCLOSE)
    // The window menu's Close is greyed (a message box that cannot be
    // cancelled greys it): the caption's Close does not work either.
    bool CloseGreyed = false;
    bool Minimized = false;
    bool Maximized = false;
};

TDialogFrameKind DialogFrameKind(unsigned style);
// Both caption bits (WS_CAPTION) set, or minimised.
bool DialogHasCaption(const DialogStyles& s);
// Close with WS_SYSMENU (working unless the class has CS_NOCLOSE or the
// window menu greys it), Maximize/Restore with WS_MAXIMIZEBOX, Minimize with
// WS_MINIMIZEBOX, Help with WS_EX_CONTEXTHELP; Maximize works in the big
// framed kinds only.
CaptionButtonSet DialogButtons(const DialogStyles& s, TDialogFrameKind kind);
// Big caption buttons for the framed kinds (just wrapped, sizeable).
bool DialogFramedKind(TDialogFrameKind kind);
// The window menu's border kind for a frame kind.
TMenuBorderKind DialogMenuBorder(TDialogFrameKind kind);
SystemMenuInput DialogMenuInput(const DialogStyles& s, TDialogFrameKind kind);

// The part of a dialog's frame the wrapper answers for at a point (window
// coordinates): within the caption buttons' band, the icon (only when the
// dialog has one) opens the window menu, and each shown button answers with
// its code while it works; everywhere else, and on a button that does not
// work, fhNowhere or fhCaption, which the dialog's own procedure answers.
int DialogHitTest(const FrameMetrics& m, const FrameLayout& l, TPoint p, bool hasIcon);

// The answer to a child's question of where the client lies in the frame:
// left border width in the low word, top height in the high word.
unsigned PackBorderOffset(int left, int top);
// The dialog paints its children's background when its section has any
// gradient or image share.
bool DialogDrawsChildBackground(int gradientPercent, int imagePercent);

}  // namespace taramel
