// vev_document.cpp - the output list's start (contents entry and version
// line) and end, and the program folder and codes (see vev_document.h).
#include "report/vev_document.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "itools/file_replace.h"
#include "itools/file_replace_group.h"
#include "frame/position_path.h"

#include "frame/position_state.h"
#include "platform/gui/stdio_table.h"
#include "platform/layout/vev_layout.h"
#include "platform/layout/vev_render.h"
#include "frame/program_code.h"
#include "nad/norm_catalogue.h"
#include "platform/desktop/current_object.h"
#include "report/vev_heading.h"
#include "report/vev_text.h"

#define FAMILY_FIRST 150
#define FAMILY_LAST 181
#define VERSION_MARGIN_CM 12.0 // left margin of the version line

namespace {

// The list being written: its stream on the new file beside the list, the
// list's name and the new file's name.
struct Open_List {
    FILE *stream = nullptr;
    std::string name;
    std::string temp;
};
Open_List OPEN_LIST;

// The list's new file beside stem + VEV_FILE_NAME (a new file of an earlier
// list still open is removed first); null with errno set when it cannot be
// made.
FILE *Begin_List()
{
    if (OPEN_LIST.stream) {
        std::fclose(OPEN_LIST.stream);
        File_Replace_Finish(OPEN_LIST.name.c_str(), OPEN_LIST.temp, 0);
        OPEN_LIST = Open_List{};
    }
    char name[POSITION_NAME_MAX + 1];
    if (!Build_Position_File_Name(name, VEV_FILE_NAME, sizeof name)) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    std::string temp;
    errno = 0;
    FILE *stream = File_Replace_Begin(name, &temp);
    if (!stream) {
        if (errno == 0)
            errno = EIO;
        return nullptr;
    }
    OPEN_LIST.stream = stream;
    OPEN_LIST.name = name;
    OPEN_LIST.temp = temp;
    return stream;
}

// The start of a list on stream (see Vev_Open_Document).
FILE *Write_List_Start(FILE *stream, const char *number, const char *title, int no_new_page, double reserve_cm,
                       int numbering_off)
{
    Vev_Init_Headings(0, 0, numbering_off ? 3 : 1);
    Vev_Set_Bookmark_Depth(6);
    Vev_Set_Outline_Depth(1);
    if (!no_new_page)
        Vev_Printf(stream, "#NEWPAGE\n");
    Vev_End_Text(stream);
    Vev_Reset_Text_Format();
    VEV_reserveSpaceCM(stream, reserve_cm);

    // Contents entry, written directly.
    std::string pos_number = number ? number : "";
    std::string pos_title = title ? title : "";
    std::string contents;
    if (!pos_number.empty()) {
        contents = " POS. " + pos_number;
        if (!pos_title.empty())
            contents += ": " + pos_title;
    } else if (!pos_title.empty()) {
        contents = " " + pos_title;
    }
    ORV_STDIO_FCT->fprintf(stream, "#CONTENTS\n%s\n", contents.c_str());

    // Version line of the program folder, at 12 cm beside the contents entry.
    int application = CurOb_Application_Number();
    char digits[2], code[2];
    std::string folder;
    if (application >= 125 && application <= 128) {
        Get_Program_Folder_Digits(digits);
        Get_Program_Code(code);
        folder = std::string("K7-EC2") + std::string(digits, 2);
    } else {
        Get_Family_Program_Digits(digits);
        Get_Family_Program_Code(code);
        folder = std::string("K7-MRA") + std::string(digits, 2);
    }
    const char *read = Norm_Read_Version(folder.c_str());
    if (!read)
        return stream;
    char version[256];
    std::snprintf(version, sizeof version, "%s", read);
    if (std::strlen(version) >= 8) { // characters 7 and 8 hold the edition code
        version[6] = code[0];
        version[7] = code[1];
    }
    VEV_storeYPosition(stream, 1);
    VEV_setMarginsCM(stream, 1, VERSION_MARGIN_CM, 0);
    ORV_STDIO_FCT->fprintf(stream, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S%s\n#END_OF_TEXT\n", version);
    VEV_restoreYPosition(stream, 1);
    VEV_setMarginsCM(stream, 1, 0, 0);
    return stream;
}

} // namespace

const char VEV_LIST_SUBJECT[] = "Die Druckliste";

FILE *Vev_Open_Document(const char *number, const char *title, int no_new_page, double reserve_cm,
                        int numbering_off)
{
    FILE *stream = Begin_List();
    if (!stream)
        return nullptr;
    return Write_List_Start(stream, number, title, no_new_page, reserve_cm, numbering_off);
}

FILE *Vev_Open_Scratch_Document(const char *number, const char *title, int no_new_page, double reserve_cm,
                                int numbering_off)
{
    FILE *stream = std::tmpfile();
    if (!stream)
        return nullptr;
    return Write_List_Start(stream, number, title, no_new_page, reserve_cm, numbering_off);
}

int Vev_Close_Document(FILE *stream)
{
    if (!stream)
        return 0;
    Vev_End_Text(stream);
    if (stream != OPEN_LIST.stream)
        return std::fclose(stream) == 0 ? 0 : 1;
    Open_List list = OPEN_LIST;
    OPEN_LIST = Open_List{};
    int failed = File_Replace_Close(stream);
    int error = errno;
    char pdf[POSITION_NAME_MAX + 16];
    const bool has_pdf = Vev_Pdf_Path_Beside(list.name.c_str(), pdf, sizeof pdf) == 0;
    if (!failed && File_Group_Active()) {
        // The run's files go in place together at the end of its group: the
        // PDF's removal and the list after every other file, the list last.
        if (has_pdf)
            File_Group_Stage(pdf, std::string(), "", 1);
        File_Group_Stage(list.name.c_str(), list.temp, VEV_LIST_SUBJECT, 1);
        return 0;
    }
    if (File_Replace_Finish(list.name.c_str(), list.temp, !failed) != 0) {
        errno = failed ? error : errno;
        if (errno == 0)
            errno = EIO;
        return 1;
    }
    // The PDF beside the list (the viewer's rendering) shows the list that
    // was just replaced: it goes, and the viewer writes it anew when asked.
    if (has_pdf)
        std::remove(pdf);
    return 0;
}

const char *Path_Drive_And_Folder(const char *path)
{
    static char folder[261];
    folder[0] = '\0';
    if (!path)
        return folder;
    size_t length = strnlen(path, 260);
    size_t keep = 0;
    for (size_t i = 0; i < length; ++i)
        if (path[i] == '/' || path[i] == '\\')
            keep = i + 1;
    if (keep == 0 && length >= 2 && path[1] == ':')
        keep = 2;
    std::memcpy(folder, path, keep);
    folder[keep] = '\0';
    return folder;
}

void Get_Program_Folder_Digits(char *buffer)
{
    int number = CurOb_Application_Number();
    if (number >= 125 && number <= 128) {
        buffer[0] = '0';
        buffer[1] = static_cast<char>('0' + number - 125 + 1);
    } else {
        buffer[0] = '?';
        buffer[1] = '?';
    }
}

void Get_Family_Program_Code(char *buffer)
{
    static const char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    int number = CurOb_Application_Number();
    if (number >= FAMILY_FIRST && number <= FAMILY_LAST) {
        buffer[0] = 'M';
        buffer[1] = LETTERS[number - FAMILY_FIRST];
    } else {
        buffer[0] = '?';
        buffer[1] = '?';
    }
}

void Get_Family_Program_Digits(char *buffer)
{
    int number = CurOb_Application_Number();
    if (number >= FAMILY_FIRST && number <= FAMILY_LAST) {
        buffer[0] = static_cast<char>('0' + (number / 10) % 10);
        buffer[1] = static_cast<char>('0' + number % 10);
    } else {
        buffer[0] = '?';
        buffer[1] = '?';
    }
}
