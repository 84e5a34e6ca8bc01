// TacDialogWnd: the skinned frame of a standard dialog (a message box above
// all), which no form of ours owns. It paints the frame, title, icon and
// caption buttons into the room the system reserves, from the "DIALOG" and
// title sections, runs the caption buttons and the window menu from the
// styles the dialog had when it was taken over, and gives the client area
// and its children the skin's background. The system keeps the dialog's
// non-client size and answers every part of the frame the skin leaves to it.
#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "engine/DialogFrame.h"
#include "render/Bitmap.h"
#include "windows/ScrollWnd_win.h"
#include "windows/SystemMenu_win.h"

namespace taramel {

class TacProvider;

class TacDialogWnd : public TacScrollWnd {
public:
    // Takes the dialog over at once (frame kind dfCreated, active), with
    // painting held (Updating) until the first frame paint.
    TacDialogWnd(HWND dialog, TsCommonData* skinData, TacProvider* provider);
    ~TacDialogWnd() override;

    // After the children are wrapped: the styles kept, the frame kind, the
    // icon, the caption buttons; the system's own caption buttons removed
    // (WS_SYSMENU, given back when the skin or the wrapper goes).
    void Initialize();

    TDialogFrameKind FrameKind() const { return kind_; }
    const DialogStyles& Styles() const { return styles_; }
    CaptionButtonSet Buttons() const;
    bool HasIcon() const { return hasIcon_; }
    bool Active() const { return active_; }
    // The frame part the wrapper answers at a screen point (fhNowhere or
    // fhCaption: the dialog's own procedure answers there).
    int HitAt(POINT screen) const;
    const CaptionButtonStates& ButtonStates() const { return buttons_; }
    // The frame picture (window size, 24 bits), null before the first paint.
    const TBitmap* FrameCache() const { return cache_.get(); }
    TacSystemMenu& SystemMenu() { return *systemMenu_; }
    // The frame and the client's background painted again now.
    void Redraw();

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void RestoreStandardLook() override;

private:
    FrameMetrics Metrics() const;
    void ReadStyles();
    void ChooseButtonImages();
    void BuildCache(const FrameMetrics& m);
    void BuildCacheIfStale(const FrameMetrics& m);
    void PaintTitle(HDC dc, const FrameMetrics& m, const FrameLayout& l);
    void PaintFrame();
    void UpdateRegion(const FrameMetrics& m);
    void ShowChanges(const CaptionButtonStates::Changes& changes);
    void ShowMenu(int x, int y);
    void RunCommand(int hit);
    void EndPress();
    void TrackLeave();
    void PassHidden(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

    LRESULT OnNcPaint();
    LRESULT OnEraseBackground(HDC dc);
    LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnButtonUp(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT OnNcDoubleClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcRightButton(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT OnNcActivate(WPARAM wParam, LPARAM lParam);
    LRESULT OnChangedLook(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT OnCtlColorDialog();
    LRESULT OnSkinCommand(WPARAM wParam, LPARAM lParam, bool& handled);
    void AnswerBackground(BackgroundInfo& info);

    TacProvider* provider_;
    TDialogFrameKind kind_ = dfCreated;
    DialogStyles styles_;
    bool initialized_ = false;
    bool removedSysMenu_ = false;
    bool active_ = true;
    bool cacheDirty_ = true;
    bool regionChanged_ = true;
    bool childrenWrapped_ = false;
    bool hasIcon_ = false;
    bool capturing_ = false;
    bool trackingLeave_ = false;
    int frameSection_ = -1;
    int titleSection_ = -1;
    bool bigButtons_ = false;
    std::array<int, cbCount> buttonImages_{-1, -1, -1, -1};
    CaptionButtonStates buttons_;
    std::unique_ptr<TBitmap> cache_;
    std::unique_ptr<TacSystemMenu> systemMenu_;
    // The dialog's background brush: made for the skin's colour, kept while
    // the colour stays, deleted with the wrapper.
    HBRUSH brush_ = nullptr;
    COLORREF brushColor_ = 0;
};

}  // namespace taramel
