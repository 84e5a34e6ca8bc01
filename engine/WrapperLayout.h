// The arithmetic of the wrappers of standard buttons, statics and group
// boxes: which kind of button a style makes, the state a push button is
// drawn in, where a caption and a check mark go, and the band a group box
// cuts into its frame for its caption. No window is needed for any of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace taramel {

// What a standard button of a given style draws like.
enum class TStdButtonKind { Push, Check, Radio, GroupBox, OwnerDraw };

// The button's kind by its style's type bits. An owner-drawn button draws
// itself and is no kind the skin knows.
TStdButtonKind StdButtonKind(unsigned style);

// What the state of a push button is read from.
struct PushButtonInput {
    bool Pushed = false;   // BST_PUSHED
    bool Enabled = true;
    bool Focused = false;
    bool Hot = false;      // the skin manager's hot window
    bool Default = false;  // the dialog's default button
};
// 2 pressed, 1 focused, hot or default, 0 otherwise (and always 0 when
// disabled and not pressed).
int PushButtonState(const PushButtonInput& in);

// The widest a push button's caption may be: the width less the glyph and
// its gap (when there is a glyph) and a pixel on each side.
int PushButtonTextWidth(int width, int glyphWidth);
// The caption's rectangle in a push button of `size` for a text of
// `text`: centred (halves toward the left and the top), one pixel wider
// than the text, moved by (1, 1) while pressed.
TRect PushButtonTextRect(TSize size, TSize text, bool pressed);

// Where a check box's or radio button's mark and caption go.
struct CheckBoxLayout {
    TRect Mark;
    int TextLeft = 0;       // the caption's first column
    int TextTop = 0;        // the caption's first row
    int TextWidth = 0;      // the width it may take
};
// `mark` is the mark's size, `textHeight` the caption's measured height in
// the width CheckBoxTextWidth gives. The mark stands at the left edge, at the
// right with the text on its left (`leftText`), centred vertically.
int CheckBoxTextWidth(int width, int markWidth);
CheckBoxLayout LayOutCheckBox(TSize size, TSize mark, int textHeight, bool leftText, bool multiLine);

// The band a group box keeps for its caption over its frame: from x 6, as
// wide as the text and 8 pixels, at least 6 high, never past the box's
// right edge. An empty caption keeps no band.
TRect GroupBoxBand(int width, TSize text, bool hasCaption);

// The pieces of a link control's text: plain runs and the texts of its
// <a ...>...</a> links, markup removed. An unclosed link runs to the end; a
// stray "</a>" or a "<" that opens no link is kept as text.
struct LinkTextPiece {
    std::string Text;
    bool IsLink = false;
    bool operator==(const LinkTextPiece&) const = default;
};
std::vector<LinkTextPiece> SplitLinkMarkup(std::string_view markup);

// A panel's bevels and the section a wrapped panel is drawn with: two
// bevels cut opposite ways make a group box's groove or ridge; one bevel
// lowered or raised a sunken or a raised panel; none at all a bordered
// panel sunken, a plain one see-through.
enum class TPanelBevel { None, Lowered, Raised };
const char* PanelSection(TPanelBevel outer, TPanelBevel inner, bool hasBorder);

}  // namespace taramel
