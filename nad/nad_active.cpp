// nad_active.cpp - the active national-annex set: choosing a set by name,
// the fallback to "Deutschland", the reset to the recommended values and the
// part accessors through which the design code reads the set.
#include "nad/nad_set.h"

#include "frame/mem_alloc.h"
#include "frame/position_state.h"
#include "nad/nad_app_registry.h"
#include "nad/nad_choice.h"
#include "nad/nad_file.h"
#include "nad/nad_list.h"
#include "nad/nad_selection_sheet.h"
#include "nad/nad_warning_sheet.h"

#include <cstdio>
#include <cstring>

Nad_Set ACTIVE_NAD = {-1, -1, -1, "", {}, {}, {}, {}, {}, {}, {}};
char *ACTIVE_NAD_NAME = nullptr;
int ACTIVE_NAD_FLAG = 0;
int NAD_EC1_FIRST_USE = 1;
int NAD_TRACE = 0;

static const char GERMANY[] = "Deutschland";

void Nad_Set_Name(Nad_Set *set, const char *name)
{
    std::snprintf(set->name, sizeof set->name, "%s", name ? name : "");
}

void Nad_Replace_Active_Name(const char *name)
{
    char *copy = name ? MEM_STRDUP(name) : nullptr;
    MEM_FREE(ACTIVE_NAD_NAME);
    ACTIVE_NAD_NAME = copy;
}

void Nad_Reset_Set(Nad_Set *set)
{
    set->flag_index = 19;
    set->user_defined = 0;
    set->base_number = 0;
    Nad_Set_Name(set, "EC-Standard");
    Nad_Ec0_Defaults(&set->ec0);
    Nad_Ec1_Defaults(&set->ec1);
    Nad_Ec2_Recommended(&set->ec2);
    Nad_Ec3_Defaults(&set->ec3);
    Nad_Ec5_Defaults(&set->ec5);
    Nad_Ec6_Defaults(&set->ec6);
    Nad_Ec9_Defaults(&set->ec9);
}

void Nad_Reset_Active()
{
    if (NAD_EC1_FIRST_USE)
        Nad_Ec1_Read_Definitions(&ACTIVE_NAD.ec1);
    Nad_Reset_Set(&ACTIVE_NAD);
    NAD_EC1_FIRST_USE = 0;
}

int Nad_Select_Current()
{
    int found = -1;
    for (int i = 0; ACTIVE_NAD_NAME && i < NAD_LIST_COUNT; i++) {
        if (NAD_LIST[i].name && std::strcmp(NAD_LIST[i].name, ACTIVE_NAD_NAME) == 0) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        if (NAD_TRACE)
            std::printf("Can't find %s, taking Deutschland instead\n", ACTIVE_NAD_NAME ? ACTIVE_NAD_NAME : "");
        Nad_Replace_Active_Name(GERMANY);
        found = 1;
        ACTIVE_NAD_FLAG = NAD_LIST_COUNT > 1 ? NAD_LIST[1].flag_index : 18;
    } else {
        ACTIVE_NAD_FLAG = NAD_LIST[found].flag_index;
    }
    int number = found < NAD_LIST_COUNT ? NAD_LIST[found].file_number : 0;
    const char *file = found == 0 ? "Standard" : GERMANY;

    // A file that does not read whole (no tag, a damaged header, a part
    // refused) gives no mixture of its values and others: the whole set
    // keeps the recommended values of the reset, like a missing file, and
    // the choice record tells of it (nad_choice.h).
    Nad_Reset_Active();
    Nad_File_Fault fault;
    int loaded = Nad_File_Load(number, number ? nullptr : file, &ACTIVE_NAD, &fault) == 1 ? 1 : 0;
    if (fault.state != NAD_FILE_READ && fault.state != NAD_FILE_MISSING)
        Nad_Reset_Active();
    Nad_Choice_File(ACTIVE_NAD_NAME, fault);
    return fault.state == NAD_FILE_READ ? loaded : 0;
}

