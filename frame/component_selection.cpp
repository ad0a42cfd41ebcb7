// component_selection.cpp - the component selection and its answer file,
// and the plan editor.
#include "frame/component_selection.h"

#include <cstdio>
#include <cstring>

#include "frame/tool_launch.h"
#include "itools/line_readers.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"

Component_Selection COMPONENT_SELECTION{};

namespace {
// TEMP/Teilpick.tmp into name; false without TEMP or when it does not fit.
bool _Answer_File(char *name, size_t size)
{
    const char *temp = ORVGetEnv("TEMP");
    return temp && Path_Join(name, size, temp, "Teilpick.tmp");
}
} // namespace

int Read_Component_Answer(const char *file, Component_Selection *record)
{
    if (!record)
        return 0;
    *record = Component_Selection{};
    FILE *f = file ? std::fopen(file, "rb") : nullptr;
    if (!f)
        return 0;
    if (std::fscanf(f, "%d%d", &record->first_number, &record->second_number) == 2) {
        char *texts[6] = {record->name, record->text2, record->last_action,
                          record->path, record->text5, record->text6};
        for (char *text : texts)
            Read_Guillemet_Field(f, text); // a missing marker leaves the text empty
        int packed = 0;
        if (std::fscanf(f, "%d", &packed) == 1 && packed != 0) {
            record->packed = packed;
            Read_Guillemet_Field(f, record->archive);
        }
    }
    std::fclose(f);
    return record->path[0] != '\0';
}

Component_Selection *Select_Component(int mode)
{
    char answer[PATH_NAME_MAX + 1];
    // An answer left by an earlier run must not pass for this one.
    if (_Answer_File(answer, sizeof answer))
        std::remove(answer);
    char mode_text[16];
    std::snprintf(mode_text, sizeof mode_text, "%d", mode);
    const char *arguments[] = {mode_text, nullptr};
    if (!Launch_Desktop_Tool(&TEILPICK_TOOL, arguments))
        return nullptr;
    if (!_Answer_File(answer, sizeof answer))
        return nullptr;
    int chosen = Read_Component_Answer(answer, &COMPONENT_SELECTION);
    std::remove(answer);
    return chosen ? &COMPONENT_SELECTION : nullptr;
}

int Run_Plan_Editor(const char *component, const char *extra)
{
    const char *arguments[] = {component ? component : "", extra, nullptr};
    return Launch_Desktop_Tool(&SKIZZO_TOOL, arguments);
}

void Edit_Position_Plan(const char *component)
{
    Run_Plan_Editor(component, nullptr);
}
