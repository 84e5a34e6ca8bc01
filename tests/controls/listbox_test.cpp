// The list box on a real window: its lines, data and selection in step with
// the window through every change and through re-creations of the window,
// type-ahead from typed characters (Russian too), the skinned colours and
// frame read back as pixels, and the scroll-bar wrapper asked for and freed
// with the skin.
#include <gtest/gtest.h>

#include "base/Exception.h"
#include "framework/Handles.h"
#include "tests/controls/ControlsFixture.h"
#include "framework/Unicode.h"
#include "tools/common/ScreenPicture_win.h"

#include <cstdlib>

namespace taramel {
namespace {

using namespace testing_support;

// The list box skin's "EDIT": dark blue field, yellow text; hot: darker, orange.
constexpr COLORREF kField = Rgb(0, 64, 128), kText = Rgb(255, 255, 0);
constexpr COLORREF kHotField = Rgb(0, 32, 96);

class ListBoxTest : public SkinnedControlsTest {
protected:
    void SkinOn() override
    {
        manager->SetSkinName("ListBox");
        SkinnedControlsTest::SkinOn();
    }
    TsListBox* MakeList(int count)
    {
        auto* list = Add<TsListBox>(form, 20, 20, 150, 100);
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i)
            lines.push_back("line " + std::to_string(100 + i));
        list->Assign(lines);
        return list;
    }
    static LRESULT Send(TsListBox* list, UINT msg, WPARAM w = 0, LPARAM l = 0)
    {
        return SendMessageW(list->Handle(), msg, w, l);
    }
    static void ExpectWindowInStep(TsListBox* list, const char* step)
    {
        EXPECT_EQ(Send(list, LB_GETCOUNT), list->Count()) << step;
        const LRESULT selected = Send(list, LB_GETCURSEL);
        EXPECT_EQ(selected == LB_ERR ? -1 : selected, list->ItemIndex()) << step;
    }
    static std::string ErrorOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const Exception& error) {
            return error.Message();
        }
        return "no error";
    }
    static void Type(TsListBox* list, const wchar_t* text)
    {
        for (const wchar_t* c = text; *c != 0; ++c)
            SendMessageW(list->Handle(), WM_CHAR, *c, 1);
    }
    // A pixel of the window as it is on screen (the window DC).
    static COLORREF WindowPixel(TWinControl& control, int x, int y)
    {
        HDC dc = GetWindowDC(control.Handle());
        const COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(control.Handle(), dc);
        return c;
    }
};

TEST_F(ListBoxTest, EveryChangeOfTheLinesReachesTheWindow)
{
    TsListBox* list = MakeList(3);
    ShowForm();
    TListBoxStrings& items = list->Items();
    list->SetItemIndex(1);
    const struct {
        const char* step;
        std::function<void()> change;
        std::vector<std::string> lines;
        int selected;
    } steps[] = {
        {"put", [&] { items.Put(1, "x"); }, {"line 100", "x", "line 102"}, 1},
        {"insert", [&] { items.Insert(0, "first"); }, {"first", "line 100", "x", "line 102"}, 2},
        {"move", [&] { items.Move(2, 0); }, {"x", "first", "line 100", "line 102"}, 0},
        {"exchange", [&] { items.Exchange(0, 3); }, {"line 102", "first", "line 100", "x"}, 3},
        {"delete", [&] { items.Delete(1); }, {"line 102", "line 100", "x"}, 2},
        {"add", [&] { EXPECT_EQ(items.Add("y"), 3); }, {"line 102", "line 100", "x", "y"}, 2},
        {"delete selected", [&] { items.Delete(2); }, {"line 102", "line 100", "y"}, -1},
    };
    for (const auto& s : steps) {
        s.change();
        std::vector<std::string> lines;
        for (int i = 0; i < items.Count(); ++i)
            lines.push_back(items.Get(i));
        EXPECT_EQ(lines, s.lines) << s.step;
        EXPECT_EQ(list->ItemIndex(), s.selected) << s.step;
        ExpectWindowInStep(list, s.step);
    }
    EXPECT_EQ(items.IndexOf("LINE 100"), 1);
    EXPECT_EQ(ErrorOf([&] { items.Put(-1, "z"); }), "List index out of bounds (-1)");
    EXPECT_EQ(items.Count(), 3) << "an out-of-range Put appends nothing";
    list->SetName("sListBox1");
    EXPECT_EQ(ErrorOf([&] { list->SetCount(5); }), "Listbox (sListBox1) style must be virtual in order to set Count");
    items.Clear();
    ExpectWindowInStep(list, "clear");
}

TEST_F(ListBoxTest, ItemIndexWritesTellTheWindowOnlyOfAChange)
{
    TsListBox* list = MakeList(10);
    ShowForm();
    list->SetItemIndex(3);
    // A selection the window has on its own (as a user's click would make)
    // shows whether the control sent the window anything.
    Send(list, LB_SETCURSEL, 6);
    list->SetItemIndex(3);
    EXPECT_EQ(Send(list, LB_GETCURSEL), 6) << "the same value: no message";
    list->SetItemIndex(5);
    EXPECT_EQ(Send(list, LB_GETCURSEL), 5);
}

