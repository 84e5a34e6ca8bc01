/*
 * Builds a skinned status bar's picture in its skin cache and copies it to the window. UpdateCache
 * calls RebuildCache when the cache is dirty or the wrong size, or when the bar or its parent
 * reports being partly hidden. RebuildCache paints the section over the parent, and
 * PaintStatusBarContent then adds panel frames or dividers, texts and the size grip. PaintTo
 * copies the cache around child windows, paints the windowless children and then tells each
 * windowed child that the parent update has ended.
 */
#include "controls/SkinnedStatusBar.h"

#include <algorithm>

#include "controls/SkinnedPanel.h"
#include "engine/ControlPaint_win.h"
#include "engine/SkinDelivery_win.h"
#include "framework/Graphics.h"
#include "paint/GdiObjects_win.h"
#include "paint/Masks.h"
#include "paint/SectionPaint.h"
#include "paint/Text_win.h"
#include "render/Bitmap_win.h"
#include "render/WorkBitmaps.h"
#include "skin/SkinLookups.h"
#include "skin/SkinState.h"

#include <commctrl.h>

namespace taramel {

// With no panels there is a single area inset by one pixel at top, bottom and right. Otherwise the
// last panel ignores its own width: widths 100, 50 and 80 on a 300-pixel bar give 0–100, 100–150
// and 150–300.
std::vector<RECT> StatusPanelAreas(int width, int height, const std::vector<TStatusPanel>& panels)
{
    if (panels.empty())
        return {RECT{0, 1, width - 1, height - 1}};
    std::vector<RECT> areas;
    int left = 0;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const int right = i + 1 == panels.size() ? width : left + panels[i].Width;
        areas.push_back(RECT{left, 0, right, height});
        left = right;
    }
    return areas;
}

bool ReachesOutside(const RECT& b, const RECT& client)
{
    // The last pixel is (right - 1, bottom - 1): a bar flush with its parent's
    // bottom right corner is wholly inside.
    auto outside = [&client](int x, int y) {
        return x < client.left || y < client.top || x >= client.right || y >= client.bottom;
    };
    // Only the top-left and bottom-right pixels are tested. A bar {0,80,200,100} in client
    // {0,0,200,100} ends at (199,99), so it is inside.
    return outside(b.left, b.top) || outside(b.right - 1, b.bottom - 1);
}

TsStatusBar::TsStatusBar(TComponent* owner) : TSkinnedControl(owner) {}

void TsStatusBar::UpdateCache()
{
    TsCommonData& data = *SkinData();
    // Dirtiness uses the PartlyHidden value from the previous call, which is then overwritten with
    // this call's geometry.
    bool dirty = data.CacheDirty || data.PartlyHidden;
    if (Parent() != nullptr)
        dirty = dirty || SendToControl(Parent(), CMD_IS_PARTLY_HIDDEN, 0) != 0;
    data.PartlyHidden = Parent() != nullptr && ReachesOutside(BoundsRect(), Parent()->ClientRect());
    const bool sized = data.CacheBmp && data.CacheBmp->Width() == Width() && data.CacheBmp->Height() == Height();
    if ((dirty || !sized) && !data.CacheLocked)
        RebuildCache();
}

void TsStatusBar::RebuildCache()
{
    TsCommonData& data = *SkinData();
    data.PrepareCache();
    if (data.CacheBmp->Empty())
        return;
    ++builds_;
    // The section is painted over the parent in state 0, and the content is drawn over it.
    PaintControlSectionOnParent(data, this, true, *data.CacheBmp, {0, 0, Width(), Height()}, 0);
    PaintStatusBarContent(data, *data.CacheBmp, StatusBarContent{Panels(), SimpleText(), SizeGrip},
                          CaptionTextRequest(*this, data, data.InHotState()));
    data.CacheDirty = false;
}

