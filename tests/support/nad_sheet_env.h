// nad_sheet_env.h - the annex test environment with a view area for the
// annex sheets at (100, 40)..(499, 1000) (vertical slider), scripted clicks
// and typing into it, lookups of its items, and a print captured as text.
#pragma once

#include "tests/support/nad_registry_env.h"
#include "tests/support/scripted_gui.h"
#include "tests/support/test_pictures.h"

#include "toolkit/view_area.h"

#include <cstdio>
#include <string>
#include <vector>

class Nad_Sheet_Env : public Nad_Registry_Env {
protected:
    static const int AX = 100, AY = 40;
    int slot = -1;

    void SetUp() override
    {
        Nad_Registry_Env::SetUp();
        View_Area_Close_All();
        Reset_Scripted_Gui();
        SHEET_SHORT_KEYS = {0, 0, 0, 0};
        slot = View_Area_Create(AX, AY, 499, 1000, 0, 1);
        ASSERT_GE(slot, 0);
    }
    void TearDown() override
    {
        View_Area_Close_All(); // before the records go
        Platform_Clear_Events();
        Nad_Registry_Env::TearDown();
    }

    std::vector<const View_Area_Item *> Items(int kind) const
    {
        std::vector<const View_Area_Item *> found;
        for (const View_Area_Item *it = View_Area_Of(slot)->items_head; it; it = it->next)
            if (it->kind == kind)
                found.push_back(it);
        return found;
    }
    const View_Area_Item *Field_Of(const double *value) const
    {
        for (const View_Area_Item *it : Items(VIEW_ITEM_FLOAT_FIELD))
            if (it->number == value)
                return it;
        return nullptr;
    }
    // Items of `kind` bound to the int `value`.
    std::vector<const View_Area_Item *> Bound_To(int kind, const int *value) const
    {
        std::vector<const View_Area_Item *> found;
        for (const View_Area_Item *it : Items(kind))
            if (it->value == value)
                found.push_back(it);
        return found;
    }
    // y of the check box with this text (a heading), -1 when there is none.
    int Check_Box_Y(const char *text) const
    {
        for (const View_Area_Item *it : Items(VIEW_ITEM_CHECK_BOX))
            if (it->text && std::string(it->text) == text)
                return it->y;
        return -1;
    }
    int Count_Text(const char *text) const
    {
        int n = 0;
        for (const View_Area_Item *it : Items(VIEW_ITEM_TEXT))
            n += it->text && std::string(it->text) == text;
        return n;
    }
    const View_Area_Item *Text_Item(const char *text) const
    {
        for (const View_Area_Item *it : Items(VIEW_ITEM_TEXT))
            if (it->text && std::string(it->text) == text)
                return it;
        return nullptr;
    }
    static bool Active(const View_Area_Item *it) { return it && View_Area_Item_Active(it); }

    // The area drawn and kept as <name>.png for a person when
    // K7_PICTURE_DIR is set.
    void Picture(const char *name) const
    {
        View_Area_Redraw(View_Area_Of(slot));
        Keep_Picture(name);
    }

    // A click at content point (x, y) after scrolling it into view, with
    // `typed` keys and Enter after it, then the area's handler.
    int Click(int x, int y, const char *typed = nullptr)
    {
        View_Area_Scroll_To_Rect(slot, 0, y - 60, 100, y + 60);
        int sx = 0, sy = 0;
        View_Area_Inquire_Scroll(slot, &sx, &sy);
        Platform_Push_Sheet_Event_At(100, AX + x, AY + y - sy, PLATFORM_BUTTON_LEFT);
        if (typed) {
            for (const char *c = typed; *c; ++c)
                Platform_Push_Key((unsigned char)*c);
            Platform_Push_Key(13);
        }
        Platform_Event e;
        Platform_Take_Event(&e);
        const int changed = View_Area_Handle_Event(slot);
        Platform_Clear_Events();
        return changed;
    }
    // A click on a field, check box or radio item (on its text's start).
    int Click_Item(const View_Area_Item *it, const char *typed = nullptr)
    {
        EXPECT_NE(it, nullptr);
        if (!it)
            return 0;
        const int dx = it->kind == VIEW_ITEM_CHECK_BOX || it->kind == VIEW_ITEM_RADIO ? -14 : 2;
        return Click(it->x + dx, it->y - 4, typed);
    }
};

// Runs print(file) on a temporary stream; answers the text written and the
// print's result in *result.
inline std::string Captured_Print(int (*print)(FILE *), int *result = nullptr)
{
    FILE *f = std::tmpfile();
    const int r = print(f);
    if (result)
        *result = r;
    std::string text;
    std::rewind(f);
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f))
        text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

// Writes the list as <name>.vev into K7_PICTURE_DIR when that is set.
inline void Keep_List(const char *name, const std::string &text)
{
    if (const char *dir = std::getenv("K7_PICTURE_DIR"))
        if (FILE *f = std::fopen((std::string(dir) + "/" + name + ".vev").c_str(), "wb")) {
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
        }
}

inline bool Has(const std::string &text, const std::string &wanted) { return text.find(wanted) != std::string::npos; }
