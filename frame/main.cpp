// main.cpp - entry of k7-velta, started by the desktop as
//   k7-velta COMPONENT_ID ICON_ID FILE_ID POS_ID [-refresh]
#include <csignal>

#include "frame/startup.h"
#include "platform/fpu.h"

int main(int argc, char **argv)
{
    Fpu_Flush_Denormals();
    // Under a file size limit (the shell's "ulimit -f") the first write past
    // it would end the process with SIGXFSZ without a word. Ignored, that
    // write fails with EFBIG instead: the list, the store and the plot file
    // keep their old contents and the run names each file it could not write.
    std::signal(SIGXFSZ, SIG_IGN);
    return Start_Program(argc, argv);
}
