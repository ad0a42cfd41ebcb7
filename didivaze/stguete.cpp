// stguete.cpp - the steel-grade tables and their lookups (see stguete.h).
#include "didivaze/stguete.h"

#include <array>

#include "frame/mem_alloc.h"
#include "platform/gui/colour.h"
#include "platform/gui/stringlist.h"

const char STGUETE_MISSING_NAME[] = "?????";

namespace {
// One row of both built-in tables: the two tables differ only in the name
// (rows 5-7) and in fy1 (rows 0-5, 7, 10, 11). Strengths in N/mm^2.
struct Row {
    int index;
    const char *name_1;
    const char *name_2;
    double fy1_1; // fy1 in table 1
    double fy1_2; // fy1 in table 2
    double fy2;
    double t1;
    double t2;
    double fu;
    double factor;
};

constexpr Row ROWS[STGUETE_ROWS] = {
    {0, "S235JR (St37-2)", "S235JR (St37-2)", 235, 240, 215, 40, 100, 360, 0.95},
    {1, "S235JRG1 (USt37-2)", "S235JRG1 (USt37-2)", 235, 240, 215, 40, 100, 360, 0.95},
    {2, "S235JRG2 (RSt37-2)", "S235JRG2 (RSt37-2)", 235, 240, 215, 40, 100, 360, 0.95},
    {3, "S235J0 (St37-3)", "S235J0 (St37-3)", 235, 240, 215, 40, 100, 360, 0.95},
    {4, "S355J0 (St52-3)", "S355J0 (St52-3)", 355, 360, 335, 40, 80, 490, 0.8},
    {5, "S235", "S235 (St37)", 235, 240, 215, 40, 100, 360, 0.95},
    {6, "S275", "S275 (St44)", 275, 275, 255, 40, 80, 410, 0.95},
    {7, "S355", "S355 (St52)", 355, 360, 335, 40, 80, 490, 0.8},
    {8, "S275 N/NL", "S275 N/NL", 275, 275, 255, 40, 80, 370, 0.95},
    {9, "S275 M/ML", "S275 M/ML", 275, 275, 255, 40, 80, 370, 0.95},
    {10, "S355 N/NL", "S355 N/NL", 355, 360, 335, 40, 80, 470, 0.8},
    {11, "S355 M/ML", "S355 M/ML", 355, 360, 335, 40, 80, 450, 0.8},
    {12, "S460 N/NL", "S460 N/NL", 460, 460, 430, 40, 80, 550, 0.6},
    {13, "S460 M/ML", "S460 M/ML", 460, 460, 430, 40, 80, 530, 0.6},
    {14, "S 240 GP", "S 240 GP", 240, 240, 215, 40, 80, 340, 0.95},
    {15, "S 270 GP", "S 270 GP", 270, 270, 250, 40, 80, 410, 0.95},
    {16, "S 320 GP", "S 320 GP", 320, 320, 295, 40, 80, 440, 0.95},
    {17, "S 355 GP", "S 355 GP", 355, 355, 330, 40, 80, 480, 0.8},
    {18, "S 390 GP", "S 390 GP", 390, 390, 365, 40, 80, 490, 0.8},
    {19, "S 430 GP", "S 430 GP", 430, 430, 400, 40, 80, 510, 0.6},
    {20, "St Sp 460", "St Sp 460", 460, 460, 430, 40, 80, 550, 0.6},
    {21, "St Sp 500", "St Sp 500", 500, 500, 460, 40, 80, 590, 0.6},
    {22, "FK 3.6", "FK 3.6", 180, 180, 180, 80, 80, 300, 0.6},
    {23, "FK 4.6", "FK 4.6", 240, 240, 240, 80, 80, 400, 0.6},
    {24, "FK 4.8", "FK 4.8", 320, 320, 320, 80, 80, 400, 0.6},
    {25, "FK 5.6", "FK 5.6", 300, 300, 300, 80, 80, 500, 0.6},
    {26, "FK 5.8", "FK 5.8", 400, 400, 400, 80, 80, 500, 0.6},
    {27, "FK 8.8", "FK 8.8", 640, 640, 640, 80, 80, 800, 0.6},
    {28, "FK 10.9", "FK 10.9", 900, 900, 900, 80, 80, 1000, 0.6},
    {29, "S235 (1052)", "S235 (1052)", 240, 240, 215, 40, 100, 360, 0.95},
    {30, "S275 (1052)", "S275 (1052)", 275, 275, 255, 40, 80, 430, 0.95},
    {31, "S355 (1052)", "S355 (1052)", 360, 360, 335, 40, 80, 510, 0.8},
    {32, "S450", "S450", 440, 440, 410, 40, 80, 550, 0.6},
    {33, "S420 N/NL", "S420 N/NL", 420, 420, 390, 40, 80, 520, 0.6},
    {34, "S420 M/ML", "S420 M/ML", 420, 420, 390, 40, 80, 520, 0.6},
    {35, "S220GD", "S220GD", 220, 220, 220, 40, 100, 300, 0.6},
    {36, "S250GD", "S250GD", 250, 250, 250, 40, 100, 330, 0.6},
    {37, "S280GD", "S280GD", 280, 280, 280, 40, 100, 360, 0.6},
    {38, "S320GD", "S320GD", 320, 320, 320, 40, 100, 390, 0.6},
    {39, "S350GD", "S350GD", 350, 350, 350, 40, 100, 420, 0.6},
    {40, "S390GD", "S390GD", 390, 390, 390, 40, 100, 460, 0.6},
    {41, "S420GD", "S420GD", 420, 420, 420, 40, 100, 480, 0.6},
    {42, "S450GD", "S450GD", 450, 450, 450, 40, 100, 510, 0.6},
    {43, "S550GD", "S550GD", 550, 550, 550, 40, 100, 560, 0.6},
};

constexpr Stguete_Grade _Grade(const Row &r, int table)
{
    return Stguete_Grade{r.index, table == 1 ? r.name_1 : r.name_2, 210000.0, 81000.0, 0.3, 1.2e-05,
                         table == 1 ? r.fy1_1 : r.fy1_2, r.fy2, r.t1, r.t2, r.fu, r.factor};
}

template <int table>
constexpr std::array<Stguete_Grade, STGUETE_ROWS> _Table()
{
    std::array<Stguete_Grade, STGUETE_ROWS> t{};
    for (int i = 0; i < STGUETE_ROWS; ++i)
        t[size_t(i)] = _Grade(ROWS[i], table);
    return t;
}

constexpr std::array<Stguete_Grade, STGUETE_ROWS> TABLE_1 = _Table<1>();
constexpr std::array<Stguete_Grade, STGUETE_ROWS> TABLE_2 = _Table<2>();

// Where a code's row was found.
enum Found { BUILT_IN, USER, MISSING_BUILT_IN, MISSING_USER };

int _Selector(int code)
{
    return code >> 16;
}

// Index of the user row with the code (bit 15 set), trying the row found
// last first; -1 when there is none.
int _User_Index(int code)
{
    const int32_t key = (code & 0x7FFF) | STGUETE_USER_BIT;
    if (STGUETE_USER_COUNT <= 0)
        return -1;
    if (STGUETE_LAST_INDEX >= 0 && STGUETE_LAST_INDEX < STGUETE_USER_COUNT &&
        STGUETE_USER_GRADES[STGUETE_LAST_INDEX].code == key)
        return STGUETE_LAST_INDEX;
    for (int i = 0; i < STGUETE_USER_COUNT; ++i)
        if (STGUETE_USER_GRADES[i].code == key) {
            STGUETE_LAST_INDEX = i;
            return i;
        }
    return -1;
}

// The row of a code; a missing grade gives the selected default row.
const Stguete_Grade *_Lookup(int code, Found *found)
{
    if (code & STGUETE_USER_BIT) {
        const int i = _User_Index(code);
        *found = i >= 0 ? USER : MISSING_USER;
        if (i >= 0)
            return &STGUETE_USER_GRADES[i];
    } else {
        const int index = code & 0xFFFF;
        *found = index < STGUETE_ROWS ? BUILT_IN : MISSING_BUILT_IN;
        if (index < STGUETE_ROWS)
            return _Selector(code) == 1 ? &STGUETE_TABLE_1[size_t(index)] : &STGUETE_TABLE_2[size_t(index)];
    }
    return Stguete_Default_Grade(_Selector(code));
}

void _Release_Name(Stguete_Grade *row)
{
    if (row->name && row->name != STGUETE_MISSING_NAME)
        Mem_Free("didivaze/stguete", __LINE__, "null", const_cast<char *>(row->name));
    row->name = nullptr;
}
} // namespace

