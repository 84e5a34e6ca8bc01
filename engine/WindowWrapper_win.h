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
    // Frees the wrapper. An owner may do so from inside a message the
    // wrapper is handling (a skin command that reaches the owner through
    // it): the wrapper then lets the window go at once and frees itself
    // when that message is done, so that no code runs on freed memory.
    virtual void Dispose() { delete this; }
};

struct TacWrapperDisposer {
    void operator()(TacWindowWrapper* wrapper) const
    {
        if (wrapper != nullptr)
            wrapper->Dispose();
    }
};
// How a wrapper is owned: freed through Dispose.
using TacWrapperPtr = std::unique_ptr<TacWindowWrapper, TacWrapperDisposer>;

// Makes the wrapper that draws and operates a window's scroll bars from the
// skin of `skinData` (the window's own skin state, which outlives the
// wrapper); null when it cannot.
using TacScrollWrapperMaker = std::function<TacWrapperPtr(HWND window, TsCommonData& skinData)>;
TacScrollWrapperMaker& ScrollWrapperMaker();

}  // namespace taramel