TEST_F(ListBoxTest, RecreatedWindowsKeepLinesDataSelectionAndPlace)
{
    TsListBox* list = MakeList(30);
    ShowForm();
    list->Items().PutObject(12, 1234);
    list->SetItemIndex(12);
    list->SetTopIndex(10);
    HWND first = list->Handle();
    list->SetBorderStyle(TListBorderStyle::bsNone);
    HWND second = list->Handle();
    EXPECT_NE(first, second);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(GetWindowLongW(second, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    EXPECT_EQ(list->TopIndex(), 10);
    EXPECT_EQ(list->Items().Object(12), 1234);
    ExpectWindowInStep(list, "border style");
    EXPECT_EQ(Send(list, LB_GETCURSEL), 12);

    // Sorting moves the selected line; the selection goes with it.
    list->Items().Put(12, "a line");
    list->SetSorted(true);
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->Items().Get(0), "a line");
    EXPECT_EQ(list->Items().Object(0), 1234);
    ExpectWindowInStep(list, "sorted");

    // Columns: from none to some makes the window again, between two
    // numbers only the width changes.
    list->SetColumns(2);
    HWND columns = list->Handle();
    EXPECT_NE(GetWindowLongW(columns, GWL_STYLE) & LBS_MULTICOLUMN, 0);
    list->SetColumns(3);
    EXPECT_EQ(list->Handle(), columns);
    list->SetColumns(0);
    EXPECT_EQ(GetWindowLongW(list->Handle(), GWL_STYLE) & LBS_MULTICOLUMN, 0);
    // Without columns, sizes change without dividing by them.
    for (int w : {1, 0, 300})
        list->SetBounds(20, 20, w, 60);
    ExpectWindowInStep(list, "columns");

    // Several selected lines survive a re-creation; the line selected
    // before stays so.
    list->SetMultiSelect(true);
    list->SetSelected(3, true);
    list->SetSelected(7, true);
    list->SetIntegralHeight(true);
    EXPECT_EQ(Send(list, LB_GETSELCOUNT), 3);
    EXPECT_GT(Send(list, LB_GETSEL, 0), 0);
    EXPECT_GT(Send(list, LB_GETSEL, 7), 0);
    EXPECT_EQ(ErrorOf([&] { list->SetSelected(30, true); }), "List index out of bounds (30)");
}

TEST_F(ListBoxTest, VirtualListsAskForTheirLines)
{
    auto* list = Add<TsListBox>(form, 20, 20, 150, 100);
    list->SetName("sListBox1");
    ShowForm();
    list->SetStyle(TListBoxStyle::lbVirtual);
    int asked = 0;
    list->OnData = [&](TListBox*, int index) {
        ++asked;
        return "item " + std::to_string(index);
    };
    list->SetCount(100000);
    EXPECT_EQ(Send(list, LB_GETCOUNT), 100000);
    EXPECT_EQ(list->Items().Get(99999), "item 99999");
    EXPECT_EQ(list->Items().Add("x"), -1);
    testsupport::Pump(30);
    EXPECT_GT(asked, 1) << "visible lines are drawn from the owner's answers";
    EXPECT_LT(asked, 200) << "only the visible ones";
    EXPECT_EQ(ErrorOf([&] { list->SetCount(-1); }), "Error setting sListBox1.Count");
}

TEST_F(ListBoxTest, TypedLettersSelectTheFirstLineStartingWithThem)
{
    auto* list = Add<TsListBox>(form, 20, 20, 150, 100);
    // Lines are bytes in the ANSI code page (1251 here): "Арбуз", "вишня", "Вода".
    list->Assign({"apple", "Banana", "bar", "\xC0\xF0\xE1\xF3\xE7", "\xE2\xE8\xF8\xED\xFF", "\xC2\xEE\xE4\xE0"});
    int changes = 0, clicks = 0;
    list->OnChange = [&](TObject*) { ++changes; };
    list->OnClick = [&](TObject*) { ++clicks; };
    ShowForm();
    Type(list, L"BA");
    EXPECT_EQ(list->ItemIndex(), 1);
    Type(list, L"r");
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(changes, 3);
    list->AutoCompleteDelay = 0;  // every key starts anew
    Type(list, L"В");
    EXPECT_EQ(list->ItemIndex(), 4) << "case is ignored in Russian too";
    list->AutoCompleteDelay = 500;
    Type(list, L"\b");
    EXPECT_EQ(list->ItemIndex(), 0) << "an emptied text selects the first line";
    ExpectWindowInStep(list, "typed");
    list->Clear();
    Type(list, L"\b");
    EXPECT_EQ(list->ItemIndex(), -1) << "an empty list has no first line";
}

TEST_F(ListBoxTest, SkinnedLinesAndFrameTakeTheSectionsColours)
{
    TsListBox* list = MakeList(3);
    ShowForm();
    SetFocus(form->Handle());
    SkinOn();
    testsupport::Pump(30);
    EXPECT_EQ(list->FieldColor(), static_cast<TColor>(kField));
    // The frame is the section's whatever colour the lines take.
    const auto look = [&](const char* state, COLORREF field, COLORREF text) {
        const TCapture print(*list);
        // A line that is not selected (the second), and below the lines.
        const int w = list->ClientRect().right;
        EXPECT_EQ(print.At(w - 4, 16 + 8), field) << state;
        EXPECT_EQ(print.At(w - 4, 80), field) << state;
        EXPECT_GT(print.Count(RECT{0, 16, w, 32}, text), 5) << state << ": the line's text";
        EXPECT_EQ(WindowPixel(*list, 0, 0), kField) << state << ": the frame";
        EXPECT_EQ(WindowPixel(*list, 1, 50), kField) << state << ": the frame";
    };
    look("skinned", kField, kText);
    list->SkinData()->SetCustomColor(true);
    list->SetColor(clRed);
    look("own colour", Rgb(255, 0, 0), kText);
    list->SkinData()->SetCustomColor(false);
    list->SetColor(clWindow);
    SetFocus(list->Handle());
    testsupport::Pump(30);
    EXPECT_EQ(list->FieldColor(), static_cast<TColor>(kHotField));
    SetFocus(form->Handle());
    SkinOff();
    const TCapture plain(*list);
    EXPECT_EQ(plain.At(list->ClientRect().right - 4, 80), ColorToRGB(clWindow)) << "the system's look again";
}

// A wrapper that only counts its lives.
struct TCountingWrapper : TacWindowWrapper {
    explicit TCountingWrapper(int& alive) : alive_(alive) { ++alive_; }
    ~TCountingWrapper() override { --alive_; }
    bool Detached() const override { return false; }
    int& alive_;
};

TEST_F(ListBoxTest, ScrollBarWrapperComesWithTheSkinAndGoesWithIt)
{
    const TacScrollWrapperMaker saved = ScrollWrapperMaker();
    int alive = 0, made = 0;
    ScrollWrapperMaker() = [&](HWND, TsCommonData&) -> TacWrapperPtr {
        ++made;
        return TacWrapperPtr(new TCountingWrapper(alive));
    };
    {
        TsListBox* list = MakeList(50);
        ShowForm();
        EXPECT_EQ(made, 0) << "no skin, no wrapper";
        SkinOn();
        EXPECT_TRUE(list->HasScrollWrapper());
        EXPECT_EQ(alive, 1);
        list->SetAutoHideScroll(false);  // a new window gets a new wrapper
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(made, 2);
        SkinOff();
        EXPECT_FALSE(list->HasScrollWrapper());
        EXPECT_EQ(alive, 0);
        SkinOn();
        EXPECT_EQ(alive, 1);
        delete list;
        EXPECT_EQ(alive, 0);
    }
    ScrollWrapperMaker() = saved;
}

TEST_F(ListBoxTest, RecreationsLeaveNothingBehind)
{
    TsListBox* list = MakeList(100);
    ShowForm();
    SkinOn();
    const auto cycle = [&](int i) {
        list->SetBorderStyle(i % 2 ? TListBorderStyle::bsNone : TListBorderStyle::bsSingle);
        list->SetItemIndex(i % 100);
        testsupport::Pump(1);
    };
    for (int i = 0; i < 20; ++i)
        cycle(i);
    const int handles = HandleCount();
    const DWORD gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    const DWORD user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    for (int i = 0; i < 300; ++i)
        cycle(i);
    EXPECT_EQ(HandleCount(), handles);
    EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), gdi + 2);
    EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), user + 2);
    EXPECT_EQ(list->Count(), 100);
    ExpectWindowInStep(list, "after the cycles");
}

}  // namespace
}  // namespace taramel

