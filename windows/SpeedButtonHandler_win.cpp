/*
 * Skins a windowless speed button by putting a TProc in front of its WindowProc. The TProc reaches
 * the handler through a shared TLink, or reaches the procedure it replaced once the link's Handler
 * is cleared. WndProc answers skin commands and paints WM_PAINT from the skin data's cache bitmap
 * while skinning is on; every other message goes to the previous procedure. A TWatch owned by the
 * button calls ButtonGone when the button is freed, and from then on the handler no longer touches
 * the button.
 */
#include "windows/SpeedButtonHandler_win.h"

#include "controls/SkinnedSpeedButton.h"
#include "controls/SpeedButton.h"
#include "engine/ControlPaint_win.h"
#include "engine/SkinCommand_win.h"
#include "engine/SkinManager_win.h"
#include "render/Bitmap_win.h"

namespace taramel {

// Its destructor reports the button's end unless Release has cleared the back pointer first; the
// handler's destructor releases it before deleting it.
class TacSpeedButtonHandler::TWatch : public TComponent {
public:
    TWatch(TSpeedButton& button, TacSpeedButtonHandler& handler) : TComponent(&button), handler_(&handler) {}
    ~TWatch() override
    {
        if (handler_ != nullptr)
            handler_->ButtonGone();
    }
    std::string ClassName() const override { return "TacSpeedButtonWatch"; }
    void Release() { handler_ = nullptr; }

private:
    TacSpeedButtonHandler* handler_;
};

// Handler is null after the handler's destructor or ButtonGone, so a TProc copy still held
// anywhere falls through to the saved procedure.
void TacSpeedButtonHandler::TProc::operator()(TMessage& message) const
{
    if (Link->Handler != nullptr)
        Link->Handler->WndProc(message);
    else if (Link->Previous)
        Link->Previous(message);
}

TacSpeedButtonHandler::TacSpeedButtonHandler(TSpeedButton& button, TsCommonData& skinData)
    : button_(&button), data_(skinData), link_(std::make_shared<TLink>())
{
    // The link is filled before the TProc is installed, so the first message already finds the
    // handler and the saved procedure.
    link_->Handler = this;
    link_->Previous = button.WindowProc;
    button.WindowProc = TProc{link_};
    watch_ = new TWatch(button, *this);
    data_.UpdateIndexes();
    // Marked dirty so the first skinned paint rebuilds the cache.
    data_.CacheDirty = true;
    button.Invalidate();
}

TacSpeedButtonHandler::~TacSpeedButtonHandler()
{
    // Cleared first, so any TProc copy left in a chain forwards to Previous from now on.
    link_->Handler = nullptr;
    if (destroyed_)
        return;
    watch_->Release();
    delete watch_;
    // Restored only while our own TProc, with this link, is still in front.
    if (const auto* current = button_->WindowProc.target<TProc>(); current != nullptr && current->Link == link_)
        button_->WindowProc = link_->Previous;
    if (!button_->IsDestroying())
        button_->Invalidate();
}

void TacSpeedButtonHandler::ButtonGone()
{
    destroyed_ = true;
    // The watch is being freed by the button, so it must not be released or deleted later.
    watch_ = nullptr;
    link_->Handler = nullptr;
}

int TacSpeedButtonHandler::SkinState() const
{
    if (destroyed_)
        return 0;
    const TControlState state = button_->State();
    // Pressed wins over hot: a pressed button under the mouse gives 2.
    return state.Pressed ? 2 : state.Hot ? 1 : 0;
}

bool TacSpeedButtonHandler::SkinnedNow() const
{
    TsSkinManager* manager = data_.SkinManager();
    // destroyed_ is tested before button_ is dereferenced.
    return !destroyed_ && !button_->IsDestroying() && manager != nullptr && manager->Active() && data_.Skinned(true);
}

void TacSpeedButtonHandler::Paint(HDC dc)
{
    const int width = button_->Width(), height = button_->Height();
    if (width <= 0 || height <= 0)
        return;
    data_.PrepareCache();
    // With no cache nothing is drawn, but WndProc still treats the WM_PAINT as handled.
    if (!data_.CacheBmp || data_.CacheBmp->Empty())
        return;
    TBitmap& cache = *data_.CacheBmp;
    const int state = SkinState();
    PaintSpeedButtonFace(data_, ParentBgCache(button_), cache, state, button_->Caption(), SpeedButtonFace{},
                         CaptionTextRequest(*button_, data_, state != 0));
    data_.CacheDirty = false;
    CopyBitmapToDC(cache, dc, RECT{0, 0, width, height}, 0, 0);
}

void TacSpeedButtonHandler::WndProc(TMessage& m)
{
    TWindowProc& previous = link_->Previous;
    if (m.Msg == SM_ALPHACMD) {
        switch (SkinCommandOf(m.WParam)) {
        case CMD_IS_SKINNED:
            m.Result = 1;
            return;
        case CMD_NEW_SKIN:
        case CMD_REMOVE_SKIN:
        case CMD_REPAINT:
            // The button's look follows: the skin's, or its own again.
            data_.HandleSkinCommand(m);
            data_.CacheDirty = true;
            button_->Invalidate();
            m.Result = 0;
            return;
        default:
            break;
        }
    }
    // Only a WM_PAINT that carries a DC in WParam is drawn here; one without a DC goes to the
    // button's own procedure.
    if (m.Msg == WM_PAINT && m.WParam != 0 && SkinnedNow()) {
        Paint(reinterpret_cast<HDC>(m.WParam));
        m.Result = 0;
        return;
    }
    if (previous)
        previous(m);
}

}  // namespace taramel
