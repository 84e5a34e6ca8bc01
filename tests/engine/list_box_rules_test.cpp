// The list box's rules that need no window: its items with their data and
// selection, the errors, type-ahead on a given clock, the window styles its
// properties ask for and the width of its columns.
#include <gtest/gtest.h>

#include "base/Exception.h"
#include "engine/ListBoxStyle.h"
#include "engine/ListItems.h"
#include "engine/ListTypeAhead.h"

#include <functional>

namespace taramel {
namespace {

// Reads each line through Get, from 0 to Count() - 1, so the whole contents can be compared at
// once; a virtual list would answer each read through its OnData handler.
std::vector<std::string> Lines(const TListItems& items)
{
    std::vector<std::string> lines;
    for (int i = 0; i < items.Count(); ++i)
        lines.push_back(items.Get(i));
    return lines;
}

// Runs the action and returns the message of the Exception it throws, or "no error" if it returns
// normally; any other exception type escapes and fails the test.
std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& error) {
        return error.Message();
    }
    return "no error";
}

// Builds a list through Assign, moving the lines in; like an empty list, it starts with no
// selection (ItemIndex -1).
TListItems Of(std::vector<std::string> lines)
{
    TListItems items;
    items.Assign(std::move(lines));
    return items;
}

// A bad index raises an error that carries the index in parentheses, and Get and Object must raise
// the same one.
TEST(ListItems, MissingLinesRaiseTheBoundsErrorWithTheIndex)
{
    TListItems empty;
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.ItemIndex(), -1);
    TListItems ten = Of({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_EQ(ten.Get(9), "9");
    // Each case points at one of the two lists, so one loop covers both the empty list and the
    // list of ten.
    const struct {
        const TListItems* items;
        int index;
        const char* error;
    } cases[] = {
        {&empty, 0, "List index out of bounds (0)"},
        {&empty, -1, "List index out of bounds (-1)"},
        {&ten, 10, "List index out of bounds (10)"},
        {&ten, -2, "List index out of bounds (-2)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { c.items->Get(c.index); }), c.error);
        EXPECT_EQ(ErrorOf([&] { c.items->Object(c.index); }), c.error);
    }
    // A failed read changes nothing.
    EXPECT_EQ(ten.Count(), 10);
}

// Put replaces a line's text where it stands, keeps its data and the selection, and returns the
// index the line ends on.
TEST(ListItems, PutKeepsDataAndSelectionAndNeverAppends)
{
    TListItems items = Of({"a", "b", "c"});
    items.PutObject(1, 42);
    items.SetItemIndex(1);
    EXPECT_EQ(items.Put(1, "x"), 1);
    EXPECT_EQ(Lines(items), (std::vector<std::string>{"a", "x", "c"}));
    EXPECT_EQ(items.ItemIndex(), 1);
    EXPECT_EQ(items.Object(1), 42);
    // The system's list would delete nothing and append the line.
    for (int bad : {-1, 3})
        EXPECT_EQ(ErrorOf([&] { items.Put(bad, "y"); }), "List index out of bounds (" + std::to_string(bad) + ")");
    // The count is still 3 after both failed Puts, so neither of them appended a line.
    EXPECT_EQ(items.Count(), 3);
    // An index of -1 is silently ignored by PutObject, while an index one past the end raises the
    // bounds error.
    items.PutObject(-1, 7);  // nothing
    EXPECT_EQ(ErrorOf([&] { items.PutObject(3, 7); }), "List index out of bounds (3)");
}

TEST(ListItems, MoveAndExchangeCarryDataAndSelection)
{
    TListItems items = Of({"a", "b", "c"});
    items.PutObject(0, 10);
    items.SetItemIndex(0);
    // Move(0, 2) carries "a" with its data of 10 to the end, and the selection follows the line
    // rather than staying on index 0.
    items.Move(0, 2);
    EXPECT_EQ(Lines(items), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(items.Object(2), 10);
    EXPECT_EQ(items.ItemIndex(), 2);

    items = Of({"a", "b", "c"});
    items.PutObject(2, 30);
    items.SetItemIndex(0);
    // Exchange swaps both text and data, and the selection goes with "a" to index 2; data that was
    // never set reads as 0.
    items.Exchange(0, 2);
    EXPECT_EQ(Lines(items), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(items.ItemIndex(), 2);
    EXPECT_EQ(items.Object(0), 30);
    EXPECT_EQ(items.Object(2), 0);
    EXPECT_EQ(ErrorOf([&] { items.Exchange(0, 3); }), "List index out of bounds (3)");
    EXPECT_EQ(ErrorOf([&] { items.Move(3, 0); }), "List index out of bounds (3)");
}

TEST(ListItems, InsertDeleteAndSearchKeepTheSelectionOnItsLine)
{
    TListItems items = Of({"apple", "Banana", "cherry"});
    items.SetItemIndex(1);
    // Inserting above the selected line pushes the selection from 1 to 2. With four lines, index 4
    // is still valid and appends, but index 6 raises the bounds error.
    EXPECT_EQ(items.Insert(0, "first"), 0);
    EXPECT_EQ(items.ItemIndex(), 2);
    EXPECT_EQ(items.Insert(4, "last"), 4);
    EXPECT_EQ(ErrorOf([&] { items.Insert(6, "x"); }), "List index out of bounds (6)");
    items.Delete(0);
    EXPECT_EQ(items.ItemIndex(), 1);
    items.Delete(99);  // nothing
    EXPECT_EQ(items.Count(), 4);
    // IndexOf matches a whole line without regard to case, and FindPrefix matches the start of a
    // line the same way, so "CH" finds "cherry" at 2.
    EXPECT_EQ(items.IndexOf("BANANA"), 1);
    EXPECT_EQ(items.IndexOf("banan"), -1);
    EXPECT_EQ(items.FindPrefix("CH"), 2);
    // Deleting the selected line leaves nothing selected.
    items.Delete(1);
    EXPECT_EQ(items.ItemIndex(), -1);
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(items.Add("z"), 0);
}

TEST(ListItems, SortedListsKeepTheirOrderAndTheSelectedLine)
{
    // Sorting ignores case, giving Apple, fig, pear, and the selection follows "pear" from 0 to 2.
    TListItems items = Of({"pear", "Apple", "fig"});
    items.SetItemIndex(0);  // pear
    items.SetSorted(true);
    EXPECT_EQ(Lines(items), (std::vector<std::string>{"Apple", "fig", "pear"}));
    EXPECT_EQ(items.ItemIndex(), 2);
    // A sorted list places every new line by order and returns where it landed. Insert ignores its
    // index here, so "zebra" goes to 4, and "banana" coming in ahead of "pear" moves the selection
    // to 3.
    EXPECT_EQ(items.Add("banana"), 1);
    EXPECT_EQ(items.Insert(0, "zebra"), 4);
    EXPECT_EQ(items.ItemIndex(), 3);
    // A replaced line moves to its place; the selection follows it.
    EXPECT_EQ(items.Put(3, "aardvark"), 0);
    EXPECT_EQ(Lines(items), (std::vector<std::string>{"aardvark", "Apple", "banana", "fig", "zebra"}));
    EXPECT_EQ(items.ItemIndex(), 0);
}

TEST(ListItems, ItemIndexWritesAndSelection)
{
    TListItems items = Of({"a", "b", "c", "d", "e", "f"});
    items.SetItemIndex(3);
    const struct {
        int write;
        int previous;
        bool changed;
        int after;
    } cases[] = {{3, 3, false, 3}, {5, 3, true, 5}, {6, 5, true, -1}, {-7, -1, false, -1}, {0, -1, true, 0}};
    for (const auto& c : cases) {
        const TItemIndexWrite w = items.SetItemIndex(c.write);
        EXPECT_EQ(w.Previous, c.previous) << c.write;
        EXPECT_EQ(w.Changed, c.changed) << c.write;
        EXPECT_EQ(items.ItemIndex(), c.after) << c.write;
    }
    // Deselecting a line that is not selected leaves the selection alone.
    items.SetSelected(4, false);
    EXPECT_EQ(items.ItemIndex(), 0);
    items.SetSelected(4, true);
    EXPECT_EQ(items.ItemIndex(), 4);
    items.SetSelected(4, false);
    EXPECT_EQ(items.ItemIndex(), -1);

    items.SetMultiSelect(true);
    items.SetSelected(1, true);
    items.SetSelected(3, true);
    items.Delete(0);
    EXPECT_EQ(items.SelectedIndexes(), (std::vector<int>{0, 2}));
    EXPECT_EQ(ErrorOf([&] { items.SetSelected(5, true); }), "List index out of bounds (5)");
    items.ClearSelection();
    EXPECT_TRUE(items.SelectedIndexes().empty());
}

TEST(ListItems, VirtualListsAskTheirOwner)
{
    TListItems items;
    // Count can be set only on a virtual list. The error names the box, and a negative count
    // raises a separate error once the list is virtual.
    EXPECT_EQ(ErrorOf([&] { items.SetCount(5, "sListBox1"); }),
              "Listbox (sListBox1) style must be virtual in order to set Count");
    items.SetVirtual(true);
    EXPECT_EQ(ErrorOf([&] { items.SetCount(-1, "sListBox1"); }), "Error setting sListBox1.Count");
    items.SetCount(1000, "sListBox1");
    // Without an OnDataFind handler, a search finds nothing.
    EXPECT_EQ(items.IndexOf("7"), -1);  // no handler
    items.OnData = [](int i) { return std::to_string(i * 2); };
    items.OnDataObject = [](int i) { return static_cast<std::intptr_t>(i + 100); };
    items.OnDataFind = [](std::string_view text) { return text == "8" ? 4 : -1; };
    EXPECT_EQ(items.Count(), 1000);
    EXPECT_EQ(items.Get(999), "1998");
    EXPECT_EQ(items.Object(3), 103);
    EXPECT_EQ(ErrorOf([&] { items.Get(1000); }), "List index out of bounds (1000)");
    EXPECT_EQ(items.IndexOf("8"), 4);
    // A virtual list takes no lines of its own: Add returns -1, and Insert and Clear leave the
    // count at 1000.
    EXPECT_EQ(items.Add("x"), -1);
    items.Insert(0, "x");
    items.Clear();
    EXPECT_EQ(items.Count(), 1000);
    items.SetItemIndex(999);
    // Shrinking the count below the selected index clears the selection.
    items.SetCount(10, "sListBox1");
    EXPECT_EQ(items.ItemIndex(), -1);
}

TEST(ListTypeAhead, LettersWithinTheDelaySearchTogether)
{
    // Keys within the 500 ms delay join the text. "ba" finds "Banana" at 1 without regard to case,
    // while the 600 ms gap before "c" starts a new text. Backspace deletes the last character, and
    // an empty text aims at the first line. Return and Escape keep the text and are not swallowed.
    TListItems items = Of({"apple", "Banana", "bar", "cherry"});
    TListTypeAhead typeAhead;
    const struct {
        const char* key;
        std::uint32_t at;
        const char* text;
        int target;
        bool swallow;
    } steps[] = {
        {"b", 0, "b", 1, true},    {"a", 100, "ba", 1, true}, {"r", 200, "bar", 2, true},
        {"c", 800, "c", 3, true},  // 600 ms later: a new text
        {"\b", 900, "", 0, false}, // empty: the first line
        {"x", 1000, "x", -1, true}, {"\r", 1100, "x", -1, false}, {"\x1B", 1200, "x", -1, false},
        {"h", 1300, "xh", -1, true},
    };
    for (const auto& s : steps) {
        // Key takes the key's text, the tick and the delay. TypeAheadTarget turns the step it
        // returns into an index in the given list.
        const TTypeAheadStep step = typeAhead.Key(s.key, s.at, 500);
        EXPECT_EQ(typeAhead.Text(), s.text) << s.at;
        EXPECT_EQ(TypeAheadTarget(step, items), s.target) << s.at;
        EXPECT_EQ(step.Swallow, s.swallow) << s.at;
    }
}

TEST(ListTypeAhead, EdgesOfTheClockAndTheText)
{
    TListTypeAhead typeAhead;
    // Exactly the delay starts anew; the tick may wrap in between.
    typeAhead.Key("a", 0xFFFFFF00u, 500);
    typeAhead.Key("b", 0xFFFFFF00u + 499u, 500);
    EXPECT_EQ(typeAhead.Text(), "ab");
    typeAhead.Key("c", 0xFFFFFF00u + 998u, 500);
    EXPECT_EQ(typeAhead.Text(), "abc");
    typeAhead.Key("d", 0xFFFFFF00u + 1498u, 500);
    EXPECT_EQ(typeAhead.Text(), "d");
    // A double-byte character goes whole.
    typeAhead.Key("\x82\xA0", 1600, 500);
    typeAhead.Key("\b", 1700, 500);
    EXPECT_EQ(typeAhead.Text(), "d");
    // An empty list has no first line to select.
    typeAhead.Key("\b", 1800, 500);
    const TTypeAheadStep step = typeAhead.Key("\b", 1900, 500);
    EXPECT_EQ(step.Action, TTypeAheadStep::TAction::SelectFirst);
    EXPECT_EQ(TypeAheadTarget(step, TListItems{}), -1);
}

TEST(ListBoxStyle, PropertiesBecomeWindowStyles)
{
    using namespace list_bits;
    // Every box gets these styles; each case changes one option from its default.
    const std::uint32_t base = kWsVScroll | kNotify | kHasStrings | kNoIntegralHeight;
    // Starts from the default options, applies one change and returns the window style that
    // follows from them.
    const auto with = [](auto change) {
        TListBoxOptions o;
        change(o);
        return ListBoxWindowStyle(o);
    };
    const struct {
        const char* name;
        TListWindowStyle style;
        TListWindowStyle expected;
    } cases[] = {
        {"defaults", with([](auto&) {}), {base, kWsExClientEdge}},
        {"sorted", with([](auto& o) { o.Sorted = true; }), {base | kSort, kWsExClientEdge}},
        {"columns", with([](auto& o) { o.Columns = 2; }), {base | kMultiColumn | kWsHScroll, kWsExClientEdge}},
        {"scroll bar kept", with([](auto& o) { o.AutoHideScroll = false; }), {base | kDisableNoScroll, kWsExClientEdge}},
        {"extended", with([](auto& o) { o.MultiSelect = true; }), {base | kExtendedSel, kWsExClientEdge}},
        {"multiple", with([](auto& o) { o.MultiSelect = true, o.ExtendedSelect = false; }),
         {base | kMultipleSel, kWsExClientEdge}},
        {"flat border", with([](auto& o) { o.Ctl3D = false; }), {base | kWsBorder, 0}},
        {"no border", with([](auto& o) { o.BorderSingle = false; }), {base, 0}},
        {"integral, tabs", with([](auto& o) { o.IntegralHeight = true, o.TabWidth = 8; }),
         {(base & ~kNoIntegralHeight) | kUseTabStops, kWsExClientEdge}},
        {"virtual", with([](auto& o) { o.Style = TListBoxStyle::lbVirtual; }),
         {(base & ~kHasStrings) | kOwnerDrawFixed | kNoData, kWsExClientEdge}},
        {"variable", with([](auto& o) { o.Style = TListBoxStyle::lbOwnerDrawVariable; }),
         {base | kOwnerDrawVariable, kWsExClientEdge}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.style.Style, c.expected.Style) << c.name;
        EXPECT_EQ(c.style.ExStyle, c.expected.ExStyle) << c.name;
    }
    // The window itself keeps no lines and sorts nothing.
    const TListWindowStyle sorted = ListStorageWindowStyle(cases[1].style);
    EXPECT_EQ(sorted.Style & (kSort | kHasStrings), 0u);
    EXPECT_EQ(sorted.Style & (kOwnerDrawFixed | kNoData), kOwnerDrawFixed | kNoData);
    // cases[10] is "variable", so this index depends on the table's order. It keeps variable owner
    // draw and adds neither no-data nor fixed.
    const TListWindowStyle variable = ListStorageWindowStyle(cases[10].style);
    EXPECT_EQ(variable.Style & (kOwnerDrawVariable | kNoData | kOwnerDrawFixed), kOwnerDrawVariable);
}

TEST(ListBoxStyle, ColumnWidthHasAFloorAndNeedsColumns)
{
    // The client width is divided by the number of columns and rounded down, with a floor of 1:
    // 121 / 2 = 60, 2 / 5 = 0 becomes 1, and 0 / 1 becomes 1. Zero or negative columns give no
    // width at all.
    EXPECT_EQ(ListColumnWidth(121, 2), 60);
    EXPECT_EQ(ListColumnWidth(2, 5), 1);
    EXPECT_EQ(ListColumnWidth(0, 1), 1);
    EXPECT_EQ(ListColumnWidth(478, 0), std::nullopt);
    EXPECT_EQ(ListColumnWidth(478, -3), std::nullopt);
}

}  // namespace
}  // namespace taramel
