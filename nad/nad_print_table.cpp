// nad_print_table.cpp - blocks shared by the annex prints (see
// nad_print_table.h).
#include "nad/nad_print_table.h"

#include "nad/nad_set.h"
#include "nad/norm_catalogue.h"
#include "platform/layout/vev_layout.h"

int Nad_Print_Title_Block(FILE *file, const char *title)
{
    if (!file)
        return 0;
    std::fprintf(file, "#SHOWTABLE\n1 1 0\n%s", title ? title : "");
    std::fprintf(file, " %s\n", Nad_Current_Name());
    std::fprintf(file, "0 0 -1 -1\n");
    std::fprintf(file, "#END_OF_TEXT\n");
    return VEV_setYPositionCM(file, 1, -0.5);
}

int Nad_Print_Part_Heading(FILE *file, unsigned norm, int with_annex)
{
    if (!file)
        return 0;
    std::fprintf(file, "#SHOWTABLE\n0 0 1\n");
    std::fprintf(file, " %s", Norm_Title(norm, 0, 0));
    if (with_annex)
        std::fprintf(file, ", NA %s", Nad_Current_Name());
    std::fprintf(file, "\n0 0 -1 -1\n#END_OF_TEXT\n");
    return VEV_setYPositionCM(file, 1, -0.5);
}

int Nad_Print_Table_Header(FILE *file)
{
    if (!file)
        return 0;
    std::fprintf(file, "#SHOWTABLE\n0 0 0\n");
    std::fprintf(file, "1 0 -1 -1 2\n 12 42\n");
    return std::fprintf(file, " Kapitel      Wert                          Bedeutung\n");
}

const char *Nad_Print_Symbol(char *buffer, size_t size, const char *letter, const char *sub)
{
    if (buffer && size)
        std::snprintf(buffer, size, "%s╬\\%s╬r", letter ? letter : "", sub ? sub : "");
    return buffer;
}

const char *Nad_Print_Gamma_M(char *buffer, size_t size, int index, const char *suffix)
{
    char sub[32];
    std::snprintf(sub, sizeof sub, "M%d%s", index, suffix ? suffix : "");
    return Nad_Print_Symbol(buffer, size, "└", sub);
}

int Nad_Print_Value_Line(FILE *file, const char *symbol, double value, const char *explanation)
{
    if (!file)
        return 0;
    return std::fprintf(file, "              %-11.11s = %-5.2lf               %-40s\n", symbol ? symbol : "", value,
                        explanation ? explanation : "");
}
