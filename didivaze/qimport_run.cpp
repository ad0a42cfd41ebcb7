// qimport_run.cpp - running the cross-section program K7-VANT on the
// exchange file and taking its answer (Qimport_Run_Vant, qimport_exchange.h).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "didivaze/qimport_exchange.h"
#include "didivaze/qimport_objects.h"
#include "platform/desktop/path.h"
#include "platform/desktop/process.h"
#include "platform/gui/message.h"

namespace {

void Show_Not_Installed()
{
    Init_Message();
    Fill_Message("INSTALLATIONSFEHLER ?");
    Fill_Message(std::string(21, '\xDF').c_str());
    Fill_Message("Das Programm K7-VANT");
    Fill_Message("ist nicht verfügbar.");
    Draw_Message();
}

} // namespace

void Qimport_Spawn_Vant(const char *path, const char *const argv[])
{
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    K7-VANT");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    ORVSpawnv(0, path, argv);
    Quit_Message();
}

Qimport_Object *Qimport_Run_Vant(int32_t mask, Qimport_Object *object)
{
    const char *ziru = std::getenv("ZIRU");
    char program[PATH_NAME_MAX + 1], found[PATH_NAME_MAX + 1];
    if (!ziru || !Path_Join(program, sizeof program, ziru, "K7-VANT\\VANT.EXE") ||
        !Path_Find_Existing(program, found, sizeof found)) {
        Show_Not_Installed();
        return nullptr;
    }
    const std::string exchange = Qimport_Exchange_Path();
    const std::string mask_text = std::to_string(mask);
    std::remove(exchange.c_str());

    if (object && (object->type & mask) && object->block && object->length > 1) {
        if (FILE *f = std::fopen(exchange.c_str(), "wb")) {
            std::fwrite(object->block, 1, static_cast<size_t>(object->length - 1), f);
            std::fclose(f);
        }
    }
    const char *argv[] = {found, mask_text.c_str(), exchange.c_str(), QIMPORT_CALLER_NAME,
                          Qimport_Available() ? "1" : "0", nullptr};

    Qimport_Spawn_Vant(found, argv);

    if (::access(exchange.c_str(), F_OK) != 0)
        return object;
    if (!object)
        object = Qimport_New_Object();
    Qimport_Read_Answer(object);
    return object;
}
