// The skinned status bar: its section, panel frames or dividers between the
// panels, the panel texts and the size grip, all painted into its cache;
// child controls (link buttons) paint over it.
#pragma once

#include <vector>

#include "controls/SkinnedControl.h"
#include "controls/StatusBar.h"
#include "paint/Text_win.h"

namespace taramel {

// The areas of the panels on a bar of width x height: side by side from the
// left, the last reaching the right edge; one area (0, 1, W - 1, H - 1) for
// a bar without panels.
std::vector<RECT> StatusPanelAreas(int width, int height, const std::vector<TStatusPanel>& panels);
// Whether a control's rectangle reaches outside its parent's client area
// (then its look depends on what the parent shows and is rebuilt each time).
bool ReachesOutside(const RECT& bounds, const RECT& parentClient);

// What a status bar shows: its panels (none: the simple text alone) and
// whether it has a size grip.
struct StatusBarContent {
    std::vector<TStatusPanel> Panels;
    std::string SimpleText;
    bool SizeGrip = false;
};

// Paints a status bar's panels over its section, already in `cache` (the
// bar's size): the frame of each panel from the section's "STATUSPANELMASK",
// or without one a "DIVIDER" between neighbours; the texts, cut short with
// an ellipsis, in the font and colours of `text`; the skin's size grip at
// the bottom right when the bar has one. Every status bar of the skin, ours
// or another's, is painted by this.
void PaintStatusBarContent(const TsCommonData& data, TBitmap& cache, const StatusBarContent& content,
                           const SkinTextRequest& text);

class TsStatusBar : public TSkinnedControl<TStatusBar, TControlClass::StatusBar, "TsStatusBar", true> {
public:
    explicit TsStatusBar(TComponent* owner);
    std::string ClassName() const override { return "TsStatusBar"; }
    // How many times the cache was rebuilt (its cost is what a paint saves).
    int CacheBuilds() const { return builds_; }

protected:
    bool HandleSkinCommand(TMessage& message) override;
    bool HandleSkinnedMessage(TMessage& message) override;

private:
    void PaintTo(HDC dc, const RECT& clip);
    void UpdateCache();
    void RebuildCache();

    int builds_ = 0;
};

}  // namespace taramel
