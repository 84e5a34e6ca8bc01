// The skinning engine started as the program starts it, for the tools that
// show windows in a skin.
#pragma once

#include <memory>
#include <string>

#include "engine/SkinManager_win.h"
#include "framework/Application.h"
#include "framework/Unicode.h"
#include "windows/WindowHook.h"

namespace taramel::tools {

// The engine set up, the application started and a skin manager switched on
// with the skin `name` of `folder`; null when that skin was not found.
inline std::unique_ptr<TsSkinManager> StartSkinEngine(const std::wstring& folder, const std::wstring& name)
{
    InitializeWindowSkinning();
    InitializeSkinEngine();
    Application->Initialize();
    auto manager = std::make_unique<TsSkinManager>(nullptr);
    manager->SetActive(false);
    manager->SetSkinDirectory(Narrow(folder));
    manager->SetSkinName(Narrow(name));
    manager->SetActive(true);
    if (!manager->SkinReady())
        return nullptr;
    return manager;
}

}  // namespace taramel::tools
