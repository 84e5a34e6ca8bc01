#include "engine/WrapperLayout.h"

#include <algorithm>

namespace taramel {

namespace {
constexpr unsigned kTypeMask = 0xF;
constexpr unsigned kOwnerDraw = 0xB;
constexpr unsigned kGroupBox = 0x7;

// Halves go toward the left (and the top), for a text wider than its
// button too.
int FloorHalf(int n) { return n >= 0 ? n / 2 : -((-n + 1) / 2); }
}  // namespace

TStdButtonKind StdButtonKind(unsigned style)
{
    const unsigned type = style & kTypeMask;
    if (type == kOwnerDraw)
        return TStdButtonKind::OwnerDraw;
    if ((style & kGroupBox) == kGroupBox)
        return TStdButtonKind::GroupBox;
    // Check boxes in their three kinds (plain, automatic, three-state and
    // automatic three-state), then radio buttons (plain and automatic).
    if ((style & 3) == 3 || (style & 2) != 0 || (style & 5) == 5)
        return TStdButtonKind::Check;
    if ((style & 9) == 9 || (style & 4) != 0)
        return TStdButtonKind::Radio;
    return TStdButtonKind::Push;
}

int PushButtonState(const PushButtonInput& in)
{
    if (in.Pushed)
        return 2;
    if (!in.Enabled)
        return 0;
    if (in.Focused || in.Hot || in.Default)
        return 1;
    return 0;
}

int PushButtonTextWidth(int width, int glyphWidth)
{
    return std::max(0, width - (glyphWidth > 0 ? glyphWidth + 2 : 0) - 2);
}

TRect PushButtonTextRect(TSize size, TSize text, bool pressed)
{
    const int left = FloorHalf(size.cx - text.cx);
    const int top = FloorHalf(size.cy - text.cy);
    const TRect r{left, top, left + text.cx + 1, top + text.cy};
    return pressed ? Moved(r, 1, 1) : r;
}

int CheckBoxTextWidth(int width, int markWidth)
{
    return std::max(0, width - markWidth - 2);
}

CheckBoxLayout LayOutCheckBox(TSize size, TSize mark, int textHeight, bool leftText, bool multiLine)
{
    CheckBoxLayout l;
    const int markTop = FloorHalf(size.cy - mark.cy);
    const int markLeft = leftText ? size.cx - mark.cx : 0;
    l.Mark = TRect{markLeft, markTop, markLeft + mark.cx, markTop + mark.cy};
    l.TextWidth = CheckBoxTextWidth(size.cx, mark.cx);
    l.TextTop = std::max(0, FloorHalf(size.cy - textHeight));
    if (leftText) {
        l.TextLeft = 2;
    } else {
        // Beside the mark, a line higher (and a column left for wrapped
        // text) to sit where the system's own caption sits.
        l.TextLeft = size.cx - l.TextWidth + 2 - (multiLine ? 1 : 0);
        --l.TextTop;
    }
    return l;
}

TRect GroupBoxBand(int width, TSize text, bool hasCaption)
{
    if (!hasCaption)
        return TRect{};
    TRect band{6, 0, text.cx + 14, std::max(4, text.cy) + 2};
    band.Right = std::min(band.Right, width - 1);
    if (band.Right < band.Left)
        band.Right = band.Left;
    return band;
}

}  // namespace taramel
