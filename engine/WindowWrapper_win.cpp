#include "engine/WindowWrapper_win.h"

namespace taramel {

TacScrollWrapperMaker& ScrollWrapperMaker()
{
    // Never freed: controls destroyed at the program's end, after the
    // function-local statics, may still ask.
    static auto* maker = new TacScrollWrapperMaker;
    return *maker;
}

}  // namespace taramel
