// The skin of a framework speed button (a windowless control, so no window
// to wrap): the handler puts itself in front of the button's window
// procedure and paints the button from its section, "SPEEDBUTTON" or, for a
// flat button, "SPEEDBUTTON_SMALL", in the normal, hot and pressed looks
// that the button's own state gives. Everything else stays the button's:
// the mouse, the click, the caption.
#pragma once

#include <memory>

#include "engine/ControlSkinState.h"
#include "framework/Control.h"

namespace taramel {

class TSpeedButton;

class TacSpeedButtonHandler {
public:
    // Takes the button's messages over; `skinData` (owned by the caller)
    // outlives the handler.
    TacSpeedButtonHandler(TSpeedButton& button, TsCommonData& skinData);
    // Gives the button its procedure back, unless another has been put in
    // front since (that one keeps reaching the button's own through ours).
    ~TacSpeedButtonHandler();
    TacSpeedButtonHandler(const TacSpeedButtonHandler&) = delete;
    TacSpeedButtonHandler& operator=(const TacSpeedButtonHandler&) = delete;

    // The button is gone: the handler holds nothing any more.
    bool Destroyed() const { return destroyed_; }
    TSpeedButton* Button() const { return destroyed_ ? nullptr : button_; }
    // The look the button is in now: 0 normal, 1 hot, 2 pressed.
    int SkinState() const;

private:
    // What the button's procedure calls: the handler while it lives, the
    // procedure it replaced after that.
    struct TLink {
        TacSpeedButtonHandler* Handler = nullptr;
        TWindowProc Previous;
    };
    struct TProc {
        std::shared_ptr<TLink> Link;
        void operator()(TMessage& message) const;
    };
    class TWatch;

    void WndProc(TMessage& message);
    void Paint(HDC dc);
    bool SkinnedNow() const;
    void ButtonGone();

    TSpeedButton* button_;
    TsCommonData& data_;
    std::shared_ptr<TLink> link_;
    // Owned by the button, so freed with it: tells the handler it is gone.
    TWatch* watch_ = nullptr;
    bool destroyed_ = false;
};

}  // namespace taramel
