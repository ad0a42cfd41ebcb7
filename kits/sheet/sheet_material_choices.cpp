// sheet_material_choices.cpp - the concrete and steel grade items that lead
// to the free definition: the parameter group under the list or a link to
// the wizard (see sheet_material.h).
#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_material.h"
#include "kits/sheet/sheet_material_internal.h"
#include "kits/sheet/sheet_number_fields.h"
#include "platform/gui/colour.h"

intptr_t SHEET_MATERIAL_LINK_MODE = 0;

namespace {
// The builders' state of the page being built, kept across a wizard that
// runs in the middle of the build (the wizard's sheet selects its own area
// and closes it).
struct Builder_State {
    int area, font, text_colour, background, readonly_background;
    Sheet_Area_Entry entry;
    Sheet_Last_Field last_field;
};

Builder_State Keep_Builders()
{
    return {SHEET_AREA,        SHEET_FONT,       SHEET_TEXT_COLOUR, SHEET_BACKGROUND,
            SHEET_READONLY_BACKGROUND, SHEET_AREA_ENTRY, SHEET_LAST_FIELD};
}

void Restore_Builders(const Builder_State &s)
{
    SHEET_AREA = s.area;
    SHEET_FONT = s.font;
    SHEET_TEXT_COLOUR = s.text_colour;
    SHEET_BACKGROUND = s.background;
    SHEET_READONLY_BACKGROUND = s.readonly_background;
    SHEET_AREA_ENTRY = s.entry;
    SHEET_LAST_FIELD = s.last_field;
}

// A link clicked since the last build opens its wizard once.
template <class Record>
void Open_Clicked(void *&target, int &token, int (*wizard)(Record *), Record *record)
{
    if (target == &token) {
        target = nullptr;
        const Builder_State kept = Keep_Builders();
        wizard(record);
        Restore_Builders(kept);
    }
    target = nullptr;
}

// A blue link at (x, y) that marks itself in target when clicked.
void Link(int x, int y, const char *text, int &token, void *&target, int *state)
{
    SHEET_TEXT_COLOUR = Nearest_RGB_Color(0, 0, 255);
    if (SHEET_AREA >= 0)
        _Sheet_Label_Link(x, y, text, &token, &target, state);
    SHEET_TEXT_COLOUR = BLACK_CI;
}

void Density_Row(int x, int y, Matcat_Concrete *record, int *state)
{
    if (SHEET_AREA < 0)
        return;
    const int active = *state == 0 ? 0 : 1;
    _Sheet_Label(x - 75, y, "Rohdichte", active);
    const int w = _Sheet_Density_Field(x, y, &record->density, state);
    _Sheet_Label(x + w + 3, y, "kg/m·", active);
}
} // namespace

void Sheet_Set_Material_Link_Mode(intptr_t value) { SHEET_MATERIAL_LINK_MODE = value; }

int Sheet_Steel_Choice_Item(int area, int x, int y, Matcat_Steel *record, Sheet_Class_List *list,
                            int *index)
{
    Sheet_Material_State &m = SHEET_MATERIAL;
    Open_Clicked(m.steel_target, m.steel_token, Sheet_Define_Steel_Parameters, record);
    SHEET_TEXT_COLOUR = BLACK_CI;
    Sheet_Label_Shadow(x, y, "Stahlgüte", &m.steel_choice);
    if (!list || !index)
        return 0;
    _Sheet_Skip_Separators(list, index);
    Sheet_Add_Choice_List(x + 75, y, list->texts, list->colours, list->width, list->count, index,
                          &m.steel_choice);
    if (*index < 0 || *index >= list->count ||
        Sheet_List_Value_At(list, *index, nullptr, nullptr) != SHEET_STEEL_FREE_VALUE)
        return 0;
    if (SHEET_MATERIAL_LINK_MODE == 0)
        return Sheet_Steel_Group(area, x, y, record);
    Link(x, y + 23, "-> Stahlparameter definieren", m.steel_token, m.steel_target,
         &m.steel_choice);
    return 23;
}

int Sheet_Concrete_Choice(int area, int x, int y, Matcat_Concrete *record,
                          Sheet_Class_List *list, int *index)
{
    Sheet_Material_State &m = SHEET_MATERIAL;
    Open_Clicked(m.concrete_target, m.concrete_token, Sheet_Define_Concrete_Parameters, record);
    if (!list || !index)
        return 0;
    _Sheet_Skip_Separators(list, index);
    Sheet_Add_Choice_List(x, y, list->texts, list->colours, list->width, list->count, index,
                          &m.concrete_choice);
    int height = 0;
    if (*index >= 0 && *index < list->count) {
        int value = -1, flags = 0;
        Sheet_List_Value_At(list, *index, &value, &flags);
        if (value == SHEET_CONCRETE_FREE_VALUE) {
            if (SHEET_MATERIAL_LINK_MODE == 0)
                return Sheet_Concrete_Group(area, x - 75, y - 34, record);
            Link(x - 75, y + 23, "-> Betonparameter definieren", m.concrete_token,
                 m.concrete_target, &m.concrete_choice);
            return 23;
        }
        if ((flags & SHEET_CLASS_LIGHTWEIGHT) && record) {
            Density_Row(x, y + 23, record, &m.concrete_choice);
            height = 23;
        }
    }
    if (!list->show_alpha || !record)
        return height;
    const int row = y + height + 23;
    if (SHEET_AREA >= 0)
        _Sheet_Symbol_Index(x - 75, row, "\xBA", "c", &m.concrete_choice);
    Sheet_Add_Factor_Field(x, row, &record->alpha, 1.0, 8, 3, &m.concrete_choice);
    return height + 23;
}

int Sheet_Concrete_Choice_Item(int area, int x, int y, Matcat_Concrete *record,
                               Sheet_Class_List *list, int *index)
{
    SHEET_TEXT_COLOUR = BLACK_CI;
    if (SHEET_AREA >= 0)
        Sheet_Label_Shadow(x, y, "Betongüte", nullptr);
    return Sheet_Concrete_Choice(area, x + 75, y, record, list, index);
}

void Sheet_Reset_Material_Items()
{
    SHEET_MATERIAL_LINK_MODE = 0;
    SHEET_MATERIAL = {1, 1, 1, 1, 1, 0, 0, nullptr, nullptr};
    _Sheet_Reset_Material_Wizards();
}
