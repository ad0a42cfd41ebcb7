// matcat_file.cpp - the material catalogue's concrete and steel records in
// keyword data files: one record per line, led by its structure version
// (1.2 for concrete, 1 for steel); records written before versions existed
// begin with their name and read as version 0.
#include <cctype>
#include <cstring>

#include "kits/datafile/datafile.h"
#include "material/matcat.h"

namespace {

constexpr double CONCRETE_VERSION = 1.2;
constexpr double STEEL_VERSION = 1.0;

// Reads the record's version (pushed; the caller pops it) and its name.
// 1 when either cannot be read or the record is newer than `version`.
int Read_Version_And_Name(double version, char *name, size_t name_size)
{
    const long start = Datafile_Tell();
    char text[DATAFILE_TEXT_MAX + 1];
    if (Datafile_Read_Text_Since(text, Datafile_Current_Version(), nullptr))
        return 1;
    if (!std::isdigit(static_cast<unsigned char>(text[0]))) {
        // A record without version: the text read is its name.
        if (Datafile_Push_Version(0.0))
            return 1;
    } else {
        Datafile_Seek(start);
        const int read = Datafile_Read_Version(version);
        if (read != 0) {
            if (read == 2)
                Datafile_Pop_Version();
            return 1;
        }
        if (Datafile_Read_Text_Since(text, Datafile_Current_Version(), nullptr)) {
            Datafile_Pop_Version();
            return 1;
        }
    }
    std::strncpy(name, text, name_size - 1);
    name[name_size - 1] = '\0';
    return 0;
}

int Read_Double(double *value)
{
    return Datafile_Read_Value(value, 'd', Datafile_Current_Version(), 0.0);
}

int Read_Int(int *value)
{
    return Datafile_Read_Value(value, 'i', Datafile_Current_Version(), 0.0);
}

} // namespace

int Matcat_Concrete_Read(Matcat_Concrete *record)
{
    if (!record || Read_Version_And_Name(CONCRETE_VERSION, record->name, sizeof record->name))
        return 1;
    double reserved = 0.0;
    int failed = Read_Double(&record->fck) || Read_Double(&record->alpha) || Read_Double(&record->eps_c2) ||
                 Read_Double(&record->eps_cu2) || Read_Double(&record->n) || Read_Int(&record->lightweight) ||
                 Read_Double(&record->density) || Read_Double(&reserved) ||
                 Datafile_Read_Value(&record->switch_, 'i', 1.2, 1.0);
    if (!failed) {
        // Records before version 1.1 hold no modulus: E_cm of fck (DIN
        // 1045-1, 9.1.3), for lightweight concrete times (rho / 2200)^2.
        double e_default = Matcat_Ecm(record->fck);
        if (record->lightweight)
            e_default *= record->density * record->density / (2200.0 * 2200.0);
        failed = Datafile_Read_Value(&record->e, 'd', 1.1, e_default);
    }
    if (!failed && !record->lightweight)
        record->density = 2200.0;
    Datafile_Pop_Version();
    return failed ? 1 : 0;
}

int Matcat_Concrete_Write(const Matcat_Concrete *record)
{
    if (!record)
        return 1;
    const double reserved = 0.0;
    const int failed = Datafile_Write_Structure_Version(CONCRETE_VERSION) ||
                       Datafile_Write_Value(record->name, 't') || Datafile_Write_Value(&record->fck, 'd') ||
                       Datafile_Write_Value(&record->alpha, 'd') || Datafile_Write_Value(&record->eps_c2, 'd') ||
                       Datafile_Write_Value(&record->eps_cu2, 'd') || Datafile_Write_Value(&record->n, 'd') ||
                       Datafile_Write_Value(&record->lightweight, 'i') ||
                       Datafile_Write_Value(&record->density, 'd') || Datafile_Write_Value(&reserved, 'd') ||
                       Datafile_Write_Value(&record->switch_, 'i') || Datafile_Write_Value(&record->e, 'd') ||
                       Datafile_Write_Newline();
    return failed ? 1 : 0;
}

int Matcat_Steel_Read(Matcat_Steel *record)
{
    if (!record || Read_Version_And_Name(STEEL_VERSION, record->name, sizeof record->name))
        return 1;
    double reserved = 0.0;
    const int failed = Read_Double(&record->fyk) || Read_Double(&record->ftk) || Read_Double(&record->eps_uk) ||
                       Read_Double(&record->es) || Read_Double(&reserved);
    Datafile_Pop_Version();
    return failed ? 1 : 0;
}

int Matcat_Steel_Write(const Matcat_Steel *record)
{
    if (!record)
        return 1;
    const double reserved = 0.0;
    const int failed = Datafile_Write_Structure_Version(STEEL_VERSION) ||
                       Datafile_Write_Value(record->name, 't') || Datafile_Write_Value(&record->fyk, 'd') ||
                       Datafile_Write_Value(&record->ftk, 'd') || Datafile_Write_Value(&record->eps_uk, 'd') ||
                       Datafile_Write_Value(&record->es, 'd') || Datafile_Write_Value(&reserved, 'd') ||
                       Datafile_Write_Newline();
    return failed ? 1 : 0;
}
