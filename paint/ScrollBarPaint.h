// Painting a skinned scroll bar into a bitmap of the bar's size: the two
// track halves split at the thumb's middle, the arrows, the thumb, each one
// the skin's section with its border image for its state and its glyph
// centred on it, and the washed-out look of a disabled bar over what lies
// behind it. The window code copies the bitmap into the frame; the same
// numbers (ScrollGeometry) answer the mouse.
#pragma once

#include "paint/BgCache.h"
#include "paint/ScrollGeometry.h"
#include "render/Bitmap.h"
#include "skin/SkinTables.h"

namespace taramel {

// How a bar is shown: which part the mouse is over, which one is held
// down, and whether the bar (and the control it belongs to) is enabled.
struct ScrollBarLook {
    TScrollPart Hot = spNone;
    TScrollPart Pressed = spNone;
    bool Enabled = true;
};

// The skin's sizes of the left and top arrow images, for ScrollArrowLength;
// (0, 0) for an image the skin lacks.
struct ScrollArrowFrames {
    TSize Left;
    TSize Top;
};
ScrollArrowFrames ScrollArrowFramesOf(const TSkinTables& t);

// Whether the skin paints bars at all: it needs the track sections of the
// orientation. Without them the room stays as the parent paints it.
bool SkinPaintsScrollBar(const TSkinTables& t, TScrollOrientation o);

// The layout with the thumb moved to `thumbStart` (along the axis, window
// coordinates), held to the track: how a dragged thumb is drawn. A layout
// without a thumb comes back as it is.
ScrollBarLayout WithThumbAt(ScrollBarLayout l, int thumbStart);

// Paints the bar of `l` into `bitmap`, whose origin is the bar's top-left
// corner (the bitmap is resized to the bar). `behind` is what lies behind
// the bar's top-left corner: the parent's picture, or its colour. A disabled
// bar keeps 40 % of itself over a picture, about 60 % (153/256) over a
// colour. False, with nothing painted, when the skin has no track section
// for the bar or the bar is at most one pixel long.
bool PaintScrollBar(const TSkinTables& t, const ScrollBarLayout& l, const ScrollBarLook& look, const BgCache& behind,
                    TBitmap& bitmap);

// The square between two bars, in a bitmap of its size: what lies behind it
// and, when `grip` is set, the skin's size-grip image ("GRIPIMAGE" of
// "GLOBALINFO") in its bottom-right corner.
void PaintScrollCorner(const TSkinTables& t, const BgCache& behind, bool grip, TBitmap& bitmap);

}  // namespace taramel
