// The skinned list box: its lines in the colours of its section (unless the
// program chose its own), the frame as wide as the window's edge painted
// from the section over the parent's picture (faded when disabled), and its
// scroll bars drawn and worked by the skin's wrapper while a skin is on.
#pragma once

#include "controls/ListBox.h"
#include "controls/SkinnedControl.h"
#include "engine/WindowWrapper_win.h"
#include "framework/Handles.h"
#include "render/PaintDisabled.h"

#include <memory>

namespace taramel {

class TsListBox : public TSkinnedControl<TListBox, TControlClass::ListBox, "TsListBox", true> {
public:
    using TSkinnedControl::TSkinnedControl;
    ~TsListBox() override;
    std::string ClassName() const override { return "TsListBox"; }

    // How a disabled list fades (TsDisabledKind bits).
    unsigned DisabledKind = dkBlended;

    // The colours of the lines now: the section's while skinned, unless the
    // program set its own.
    TColor FieldColor() const;
    TColor FieldFontColor() const;
    // Whether the skin's wrapper draws the scroll bars now.
    bool HasScrollWrapper() const { return scroll_ != nullptr && !scroll_->Detached(); }
    // The width of the frame: the window's edge outside its client area and bars.
    int BorderWidth() const;

protected:
    void CreateWnd() override;
    void WindowGoing() override;
    TColor ItemBackColor() const override { return FieldColor(); }
    TColor ItemFontColor() const override { return FieldFontColor(); }
    bool ItemsHidden() const override;
    bool HandleSkinCommand(TMessage& message) override;
    void AfterCommonCommand(TMessage& message) override;
    bool HandleSkinnedMessage(TMessage& message) override;
    void WndProc(TMessage& message) override;

private:
    void AttachScrollWrapper();
    void RebuildCache();
    void PaintFrame();
    void Redraw();
    LRESULT FieldBrush(HDC dc);
    void RetireScrollWrapper();
    TacWrapperPtr scroll_;
    // A wrapper let go while a message of the window runs through it; it is
    // freed once that message is over (a posted message), never inside it.
    TacWrapperPtr retired_;
    TBrushHandle brush_;
    TColor brushColor_ = -1;
};

}  // namespace taramel
