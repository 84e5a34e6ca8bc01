/*
 * Builds a window menu of the framework's own menu type from a window's system menu, so the skin's
 * menu painter can draw it. Rebuild copies the window's items between fixed standard ones, and
 * Refresh then shows or enables those by command. AddSkinMenu can put a submenu of skins first.
 * ShowWindowMenu runs these steps in that order, shows the menu through the skin's popup hook and
 * sends the chosen command to the window. When no skinned menu or manager is given, it falls back
 * to the system's own menu.
 */
#include "windows/SystemMenu_win.h"

#include <cstring>
#include <memory>
#include <string>

#include "engine/MenuLayout.h"
#include "engine/SkinManager_win.h"
#include "engine/SkinableMenus_win.h"
#include "skin/SkinFiles.h"
#include "skin/SkinPlace.h"
#include "skin/SkinState.h"
#include "framework/Unicode.h"

namespace taramel {

namespace {

// One fixed window command: its system command, the item name given to the copy, and a fallback
// caption.
struct StandardItem {
    unsigned Command;
    const char* Name;
    const char* Caption;  // when the window's own menu has no such item
};

// Their order here is their order at the top of the menu.
constexpr StandardItem kBeforeDivider[] = {
    {scRestore, "acIR", "Restore"}, {scMove, "acIM", "Move"},         {scSize, "acIS", "Size"},
    {scMinimize, "acIN", "Minimize"}, {scMaximize, "acIX", "Maximize"},
};
constexpr StandardItem kClose{scClose, "acIC", "Close"};

// The skin submenu's own name; each skin item's name is this plus its index, which ChosenSkin
// tests.
constexpr const char* kSkinItemName = "SkinSelectItem";
constexpr const char* kInternalMark = "(internal)";
constexpr std::size_t kSkinsPerColumn = 20;

// The text of an item of the window's own menu by position, split at its
// tab into caption and shortcut.
bool ItemText(HMENU menu, UINT item, UINT byFlag, std::string& caption, std::string& shortcut)
{
    // Text longer than the buffer is cut by GetMenuStringW.
    wchar_t buffer[256] = {};
    // GetMenuStringW returns the number of characters copied; 0 means no such item or no text.
    const int length = GetMenuStringW(menu, item, buffer, 256, byFlag);
    if (length <= 0)
        return false;
    const std::string text = Narrow(std::wstring_view(buffer, static_cast<std::size_t>(length)));
    // "Close\tAlt+F4" gives caption "Close" and shortcut "Alt+F4"; without a tab, substr(0, npos)
    // keeps the whole text and the shortcut stays empty.
    const std::size_t tab = text.find('\t');
    caption = text.substr(0, tab);
    shortcut = tab == std::string::npos ? std::string() : text.substr(tab + 1);
    return true;
}

void AddStandard(TMenuItem& root, HMENU own, const StandardItem& standard)
{
    std::string caption, shortcut;
    // The window's own caption (and shortcut) is looked up by command; with no menu or no such
    // command the fixed caption is used and the shortcut stays empty.
    if (own == nullptr || !ItemText(own, standard.Command, MF_BYCOMMAND, caption, shortcut))
        caption = standard.Caption;
    TMenuItem* item = root.Add(caption, standard.Command);
    item->Name = standard.Name;
    item->ShortCutText = shortcut;
    item->Tag = static_cast<int>(standard.Command);
}

}  // namespace

TsSystemMenu::TsSystemMenu(TComponent* owner) : TPopupMenu(owner)
{
    SetName("SysMenu");
}

void TsSystemMenu::Rebuild(HWND window)
{
    // Each call starts from nothing, so items the program added to the system menu since the last
    // opening are picked up.
    Items.Clear();
    HMENU own = window != nullptr ? GetSystemMenu(window, FALSE) : nullptr;
    for (const StandardItem& standard : kBeforeDivider)
        AddStandard(Items, own, standard);
    Items.Add("-");
    bool added = false;
    const int count = own != nullptr ? GetMenuItemCount(own) : 0;
    for (int i = 0; i < count; ++i) {
        const UINT id = GetMenuItemID(own, i);
        // Dividers (0) and submenus (-1) of the window's menu are not copied.
        if (id == 0 || id == static_cast<UINT>(-1) || id >= 0xF000)
            continue;
        std::string caption, shortcut;
        if (!ItemText(own, static_cast<UINT>(i), MF_BYPOSITION, caption, shortcut))
            continue;
        TMenuItem* item = Items.Add(caption, id);
        item->ShortCutText = shortcut;
        const UINT state = GetMenuState(own, static_cast<UINT>(i), MF_BYPOSITION);
        item->Enabled = (state & (MF_GRAYED | MF_DISABLED)) == 0;
        item->Checked = (state & MF_CHECKED) != 0;
        added = true;
    }
    // The second divider only appears when at least one of the window's items was copied, so an
    // empty middle never leaves two dividers together.
    if (added)
        Items.Add("-");
    AddStandard(Items, own, kClose);
}

void TsSystemMenu::Refresh(const SystemMenuInput& input)
{
    for (const SystemMenuItemState& state : SystemMenuStates(input))
        for (int i = 0; i < Items.Count(); ++i) {
            TMenuItem* item = Items.Items(i);
            if (item->Command == state.Command && !item->IsLine()) {
                item->Visible = state.Visible;
                item->Enabled = state.Enabled;
            }
        }
}

void TsSystemMenu::AddSkinMenu(const std::vector<std::string>& skins, const std::string& current)
{
    auto submenu = std::make_unique<TMenuItem>();
    submenu->Caption = "Available skins";
    submenu->Name = kSkinItemName;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        TMenuItem* item = submenu->Add(skins[i]);
        item->Name = kSkinItemName + std::to_string(i);
        item->RadioItem = true;
        item->Checked = skins[i] == current;
        // A new column starts at items 20, 40 and so on: 45 skins give columns of 20, 20 and 5.
        item->Break = i > 0 && i % kSkinsPerColumn == 0;
    }
    // First in the menu, a divider after it.
    std::vector<std::unique_ptr<TMenuItem>> rest;
    // Every item is taken out and then put back after the submenu and divider, keeping their
    // order.
    while (Items.Count() > 0)
        rest.push_back(Items.Take(0));
    Items.Add(std::move(submenu));
    Items.Add("-");
    for (auto& item : rest)
        Items.Add(std::move(item));
}