int Nad_Set_By_Name(const char *name)
{
    // The caller's name may be ACTIVE_NAD_NAME itself, which is freed below:
    // keep a copy first.
    char *requested = name ? MEM_STRDUP(name) : nullptr;
    Nad_Build_List();
    Nad_Replace_Active_Name(nullptr);
    if (!requested) {
        Nad_Replace_Active_Name(GERMANY);
        if (NAD_TRACE)
            std::printf("\nSET: Preparing %s ...\n", ACTIVE_NAD_NAME);
        return Nad_Select_Current();
    }
    const bool local = std::strcmp(requested, "lokale Definitionen") == 0;
    Nad_Replace_Active_Name(local ? GERMANY : requested);
    if (NAD_TRACE)
        std::printf("\nSET: Preparing %s ...\n", ACTIVE_NAD_NAME);
    Nad_Select_Current();

    int result = 0;
    if (local)
        Nad_Choice_Name(NAD_NAME_LOCAL, requested, 0, ACTIVE_NAD_NAME); // said, without the sheet
    if (!local && std::strcmp(ACTIVE_NAD_NAME, requested) != 0) {
        // The set fell back to "Deutschland": told on standard error, in the
        // log and in the list head. Refresh mode runs without a window: no
        // sheet.
        Nad_Choice_Name(NAD_NAME_NOT_FOUND, requested, 0, ACTIVE_NAD_NAME);
        if (!REFRESH_MODE && Nad_Show_Fallback_Warning(requested, ACTIVE_NAD_NAME))
            result = Nad_Open_Selection();
    }
    MEM_FREE(requested);
    return result;
}

// Shared preparation of the accessors: registry, and "Deutschland" when
// nothing is chosen yet.
static void Prepare()
{
    Nad_Build_App_Registry();
    if (!ACTIVE_NAD_NAME) {
        Nad_Build_List();
        Nad_Replace_Active_Name(GERMANY);
        if (NAD_TRACE)
            std::printf("\nSET: Preparing %s ...\n", ACTIVE_NAD_NAME);
        Nad_Select_Current();
    }
}

// Preparation of the part accessors: a set never filled gets the
// recommended values.
static Nad_Set *Prepare_Parts()
{
    Prepare();
    if (ACTIVE_NAD.flag_index < 0)
        Nad_Reset_Active();
    return &ACTIVE_NAD;
}

const char *Nad_Current_Name()
{
    Prepare();
    return ACTIVE_NAD_NAME;
}

const char *Nad_Display_Name()
{
    // 99 characters of a name read from a file plus the suffix.
    static char buffer[160];
    const char *name = Nad_Current_Name();
    if (std::strcmp(name, GERMANY) == 0 || std::strcmp(name, "EC-Standardparameter") == 0)
        std::snprintf(buffer, sizeof buffer, "%s", name);
    else
        std::snprintf(buffer, sizeof buffer, "%s (benutzerdefiniert)", name);
    return buffer;
}

int Nad_Current_Flag()
{
    Prepare();
    return ACTIVE_NAD_FLAG;
}

Nad_Ec0_Params *Nad_Ec0() { return &Prepare_Parts()->ec0; }
Nad_Ec1_Tables *Nad_Ec1() { return &Prepare_Parts()->ec1; }
Nad_Ec2_Params *Nad_Ec2() { return &Prepare_Parts()->ec2; }
Nad_Ec3_Params *Nad_Ec3() { return &Prepare_Parts()->ec3; }
Nad_Ec5_Params *Nad_Ec5() { return &Prepare_Parts()->ec5; }
Nad_Ec6_Params *Nad_Ec6() { return &Prepare_Parts()->ec6; }
Nad_Ec9_Params *Nad_Ec9() { return &Prepare_Parts()->ec9; }
int Nad_Base_Number() { return Prepare_Parts()->base_number; }

int Nad_Load_Snow_Wind_Din() { return Nad_Ec1_Load(0, "DIN 1055-(4+5)", &ACTIVE_NAD.ec1); }

void Nad_Noop() {}

void Nad_Store_Clear()
{
    Nad_Replace_Active_Name(nullptr);
    Nad_List_Clear();
    // Never filled again; the EN 1991 tables are given back.
    ACTIVE_NAD.flag_index = ACTIVE_NAD.user_defined = ACTIVE_NAD.base_number = -1;
    ACTIVE_NAD.name[0] = '\0';
    ACTIVE_NAD.ec0 = Nad_Ec0_Params{};
    Nad_Ec1_Free(&ACTIVE_NAD.ec1);
    ACTIVE_NAD.ec1.mode = ACTIVE_NAD.ec1.data_value_1 = ACTIVE_NAD.ec1.data_value_2 = 0;
    for (int &option : ACTIVE_NAD.ec1.table_option)
        option = 0;
    ACTIVE_NAD.ec2 = Nad_Ec2_Params{};
    ACTIVE_NAD.ec3 = Nad_Ec3_Params{};
    ACTIVE_NAD.ec5 = Nad_Ec5_Params{};
    ACTIVE_NAD.ec6 = Nad_Ec6_Params{};
    ACTIVE_NAD.ec9 = Nad_Ec9_Params{};
    ACTIVE_NAD_FLAG = 0;
    NAD_EC1_FIRST_USE = 1;
    Nad_Ec2_Germany_Forget();
    Nad_App_Registry_Clear();
    Nad_Choice_Clear();
}
