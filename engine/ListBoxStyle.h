// How a list box's properties become the styles of its window, and the width
// of its columns: pure rules, so that they are checked without a window.
// The bit values are the system's own (the Win32 half checks them against
// the headers).
#pragma once

#include <cstdint>
#include <optional>

namespace taramel {

// How items are drawn and where their texts come from: the virtual styles
// ask the owner for each item instead of storing it.
enum class TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw };

bool IsVirtualListStyle(TListBoxStyle style);

namespace list_bits {
constexpr std::uint32_t kWsBorder = 0x00800000, kWsVScroll = 0x00200000, kWsHScroll = 0x00100000;
constexpr std::uint32_t kWsExClientEdge = 0x00000200;
constexpr std::uint32_t kNotify = 0x0001, kSort = 0x0002, kMultipleSel = 0x0008, kOwnerDrawFixed = 0x0010,
                        kOwnerDrawVariable = 0x0020, kHasStrings = 0x0040, kUseTabStops = 0x0080,
                        kNoIntegralHeight = 0x0100, kMultiColumn = 0x0200, kExtendedSel = 0x0800,
                        kDisableNoScroll = 0x1000, kNoData = 0x2000;
}  // namespace list_bits

struct TListBoxOptions {
    TListBoxStyle Style = TListBoxStyle::lbStandard;
    bool Sorted = false;
    bool MultiSelect = false;
    bool ExtendedSelect = true;
    bool IntegralHeight = false;
    int Columns = 0;
    int TabWidth = 0;
    bool BorderSingle = true;
    bool Ctl3D = true;
    bool AutoHideScroll = true;
};

struct TListWindowStyle {
    std::uint32_t Style = 0;
    std::uint32_t ExStyle = 0;
    bool operator==(const TListWindowStyle&) const = default;
};

// The window styles the properties ask for.
TListWindowStyle ListBoxWindowStyle(const TListBoxOptions& options);

// The styles of a window whose items are kept beside it (by the control, as
// bytes): the window holds only their number and the selection. Sorting is
// the control's, and strings are never handed to the window. A variable
// owner-drawn list needs a height per item, so its window keeps an empty
// entry per item; every other style is a fixed-height list without data.
TListWindowStyle ListStorageWindowStyle(TListWindowStyle asked);

// The width of one column: (width + columns - 3) div columns, at least 1;
// nothing for a list without columns (0 or fewer), which must never be
// divided by.
std::optional<int> ListColumnWidth(int width, int columns);

}  // namespace taramel
