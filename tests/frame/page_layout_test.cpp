// page_layout_test.cpp - every register page of every section type, in
// uniaxial and biaxial design, with the example's options and with the
// options that add the most rows, opened by a click on its tab in the
// interactive run: no text of the page covers another text or a control
// (boxes computed from the page's items: fields, lists, toggles, buttons,
// drawn boxes and the inked part of pictures), and no picture of the page
// is drawn as the stand-in box of a missing file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/register_pages.h"
#include "pages/load_table.h"
#include "platform/gui/dib.h"
#include "platform/gui/font.h"
#include "tests/frame/main_loop_fixture.h"

namespace main_loop_test {
namespace {

// Boxes closer than this many pixels touch: a label needs air around it.
const int AIR = 1;
// Texts on one baseline closer than this run into each other.
const int WORD_GAP = 2;
// Free pixels at least between a text's ink and a control's frame: at 0 to
// 2 pixels the eye reads the text as touching the control.
const int INK_AIR = 4;

struct Labelled {
    std::string text;
    View_Area_Box box;
    int font = 0, baseline = 0;
};

// A symbol and its index (a smaller font, its baseline 1 to 6 pixels lower)
// are set into each other on purpose: the index right after the symbol (at
// most 4 pixels into its box, as "r" into the right side of "Ø"), or inside the blanks a text keeps for it
// ("zul σ  =" with "s"). An index that reaches over letters of a text (the
// "=" of "f   =") covers them.
bool Symbol_And_Index(const Labelled &a, const Labelled &b)
{
    const int drop = std::abs(a.baseline - b.baseline);
    if ((a.font & 0xFFFF) == (b.font & 0xFFFF) || drop < 1 || drop > 6)
        return false;
    const Labelled &symbol = a.baseline < b.baseline ? a : b, &index = a.baseline < b.baseline ? b : a;
    if (index.box.x0 >= symbol.box.x1 - 4)
        return true;
    const std::string &t = symbol.text;
    for (size_t k = 0; k < t.size(); ++k) {
        if (t[k] != ' ')
            continue;
        size_t end = k;
        while (end < t.size() && t[end] == ' ')
            ++end;
        const int x0 = symbol.box.x0 + View_Area_Text_Width(symbol.font, t.c_str(), int(k));
        const int x1 = symbol.box.x0 + View_Area_Text_Width(symbol.font, t.c_str(), int(end)) - 1;
        if (index.box.x0 >= x0 - 4 && index.box.x1 <= x1)
            return true;
        k = end;
    }
    return false;
}

bool Apart(const View_Area_Box &a, const View_Area_Box &b, int air)
{
    return a.x1 + air < b.x0 || b.x1 + air < a.x0 || a.y1 + air < b.y0 || b.y1 + air < a.y0;
}

std::string Describe(const Labelled &l)
{
    std::ostringstream s;
    s << "\"" << l.text << "\" (" << l.box.x0 << ", " << l.box.y0 << ")..(" << l.box.x1 << ", " << l.box.y1 << ")";
    return s.str();
}

// The inked pixels of an item's text drawn with its baseline's left end at
// (x, y): each byte's glyph at the pen, the pen moved on by the byte's
// advance; a bold text (style 1) or a shadow (2, 3) one pixel wider.
View_Area_Box Ink_Of(const View_Area_Item *it)
{
    View_Area_Box ink = {1 << 20, 1 << 20, -1, -1};
    int pen = it->x;
    for (const char *c = it->text; c && *c; ++c) {
        Platform_Glyph g;
        if (Platform_Font_Glyph(it->font, (unsigned char)*c, &g))
            for (int r = 0; r < g.height; ++r)
                for (int k = 0; k < g.width; ++k)
                    if (g.ink[size_t(r * g.width + k)]) {
                        ink.x0 = std::min(ink.x0, pen + g.left + k);
                        ink.x1 = std::max(ink.x1, pen + g.left + k);
                        ink.y0 = std::min(ink.y0, it->y - g.top + r);
                        ink.y1 = std::max(ink.y1, it->y - g.top + r);
                    }
        pen += Platform_Char_Advance(it->font, (unsigned char)*c);
    }
    if (ink.x1 >= 0 && it->x2 >= 1 && it->x2 <= 3)
        ++ink.x1;
    return ink;
}

// Texts whose ink comes closer than INK_AIR to another item's control
// (field, list, check box, radio, button), and lists whose shown entry is
// wider than the list: its end is cut under the arrow.
std::vector<std::string> Too_Close()
{
    struct Inked {
        const View_Area_Item *item;
        Labelled label;
    };
    std::vector<Inked> texts, controls;
    std::vector<std::string> found;
    if (const View_Area *a = View_Area_Of(Page_Area()))
        for (const View_Area_Item *it = a->items_head; it; it = it->next) {
            View_Area_Box l, c;
            if (!View_Area_Item_Box(it, &l, &c))
                continue;
            const bool text = it->kind == VIEW_ITEM_TEXT || it->kind == VIEW_ITEM_LINK_TEXT ||
                              it->kind == VIEW_ITEM_CHECK_BOX || it->kind == VIEW_ITEM_RADIO;
            if (text && it->text && *it->text) {
                const View_Area_Box ink = Ink_Of(it);
                if (ink.x1 >= ink.x0)
                    texts.push_back({it, {it->text, ink}});
            }
            const bool control = it->kind == VIEW_ITEM_CHECK_BOX || it->kind == VIEW_ITEM_RADIO ||
                                 it->kind == VIEW_ITEM_FLOAT_FIELD || it->kind == VIEW_ITEM_TEXT_FIELD ||
                                 it->kind == VIEW_ITEM_CHOICE_LIST || it->kind == VIEW_ITEM_SCROLL_LIST ||
                                 it->kind == VIEW_ITEM_BITMAP_BUTTON;
            if (control && c.x1 >= c.x0)
                controls.push_back({it, {"[" + std::to_string(it->kind) + "] " + (it->text ? it->text : ""), c}});
            if (it->kind == VIEW_ITEM_CHOICE_LIST && it->user1 && it->value && *it->value >= 0 &&
                *it->value < it->aux2) {
                // The shown entry is cut 6 pixels right of the list's (even)
                // width, under the arrow.
                std::string shown = static_cast<const View_Area_Choice *>(it->user1)[*it->value].text;
                shown.erase(shown.find_last_not_of(' ') + 1); // the blanks that pad the entries
                if (View_Area_Text_Width(it->font, shown.c_str()) > it->aux + it->aux % 2 + 6)
                    found.push_back("list entry \"" + shown + "\" cut at (" + std::to_string(it->x) +
                                    ", " + std::to_string(it->y) + ")");
            }
        }
    for (const Inked &t : texts)
        for (const Inked &c : controls)
            if (t.item != c.item && !Apart(t.label.box, c.label.box, INK_AIR))
                found.push_back("ink of " + Describe(t.label) + " near control " + Describe(c.label));
    return found;
}

// The pairs that cover each other on the page area: text over text, and
// text over or touching a control. The same text drawn again at the same
// place covers nothing.
std::vector<std::string> Overlaps()
{
    std::vector<Labelled> labels, controls;
    if (const View_Area *a = View_Area_Of(Page_Area()))
        for (const View_Area_Item *it = a->items_head; it; it = it->next) {
            View_Area_Box l, c;
            if (!View_Area_Item_Box(it, &l, &c))
                continue;
            const std::string text = it->text && it->kind != VIEW_ITEM_TEXT_BOX ? it->text : "";
            if (l.x1 >= l.x0)
                labels.push_back({text, l, it->font, it->y});
            if (c.x1 >= c.x0)
                controls.push_back({"[" + std::to_string(it->kind) + "] " + text, c});
        }
    std::vector<std::string> found;
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const Labelled &p = labels[i], &q = labels[j];
            const bool same = p.text == q.text && p.box.x0 == q.box.x0 && p.box.y0 == q.box.y0;
            // Two texts on one baseline are read as one word unless a blank's
            // width (3 px at least) lies between them; a text that goes on
            // with a punctuation mark (": effektive Wanddicke") is set
            // against the one before on purpose.
            const std::string &right = p.box.x0 < q.box.x0 ? q.text : p.text;
            const bool goes_on = !right.empty() && std::ispunct((unsigned char)right[0]) && right[0] != '(';
            const int air = p.baseline == q.baseline && !goes_on ? WORD_GAP : -1;
            if (!same && !Symbol_And_Index(p, q) && !Apart(p.box, q.box, air))
                found.push_back(Describe(p) + " over " + Describe(q));
        }
        for (const Labelled &c : controls)
            if (!Apart(labels[i].box, c.box, AIR) && labels[i].text != c.text.substr(c.text.find(' ') + 1))
                found.push_back(Describe(labels[i]) + " on control " + Describe(c));
    }
    return found;
}

