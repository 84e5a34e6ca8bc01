/*
 * Turns a wrapper kind into its wrapper class over a window, attaches it and returns it, or null
 * when the kind keeps the system's look or the wrapper detaches while attaching.
 * RegisterWrapperKinds puts MakeWrapper into the wrapper slot that the dialog hook's WrapOneChild
 * calls for each chosen child.
 */
#include "windows/Wrappers_win.h"

#include "windows/BitBtnWnd_win.h"
#include "windows/ButtonWnd_win.h"
#include "windows/ComboBoxWnd_win.h"
#include "windows/EditWnd_win.h"
#include "windows/ListViewWnd_win.h"
#include "windows/PanelWnd_win.h"
#include "windows/StaticWnd_win.h"
#include "windows/StatusBarWnd_win.h"
#include "windows/TabControlWnd_win.h"
#include "windows/ToolBarWnd_win.h"

namespace taramel {

namespace {

// Each wrapper class is built from the window and the address of the skin data; the dialog hook
// keeps each data object in a list beside its wrapper.
template <typename W>
std::unique_ptr<TacMainWnd> Make(HWND window, TsCommonData& data)
{
    return std::make_unique<W>(window, &data);
}

}  // namespace

TacWrapperPtr MakeWrapper(TacWrapperKind kind, HWND window, TsCommonData& data)
{
    using K = TacWrapperKind;
    std::unique_ptr<TacMainWnd> wrapper;
    // Each "Dialog" kind shares its class with the plain kind. Both tool bar kinds get their
    // class's default section, since no section is passed. An unknown kind returns null before
    // anything is attached.
    switch (kind) {
    case K::Static: wrapper = Make<TacStaticWnd>(window, data); break;
    case K::Icon: wrapper = Make<TacIconWnd>(window, data); break;
    case K::Button: wrapper = Make<TacBtnWnd>(window, data); break;
    case K::CheckBox: wrapper = Make<TacCheckBoxWnd>(window, data); break;
    case K::GroupBox: wrapper = Make<TacGroupBoxWnd>(window, data); break;
    case K::Sizer: wrapper = Make<TacSizerWnd>(window, data); break;
    case K::TransPanel: wrapper = Make<TacTransPanelWnd>(window, data); break;
    case K::Link: wrapper = Make<TacLinkWnd>(window, data); break;
    case K::Edit:
    case K::EditDialog: wrapper = Make<TacEditWnd>(window, data); break;
    case K::ListView:
    case K::ListViewDialog: wrapper = Make<TacListViewWnd>(window, data); break;
    case K::TreeView:
    case K::TreeViewDialog: wrapper = Make<TacTreeViewWnd>(window, data); break;
    case K::VirtualTree: wrapper = Make<TacVirtualTreeViewWnd>(window, data); break;
    case K::Grid: wrapper = Make<TacGridWnd>(window, data); break;
    case K::GridEh: wrapper = Make<TacGridEhWnd>(window, data); break;
    case K::ComboBox:
    case K::ComboBoxDialog: wrapper = Make<TacComboBoxWnd>(window, data); break;
    case K::WWComboBox: wrapper = Make<TacWWComboBoxWnd>(window, data); break;
    case K::DlgPanel: wrapper = Make<TacDlgPanelWnd>(window, data); break;
    case K::PageControl: wrapper = Make<TacPageControlWnd>(window, data); break;
    case K::ToolBarVCL: wrapper = Make<TacToolBarVCLWnd>(window, data); break;
    case K::Spin: wrapper = Make<TacSpinWnd>(window, data); break;
    case K::TabControl: wrapper = Make<TacTabControlWnd>(window, data); break;
    case K::ToolBar: wrapper = Make<TacToolBarWnd>(window, data); break;
    case K::Panel: wrapper = Make<TacPanelWnd>(window, data); break;
    case K::StatusBar: wrapper = Make<TacStatusBarWnd>(window, data); break;
    case K::BitBtn: wrapper = Make<TacBitBtnWnd>(window, data); break;
    default: return nullptr;
    }
    // The dialog hook's windows have no control of ours behind them.
    wrapper->InDialog = data.OwnerControl() == nullptr;
    // Windows with scroll bars hand them to the skin as they are taken over.
    if (auto* scrolled = dynamic_cast<TacScrollWnd*>(wrapper.get()))
        scrolled->AttachWithBars(true);
    else
        wrapper->Attach();
    // A wrapper that detached itself while attaching is freed here by the unique_ptr; on null the
    // hook keeps neither the wrapper nor its data.
    if (wrapper->Detached())
        return nullptr;
    return TacWrapperPtr(wrapper.release());
}

void RegisterWrapperKinds()
{
    // Until this runs the slot is empty, and WrapOneChild leaves every child unwrapped.
    WrapperMaker() = MakeWrapper;
}

}  // namespace taramel
