// Type-ahead in a list: the characters typed in quick succession make a text,
// and the first line that starts with it is selected. A pause of the delay or
// more starts a new text. The clock is given with each key, so the rule is
// checked without waiting.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace taramel {

class TListItems;

struct TTypeAheadStep {
    enum class TAction {
        None,         // the key does not search (Enter, Esc, another control key)
        SelectFirst,  // the text became empty: the first line
        Search,       // the first line starting with Text
    };
    TAction Action = TAction::None;
    std::string Text;
    // Whether the key stops here (the list's own handling of it is skipped).
    bool Swallow = false;
};

class TListTypeAhead {
public:
    // One typed character: a byte, or a lead byte with its trail byte (a
    // double-byte character, which Backspace removes whole). `now` is a
    // millisecond tick that may wrap around.
    TTypeAheadStep Key(std::string_view character, std::uint32_t now, std::uint32_t delay);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    // The byte length of each character of the text, for Backspace.
    std::vector<std::uint8_t> lengths_;
    std::uint32_t last_ = 0;
    bool started_ = false;
};

// The line a step selects in a list, or -1 when the selection stays (an
// empty list has no first line).
int TypeAheadTarget(const TTypeAheadStep& step, const TListItems& items);

}  // namespace taramel
