// A wrapper skins a window that no control of ours owns (or a part of one
// that the control leaves to the system, such as its scroll bars) by taking
// over the window's messages. The wrapper kinds live above the controls;
// controls that want one ask through the slots here, which stay empty (the
// window keeps the system's look) until the wrapper kinds fill them.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

namespace taramel {

class TsCommonData;

// A wrapper over an existing window.
class TacWindowWrapper {
public:
    virtual ~TacWindowWrapper() = default;
    // The window died or the wrapper let it go; its owner frees it.
    virtual bool Detached() const = 0;
};

// Makes the wrapper that draws and operates a window's scroll bars from the
// skin of `skinData` (the window's own skin state, which outlives the
// wrapper); null when it cannot.
using TacScrollWrapperMaker = std::function<std::unique_ptr<TacWindowWrapper>(HWND window, TsCommonData& skinData)>;
TacScrollWrapperMaker& ScrollWrapperMaker();

}  // namespace taramel