const std::array<Stguete_Grade, STGUETE_ROWS> STGUETE_TABLE_1 = TABLE_1;
const std::array<Stguete_Grade, STGUETE_ROWS> STGUETE_TABLE_2 = TABLE_2;

// The default rows carry row 0 of their table under code 44.
const Stguete_Grade STGUETE_DEFAULT_1 = {44, STGUETE_MISSING_NAME, 210000.0, 81000.0, 0.3, 1.2e-05,
                                         235.0, 215.0, 40.0, 100.0, 360.0, 0.95};
const Stguete_Grade STGUETE_DEFAULT_2 = {44, STGUETE_MISSING_NAME, 210000.0, 81000.0, 0.3, 1.2e-05,
                                         240.0, 215.0, 40.0, 100.0, 360.0, 0.95};

Stguete_Grade *STGUETE_USER_GRADES = nullptr;
int STGUETE_USER_COUNT = 0;
int STGUETE_USER_CAPACITY = 0;
int STGUETE_LAST_INDEX = -1;

int Stguete_Add_User_Grade(const Stguete_Grade *row)
{
    if (!row)
        return 0;
    const int32_t code = (row->code & 0x7FFF) | STGUETE_USER_BIT;
    int i = _User_Index(code);
    if (i >= 0) {
        _Release_Name(&STGUETE_USER_GRADES[i]);
    } else {
        if (STGUETE_USER_COUNT >= STGUETE_USER_CAPACITY) {
            const int capacity = STGUETE_USER_COUNT + 10;
            void *grown = Mem_Realloc("didivaze/stguete", __LINE__, "null", STGUETE_USER_GRADES,
                                      size_t(capacity) * sizeof(Stguete_Grade));
            if (!grown)
                return 0;
            STGUETE_USER_GRADES = static_cast<Stguete_Grade *>(grown);
            STGUETE_USER_CAPACITY = capacity;
        }
        i = STGUETE_USER_COUNT++;
    }
    Stguete_Grade &stored = STGUETE_USER_GRADES[i];
    stored = *row;
    const char *copy = Mem_Strdup("didivaze/stguete", __LINE__, "null", row->name ? row->name : STGUETE_MISSING_NAME);
    stored.name = copy ? copy : STGUETE_MISSING_NAME;
    stored.code = code;
    return code;
}

