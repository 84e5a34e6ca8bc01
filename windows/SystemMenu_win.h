// TsSystemMenu: the window menu of a skinned form as a menu of our own, so
// that the skin's menu painter can draw it. It is made afresh from the
// window's own system menu each time it opens (the program may have added
// items), offers the standard commands by the form's rules, and hands the
// chosen command to the window as a system command.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "engine/SystemMenuRules.h"
#include "framework/Menus.h"

namespace taramel {

class TsSystemMenu : public TPopupMenu {
public:
    explicit TsSystemMenu(TComponent* owner);
    std::string ClassName() const override { return "TsSystemMenu"; }

    // Fills the items from the window's own system menu: Restore, Move,
    // Size, Minimize, Maximize, a divider, the window's own items (if any)
    // and a divider after them, Close. Each standard item's Tag is its
    // command, which picks its symbol.
    virtual void Rebuild(HWND window);
    // Puts "Available skins" first (and a divider after it): one radio item
    // per skin, the current one checked, a new column every 20 skins.
    void AddSkinMenu(const std::vector<std::string>& skins, const std::string& current);
    // Which standard items show and can be chosen.
    void Refresh(const SystemMenuInput& input);
    // Shows the menu at the screen point; the chosen item, null for none.
    const TMenuItem* Show(HWND window, int x, int y);

    // The skin an item of the skin menu names (its caption without
    // accelerator marks; an internal skin's up to "(internal)"), empty for
    // any other item.
    static std::string ChosenSkin(const TMenuItem& item);
};

// The window menu of a standard dialog: the same menu with its items named
// as the dialog's own ("miRestore", "miMove", "miSize", "miMinimize",
// "miMaximize", "miClose").
class TacSystemMenu : public TsSystemMenu {
public:
    TacSystemMenu() : TsSystemMenu(nullptr) {}
    std::string ClassName() const override { return "TacSystemMenu"; }
    void Rebuild(HWND window) override;
};

// Whether window menus are drawn by the skin now (the manager paints popups).
bool SkinnedWindowMenus();
// Opens the window menu of `window` at the screen point with the standard
// commands offered as `in` says: `skinned` (rebuilt from the window's own
// menu) when given, else the window's own menu drawn by the system. The
// chosen command goes to the window as a system command; a skin chosen from
// the skin menu (offered with `skinMenu`) is applied instead.
void ShowWindowMenu(HWND window, int x, int y, const SystemMenuInput& in, TsSystemMenu* skinned, bool skinMenu);

}  // namespace taramel
