#include "engine/ListTypeAhead.h"

#include "engine/ListItems.h"

namespace taramel {

namespace {
constexpr char kBackspace = '\b', kEnter = '\r', kEscape = '\x1B';
}  // namespace

TTypeAheadStep TListTypeAhead::Key(std::string_view character, std::uint32_t now, std::uint32_t delay)
{
    // Unsigned subtraction: the tick wraps after about 49.7 days.
    if (!started_ || now - last_ >= delay) {
        text_.clear();
        lengths_.clear();
    }
    started_ = true;
    last_ = now;
    TTypeAheadStep step;
    if (character.empty())
        return step;
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1 && first == kBackspace) {
        if (!lengths_.empty()) {
            text_.resize(text_.size() - lengths_.back());
            lengths_.pop_back();
        }
    } else if (character.size() == 1 && first < 0x20) {
        // Enter and Esc belong to the dialog, other control keys to no
        // text: none of them is typed into the search.
        step.Swallow = first != kEnter && first != kEscape;
        return step;
    } else {
        text_.append(character);
        lengths_.push_back(static_cast<std::uint8_t>(character.size()));
        step.Swallow = true;
    }
    step.Action = text_.empty() ? TTypeAheadStep::TAction::SelectFirst : TTypeAheadStep::TAction::Search;
    step.Text = text_;
    return step;
}

int TypeAheadTarget(const TTypeAheadStep& step, const TListItems& items)
{
    switch (step.Action) {
    case TTypeAheadStep::TAction::SelectFirst: return items.Count() > 0 ? 0 : -1;
    case TTypeAheadStep::TAction::Search: return items.FindPrefix(step.Text);
    case TTypeAheadStep::TAction::None: break;
    }
    return -1;
}

}  // namespace taramel