namespace {

void DrawStatusPanel(const TsCommonData& data, TBitmap& cache, HDC dc, RECT r, const std::string& text,
                     TAlignment alignment, bool last, bool simple, const SkinTextRequest& request)
{
    const TSkinTables& t = *data.Tables();
    const int width = cache.Width(), height = cache.Height();
    const int panelMask = FindImage(t, data.SectionIndex, data.SkinSection(), "STATUSPANELMASK");
    if (ImageExists(t, panelMask)) {
        // In simple mode the panel mask frames the whole cache instead of the panel's area.
        const TRect where = simple ? TRect{0, 0, width, height} : ToTRect(r);
        DrawMaskRect(t, cache, where, false, true, 0, t.Images[panelMask], BgCacheFromBitmap(cache, 0, 0));
    } else if (!simple && !last) {
        const int divider = FindSection(t, "DIVIDER");
        const int mask = SectionExists(t, divider) ? t.Sections[divider].BorderIndex : -1;
        if (ImageExists(t, mask)) {
            const int w = std::max(2, t.Images[mask].WL + t.Images[mask].WR);
            const int h = height - 2;
            // The divider is centred on the panel's right edge and leaves one row at top and
            // bottom. Right edge 100 with w = 2 gives x = 98.
            const int x = r.right - w / 2 - 1;
            if (h > 0) {
                auto part = CreateWorkBitmap24(w, h);
                // The divider is painted over the cache's own pixels at (x, 1) in a work bitmap,
                // then copied back with each pixel clipped to the cache.
                PaintSection(t, divider, "DIVIDER", BgCacheFromBitmap(cache, x, 1), {}, {part.get(), {0, 0, w, h}}, 0,
                             true);
                for (int y = 0; y < h; ++y)
                    for (int i = 0; i < w; ++i)
                        if (x + i >= 0 && x + i < cache.Width() && y + 1 < cache.Height())
                            std::copy_n(part->ScanLine(y) + i * 3, 3, cache.ScanLine(y + 1) + (x + i) * 3);
            }
        }
    }
    if (text.empty())
        return;
    RECT area = r;
    // The text area is inset further. A panel area {0,0,100,20} becomes {1,1,99,19}, then
    // {3,1,95,18}.
    InflateRect(&area, -1, -1);
    area.bottom -= 1;
    area.left += 2;
    area.right -= 4;
    if (request.Font != nullptr)
        SelectObject(dc, request.Font);
    const std::string fitted = FitTextWithEllipsis(dc, text, area.right - area.left);
    UINT align = DT_LEFT;
    if (alignment == TAlignment::taCenter)
        align = DT_CENTER;
    else if (alignment == TAlignment::taRightJustify)
        align = DT_RIGHT;
    DrawSkinText(dc, fitted, request, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, area);
}

void DrawStatusGrip(const TsCommonData& data, TBitmap& cache)
{
    const TSkinTables& t = *data.Tables();
    // The grip image comes from GLOBALINFO, falling back to FORM, and nothing is drawn if neither
    // has one. It sits in the bottom-right corner at one state's size.
    int grip = FindImage(t, FindSection(t, "GLOBALINFO"), "GLOBALINFO", "GRIPIMAGE");
    if (!ImageExists(t, grip))
        grip = FindImage(t, FindSection(t, "FORM"), "FORM", "GRIPIMAGE");
    if (!ImageExists(t, grip))
        return;
    const TSize size = ImageStateSize(t, grip);
    DrawMaskImage(t, cache, {cache.Width() - size.cx, cache.Height() - size.cy}, 0, BgCacheFromBitmap(cache, 0, 0),
                  t.Images[grip], 1);
}

}  // namespace

void PaintStatusBarContent(const TsCommonData& data, TBitmap& cache, const StatusBarContent& content,
                           const SkinTextRequest& text)
{
    if (data.Tables() == nullptr || cache.Empty())
        return;
    if (HDC dc = BitmapDC(cache)) {
        const int saved = SaveDC(dc);
        const std::vector<RECT> areas = StatusPanelAreas(cache.Width(), cache.Height(), content.Panels);
        for (std::size_t i = 0; i < areas.size(); ++i) {
            RECT r = areas[i];
            InflateRect(&r, -1, -1);
            // The single simple area is already inset by StatusPanelAreas, so it is used without
            // the extra inset.
            if (content.Panels.empty())
                DrawStatusPanel(data, cache, dc, areas[i], content.SimpleText, TAlignment::taLeftJustify, true, true,
                                text);
            else
                DrawStatusPanel(data, cache, dc, r, content.Panels[i].Text, content.Panels[i].Alignment,
                                i + 1 == areas.size(), false, text);
        }
        RestoreDC(dc, saved);
        GdiFlush();
    }
    if (content.SizeGrip)
        DrawStatusGrip(data, cache);
}

