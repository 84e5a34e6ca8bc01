/*
 * Keeps one counter per handle kind, raised when a wrapper takes a non-null handle and lowered
 * when it frees one, and implements the three DC wrappers on top of these counters.
 */
#include "framework/Handles.h"

#include <array>

namespace taramel {

namespace {
// One GUI thread: plain counters are enough.
std::array<int, static_cast<std::size_t>(THandleKind::Count_)> counts{};
}

void NoteHandleCreated(THandleKind kind) { ++counts[static_cast<std::size_t>(kind)]; }
void NoteHandleFreed(THandleKind kind) { --counts[static_cast<std::size_t>(kind)]; }
int HandleCount(THandleKind kind) { return counts[static_cast<std::size_t>(kind)]; }

// Sums every kind; Count_ only sizes the array and is not a kind.
int HandleCount()
{
    int total = 0;
    for (int count : counts)
        total += count;
    return total;
}

TMemoryDC::TMemoryDC(HDC compatible) : dc_(CreateCompatibleDC(compatible))
{
    if (dc_)
        NoteHandleCreated(THandleKind::DC);
}

TMemoryDC::~TMemoryDC()
{
    if (dc_) {
        DeleteDC(dc_);
        NoteHandleFreed(THandleKind::DC);
    }
}

TWindowDC::TWindowDC(HWND window, bool wholeWindow)
    : window_(window), dc_(wholeWindow ? GetWindowDC(window) : GetDC(window))
{
    if (dc_)
        NoteHandleCreated(THandleKind::DC);
}

TWindowDC::~TWindowDC()
{
    if (dc_) {
        ReleaseDC(window_, dc_);
        NoteHandleFreed(THandleKind::DC);
    }
}

TPaintDC::TPaintDC(HWND window) : window_(window)
{
    // A failed BeginPaint leaves hdc null in the zeroed PAINTSTRUCT, so nothing is counted here or
    // taken off in the destructor, though EndPaint is still called.
    BeginPaint(window_, &paint_);
    if (paint_.hdc)
        NoteHandleCreated(THandleKind::DC);
}

TPaintDC::~TPaintDC()
{
    EndPaint(window_, &paint_);
    if (paint_.hdc)
        NoteHandleFreed(THandleKind::DC);
}

}  // namespace taramel
