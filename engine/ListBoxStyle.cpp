/*
 * Turns list-box options into window style bits and computes column widths, all as pure functions
 * that need no window. ListBoxWindowStyle builds the bits the options ask for.
 * ListStorageWindowStyle rewrites a request for a window whose items are kept elsewhere.
 * ListColumnWidth guards the division by the column count.
 */
#include "engine/ListBoxStyle.h"

#include <algorithm>

namespace taramel {

using namespace list_bits;

bool IsVirtualListStyle(TListBoxStyle style)
{
    return style == TListBoxStyle::lbVirtual || style == TListBoxStyle::lbVirtualOwnerDraw;
}

TListWindowStyle ListBoxWindowStyle(const TListBoxOptions& o)
{
    TListWindowStyle w;
    w.Style = kWsVScroll | kNotify;
    switch (o.Style) {
    case TListBoxStyle::lbStandard: break;
    case TListBoxStyle::lbOwnerDrawFixed:
    case TListBoxStyle::lbVirtual:
    // Both virtual styles get fixed owner-draw, so lbVirtual and lbVirtualOwnerDraw yield the same
    // draw bits; only the virtual test below separates them from lbOwnerDrawFixed.
    case TListBoxStyle::lbVirtualOwnerDraw: w.Style |= kOwnerDrawFixed; break;
    case TListBoxStyle::lbOwnerDrawVariable: w.Style |= kOwnerDrawVariable; break;
    }
    w.Style |= IsVirtualListStyle(o.Style) ? kNoData : kHasStrings;
    if (o.Sorted)
        w.Style |= kSort;
    if (o.MultiSelect)
        w.Style |= o.ExtendedSelect ? kExtendedSel : kMultipleSel;
    if (!o.IntegralHeight)
        w.Style |= kNoIntegralHeight;
    if (o.Columns > 0)
        w.Style |= kMultiColumn | kWsHScroll;
    if (o.TabWidth > 0)
        w.Style |= kUseTabStops;
    if (o.BorderSingle) {
        if (o.Ctl3D)
            w.ExStyle |= kWsExClientEdge;
        else
            w.Style |= kWsBorder;
    }
    if (!o.AutoHideScroll)
        w.Style |= kDisableNoScroll;
    return w;
}

TListWindowStyle ListStorageWindowStyle(TListWindowStyle asked)
{
    TListWindowStyle w = asked;
    w.Style &= ~(kHasStrings | kSort | kNoData | kOwnerDrawFixed | kOwnerDrawVariable);
    // Only the variable owner-draw bit survives from the request; every other request, standard
    // included, becomes fixed owner-draw with no data.
    w.Style |= (asked.Style & kOwnerDrawVariable) ? kOwnerDrawVariable : (kOwnerDrawFixed | kNoData);
    return w;
}

std::optional<int> ListColumnWidth(int width, int columns)
{
    if (columns <= 0)
        return std::nullopt;
    // Example: width 100 with 3 columns gives (100 + 0) / 3 = 33; width 1 with 4 columns gives 0,
    // raised to 1.
    return std::max(1, (width + columns - 3) / columns);
}

}  // namespace taramel
