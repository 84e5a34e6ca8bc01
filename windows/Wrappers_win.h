// The wrapper kinds made for the windows the adapter and the dialog hook
// choose (see CtrlAdapter_win.h): registered once at start-up.
#pragma once

#include <memory>

#include "windows/CtrlAdapter_win.h"

namespace taramel {

// The wrapper of `kind` over `window`, attached; null for a kind that keeps
// the system's look.
TacWrapperPtr MakeWrapper(TacWrapperKind kind, HWND window, TsCommonData& skinData);
// Fills the wrapper slot with MakeWrapper.
void RegisterWrapperKinds();

}  // namespace taramel