void TsStatusBar::PaintTo(HDC dc, const RECT& clip)
{
    TsCommonData& data = *SkinData();
    // While updating, nothing is painted. CMD_END_PARENT_UPDATE later clears the flag and
    // invalidates.
    data.Updating = data.IsUpdating();
    if (data.Updating)
        return;
    UpdateCache();
    CopyCacheExcludingChildren(*this, data, dc, RECT{0, 0, Width(), Height()}, {0, 0}, {0, 0}, false);
    PaintControls(dc, clip);
    // Only windowed children with a handle are told that the parent's update has ended.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* w = dynamic_cast<TWinControl*>(Controls(i)); w != nullptr && w->HandleAllocated())
            SendToControl(w, CMD_END_PARENT_UPDATE, 0);
}

bool TsStatusBar::HandleSkinCommand(TMessage& m)
{
    TsCommonData& data = *SkinData();
    const std::uint16_t code = SkinCommandOf(m.WParam);
    // The command's LParam names the skin manager that sent it. A new-skin or repaint command from
    // another manager is left unhandled.
    const bool mine = reinterpret_cast<TsSkinManager*>(m.LParam) == data.SkinManager();
    switch (code) {
    case CMD_NEW_SKIN:
    case CMD_REPAINT:
        if (!mine)
            return false;
        // Children are handled before the bar's own skin data.
        ForwardToChildren(*this, m);
        data.HandleSkinCommand(m);
        // A hidden bar paints in full with its dirty cache when shown.
        if (code == CMD_REPAINT && Showing())
            Invalidate();
        return true;
    case CMD_REMOVE_SKIN:
        if (mine) {
            data.HandleSkinCommand(m);
            Invalidate();
        }
        // Skin removal reaches the children whatever manager sent it.
        ForwardToChildren(*this, m);
        return true;
    case CMD_END_PARENT_UPDATE:
        if (data.Updating) {
            data.Updating = false;
            Invalidate();
        }
        return true;
    case CMD_IS_SKINNED:
        m.Result = 1;
        return true;
    case CMD_GET_BG_INFO:
        // Children on the bar need its picture before the bar has painted.
        if (data.Skinned() && !data.IsUpdating())
            UpdateCache();
        // Returning false lets the command's usual handling run after the cache is refreshed.
        return false;
    default:
        return false;
    }
}

bool TsStatusBar::HandleSkinnedMessage(TMessage& m)
{
    TsCommonData& data = *SkinData();
    if (!SkinnedNow())
        return false;
    switch (m.Msg) {
    case WM_PAINT:
    case WM_PRINTCLIENT: {
        // During a skin-change animation, WM_PAINT is left to default handling, while
        // WM_PRINTCLIENT is still painted.
        if (SkinChangeAnimation && m.Msg == WM_PAINT)
            return false;
        // A non-zero WParam is the DC to paint into; otherwise a normal BeginPaint cycle supplies
        // the DC and clip.
        if (m.WParam != 0) {
            PaintTo(reinterpret_cast<HDC>(m.WParam), ClientRect());
        } else {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(Handle(), &ps);
            PaintTo(dc, ps.rcPaint);
            EndPaint(Handle(), &ps);
        }
        m.Result = 0;
        return true;
    }
    case WM_ERASEBKGND:
        // Reports the background as erased; the cache copy covers the whole client area.
        m.Result = 1;
        return true;
    case WM_MOVE:
        // A move matters only when the section is transparent in either state, because the
        // parent's picture under the bar changes.
        if (const TsGeneralData* s = data.Section(); s != nullptr && (s->Transparency >= 1 || s->HotTransparency >= 1))
            data.CacheDirty = true;
        return false;
    case SB_SETTEXTW:
    case SB_SETTEXTA:
    case SB_SIMPLE:
    case SB_SETPARTS:
    case WM_SIZE:
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        data.CacheDirty = true;
        return false;
    default:
        return false;
    }
}

}  // namespace taramel