class Page_Layout : public Main_Loop {
  protected:
    // The example position as section `type` with every check on, edited
    // further by `options`.
    void Position(int type, int uniaxial, int calculate, const std::function<void(Section_Model &)> &options)
    {
        Edit_Input([&](Section_Model *m) {
            m->section_type = type;
            m->uniaxial = uniaxial;
            m->check_crack = m->check_stress = m->check_fatigue = m->check_tightness = m->check_fire = 1;
            options(*m);
            m->auto_calc = calculate; // the result rows show after a calculation
        });
    }
};

// Options that add rows to the pages: the example's own data, and the
// longest forms: reinforcement given as bars in several layers (a hollow
// circle with inner and outer rings), flange and interface shear, torsion,
// a fire design by table, the free bar layout of a biaxial rectangle, the
// safety and strain checks, the choice of reinforcement and the import of
// forces from the desktop's selection tool.
struct Options {
    const char *name;
    int selection_tool; // the desktop's force selection tool is installed
    int calculate;      // calculated at the start: the pages show their results
    std::function<void(Section_Model &)> edit;
};

const Options OPTIONS[] = {
    {"example", 0, 0, [](Section_Model &) {}},
    {"calculated", 0, 1,
     [](Section_Model &m) { m.check_safety = m.check_strain = m.choose_reinforcement = 1; }},
    {"bars", 1, 0, [](Section_Model &m) {
         m.hollow = 1;
         m.base_on = 1;
         m.base_as_bars = 1;
         for (int f = 0; f < 2; ++f)
             for (int k = 0; k < 3; ++k) {
                 m.bar_count[f][k] = 4;
                 m.bar_diameter[f][k] = 7; // 16 mm
             }
         m.shear_on = 1;
         m.flange_on = 1;
         m.joint_on = 1;
         m.torsion_on = 1;
         m.arrangement = 0;
         m.fire_method = 1;
         m.reinforcement_variant = 2;
         m.check_safety = m.check_strain = m.choose_reinforcement = 1;
     }},
    // Minimum reinforcement for restraint with its "berechnen" boxes, the
    // compression-zone depth of the tightness check, the zone method of the
    // fire profile with the hot design, torsion and the chosen
    // reinforcement's covers; the linear service law with the modular
    // ratios typed per steel.
    {"restraint", 0, 1, [](Section_Model &m) {
         m.sls_law = 3;
         m.crack_min_restraint = 1;
         m.hydration_simplified = m.late_restraint = 0;
         m.restraint_mode = 2;
         m.compute_fct_eff = 0;
         m.tight_proof = 0;
         m.fire_method = 0;
         m.fire_profile_method = 0;
         m.fire_log_profile = m.fire_profile_only = 0;
         m.fire_hot_design = 1;
         m.shear_on = m.torsion_on = 1;
         m.check_safety = m.check_strain = m.choose_reinforcement = 1;
     }},
};

