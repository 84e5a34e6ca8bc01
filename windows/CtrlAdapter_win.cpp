/*
 * Decides which wrapper kind and skin section each window inside an adopted form or dialog gets,
 * and keeps the adapter's lists of adopted controls. Children of standard dialogs are matched by
 * lower-case class name and style. Framework controls are matched by finding their class name in
 * the manager's ThirdParty lists, and the list's index selects a row of a fixed table. AddAllItems
 * walks a container recursively: windowed controls become items with a wrapper from
 * WrapperMaker(), and speed buttons become graph items with a paint handler. Items that get no
 * wrapper or handler are never stored, and CleanItems drops items whose wrapper has detached or
 * whose handler is destroyed.
 */
#include "windows/CtrlAdapter_win.h"

#include <algorithm>

#include "controls/SpeedButton.h"
#include "engine/SkinCommand_win.h"
#include "engine/SkinDelivery_win.h"
#include "engine/SkinManager_win.h"
#include "framework/WinControl.h"
#include "skin/SkinState.h"
#include "framework/Form.h"
#include "windows/SkinProvider_win.h"

namespace taramel {

namespace {

using K = TacWrapperKind;

// Guards the walk against the children it creates while it runs.
bool adapting = false;

// Every kind this chooses takes the "CHECKBOX" section. Any type not listed gives the empty choice
// (None, "").
WrapperChoice StaticWrapper(unsigned style)
{
    switch (style & 0x1F) {
    case 0x3:  // an icon
    case 0xE:  // a bitmap
        return {K::Icon, "CHECKBOX"};
    case 0x0:  // text, left, centred, right, simple, unwrapped
    case 0x1:
    case 0x2:
    case 0xB:
    case 0xC:
        return {K::Static, "CHECKBOX"};
    default:
        // Rectangles, frames, etched lines, metafiles and owner-drawn
        // statics draw what no text wrapper would: they keep their look.
        return {};
    }
}

WrapperChoice ButtonWrapper(unsigned style)
{
    // An owner-drawn button draws itself.
    if ((style & 0xF) == 0xB)
        return {};
    // The order of the tests matters. Style 7 would also pass the check box test through (style &
    // 2), and the owner-drawn 0xB would pass it through (0xB & 3) == 3, so both are tested first.
    if ((style & 7) == 7)
        return {K::GroupBox, "GROUPBOX"};
    // Check boxes and radio buttons in all their kinds.
    if ((style & 3) == 3 || (style & 2) || (style & 5) == 5 || (style & 9) == 9 || (style & 4))
        return {K::CheckBox, "CHECKBOX"};
    // Any style left over is drawn as a push button.
    return {K::Button, "BUTTON"};
}

}  // namespace

// The first class name that matches decides. An unknown class gets the empty choice and keeps its
// own look.
WrapperChoice DialogChildWrapper(std::string_view c, unsigned style, bool visible)
{
    if (c == "static") return StaticWrapper(style);
    if (c == "#32770") return {K::TransPanel, "CHECKBOX"};
    if (c == "tpanel" || c == "tsilentpaintpanel") return {K::DlgPanel, "PANEL"};
    if (c == "button") return ButtonWrapper(style);
    if (c == "combobox") return {K::ComboBoxDialog, "COMBOBOX"};
    if (c == "combolbox") return {K::Edit, "COMBOBOX"};
    if (c == "comboboxex32") return {K::ComboBox, "COMBOBOX"};
    // Only a size grip or size box is drawn as the skin's grip; a real
    // scroll bar control keeps its look.
    if (c == "scrollbar") return (style & 0x18) != 0 ? WrapperChoice{K::Sizer, "CHECKBOX"} : WrapperChoice{};
    if (c == "systabcontrol32") return (style & 0x2000) ? WrapperChoice{} : WrapperChoice{K::TabControl, "PAGECONTROL"};
    if (c == "syslistview32") return {K::ListViewDialog, "EDIT"};
    if (c == "msctls_updown32") return {K::Spin, "SPEEDBUTTON_SMALL"};
    if (c == "listbox") return {K::EditDialog, "EDIT"};
    if (c == "link window" || c == "syslink") return {K::Link, "CHECKBOX"};
    if (c == "toolbarwindow32") return {K::ToolBar, (style & 0x200) ? "BAR" : "CHECKBOX"};
    // An edit that is not visible gets no wrapper.
    if (c == "edit") return visible ? WrapperChoice{K::EditDialog, "EDIT"} : WrapperChoice{};
    if (c == "systreeview32") return {K::TreeViewDialog, "EDIT"};
    // Unlike the other classes this one is matched as a substring, so any class name that contains
    // it counts.
    if (c.find("shbrowseforfolder") != std::string_view::npos) return {K::TransPanel, "CHECKBOX"};
    return {};
}

WrapperChoice ThirdPartyWrapper(int kind)
{
    // The table is indexed by ThirdParty list number, and its last row is the empty choice.
    static const WrapperChoice table[tpThirdPartyCount] = {
        {K::Edit, "EDIT"},          {K::Button, "BUTTON"},       {K::BitBtn, "BUTTON"},
        {K::CheckBox, "CHECKBOX"},  {K::ComboBox, "EDIT"},       {K::Grid, "EDIT"},
        {K::GroupBox, "GROUPBOX"},  {K::ListView, "EDIT"},       {K::Panel, "PANEL"},
        {K::TreeView, "EDIT"},      {K::WWComboBox, "EDIT"},     {K::GridEh, "EDIT"},
        {K::VirtualTree, "EDIT"},   {K::PageControl, "PAGECONTROL"}, {K::TabControl, "PAGECONTROL"},
        {K::ToolBarVCL, "TOOLBAR"}, {K::StatusBar, "STATUSBAR"}, {K::None, ""},
    };
    // An index out of range, including the -1 that ThirdPartyKindOf returns, gives the empty
    // choice.
    return kind >= 0 && kind < tpThirdPartyCount ? table[kind] : WrapperChoice{};
}

bool NeverSkinnedClass(std::string_view className)
{
    return className == "TApplication" || className == "TQRStandardPreview" || className == "TfcPopup";
}

TacWrapperMaker& WrapperMaker()
{
    // Never freed: the hook still adopts dialogs while the application object
    // destroys its forms at the program's end, after function-local statics.
    static auto* maker = new TacWrapperMaker;
    return *maker;
}

// ---- The adapter ----

int TacCtrlAdapter::ThirdPartyKindOf(const TControl* control) const
{
    TsSkinManager* manager = DefaultManager();
    if (manager == nullptr)
        return -1;
    // The lists are searched in order with exact, case-sensitive matching, and the first list
    // naming the class gives the kind.
    const std::string name = control->ClassName();
    for (int kind = 0; kind < tpThirdPartyCount; ++kind) {
        const auto& lines = manager->ThirdPartyClasses(kind);
        if (std::find(lines.begin(), lines.end(), name) != lines.end())
            return kind;
    }
    return -1;
}

bool TacCtrlAdapter::IsControlSupported(TControl* control) const
{
    // A control tagged -98 is refused. A windowed control also needs an allocated handle and must
    // not answer that it is already skinned.
    if (control == nullptr || control->Tag == kNoAutoSkinTag)
        return false;
    if (control->IsWindowed()) {
        auto* w = static_cast<TWinControl*>(control);
        if (!w->HandleAllocated() || AskWindow(w->Handle(), CMD_IS_SKINNED))
            return false;
    }
    return ThirdPartyKindOf(control) >= 0;
}

TacAdapterItem* TacCtrlAdapter::GetItem(int index)
{
    // An index out of range gives nullptr rather than throwing.
    return index >= 0 && index < Count() ? &items_[static_cast<std::size_t>(index)] : nullptr;
}

void TacCtrlAdapter::DeleteItem(int index)
{
    // An index out of range is ignored.
    if (index >= 0 && index < Count())
        items_.erase(items_.begin() + index);
}

namespace {

// An adopted control's own skin state, in `section` until its wrapper
// chooses another.
std::unique_ptr<TsCommonData> ItemSkinData(TControl* control, const std::string& section)
{
    // The skin state is built with the AdapterItem control class, and its section can later be
    // replaced by DoHook.
    auto data = std::make_unique<TsCommonData>(control, TControlClass::AdapterItem);
    data->SetSkinSection(section);
    return data;
}

}  // namespace

void TacCtrlAdapter::DoHook(TacAdapterItem& item)
{
    TControl* control = item.Control;
    if (control->Tag == kNoAutoSkinTag || !control->IsWindowed())
        return;
    auto* w = static_cast<TWinControl*>(control);
    // Only a control that has a parent is asked whether it is already skinned; a parentless one
    // goes on to be wrapped.
    if (!w->HandleAllocated() || (w->Parent() != nullptr && AskWindow(w->Handle(), CMD_IS_SKINNED)))
        return;
    const int kind = ThirdPartyKindOf(control);
    const WrapperChoice choice = ThirdPartyWrapper(kind);
    // A kind of -1 maps to None here as well. If no maker is registered yet, the item gets no
    // wrapper.
    if (choice.Kind == TacWrapperKind::None || !WrapperMaker())
        return;
    // For "EDIT" the section the item was created with stays; any other choice overwrites it.
    if (std::string_view(choice.Section) != "EDIT")
        item.SkinData->SetSkinSection(choice.Section);
    // The maker may return null, and AddNewItem and CleanItems treat such an item as not adopted.
    item.Wrapper = WrapperMaker()(choice.Kind, w->Handle(), *item.SkinData);
}

void TacCtrlAdapter::AddNewItem(TControl* control, const std::string& section)
{
    // Controls without a parent are never added.
    if (control == nullptr || control->Tag == kNoAutoSkinTag || control->Parent() == nullptr)
        return;
    if (control->IsWindowed()) {
        auto* w = static_cast<TWinControl*>(control);
        if (w->HandleAllocated() && AskWindow(w->Handle(), CMD_IS_SKINNED))
            return;
    }
    // A control already listed is not added twice. It is hooked again only when its wrapper has
    // detached; if that hook fails, the item keeps a null wrapper until CleanItems removes it.
    auto it = std::find_if(items_.begin(), items_.end(), [&](const TacAdapterItem& i) { return i.Control == control; });
    if (it != items_.end()) {
        if (it->Wrapper && it->Wrapper->Detached()) {
            it->Wrapper.reset();
            DoHook(*it);
        }
        return;
    }
    TacAdapterItem item{control, ItemSkinData(control, section), nullptr};
    DoHook(item);
    // An item lives only as long as it has a wrapper.
    if (item.Wrapper)
        items_.push_back(std::move(item));
}

void TacCtrlAdapter::CleanItems()
{
    // An item goes when it has no wrapper or its wrapper has detached, and a graph item when its
    // handler is missing or destroyed.
    std::erase_if(items_, [](const TacAdapterItem& i) { return !i.Wrapper || i.Wrapper->Detached(); });
    std::erase_if(graphItems_, [](const TacGraphItem& i) { return !i.Handler || i.Handler->Destroyed(); });
}

TacGraphItem* TacCtrlAdapter::GetGraphItem(int index)
{
    return index >= 0 && index < GraphCount() ? &graphItems_[static_cast<std::size_t>(index)] : nullptr;
}

void TacCtrlAdapter::HookGraphItem(TacGraphItem& item)
{
    // Only a speed button that has a parent gets a handler; any other control leaves Handler null.
    if (auto* button = dynamic_cast<TSpeedButton*>(item.Control); button != nullptr && button->Parent() != nullptr)
        item.Handler = std::make_unique<TacSpeedButtonHandler>(*button, *item.SkinData);
}

void TacCtrlAdapter::AddGraphItem(TControl* control)
{
    auto* button = dynamic_cast<TSpeedButton*>(control);
    if (button == nullptr || control->Tag == kNoAutoSkinTag || control->Parent() == nullptr)
        return;
    // A skinned speed button, or one a handler paints already.
    if (control->Perform(SM_ALPHACMD, MakeSkinWParam(CMD_IS_SKINNED), 0) != 0)
        return;
    // Flat buttons take the small speed button section.
    const char* section = button->Flat() ? "SPEEDBUTTON_SMALL" : "SPEEDBUTTON";
    auto it = std::find_if(graphItems_.begin(), graphItems_.end(),
                           [&](const TacGraphItem& i) { return i.Control == control; });
    if (it != graphItems_.end()) {
        // A control at the address of one that is gone, or one whose
        // handler was let go: hooked afresh.
        it->Handler.reset();
        it->SkinData = ItemSkinData(control, section);
        HookGraphItem(*it);
        // If the control can't be hooked again, its entry is removed.
        if (!it->Handler)
            graphItems_.erase(it);
        return;
    }
    TacGraphItem item{control, ItemSkinData(control, section), nullptr};
    HookGraphItem(item);
    // An item lives only as long as it has a handler.
    if (item.Handler)
        graphItems_.push_back(std::move(item));
}

void TacCtrlAdapter::AddAllItems(TWinControl* container)
{
    TsSkinManager* manager = DefaultManager();
    // Nothing happens while a walk is running, without a default manager, or when the manager's
    // rules leave out ThirdParty controls.
    if (adapting || manager == nullptr || (manager->SkinningRules() & srThirdParty) == 0)
        return;
    // A null container means the provider's form, and nothing is done if there is none.
    if (container == nullptr)
        container = provider_ == nullptr ? nullptr : provider_->Form();
    if (container == nullptr)
        return;
    adapting = true;
    // Dead items are removed before the walk, so this level can add their controls again.
    CleanItems();
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* control = container->Controls(i);
        if (IsControlSupported(control)) {
            if (control->IsWindowed())
                AddNewItem(control, "EDIT");
            else if (dynamic_cast<TSpeedButton*>(control) != nullptr)
                AddGraphItem(control);
        }
        // The guard is lowered around the recursive call because AddAllItems returns at once while
        // it is set. It is raised again afterwards, so it only blocks calls that start from the
        // wrapping done at this level.
        if (control->IsWindowed() && static_cast<TWinControl*>(control)->HandleAllocated()) {
            adapting = false;
            AddAllItems(static_cast<TWinControl*>(control));
            adapting = true;
        }
    }
    adapting = false;
}

}  // namespace taramel
