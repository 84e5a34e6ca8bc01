// The base of every wrapper of a standard window: it takes over the
// window's messages through a subclass of its own (so wrappers, the menu
// painter and any other subclasser come and go in any order without cutting
// each other out), marks the window as skinned with the "ACSBSC" property,
// turns the visual theme off while it draws, and answers the skin commands
// that every wrapper answers alike. A kind overrides SkinWndProc for what
// is its own and passes the rest to the base.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ControlSkinState.h"
#include "engine/WindowWrapper_win.h"
#include "paint/BgCache.h"

namespace taramel {

class TsSkinManager;

class TacMainWnd : public TacWindowWrapper {
public:
    // Wraps `window` with the given skin state, or with one of its own in
    // `section` when `skinData` is null. Attach() takes the window over.
    TacMainWnd(HWND window, TsCommonData* skinData, const char* section = "");
    ~TacMainWnd() override;
    TacMainWnd(const TacMainWnd&) = delete;
    TacMainWnd& operator=(const TacMainWnd&) = delete;

    // Takes the window over: theme off (except for dialogs), the standard
    // look kept, the caption read, the property set, the subclass installed.
    void Attach();
    // Lets the window go: subclass and property removed, the standard look
    // and the theme restored, the frame redrawn (`frameChanged`: the frame
    // is recomputed; else only repainted). Safe to call twice and from
    // inside the wrapper's own messages.
    void Detach(bool frameChanged = true);
    // How the wrapper lets its window go when its owner frees it.
    virtual void LetGo() { Detach(false); }
    bool Detached() const override { return detached_; }
    // Inside one of the window's messages: the window is let go now, the
    // wrapper (on a skin state of its own from then on, since its owner's
    // may go with it) freed when the outermost message returns.
    void Dispose() override;

    HWND Handle() const { return handle_; }
    TsCommonData& SkinData() { return *skinData_; }
    const TsCommonData& SkinData() const { return *skinData_; }
    TsSkinManager* SkinManager() const;
    // The window's text as the wrapper last read it.
    const std::wstring& Caption() const { return caption_; }

    // The wrapper of a window, by its property; null for a window no
    // wrapper holds.
    static TacMainWnd* FromWindow(HWND window);

    // Answers the window's colour request (WM_CTLCOLOREDIT and the rest,
    // which its parent receives): the text and background colours set in
    // `dc` and the brush to fill with returned; null when the skin gives the
    // window no colours of its own (the parent answers as it always does).
    virtual HBRUSH ColorRequest(HDC /*dc*/) { return nullptr; }

    // Whether the window belongs to a standard dialog (its children are
    // drawn as the dialog's, not as a form's).
    bool InDialog = false;

    // The window's place, refreshed by RefreshGeometry: its rectangle on the
    // screen, its size, its top-left in the parent's client coordinates, the
    // parent and the parent's rectangle.
    RECT WndRect{};
    SIZE WndSize{};
    POINT WndPos{};
    HWND ParentWnd = nullptr;
    RECT ParentRect{};
    void RefreshGeometry();
    // RefreshGeometry, then whether the window has any area to paint.
    bool MeasureWindow()
    {
        RefreshGeometry();
        return WndSize.cx > 0 && WndSize.cy > 0;
    }

protected:
    // What the wrapper changes in the window while it draws it: remembered
    // before the take-over, given back when the skin goes.
    virtual void KeepStandardLook() {}
    virtual void RestoreStandardLook() {}
    virtual void ApplySkinLook() { SkinLookApplied = true; }
    // One message of the window. The base handles destruction, the common
    // skin commands, the caption and the hot window, and passes everything
    // else to the window's own procedure.
    virtual LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // The window's own procedure (and any subclass installed before ours).
    LRESULT CallPrevWndProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // The skin is on and the window may be drawn from it.
    bool SkinActive() const;
    void ReadCaption();
    // Runs the window's own handling of a message with drawing switched
    // off (for messages after which the system would draw its own look),
    // then has the window painted again from the skin when it is visible.
    LRESULT CallPrevWithoutRedraw(UINT msg, WPARAM wParam, LPARAM lParam);
    // The cache repainted: dirty, not updating, painted now.
    void Repaint();
    // Whether painting waits: the wrapper's own Updating state, or its
    // parent's answer while the parent is being updated.
    bool UpdatingNow();

    // What lies behind the window: the skinned parent's picture at the
    // window's place, or the colour an unskinned parent really shows.
    BgCache ParentBackground();
    // The skin data's cache sized to the window (after RefreshGeometry).
    TBitmap& PrepareCache();
    // The cache to the DC at (0, 0) (the window's top-left).
    void CopyCacheTo(HDC dc);
    // Paints the window through `paint` (which fills the cache): into the
    // DC of WM_PRINT/WM_PRINTCLIENT when given, else between BeginPaint and
    // EndPaint, so that the update region is always validated.
    LRESULT AnswerPaint(WPARAM dc, const std::function<void(HDC)>& paint);
    // The painting messages of a window drawn whole from the cache by
    // `paint`: WM_PAINT (validated), WM_PRINT and WM_PRINTCLIENT into their
    // DC, WM_ERASEBKGND answered as done, and WM_NCPAINT too when the
    // wrapper draws the frame (`ownsFrame`). True when `msg` was one of
    // them, with its answer in `result`.
    bool AnswerPaintMessage(UINT msg, WPARAM wParam, bool ownsFrame, LRESULT& result,
                            const std::function<void(HDC)>& paint);
    // The messages of a window whose picture is its background, drawn by
    // `paint`: WM_ERASEBKGND (not while updating) and WM_PRINTCLIENT into
    // its DC. True when `msg` was one of them, with
    // its answer in `result`.
    bool AnswerBackgroundMessage(UINT msg, WPARAM wParam, LRESULT& result, const std::function<void(HDC)>& paint);
    // A child's colour message (WM_CTLCOLOR...) answered for children the
    // wrappers do not draw: the previous answer, the text written over the
    // window's picture with no background of its own.
    LRESULT ChildColorOverPicture(UINT msg, WPARAM wParam, LPARAM lParam);
    // The manager's hot window is this one.
    bool IsHotWindow() const;
    // The window's font (WM_GETFONT), the system's GUI font without one.
    HFONT WindowFont() const;
    // The caption as UTF-8 for the text painters.
    std::string CaptionUtf8() const;

    bool SkinLookApplied = false;

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR refData);
    // The answers to the skin commands that every wrapper gives alike;
    // true when `result` answers the message.
    bool HandleCommonCommand(WPARAM wParam, LPARAM lParam, LRESULT& result);

    HWND handle_;
    std::unique_ptr<TsCommonData> ownSkinData_;
    TsCommonData* skinData_;
    std::wstring caption_;
    bool detached_ = true;
    bool subclassed_ = false;
    // How deep the wrapper is in the window's messages, and whether it was
    // freed while in them.
    int callDepth_ = 0;
    bool disposePending_ = false;
    bool themeOff_ = false;
};

}  // namespace taramel