TEST_F(Page_Layout, NoTextCoversAnotherOrAControlAndNoPictureIsMissing)
{
    const char *names[] = {"rectangle", "slab", "t-beam", "upstand", "i-section", "circle", "polygon"};
    const int selection_tool = SELECTION_TOOL_AVAILABLE;
    for (const Options &options : OPTIONS)
        for (int type = SECTION_RECTANGLE; type <= SECTION_POLYGON; ++type)
            for (int uniaxial : {1, 0}) {
                if (type == SECTION_POLYGON && uniaxial)
                    continue; // a polygon is designed biaxially only
                const std::string name =
                    std::string(names[type]) + (uniaxial ? "" : "-biaxial") + " (" + options.name + ")";
                SCOPED_TRACE(name);
                Model_Clear(&POSITION_MODEL);
                FORM_FILLED = 0;
                Form_Reset_Once_Only_Values();
                Position(type, uniaxial, options.calculate, options.edit);
                SELECTION_TOOL_AVAILABLE = options.selection_tool;
                CURRENT_PAGE = 1; // each run opens on page 1
                Platform_Clear_Missing_Pictures();
                STEPS.clear();
                STEP = 0;
                // Step k looks at the page of tab k + 1 and clicks the next tab.
                for (int k = 0; k < 9; ++k)
                    STEPS.push_back([&, k] {
                        const int page = Page_Of_Tab_Position(k + 1);
                        EXPECT_EQ(CURRENT_PAGE, page);
                        for (const std::string &o : Overlaps())
                            ADD_FAILURE() << name << " page " << page << ": " << o;
                        for (const std::string &o : Too_Close())
                            ADD_FAILURE() << name << " page " << page << ": " << o;
                        for (const std::string &missing : Platform_Missing_Pictures())
                            ADD_FAILURE() << name << " page " << page << ": missing picture " << missing;
                        Platform_Clear_Missing_Pictures();
                        if (k < 8)
                            Platform_Push_Click(Tab_X(k + 2), TAB_Y);
                        else
                            Leave_Without_Saving();
                    });
                EXPECT_EQ(Run_Main_Loop(), 0);
                EXPECT_GE(STEP, 10u);
            }
    SELECTION_TOOL_AVAILABLE = selection_tool;
}

} // namespace
} // namespace main_loop_test