const TMenuItem* TsSystemMenu::Show(HWND window, int x, int y)
{
    return Popup(x, y, window, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON);
}

std::string TsSystemMenu::ChosenSkin(const TMenuItem& item)
{
    const TMenuItem* parent = item.Parent();
    // Only a child of the skin submenu whose name starts with the skin item name counts; the
    // submenu itself and every other item give an empty name.
    if (parent == nullptr || parent->Name != kSkinItemName || item.Name.rfind(kSkinItemName, 0) != 0)
        return {};
    std::string name = StripAccelerators(item.Caption);
    const std::size_t internal = name.find(kInternalMark);
    if (internal != std::string::npos)
        name.resize(internal + std::strlen(kInternalMark));
    return name;
}

void TacSystemMenu::Rebuild(HWND window)
{
    TsSystemMenu::Rebuild(window);
    struct Named {
        unsigned Command;
        const char* Name;
    };
    static constexpr Named kNames[] = {{scRestore, "miRestore"},   {scMove, "miMove"},
                                       {scSize, "miSize"},         {scMinimize, "miMinimize"},
                                       {scMaximize, "miMaximize"}, {scClose, "miClose"}};
    // Runs after the base Rebuild, so every non-divider item whose command matches gets the
    // dialog's name, overriding the standard names.
    for (int i = 0; i < Items.Count(); ++i)
        for (const Named& n : kNames)
            if (Items.Items(i)->Command == n.Command && !Items.Items(i)->IsLine())
                Items.Items(i)->Name = n.Name;
}

bool SkinnedWindowMenus()
{
    const TsSkinManager* manager = DefaultManager();
    // All four must hold: a manager exists, paints popups, is active and has its skin loaded.
    return manager != nullptr && manager->SkinnedPopups() && manager->Active() && manager->SkinReady();
}

void ShowWindowMenu(HWND window, int x, int y, const SystemMenuInput& in, TsSystemMenu* skinned, bool skinMenu)
{
    TsSkinManager* manager = DefaultManager();
    unsigned command = 0;
    if (skinned != nullptr && manager != nullptr) {
        // Rebuild must come first because it clears the items; Refresh then applies the rules, and
        // AddSkinMenu goes last so it takes the rebuilt items into its reordering.
        skinned->Rebuild(window);
        skinned->Refresh(in);
        if (skinMenu)
            skinned->AddSkinMenu(ListSkins(manager->SkinDirectory(), TSkinListMode::Both, manager->InternalSkins,
                                           CurrentSkinFileSystem())
                                     .Names,
                                 manager->SkinName());
        // Hooked before Show so that the skin paints this popup.
        manager->SkinableMenus().HookPopupMenu(*skinned, true);
        const TMenuItem* chosen = skinned->Show(window, x, y);
        // Choosing a skin only switches the skin; no system command is sent.
        if (chosen != nullptr && !TsSystemMenu::ChosenSkin(*chosen).empty()) {
            manager->SetSkinName(TsSystemMenu::ChosenSkin(*chosen));
            return;
        }
        command = chosen != nullptr ? chosen->Command : 0;
    } else {
        // The window's own menu, drawn by the system.
        HMENU menu = GetSystemMenu(window, FALSE);
        if (menu == nullptr)
            return;
        // The system menu cannot hide items, so hidden and disabled commands are both grayed.
        for (const SystemMenuItemState& item : SystemMenuStates(in))
            EnableMenuItem(menu, item.Command,
                           MF_BYCOMMAND | (item.Visible && item.Enabled ? MF_ENABLED : MF_GRAYED));
        // TPM_RETURNCMD makes TrackPopupMenu return the chosen id (0 for none) instead of posting
        // it.
        command = static_cast<unsigned>(TrackPopupMenu(
            menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, x, y, 0, window, nullptr));
    }
    // The window may be gone once the menu closes, so it is checked before the command is sent.
    if (command != 0 && IsWindow(window))
        SendMessageW(window, WM_SYSCOMMAND, static_cast<WPARAM>(command), 0);
}

}  // namespace taramel
