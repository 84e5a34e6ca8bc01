/*
 * Works out which of the six system-menu commands a window shows and enables, from its border
 * kind, MDI and size state and caption buttons, and where its system menu drops below the caption
 * icon.
 */
#include "engine/SystemMenuRules.h"

namespace taramel {

std::array<SystemMenuItemState, 6> SystemMenuStates(const SystemMenuInput& in)
{
    const CaptionButtonSet& b = in.Buttons;
    const bool framed = in.Border == TMenuBorderKind::Single || in.Border == TMenuBorderKind::Sizeable;
    // Size is shown for any MDI child, and for other windows unless they are borderless,
    // dialog-framed or tool windows.
    const bool sizeKind = in.MdiChild || (in.Border != TMenuBorderKind::None && in.Border != TMenuBorderKind::Dialog &&
                                          in.Border != TMenuBorderKind::ToolWindow);
    return {{
        {scRestore, b.VisibleClose && (in.MdiChild || framed), b.EnabledRestore},
        {scMove, true, !in.Maximized},
        {scSize, sizeKind, in.Border != TMenuBorderKind::Single && !in.Minimized},
        {scMinimize, b.VisibleMin, b.EnabledMin},
        {scMaximize, b.VisibleMax, b.EnabledMax},
        {scClose, b.VisibleClose, b.EnabledClose},
    }};
}

TPoint SystemMenuBelowIcon(const TRect& window, int border, int topBorder, int iconHeight)
{
    return {window.Left + border, window.Top + topBorder + iconHeight};
}

}  // namespace taramel
