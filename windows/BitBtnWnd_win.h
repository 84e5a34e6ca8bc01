// The wrapper of a framework bitmap button: a push button drawn from the
// "BUTTON" section with the button's glyph on the left of its caption, the
// pair centred, both moved by a pixel while pressed; a disabled button's
// glyph is dimmed with the rest of it.
#pragma once

#include "paint/Glyphs.h"
#include "windows/ButtonWnd_win.h"

namespace taramel {

class TBitBtn;

class TacBitBtnWnd : public TacBtnWnd {
public:
    using TacBtnWnd::TacBtnWnd;

    // The pixels between the glyph and the caption.
    static constexpr int kSpacing = 4;

    // Where the glyph and the caption go in `state` (measured in `dc`'s font).
    GlyphTextLayout Place(HDC dc, int state);

protected:
    TSize GlyphSize() const override;
    void DrawGlyph(int state) override;
    TSize TextSize(HDC dc) override;
    TRect TextRect(HDC dc, int state) override;

private:
    // The framework button behind the window, null for any other.
    const TBitBtn* Button() const;
};

}  // namespace taramel
