// nad_app_registry.cpp - the registry of the programs that use the national
// annexes (APP*.DEF files under ZIRU) and the rule switches of the EN 1992
// report tables.
#include "nad/nad_app_registry.h"

#include "frame/mem_alloc.h"
#include "itools/line_readers.h"
#include "orvlib/orvparam_scan.h"
#include "platform/desktop/current_object.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/file_search.h"
#include "platform/desktop/path.h"

#include <cctype>
#include <cstdio>
#include <cstring>

App_Registry APP_REGISTRY = {};
int APP_NAD_GROUP_MASK = APP_UNREGISTERED_MASK;
int APP_NUMBER_CACHE = -1;
int NAD_SHOW_ALL_RULES = 1;
int NAD_EC2_RULE_SHOWN[NAD_EC2_RULES] = {};

static int REGISTRY_BUILT = 0;

// Longest flag word kept: longer words are cut (far beyond the 33 positions
// of the longest part).
#define FLAG_WORD_MAX 255

static void Upper_Case(char *text)
{
    for (; *text; ++text)
        *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

static void Free_Entry(App_Registry_Entry *entry)
{
    MEM_FREE(entry->name);
    MEM_FREE(entry->service);
    for (char *&flags : entry->flag_string)
        MEM_FREE(flags);
    *entry = App_Registry_Entry{};
}

// Reads one registry file into entry. 1 when it makes an entry, 0 when it
// is passed over (entry then holds nothing owned).
static int Read_Entry(FILE *file, const char *folder_name, int number, App_Registry_Entry *entry)
{
    *entry = App_Registry_Entry{};
    int mask = 0;
    if (!Find_Key_Line("#NADS", file, &mask) || mask == 0)
        return 0;
    if (mask < 0) {
        mask = 0;
        for (int part = 0; part < APP_GROUPS; part++) {
            char word[FLAG_WORD_MAX + 1];
            if (std::fscanf(file, "%255s", word) != 1)
                break;
            // The rest of a longer word belongs to it, not to the next part.
            for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
                if (std::isspace(c)) {
                    std::ungetc(c, file);
                    break;
                }
            if (std::strlen(word) > 1 || std::strcmp(word, "1") == 0) {
                mask |= 1 << part;
                entry->flag_string[part] = MEM_STRDUP(word);
                entry->has_flag_strings = 1;
            }
        }
    }
    entry->group_mask = mask;
    entry->application_number = number;

    char text[GUILLEMET_NAME_MAX + 1] = "";
    int length = 0;
    if (Find_Key_Line("#NAME", file, nullptr))
        length = Read_Guillemet_Name(file, text);
    if (length < 0) {
        // A name without its closing guillemet: the file is damaged.
        Free_Entry(entry);
        return 0;
    }
    entry->name = MEM_STRDUP(length > 0 ? text : folder_name);
    Upper_Case(entry->name);

    std::strcpy(text, "Bauteil");
    if (Find_Key_Line("#SERVICE", file, nullptr) && Read_Guillemet_Name(file, text) <= 0)
        std::strcpy(text, "Bauteil");
    char group[GUILLEMET_NAME_MAX + 1];
    if (Find_Key_Line("#GROUP", file, nullptr) && Read_Guillemet_Name(file, group) > 0)
        std::strcpy(text, group);
    entry->service = MEM_STRDUP(text);
    return 1;
}

// Reads the registry files of one subfolder of ZIRU.
static void Read_Folder(const char *ziru, const char *folder_name)
{
    char folder[PATH_NAME_MAX + 1];
    char pattern[PATH_NAME_MAX + 1];
    Path_Join(folder, sizeof folder, ziru, folder_name);
    Path_Join(pattern, sizeof pattern, folder, "APP*.DEF");
    DOS_Find_Record files;
    for (int hit = DOSFindFirstFile(pattern, &files); hit; hit = DOSFindNext(&files)) {
        int number = 0;
        if (std::sscanf(files.name + 3, "%4d", &number) != 1 || number <= 0)
            continue;
        if (APP_REGISTRY.count >= APP_REGISTRY_CAPACITY)
            break;
        char path[PATH_NAME_MAX + 1];
        Path_Join(path, sizeof path, folder, files.name);
        FILE *file = std::fopen(path, "rb");
        if (!file)
            continue;
        if (Read_Entry(file, folder_name, number, &APP_REGISTRY.entry[APP_REGISTRY.count]))
            APP_REGISTRY.count++;
        std::fclose(file);
    }
    DOSFindClose(&files);
}

void Nad_Build_App_Registry()
{
    if (REGISTRY_BUILT)
        return;
    const char *ziru = ORVGetEnv("ZIRU");
    if (!ziru)
        return;
    char pattern[PATH_NAME_MAX + 1];
    Path_Join(pattern, sizeof pattern, ziru, "*");
    // A ZIRU without subfolders counts as built (an empty registry): the
    // accessors of the annex call this at every use.
    DOS_Find_Record folders;
    for (int hit = DOSFindFirstDirectory(pattern, &folders); hit; hit = DOSFindNext(&folders))
        Read_Folder(ziru, folders.name);
    DOSFindClose(&folders);

    APP_NUMBER_CACHE = -1;
    Nad_App_Lookup();
    REGISTRY_BUILT = 1;
}

int Nad_App_Lookup()
{
    if (APP_NUMBER_CACHE >= 0)
        return APP_NUMBER_CACHE;
    const int number = CurOb_Application_Number();
    for (int i = 0; number != 0 && i < APP_REGISTRY.count; i++) {
        if (APP_REGISTRY.entry[i].application_number == number) {
            APP_REGISTRY.found = 1;
            APP_REGISTRY.current = i;
            APP_NAD_GROUP_MASK = APP_REGISTRY.entry[i].group_mask;
            NAD_SHOW_ALL_RULES = 0;
            APP_NUMBER_CACHE = number;
            return number;
        }
    }
    APP_REGISTRY.found = 0;
    APP_REGISTRY.current = 0;
    APP_NAD_GROUP_MASK = APP_UNREGISTERED_MASK;
    NAD_SHOW_ALL_RULES = 1;
    APP_NUMBER_CACHE = 0;
    return 0;
}

// The running program's entry: null when it has none, or when the entry
// index lies outside the registry (the display options may leave the found
// switch on without an entry chosen).
static const App_Registry_Entry *Selected_Entry()
{
    const App_Registry &r = APP_REGISTRY;
    if (!r.found || r.current < 0 || r.current >= r.count)
        return nullptr;
    return &r.entry[r.current];
}

int Nad_Rule_Shown(int g, int p)
{
    const App_Registry_Entry *entry = Selected_Entry();
    if (!entry || g < 0 || g >= APP_GROUPS)
        return 1;
    const char *flags = entry->flag_string[g];
    if (!flags)
        return 1;
    return p >= 0 && static_cast<size_t>(p) < std::strlen(flags) && flags[p] != '0' ? 1 : 0;
}

int Nad_App_Has_Flags()
{
    const App_Registry_Entry *entry = Selected_Entry();
    return entry ? entry->has_flag_strings : 1;
}

// The EN 1992 rules that the family's programs registered without flag
// strings show, by application number (positions 0, 2 and 30 come on for
// every one of them).
struct Builtin_Selection {
    int number;
    bool bridges; // EN 1992-2 instead of EN 1992-1-1
    const char *positions;
};

static const Builtin_Selection BUILTIN_SELECTION[] = {
    {58, false, "3 4 6 10 14 18 21 24"},
    {56, false, "1 3 4 10 14 18 24 26"},
    {50, false, "1 3 4 5 10 11 12 13 14 15 16 17 18 21 24 25 26 27 28 29 31"},
    {54, false, "1 3 4 5 10 11 12 13 14 15 16 17 18 21 24 25 26 27 28 29 31"},
    {32, false, "1 3 4 6 7 10 14 16 17 18 19 20 21 22 23 24 27 29"},
    {94, false, "1 3 4 8 18 25 26"},
    {33, false, "1 3 4 10 11 12 14 17 18 24 25 27 28"},
    {84, false, "1 3 4 10 11 12 14 17 18 24 25 27 28"},
    {220, false, "1 3 4 9 10 14 17 18 21 24 25"},
    {121, false, "1 3 4 10 14 17 18 21 24"},
    {242, false, "1 3 4 10 11 12 14 17 18 21 24 25"},
    {103, false, "1 3 4 10 14 17 18 21 24 25 26"},
    {104, false, "1 3 4 10 11 12 14 17 18 21 24"},
    {105, false, "1 3 4 10 11 12 14 17 18 21 24 25 26"},
    {114, true, "1 3 10 11 17 18 21 24"},
    {115, true, "1 3 10 11 17 18 21 24 25 26"},
};

static bool Is_Bridge_Program(int number) { return number == 114 || number == 115; }

void Nad_Set_Ec2_Rule_Flags()
{
    int *shown = NAD_EC2_RULE_SHOWN;
    for (int k = 0; k < NAD_EC2_RULES; k++)
        shown[k] = 0;
    const int number = Nad_App_Lookup();
    if (Nad_App_Has_Flags()) {
        for (int k = 0; k < NAD_EC2_RULES; k++)
            shown[k] = Nad_Rule_Shown(2, k);
        if (!shown[NAD_EC2_RULE_BUILDINGS] && !shown[NAD_EC2_RULE_BRIDGES])
            shown[Is_Bridge_Program(number) ? NAD_EC2_RULE_BRIDGES : NAD_EC2_RULE_BUILDINGS] = 1;
    } else {
        shown[NAD_EC2_RULE_BUILDINGS] = shown[0] = shown[2] = 1;
        for (const Builtin_Selection &selection : BUILTIN_SELECTION) {
            if (selection.number != number)
                continue;
            const char *text = selection.positions;
            int position = 0, used = 0;
            while (std::sscanf(text, "%d%n", &position, &used) == 1) {
                shown[position] = 1;
                text += used;
            }
            if (selection.bridges) {
                shown[NAD_EC2_RULE_BUILDINGS] = 0;
                shown[NAD_EC2_RULE_BRIDGES] = 1;
            }
        }
    }
    if (NAD_SHOW_ALL_RULES)
        for (int k = 0; k < NAD_EC2_RULES; k++)
            shown[k] = 1;
}

void Nad_App_Registry_Clear()
{
    for (int i = 0; i < APP_REGISTRY.count; i++)
        Free_Entry(&APP_REGISTRY.entry[i]);
    APP_REGISTRY.count = APP_REGISTRY.found = APP_REGISTRY.current = 0;
    APP_NAD_GROUP_MASK = APP_UNREGISTERED_MASK;
    APP_NUMBER_CACHE = -1;
    NAD_SHOW_ALL_RULES = 1;
    for (int &shown : NAD_EC2_RULE_SHOWN)
        shown = 0;
    REGISTRY_BUILT = 0;
}