namespace taramel {
namespace {

// Not a check: a skinned list box with a scroll bar in Topaz, written as a
// BMP of the form's client area to the file TARAMEL_LISTBOX_PICTURE names
// (run with --gtest_also_run_disabled_tests inside a virtual desktop).
TEST_F(ListBoxTest, DISABLED_Picture)
{
    const char* path = std::getenv("TARAMEL_LISTBOX_PICTURE");
    ASSERT_NE(path, nullptr);
    manager->SetSkinDirectory(std::string(TARAMEL_SOURCE_DIR) + "\\dist");
    manager->SetSkinName("Topaz");
    auto* list = Add<TsListBox>(form, 20, 20, 200, 150);
    auto* disabled = Add<TsListBox>(form, 240, 20, 180, 150);
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back("\xC2\xEE\xEF\xF0\xEE\xF1 " + std::to_string(i + 1));  // "Вопрос N"
    list->Assign(lines);
    disabled->Assign(lines);
    list->SetItemIndex(2);
    disabled->SetItemIndex(1);
    disabled->SetEnabled(false);
    ShowForm();
    manager->SetActive(true);
    testsupport::Pump(300);
    RECT r;
    GetWindowRect(form->Handle(), &r);
    EXPECT_TRUE(tools::SaveScreen(r, Widen(path)));
}

}  // namespace
}  // namespace taramel
