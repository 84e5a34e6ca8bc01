/*
 * Layout arithmetic for skinned standard buttons, group boxes, link controls and panels. Each
 * function maps style bits, state flags or sizes to a kind, a state index or rectangles, with no
 * window or DC involved. Centring goes through FloorHalf, so an odd leftover rounds toward the
 * top-left. A negative leftover, from a text larger than its box, rounds the same way.
 */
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
    // Owner-draw is tested on the whole type field first, because its value also passes the
    // check-box bit tests below.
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
    // A pressed button shows as pressed even when it is disabled.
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
    // Example: width 75 with a 16-pixel glyph leaves 75 - 18 - 2 = 55, with no glyph 73; the
    // result never goes below 0.
    return std::max(0, width - (glyphWidth > 0 ? glyphWidth + 2 : 0) - 2);
}

TRect PushButtonTextRect(TSize size, TSize text, bool pressed)
{
    const int left = FloorHalf(size.cx - text.cx);
    const int top = FloorHalf(size.cy - text.cy);
    // Example: size 75x23 and text 40x13 give left 17, top 5 and {17, 5, 58, 18}; pressed, {18, 6,
    // 59, 19}.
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
    // Example: size 100x17, mark 13x13, text 13 high, mark on the left: Mark {0, 2, 13, 15},
    // TextWidth 85, TextLeft 100 - 85 + 2 = 17 (16 when multi-line), TextTop 2 then 1.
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
    // Example: text 40x13 in a box 200 wide gives {6, 0, 54, 15}. In a box 30 wide the right edge
    // clips to 29. In a box narrower than 7 the band shrinks to zero width at 6.
    TRect band{6, 0, text.cx + 14, std::max(4, text.cy) + 2};
    band.Right = std::min(band.Right, width - 1);
    if (band.Right < band.Left)
        band.Right = band.Left;
    return band;
}

namespace {

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix)
{
    // Only the text is lowered, not the prefix, so every prefix passed here must already be
    // lower-case.
    if (text.size() - at < prefix.size())
        return false;
    for (std::size_t k = 0; k < prefix.size(); ++k) {
        char c = text[at + k];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[k])
            return false;
    }
    return true;
}

}  // namespace

std::vector<LinkTextPiece> SplitLinkMarkup(std::string_view markup)
{
    std::vector<LinkTextPiece> pieces;
    // Empty runs are dropped, and a run of the same kind as the last piece is appended to it, so
    // consecutive pieces always differ in kind.
    auto add = [&pieces](std::string_view text, bool link) {
        if (text.empty())
            return;
        if (!pieces.empty() && pieces.back().IsLink == link)
            pieces.back().Text += text;
        else
            pieces.push_back({std::string(text), link});
    };
    std::size_t at = 0;
    while (at < markup.size()) {
        const std::size_t open = markup.find('<', at);
        if (open == std::string_view::npos) {
            add(markup.substr(at), false);
            break;
        }
        // "<a>" or "<a " with attributes opens a link; anything else is text.
        const bool opens = StartsWithNoCase(markup, open, "<a>") || StartsWithNoCase(markup, open, "<a ");
        const std::size_t tagEnd = opens ? markup.find('>', open) : std::string_view::npos;
        if (tagEnd == std::string_view::npos) {
            // The '<' is kept as plain text and scanning resumes just after it, so a stray "</a>"
            // or other markup survives as text.
            add(markup.substr(at, open + 1 - at), false);
            at = open + 1;
            continue;
        }
        add(markup.substr(at, open - at), false);
        std::size_t close = tagEnd + 1;
        while (close < markup.size() && !StartsWithNoCase(markup, close, "</a>"))
            ++close;
        // Example: "ab<a href=x>cd</a>e" gives tagEnd 11 and close 14, so the link text is "cd";
        // at moves to 18 and "e" follows as plain text.
        add(markup.substr(tagEnd + 1, close - tagEnd - 1), true);
        at = std::min(markup.size(), close + 4);
    }
    return pieces;
}

const char* PanelSection(TPanelBevel outer, TPanelBevel inner, bool hasBorder)
{
    switch (outer) {
    case TPanelBevel::Lowered: return inner == TPanelBevel::Raised ? "GROUPBOX" : "PANEL_LOW";
    case TPanelBevel::Raised: return inner == TPanelBevel::Lowered ? "GROUPBOX" : "PANEL";
    default: return hasBorder ? "PANEL_LOW" : "CHECKBOX";
    }
}

}  // namespace taramel