int Stguete_Remove_User_Grade(int code)
{
    if (STGUETE_USER_COUNT <= 0 || !(code & STGUETE_USER_BIT))
        return 0;
    const int i = _User_Index(code);
    if (i < 0)
        return 0;
    _Release_Name(&STGUETE_USER_GRADES[i]);
    for (int j = i; j + 1 < STGUETE_USER_COUNT; ++j)
        STGUETE_USER_GRADES[j] = STGUETE_USER_GRADES[j + 1];
    STGUETE_USER_COUNT -= 1;
    return 1;
}

void Stguete_Clear_User_Grades()
{
    for (int i = 0; i < STGUETE_USER_COUNT; ++i)
        _Release_Name(&STGUETE_USER_GRADES[i]);
    STGUETE_USER_COUNT = 0;
}

int Stguete_User_Grade_Count()
{
    return STGUETE_USER_COUNT;
}

const Stguete_Grade *Stguete_User_Grade_At(int position)
{
    if (position < 0 || position >= STGUETE_USER_COUNT)
        return &STGUETE_DEFAULT_1;
    return &STGUETE_USER_GRADES[position];
}

const Stguete_Grade *Stguete_Default_Grade(int selector)
{
    return selector == 1 ? &STGUETE_DEFAULT_1 : &STGUETE_DEFAULT_2;
}

const Stguete_Grade *Stguete_Get_Grade(int code)
{
    Found found;
    return _Lookup(code, &found);
}

double Stguete_Get_Fy(int code, double t)
{
    const Stguete_Grade *row = Stguete_Get_Grade(code);
    return t > row->t1 ? row->fy2 : row->fy1;
}

double Stguete_Get_Moduli(int code, double *G)
{
    const Stguete_Grade *row = Stguete_Get_Grade(code);
    if (G)
        *G = row->G;
    return row->E;
}

const char *Stguete_Get_Name(int code)
{
    Found found;
    const Stguete_Grade *row = _Lookup(code, &found);
    return found == BUILT_IN || found == USER ? row->name : STGUETE_MISSING_NAME;
}

int Stguete_Get_Design_Strengths(int code, double t, double gamma_M, Stguete_Design_Strengths *out)
{
    if (!out)
        return 0;
    Found found;
    const Stguete_Grade *row = _Lookup(code, &found);
    const double fy = t > row->t1 ? row->fy2 : row->fy1;
    if (gamma_M == 0.0) {
        *out = Stguete_Design_Strengths{0.0, 0.0, 0.0, 0.0};
    } else {
        const double f = fy / gamma_M;
        // EN 1993-1-1, 6.2.6 (2): shear strength fy / (sqrt 3 gamma_M).
        *out = Stguete_Design_Strengths{f, f, f * 0.5773502691896258, f};
    }
    return found == MISSING_BUILT_IN ? 0 : 1;
}

int Stguete_Fill_Stringlist(PS_Stringlist *list, const int *codes, int n, int key)
{
    if (!codes || n < 1)
        return 0;
    int position = 0;
    for (int i = 0; i < n; ++i) {
        Fill_Stringlist_of_PS(list, BLACK_CI, Stguete_Get_Name(codes[i]));
        if (codes[i] == key)
            position = i;
    }
    return position;
}

int Stguete_Code_At(int position, const int *codes, int n)
{
    if (!codes || position < 0 || position >= n)
        return 5;
    return codes[position];
}
